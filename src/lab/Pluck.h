// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace kymata::lab {

// A string pulled aside at one point and held there: the triangle
//
//   y(x) = h x / x_p              for 0 <= x <= x_p,
//   y(x) = h (L - x) / (L - x_p)  for x_p <= x <= L,
//
// with x_p = at L, at nodes 0..N. Released from rest, a string plucked at
// 1/k of its length holds none of the modes n = k, 2k, ... (when x_p falls
// on a node, to rounding).
std::vector<double> pluckShape(int segments, double at, double height);

} // namespace kymata::lab
