// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kymata {

// The pulse that both strings are driven with at their last node, at time
// row t, for a height h: a triangle over rows 1..100, rising h/50 a row to
// a flat peak of 49h/50 at rows 50 and 51, then falling back to 0 at row
// 100. Row 0 gets -h/50 from the rising formula.
constexpr double triangleDrive(double h, int t)
{
    if (t <= 50) {
        return h * (t - 1) / 50;
    }
    if (t <= 99) {
        return h * (100 - t) / 50;
    }
    return 0.0;
}

} // namespace kymata
