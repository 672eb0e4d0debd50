// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/Pluck.h"

#include <cstddef>

namespace kymata::lab {

std::vector<double> pluckShape(int segments, double at, double height)
{
    std::vector<double> shape(static_cast<std::size_t>(segments + 1), 0.0);
    for (int j = 1; j < segments; ++j) {
        const double x = static_cast<double>(j) / segments; // x / L
        // The ends stay zero. Each interior node lies on one of two lines that meet at height h
        // where x/L = at. For example, N = 4, at 0.5 and h 1 give 0, 0.5, 1, 0.5, 0.
        shape[static_cast<std::size_t>(j)] = x <= at ? height * x / at : height * (1 - x) / (1 - at);
    }
    return shape;
}

} // namespace kymata::lab
