// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/AnimationPlan.h"

#include <QByteArray>
#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <stop_token>

namespace services {

class FrameQueue;

// Makes an animated GIF of a run. The screen's picture at each frame is
// taken on the GUI thread, one frame per turn of its event loop, so that the
// window stays responsive; scaling, colour reduction and encoding run on
// Qt's thread pool meanwhile. The worker gets the pictures through a short
// queue, copies of its inputs and a stop token, never the job itself.
class AnimationJob : public QObject {
    Q_OBJECT

public:
    // The screen's picture at a row of the run, taken on the GUI thread.
    using PictureAt = std::function<QImage(int row)>;

    explicit AnimationJob(QObject* parent = nullptr);
    // Cancels a running job and waits for its worker to return.
    ~AnimationJob() override;
    AnimationJob(const AnimationJob&) = delete;
    AnimationJob& operator=(const AnimationJob&) = delete;

    // Starts making the picture of the plan's frames at `width` pixels; a
    // plan without frames ends at once with no picture.
    void start(kymata::AnimationPlan plan, int width, PictureAt pictureAt);
    // Stops taking pictures and asks the worker to stop; returns at once.
    void cancel();
    bool isRunning() const { return watcher_.isRunning(); }

signals:
    void progressed(int framesDone, int framesTotal);
    // The picture's bytes; empty when the encoder failed. Not emitted for a
    // cancelled job.
    void finished(const QByteArray& gif);
    void cancelled();

private:
    void takeNextPicture();
    void onWorkerEnded();

    std::stop_source stop_;
    std::shared_ptr<FrameQueue> queue_;
    std::vector<int> rowsToTake_;
    std::size_t taken_ = 0;
    PictureAt pictureAt_;
    int total_ = 0;
    QTimer taker_;
    QFutureWatcher<QByteArray> watcher_;
};

// Makes the picture with an AnimationJob and waits for it in a local event
// loop: the command line's and the benchmarks' way.
QByteArray makeAnimation(const kymata::AnimationPlan& plan, int width, const AnimationJob::PictureAt& pictureAt);

} // namespace services
