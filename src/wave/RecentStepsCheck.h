// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Table.h"

namespace kymata::wave {

// What one check looks at: the rows the animation advanced over since the
// previous tick, ending at the row it is about to show, on the string of
// nodes 0..lastNode with Courant number lambda.
struct RecentStepsWindow {
    int shownRow = 0;    // the row about to be shown; 0 checks nothing
    int rowsPerTick = 0; // the window's length; below 1 checks nothing
    int lastNode = 0;
    double lambda = 0.0;
};

// What one check did.
struct RecentStepsOutcome {
    int failedPasses = 0;  // passes whose largest change reached the tolerance
    int readoutWrites = 0; // times the status read-out was to be written
    // The spare column lastNode + 1 received estimates in rows
    // firstStoredRow..lastStoredRow; none when lastStoredRow < firstStoredRow.
    int spareColumn = 0;
    int firstStoredRow = 0;
    int lastStoredRow = -1;
};

// Checks the rows shownRow - rowsPerTick + 1 .. shownRow (never below row 1)
// against an implicit estimate of each node 2..lastNode. Where a row's
// largest difference stays below the tolerance, the estimate of the last
// node is stored in the spare column lastNode + 1, one row further down;
// otherwise the pass fails and, up to 40 failed passes, the window is checked
// again from its first row. Nodes 0..lastNode are never changed. The screen
// writes its read-out whenever readoutWrites > 0.
//
// At lambda = 1 the estimate has no solution (its divisor 2 (1 - lambda^2) is
// 0): no row can be confirmed, so every pass fails and nothing is stored.
RecentStepsOutcome checkRecentSteps(Table& u, const RecentStepsWindow& window);

} // namespace kymata::wave
