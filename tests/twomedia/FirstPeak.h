// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Table.h"

// The row at which the first pulse to reach a node peaks: from the first row
// above the threshold, as long as the node still rises, up to the last row.
inline int firstPeakRow(const kymata::Table& u, int node, double threshold, int lastRow)
{
    int t = 0;
    while (t < lastRow && u(node, t) <= threshold) {
        ++t;
    }
    while (t < lastRow && u(node, t + 1) > u(node, t)) {
        ++t;
    }
    return t;
}
