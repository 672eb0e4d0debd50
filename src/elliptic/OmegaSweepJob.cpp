// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/OmegaSweepJob.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace elliptic {

OmegaSweepJob::OmegaSweepJob(QObject* parent) : QObject(parent)
{
    // The watcher delivers its signals on this object's thread, so progressed is emitted on the
    // GUI thread, with the total that start set before it attached the future.
    connect(&watcher_, &QFutureWatcher<Counts>::progressValueChanged, this,
            [this](int solvesDone) { emit progressed(solvesDone, total_); });
    connect(&watcher_, &QFutureWatcher<Counts>::finished, this, &OmegaSweepJob::onWorkerEnded);
}

OmegaSweepJob::~OmegaSweepJob()
{
    cancelAndWait();
}

void OmegaSweepJob::start(std::vector<double> omegas, int sweepLimit)
{
    // Waiting first leaves at most one worker on the pool, and it lets stop_ be replaced, because
    // the old worker holds its own token.
    cancelAndWait();
    // A stop request cannot be withdrawn, so each run needs a fresh source; the previous run's
    // token stays stopped.
    stop_ = std::stop_source();
    total_ = static_cast<int>(omegas.size());
    watcher_.setFuture(QtConcurrent::run(
        [omegas = std::move(omegas), sweepLimit, stop = stop_.get_token()](QPromise<Counts>& promise) {
            // The range 0..omegas.size() matches the running count that the solved callback
            // reports.
            promise.setProgressRange(0, static_cast<int>(omegas.size()));
            promise.addResult(kymata::elliptic::countSweepsPerOmega(
                omegas, sweepLimit, stop, [&promise](int solvesDone) { promise.setProgressValue(solvesDone); }));
        }));
}

void OmegaSweepJob::cancel()
{
    stop_.request_stop();
}

void OmegaSweepJob::cancelAndWait()
{
    cancel();
    watcher_.waitForFinished();
}

void OmegaSweepJob::onWorkerEnded()
{
    // A requested stop, or a worker that added no result, is reported as cancelled, even if every
    // solve had finished before the stop came.
    if (stop_.stop_requested() || watcher_.future().resultCount() == 0) {
        emit cancelled();
        return;
    }
    emit finished(watcher_.result());
}

} // namespace elliptic
