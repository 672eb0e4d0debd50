// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/LessonPlayback.h"

#include "ui/PlaybackDriver.h"
#include "ui/Timer.h"

namespace services {

// There is no value until the playback has a run. Otherwise the rows come from the playback and
// the period from the driver's timer.
std::optional<RunFrames> runFramesOf(const ui::PlaybackDriver& driver)
{
    if (!driver.playback().hasRun()) {
        return std::nullopt;
    }
    return RunFrames{kymata::FrameRows::of(driver.playback()), driver.timer().periodMs()};
}

// A paused run still behind `row` is resumed, so ticks reach the row as playing would. Seeking
// covers a run that stopped early, ended, or was already past the row. The run is paused in every
// case.
void holdFrameOf(ui::PlaybackDriver& driver, int row)
{
    const kymata::Playback& playback = driver.playback();
    if (!playback.isPlaying() && playback.shownRow() < row) {
        driver.resume();
    }
    while (playback.isPlaying() && playback.shownRow() != row) {
        driver.tick();
    }
    if (playback.shownRow() != row) {
        driver.seek(row);
    }
    driver.pause();
}

// Resumes only a paused run that has a run and is not on its last frame. It then ticks until the
// playback stops playing.
void playToEndOf(ui::PlaybackDriver& driver)
{
    const kymata::Playback& playback = driver.playback();
    if (playback.hasRun() && !playback.isPlaying() && playback.shownRow() != playback.lastFrame()) {
        driver.resume();
    }
    while (driver.playback().isPlaying()) {
        driver.tick();
    }
}

} // namespace services
