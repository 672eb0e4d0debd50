// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/ModeTable.h"

#include <cmath>
#include <numbers>

namespace kymata::lab {

double phasePerSegment(const Grid& grid, RightEnd end, int n)
{
    const double pi = std::numbers::pi;
    return end == RightEnd::Free ? (2 * n - 1) * pi / (2 * grid.segments) : n * pi / grid.segments;
}

std::vector<ModeFrequency> modeTable(const Grid& grid, RightEnd end)
{
    std::vector<ModeFrequency> table;
    if (end == RightEnd::Absorbing) {
        return table;
    }
    for (int n = 1; n <= tabledModes; ++n) {
        // theory: f = c k / (2 pi) with k = theta / dx.
        const double theory = grid.speed * phasePerSegment(grid, end, n) / grid.dx / (2 * std::numbers::pi);
        table.push_back({n, theory, schemeFrequency(grid, end, n)});
    }
    return table;
}

double schemeFrequency(const Grid& grid, RightEnd end, int n)
{
    // sin(pi f dt) = alpha sin(theta / 2); for alpha > 1 a mode may have no
    // real frequency, and then it grows instead.
    const double s = grid.courant * std::sin(phasePerSegment(grid, end, n) / 2);
    return s <= 1.0 ? std::asin(s) / (std::numbers::pi * grid.dt) : std::nan("");
}

std::vector<double> modeShape(const Grid& grid, RightEnd end, int n)
{
    const double theta = phasePerSegment(grid, end, n);
    std::vector<double> shape(static_cast<std::size_t>(grid.segments + 1));
    for (int j = 0; j <= grid.segments; ++j) {
        shape[static_cast<std::size_t>(j)] = std::sin(theta * j);
    }
    if (end == RightEnd::Fixed) {
        shape.back() = 0.0;
    }
    return shape;
}

} // namespace kymata::lab
