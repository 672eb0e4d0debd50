// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/EndRule.h"
#include "core/Words.h"

#include <span>
#include <string>
#include <string_view>

namespace kymata::wave {

// One frame of the wave screen's picture, as the table holds it.
struct WaveFrame {
    EndRule end = EndRule::Fixed;
    int row = 0;                    // the time row on screen
    double beadsPerRow = 0.0;       // how far a pulse travels in one row (the Courant number)
    std::span<const double> now;    // beads 0..last at the row on screen
    std::span<const double> before; // the same beads a few rows earlier
};

// The picture in words, for a reader who cannot see it: which end bead 0 is,
// where each pulse is (bead number), its height and side, which way it
// travels, and whether it has been reflected. The words are Greek, or what
// `words` makes of them.
std::string describeWaveFrame(const WaveFrame& frame, std::string_view decimalSeparator, const Translate& words = {});

} // namespace kymata::wave
