// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PlaybackDriver.h"

#include "ui/Timer.h"

#include <utility>

namespace ui {

PlaybackDriver::PlaybackDriver(const QString& timerName, QObject* parent, ShowRow showRow)
    : QObject(parent), timer_(new Timer(timerName, parent)), showRow_(std::move(showRow))
{
    timer_->onTick([this] { tick(); });
}

void PlaybackDriver::start(int firstRow, int lastRow, int intervalMs, kymata::Playback::StopTiming stop)
{
    playback_.start({firstRow, lastRow, intervalMs, stop});
    timer_->setEnabled(true);
    timer_->setInterval(intervalMs);
    // Starting or loading always announces, whatever was announced before, and brings
    // announcedPlaying_ back in line.
    announcedPlaying_ = true;
    emit runLoaded();
    emit playingChanged(true);
}

void PlaybackDriver::load(int firstRow, int lastRow, int intervalMs, kymata::Playback::StopTiming stop)
{
    playback_.load({firstRow, lastRow, intervalMs, stop});
    timer_->setEnabled(false);
    timer_->setInterval(intervalMs);
    announcedPlaying_ = false;
    emit runLoaded();
    emit playingChanged(false);
}

void PlaybackDriver::markShown(int row)
{
    if (playback_.hasRun()) {
        playback_.markShown(row);
        // Dereferences the shown row only after markShown has set it, and only when a run exists.
        emit rowShown(*playback_.shownRow());
    }
}

void PlaybackDriver::dropRowsBefore(int row)
{
    const int first = playback_.run().firstRow;
    playback_.dropRowsBefore(row);
    // The first row is compared before and after, so runShortened is emitted only when rows were
    // actually dropped.
    if (playback_.run().firstRow != first) {
        emit runShortened();
    }
}

void PlaybackDriver::pause()
{
    playback_.pause();
    setPlaying(false);
}

void PlaybackDriver::resume()
{
    if (!playback_.hasRun()) {
        return;
    }
    playback_.resume();
    // Resuming may still leave the playback stopped, so the timer and the signal follow the
    // playback's own state.
    setPlaying(playback_.isPlaying());
}

void PlaybackDriver::togglePlaying()
{
    if (playback_.isPlaying()) {
        pause();
    } else {
        resume();
    }
}

void PlaybackDriver::setPlaying(bool playing)
{
    timer_->setEnabled(playing);
    // The timer is always set, but playingChanged fires only on a real change, so pausing twice
    // announces once.
    if (announcedPlaying_ != playing) {
        announcedPlaying_ = playing;
        emit playingChanged(playing);
    }
}

void PlaybackDriver::seek(int row)
{
    if (playback_.hasRun()) {
        showJump(playback_.seek(row));
    }
}

void PlaybackDriver::step(int ticks)
{
    if (playback_.hasRun()) {
        // The step pauses first, so the stepped frame stays on screen instead of being overtaken
        // by the next tick.
        pause();
        showJump(playback_.step(ticks));
    }
}

void PlaybackDriver::goToStart()
{
    seek(playback_.run().firstRow);
}

void PlaybackDriver::chooseSpeed(int index)
{
    const int before = speed_.index();
    // If choose leaves the index where it was, as faster() at the last choice may, no signal is
    // emitted.
    speed_.choose(index);
    timer_->setSpeed(speed_.factor());
    if (speed_.index() != before) {
        emit speedChanged(speed_.index());
    }
}

void PlaybackDriver::showJump(int row)
{
    (showJump_ ? showJump_ : showRow_)(row);
    emit rowShown(row);
}

void PlaybackDriver::tick()
{
    const std::optional<int> row = playback_.tick();
    // The tick that ends the run stops the timer and announces it; the row it returned is still
    // shown after.
    if (!playback_.isPlaying()) {
        setPlaying(false);
    }
    if (row) {
        showRow_(*row);
        emit rowShown(*row);
    }
}

} // namespace ui
