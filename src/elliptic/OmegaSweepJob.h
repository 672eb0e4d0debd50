// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "elliptic/OmegaSweep.h"

#include <QFutureWatcher>
#include <QObject>

#include <stop_token>
#include <vector>

namespace elliptic {

// Runs the Qt-free ω sweep (countSweepsPerOmega) on Qt's thread pool, so
// that the window stays responsive through its hundred solves, and reports
// its progress and its end on the GUI thread. The worker gets copies of its
// inputs and a stop token, never the job itself, so cancelling only asks it
// to stop before its next solve.
class OmegaSweepJob : public QObject {
    Q_OBJECT

public:
    using Counts = std::vector<kymata::elliptic::OmegaSweepCount>;

    explicit OmegaSweepJob(QObject* parent = nullptr);
    // Cancels a running sweep and waits for its solve in progress to end.
    ~OmegaSweepJob() override;
    OmegaSweepJob(const OmegaSweepJob&) = delete;
    OmegaSweepJob& operator=(const OmegaSweepJob&) = delete;

    // Starts a sweep over the ω values, cancelling one still running.
    void start(std::vector<double> omegas, int sweepLimit);
    // Asks a running sweep to stop before its next solve; returns at once.
    void cancel();
    // Cancels and waits until the worker has returned.
    void cancelAndWait();
    bool isRunning() const { return watcher_.isRunning(); }

signals:
    void progressed(int solvesDone, int solvesTotal);
    // The sweep ran to its end; not emitted for a cancelled one.
    void finished(const elliptic::OmegaSweepJob::Counts& counts);
    void cancelled();

private:
    void onWorkerEnded();

    std::stop_source stop_;
    int total_ = 0;
    QFutureWatcher<Counts> watcher_;
};

} // namespace elliptic
