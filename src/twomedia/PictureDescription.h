// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/EndRule.h"
#include "core/Words.h"

#include <span>
#include <string>
#include <string_view>

namespace kymata::twomedia {

// One frame of the two-media screen's picture, as the pulse table holds it.
struct TwoMediaFrame {
    EndRule end = EndRule::Fixed;
    int firstBeadOfSecondMedium = 30;
    std::span<const double> now;    // beads 0..last at the row on screen
    std::span<const double> before; // the same beads a few rows earlier
};

// The picture in Greek words (or what `words` makes of them), for a reader
// who cannot see it. The two media are named by words as well as by their
// colours: the first medium, beads 0 up to the boundary, red; the second,
// black, its first bead ringed in green. Each pulse is told as incident (in the second medium, travelling
// towards the boundary), reflected (in the second medium, travelling back
// towards bead 60) or transmitted (in the first medium), with its bead,
// height, side and medium.
std::string describeTwoMediaFrame(const TwoMediaFrame& frame, std::string_view decimalSeparator,
                                  const Translate& words = {});

} // namespace kymata::twomedia
