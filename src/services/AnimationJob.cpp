// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/AnimationJob.h"

#include "services/GifColours.h"
#include "services/GifWriter.h"

#include <QEventLoop>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

namespace services {

// Pictures on their way from the GUI thread to the worker; a few at most, so
// that a long run never holds all its pictures at once.
class FrameQueue {
public:
    static constexpr std::size_t capacity = 4;

    // Called by the worker after each picture it takes: there is room again.
    explicit FrameQueue(std::function<void()> roomMade) : roomMade_(std::move(roomMade)) {}

    bool hasRoom()
    {
        const std::lock_guard lock(mutex_);
        return pictures_.size() < capacity;
    }

    void push(QImage picture)
    {
        {
            const std::lock_guard lock(mutex_);
            pictures_.push_back(std::move(picture));
        }
        ready_.notify_one();
    }

    // The next picture, or none once a stop is asked for.
    std::optional<QImage> pop(std::stop_token stop)
    {
        std::unique_lock lock(mutex_);
        if (!ready_.wait(lock, stop, [this] { return !pictures_.empty(); })) {
            return std::nullopt;
        }
        QImage picture = std::move(pictures_.front());
        pictures_.pop_front();
        lock.unlock();
        roomMade_();
        return picture;
    }

private:
    std::mutex mutex_;
    std::condition_variable_any ready_;
    std::deque<QImage> pictures_;
    std::function<void()> roomMade_;
};

namespace {

// The frames whose colours make the palette: the first, the middle and the
// last of the plan.
std::vector<int> sampleRows(const kymata::AnimationPlan& plan)
{
    const std::set<std::size_t> indices{0, plan.rows.size() / 2, plan.rows.size() - 1};
    std::vector<int> rows;
    for (const std::size_t index : indices) {
        rows.push_back(plan.rows[index]);
    }
    return rows;
}

void encode(QPromise<QByteArray>& promise, const std::shared_ptr<FrameQueue>& queue, const kymata::AnimationPlan& plan,
            std::size_t sampleCount, int width, std::stop_token stop)
{
    const int total = static_cast<int>(plan.rows.size());
    promise.setProgressRange(0, total);
    std::vector<QImage> samples;
    for (std::size_t i = 0; i < sampleCount; ++i) {
        const auto picture = queue->pop(stop);
        if (!picture) {
            return;
        }
        samples.push_back(animationPicture(*picture, width));
    }
    GifWriter writer(samples.front().size(), screenPalette(samples));
    samples.clear();
    for (int i = 0; i < total; ++i) {
        const auto picture = queue->pop(stop);
        if (!picture) {
            return;
        }
        if (!writer.addFrame(animationPicture(*picture, width), plan.delaysCs[static_cast<std::size_t>(i)])) {
            break;
        }
        promise.setProgressValue(i + 1);
    }
    promise.addResult(writer.finish());
}

} // namespace

AnimationJob::AnimationJob(QObject* parent) : QObject(parent)
{
    taker_.setSingleShot(true);
    taker_.setInterval(0);
    connect(&taker_, &QTimer::timeout, this, &AnimationJob::takeNextPicture);
    connect(&watcher_, &QFutureWatcher<QByteArray>::progressValueChanged, this,
            [this](int framesDone) { emit progressed(framesDone, total_); });
    connect(&watcher_, &QFutureWatcher<QByteArray>::finished, this, &AnimationJob::onWorkerEnded);
}

AnimationJob::~AnimationJob()
{
    cancel();
    watcher_.waitForFinished();
}

void AnimationJob::start(kymata::AnimationPlan plan, int width, PictureAt pictureAt)
{
    cancel();
    watcher_.waitForFinished();
    if (plan.rows.empty()) {
        // No frame, no picture: said as an encoder's failure is, once the
        // caller is listening.
        QTimer::singleShot(0, this, [this] { emit finished({}); });
        return;
    }
    stop_ = std::stop_source();
    total_ = static_cast<int>(plan.rows.size());
    rowsToTake_ = sampleRows(plan);
    const std::size_t sampleCount = rowsToTake_.size();
    rowsToTake_.insert(rowsToTake_.end(), plan.rows.begin(), plan.rows.end());
    taken_ = 0;
    pictureAt_ = std::move(pictureAt);
    // The worker wakes the taker, on the GUI thread, whenever it made room.
    QTimer* taker = &taker_;
    queue_ = std::make_shared<FrameQueue>(
        [taker] { QMetaObject::invokeMethod(taker, qOverload<>(&QTimer::start), Qt::QueuedConnection); });
    watcher_.setFuture(QtConcurrent::run([queue = queue_, plan = std::move(plan), sampleCount, width,
                                          stop = stop_.get_token()](QPromise<QByteArray>& promise) {
        encode(promise, queue, plan, sampleCount, width, stop);
    }));
    taker_.start();
}

void AnimationJob::cancel()
{
    taker_.stop();
    stop_.request_stop();
}

void AnimationJob::takeNextPicture()
{
    if (stop_.stop_requested() || taken_ == rowsToTake_.size() || !queue_->hasRoom()) {
        return;
    }
    queue_->push(pictureAt_(rowsToTake_[taken_]));
    ++taken_;
    taker_.start();
}

void AnimationJob::onWorkerEnded()
{
    taker_.stop();
    if (stop_.stop_requested() || watcher_.future().resultCount() == 0) {
        emit cancelled();
        return;
    }
    emit finished(watcher_.result());
}

QByteArray makeAnimation(const kymata::AnimationPlan& plan, int width, const AnimationJob::PictureAt& pictureAt)
{
    AnimationJob job;
    QEventLoop loop;
    QByteArray gif;
    QObject::connect(&job, &AnimationJob::finished, &loop, [&](const QByteArray& bytes) {
        gif = bytes;
        loop.quit();
    });
    QObject::connect(&job, &AnimationJob::cancelled, &loop, &QEventLoop::quit);
    job.start(plan, width, pictureAt);
    loop.exec();
    return gif;
}

} // namespace services
