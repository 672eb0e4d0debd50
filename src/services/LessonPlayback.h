// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Lesson.h"

#include <optional>

namespace ui {
class PlaybackDriver;
}

namespace services {

// The part of services::Lesson that a screen playing its run on a PlaybackDriver
// shares with every other such screen.

// The frames of the driver's run and their period; none before a run.
std::optional<RunFrames> runFramesOf(const ui::PlaybackDriver& driver);

// Shows the frame of `row`, reached by the run's own ticks while it plays
// towards it (so the frame looks as the run shows it), and pauses there.
void holdFrameOf(ui::PlaybackDriver& driver, int row);

// Ticks the run to its end, as its timer would; a paused run goes on from
// the frame it was held at.
void playToEndOf(ui::PlaybackDriver& driver);

} // namespace services
