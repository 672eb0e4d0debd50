// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <vector>

// Strings of beads for the tests of the pulses found on them.

// A string of `beads` beads at rest but for a triangular pulse of the given
// signed height whose peak sits at `peak` (which may lie between beads) and
// which falls to zero `halfWidth` beads either side.
inline std::vector<double> triangleAt(int beads, double peak, double halfWidth, double height)
{
    std::vector<double> u(static_cast<std::size_t>(beads), 0.0);
    for (int i = 0; i < beads; ++i) {
        const double distance = std::fabs(i - peak);
        if (distance < halfWidth) {
            u[static_cast<std::size_t>(i)] = height * (1.0 - distance / halfWidth);
        }
    }
    return u;
}

// Two strings added bead by bead.
inline std::vector<double> plus(std::vector<double> a, const std::vector<double>& b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] += b[i];
    }
    return a;
}
