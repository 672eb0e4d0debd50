// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/LabSettings.h"

#include <vector>

namespace kymata::lab {

// One standing wave of the string held at the drive (node 0): its number,
// the frequency the wave equation gives and the frequency the scheme gives
// on this grid, Hz.
struct ModeFrequency {
    int n;
    double theory;
    double scheme;
};

inline constexpr int tabledModes = 5;

// The first five standing waves for the right end chosen:
// - fixed: theory f_n = n c / (2 L); the scheme's mode y_j = sin(n pi j / N)
//   oscillates at sin(pi f dt) = alpha sin(n pi / (2 N));
// - free: theory f_n = (2 n - 1) c / (4 L); the scheme's mode
//   y_j = sin((2 n - 1) pi j / (2 N)) satisfies the ghost node and
//   oscillates at sin(pi f dt) = alpha sin((2 n - 1) pi / (4 N)).
// An absorbing end keeps no standing waves: the table is empty.
std::vector<ModeFrequency> modeTable(const Grid& grid, RightEnd end);

// Mode n's wave number times dx: n pi / N for a fixed end (and the sines
// an absorbing end is measured by), (2 n - 1) pi / (2 N) for a free one.
double phasePerSegment(const Grid& grid, RightEnd end, int n);

// The frequency of mode n on the grid, Hz (not a number when the mode
// grows instead, alpha > 1).
double schemeFrequency(const Grid& grid, RightEnd end, int n);

// The shape of mode n at nodes 0..N, with unit amplitude.
std::vector<double> modeShape(const Grid& grid, RightEnd end, int n);

} // namespace kymata::lab
