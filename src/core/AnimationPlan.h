// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/FrameRows.h"

#include <vector>

namespace kymata {

// Which frames of a run an animated picture shows and how long each stays,
// in hundredths of a second (the unit of a GIF's delays).
struct AnimationPlan {
    std::vector<int> rows;
    std::vector<int> delaysCs;
};

// Viewers and browsers show a GIF frame of less than two hundredths of a
// second for a tenth instead, which would slow a fast run down five times.
inline constexpr int shortestFrameDelayCs = 2;

// The plan for the frames `range` at one frame every `periodMs`: every
// frame while the period is at least the shortest delay; at a faster pace
// every n-th frame, n the fewest frames that last that long, with the run's
// last frame in place of the one before it, so that the picture ends where
// the run ends. Each frame starts when the run would show it, rounded to a
// hundredth, so that the whole keeps the run's pace; the last stays n frames
// before the picture starts again.
AnimationPlan planAnimation(const FrameRows& range, double periodMs);

} // namespace kymata
