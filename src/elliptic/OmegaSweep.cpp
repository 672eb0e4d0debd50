// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/OmegaSweep.h"

#include "elliptic/LaplaceSolver.h"

#include <cmath>
#include <numbers>

namespace kymata::elliptic {

// The value is a single division by 100.0, so equal hundredths always give the same ω and two
// different hundredths never give the same one.
double omegaFromHundredths(int hundredths)
{
    return hundredths / 100.0;
}

std::vector<double> offeredOmegas()
{
    std::vector<double> omegas;
    // Both ends are included: 199 − 100 + 1 = 100 values, 1.00 through 1.99.
    omegas.reserve(lastOmegaHundredths - firstOmegaHundredths + 1);
    for (int hundredths = firstOmegaHundredths; hundredths <= lastOmegaHundredths; ++hundredths) {
        omegas.push_back(omegaFromHundredths(hundredths));
    }
    return omegas;
}

double plainSquareOmega(int intervals)
{
    // With the default 60 intervals, sin(π/60) ≈ 0.0523, so the result is 2 / 1.0523 ≈ 1.90.
    return 2.0 / (1.0 + std::sin(std::numbers::pi / intervals));
}

std::vector<OmegaSweepCount> countSweepsPerOmega(const std::vector<double>& omegas, int sweepLimit,
                                                 std::stop_token stop,
                                                 const std::function<void(int solvesDone)>& solved)
{
    std::vector<OmegaSweepCount> counts;
    counts.reserve(omegas.size());
    for (const double omega : omegas) {
        // A stop can land only between solves, so the solve already in progress always runs to its
        // end and its count is kept.
        if (stop.stop_requested()) {
            break;
        }
        const LaplaceSolution solution =
            solveLaplace({.omega = omega, .tolerance = SorSettings::screenTolerance, .sweepLimit = sweepLimit});
        counts.push_back({omega, solution.sweepCount, solution.converged});
        if (solved) {
            // The callback gets the running count, 1 after the first solve, so a sweep that is not
            // stopped ends with a call passing omegas.size().
            solved(static_cast<int>(counts.size()));
        }
    }
    return counts;
}

std::optional<OmegaSweepCount> fewestSweeps(const std::vector<OmegaSweepCount>& counts)
{
    std::optional<OmegaSweepCount> best;
    for (const OmegaSweepCount& count : counts) {
        // Unconverged entries are skipped even when their count is lower, since they stopped at
        // the limit; the strict < keeps the earliest of equal counts, which is the smallest ω only
        // because callers pass ω in ascending order.
        if (count.converged && (!best || count.sweepCount < best->sweepCount)) {
            best = count;
        }
    }
    return best;
}

} // namespace kymata::elliptic
