// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave/RecentStepsCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kymata::wave {
namespace {

constexpr double tolerance = 0.001;
constexpr int maxPasses = 40;

} // namespace

RecentStepsOutcome checkRecentSteps(Table& u, const RecentStepsWindow& window)
{
    const int frame = window.shownRow;
    const int last = window.lastNode;
    const double l2 = window.lambda * window.lambda;
    RecentStepsOutcome outcome;
    outcome.spareColumn = last + 1;

    if (frame <= 0 || window.rowsPerTick < 1) {
        return outcome;
    }
    // Each row t reads rows t - 1 .. t + 1, so the window starts at row 1
    // however long a tick was.
    const int firstRow = std::max(1, frame - window.rowsPerTick + 1);
    outcome.firstStoredRow = firstRow + 1;
    outcome.lastStoredRow = firstRow;

    // The estimate of node i solves the scheme for u(i, t) from its
    // neighbours in rows t and t+1 and its own value in row t-1:
    //   unew = (u(i+1,t+1) + u(i-1,t+1) + u(i+1,t) - 2(1-2l^2) u(i,t)
    //           + u(i-1,t) - 2l^2 u(i,t-1)) / (2(1-l^2)).
    // With l^2 = 1 the divisor is 0 and there is no estimate: every row then
    // counts as changed beyond any tolerance.
    const double divisor = 2 * (1 - l2);
    const bool estimable = divisor != 0.0;

    double maxChange = 0.0;
    for (int t = firstRow; t <= frame; ++t) {
        double unew = 0.0;
        if (estimable) {
            for (int i = 2; i <= last; ++i) {
                // The terms are added from left to right, as the estimate is defined.
                unew = (u(i + 1, t + 1) + u(i - 1, t + 1) + u(i + 1, t) - (1 - 2 * l2) * 2 * u(i, t) + u(i - 1, t)
                        - 2 * l2 * u(i, t - 1))
                       / divisor;
                const double change = std::fabs(unew - u(i, t));
                if (change > maxChange) {
                    maxChange = change;
                }
            }
        } else {
            maxChange = std::numeric_limits<double>::infinity();
        }
        if (maxChange < tolerance) {
            u(last + 1, t + 1) = unew;
            outcome.lastStoredRow = std::max(outcome.lastStoredRow, t + 1);
            continue;
        }
        ++outcome.failedPasses;
        ++outcome.readoutWrites;
        if (outcome.failedPasses < maxPasses) {
            // A failed pass wrote nothing, so the restart from the window's
            // first row meets the same values again.
            maxChange = 0.0;
            t = firstRow - 1;
        }
    }
    return outcome;
}

} // namespace kymata::wave
