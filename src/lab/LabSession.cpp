// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/LabSession.h"

#include "ui/PlaybackDriver.h"

#include <algorithm>

namespace lab {
namespace {

using kymata::lab::Frame;
using kymata::lab::LabRun;
using kymata::lab::StringScheme;

// Node updates a jump of the time bar may compute ahead.
constexpr double jumpWork = 5e7;

} // namespace

LabSession::LabSession(QObject& owner)
    : QObject(&owner),
      playback_(new ui::PlaybackDriver(QStringLiteral("labTimer"), &owner, [this](int row) { showRow(row); }))
{
    playback_->onJump([this](int row) { showJump(row); });
    connect(playback_, &ui::PlaybackDriver::playingChanged, this, [this](bool playing) {
        if (!run_) {
            return;
        }
        if (playing && shownRow() < run_->history().newestRow()) {
            run_->continueFrom(shownRow());
            untouched_ = false;
        }
        emit playingChanged(playing);
    });
}

bool LabSession::isPlaying() const
{
    return playback_->playback().isPlaying();
}

int LabSession::shownRow() const
{
    return playback_->playback().shownRow().value_or(0);
}

double LabSession::timeOnScreen() const
{
    return run_ ? static_cast<double>(frameOnScreen().state.step) * run_->grid().dt : 0.0;
}

const Frame& LabSession::frameOnScreen() const
{
    return run_->history().at(shownRow());
}

bool LabSession::atRunEnd() const
{
    return run_ != nullptr
           && (shownRow() >= run_->lastRow() || (run_->stopped() && shownRow() >= run_->history().newestRow()));
}

void LabSession::load(const kymata::lab::LabSettings& settings, double manualTarget, kymata::lab::Probes probes)
{
    run_ = std::make_unique<LabRun>(settings);
    run_->change([&](StringScheme& scheme) {
        scheme.setManualTarget(manualTarget);
        if (probes.first && probes.second) {
            scheme.watchProbes(*probes.first, *probes.second);
        }
    });
    untouched_ = true;
}

void LabSession::start()
{
    playback_->start(0, run_->lastRow(), LabRun::rowsPerFrame, kymata::Playback::StopTiming::WithLastFrame);
}

void LabSession::playToEnd()
{
    if (!run_) {
        return;
    }
    if (shownRow() < run_->history().newestRow()) {
        run_->continueFrom(shownRow());
        untouched_ = false;
    }
    computeFrame(run_->lastRow());
    hold(run_->history().newestRow());
}

void LabSession::hold(int row)
{
    playback_->pause();
    playback_->seek(row);
}

void LabSession::goOnFromShown()
{
    run_->continueFrom(shownRow());
    untouched_ = false;
}

void LabSession::goOnWith(const kymata::lab::LabSettings& settings)
{
    const int row = shownRow();
    goOnFromShown();
    run_->change([&](StringScheme& scheme) { scheme.changeSettings(settings); });
    emit frameShown(run_->history().at(row));
}

void LabSession::pulse()
{
    goOnFromShown();
    run_->change([](StringScheme& scheme) { scheme.startPulse(); });
    if (!isPlaying()) {
        playback_->resume();
    }
}

void LabSession::setManualTarget(double height)
{
    if (run_) {
        run_->change([height](StringScheme& scheme) { scheme.setManualTarget(height); });
        untouched_ = false;
    }
}

// The probes change what the run records, not how the string moves: the
// run stays untouched.
void LabSession::watch(kymata::lab::Probes probes)
{
    const int row = shownRow();
    run_->continueFrom(row);
    run_->change([&](StringScheme& scheme) {
        if (probes.first && probes.second) {
            scheme.watchProbes(*probes.first, *probes.second);
        } else {
            scheme.stopWatching();
        }
    });
    emit frameShown(run_->history().at(row));
}

void LabSession::showRow(int row)
{
    if (!run_) {
        return;
    }
    const Frame& frame = computeFrame(row);
    if (run_->stopped() && frame.row < row) {
        playback_->pause();
        emit stopped(*run_->stopped(), frame.state.step * run_->grid().dt);
        playback_->seek(frame.row);
        return;
    }
    emit frameShown(frame);
}

const Frame& LabSession::computeFrame(int row)
{
    const Frame& frame = run_->frameAt(row);
    // Past 30 s the history forgets its oldest second: so does the time bar.
    playback_->dropRowsBefore(run_->history().oldestRow());
    return frame;
}

// A jump of the time bar (a scrub, a step, End on its slider) computes
// ahead of the history as far as about 50 ms of work takes it: the whole
// run at ordinary settings, a second or so on the largest string. A jump
// further ahead goes as far as that, so that no drag of the slider sets
// minutes of simulation going.
void LabSession::showJump(int row)
{
    if (run_) {
        const kymata::lab::Grid& grid = run_->grid();
        const double workPerRow = LabRun::secondsPerRow / grid.dt * (grid.segments + 1);
        const int reach = std::max(LabRun::rowsPerFrame, static_cast<int>(jumpWork / workPerRow) / LabRun::rowsPerFrame
                                                             * LabRun::rowsPerFrame);
        const int furthest = run_->history().newestRow() + reach;
        if (row > furthest) {
            playback_->seek(furthest);
            return;
        }
    }
    showRow(row);
}

QByteArray LabSession::historyCsv(const kymata::lab::Probes& probes) const
{
    if (!run_) {
        return {};
    }
    return QByteArray::fromStdString(kymata::lab::historyCsv(run_->scheme().settings(), run_->history(), probes));
}

bool LabSession::writeStepsCsv(std::int64_t every, const kymata::TextSink& sink) const
{
    return kymata::lab::writeStepsCsv(run_->scheme().settings(), every, sink);
}

} // namespace lab
