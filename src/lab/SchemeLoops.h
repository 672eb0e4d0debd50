// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/WideRegisters.h"

#include <span>

namespace kymata::lab {

// The scheme's two loops over the whole string, each compiled for the
// baseline instruction set and for wider vectors: a run at alpha = 0.1 on
// 400 segments takes about 2,000 steps a displayed frame.

// The numbers the interior update needs, fixed for a step.
struct InteriorCoefficients {
    double courantSquared = 0.0; // alpha^2
    double keep = 1.0;           // 1 - g, g = gamma dt / 2
    double inverse = 1.0;        // 1 / (1 + g)
};

// The interior nodes j = 1..N-1 of the next level:
//
//   fresh_j = [2 y_j - keep old_j + alpha^2 (y_(j+1) - 2 y_j + y_(j-1))] inverse,
//
// with y the level now and old the level before (all three spans N + 1
// long); fresh_0 and fresh_N are left to the caller. Every width does the
// same operations in the same order on each node, with no fused
// multiply-add: the results are the same to the bit.
void stepInterior(std::span<const double> now, std::span<const double> before, std::span<double> fresh,
                  const InteriorCoefficients& c, VectorWidth width);

// Whether |v| <= limit for every value v; a value that is not a number is
// not within any limit.
bool allWithin(std::span<const double> values, double limit, VectorWidth width);

} // namespace kymata::lab
