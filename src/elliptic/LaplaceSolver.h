// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace kymata::elliptic {

// How the over-relaxation runs: the factor ω that pushes each Gauss-Seidel
// average past the old value, and when it stops: once the largest change of
// a sweep falls below the tolerance, or once the sweep counter reaches the
// limit.
struct SorSettings {
    static constexpr double screenOmega = 1.8;
    static constexpr double screenTolerance = 1e-08;
    static constexpr int screenSweepLimit = 600;

    double omega = screenOmega;
    double tolerance = screenTolerance;
    int sweepLimit = screenSweepLimit;
};

// The potential at the plotted nodes (a, b), both 1..61, and how the
// iteration went.
struct LaplaceSolution {
    static constexpr int firstNode = 1;
    static constexpr int lastNode = 61;
    static constexpr int side = lastNode - firstNode + 1;

    std::vector<double> values; // node (a, b) at (a - 1) * side + (b - 1)
    // The counter as reported: the sweeps made when the tolerance ended the
    // iteration, the limit itself (one more than the sweeps made) when the
    // limit ended it.
    int sweepCount = 0;
    // The largest change of every sweep made, in order.
    std::vector<double> largestChanges;
    // Whether the last sweep made changed no node by the tolerance or more.
    bool converged = false;

    double at(int a, int b) const;
    double lastLargestChange() const { return largestChanges.back(); }
};

// Laplace's equation on the 61 x 61 grid around the square held at 200, by
// successive over-relaxation in place. Each call starts from a zeroed grid.
LaplaceSolution solveLaplace(const SorSettings& settings = {});

} // namespace kymata::elliptic
