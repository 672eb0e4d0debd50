// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kymata {

// The whole values a setting can take, both ends included: a scroll bar's
// range, and what the command line accepts for it.
struct WholeRange {
    int minimum = 0;
    int maximum = 0;

    constexpr bool contains(int value) const { return value >= minimum && value <= maximum; }
};

} // namespace kymata
