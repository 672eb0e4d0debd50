// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace kymata::elliptic {

// ω as the screen offers it: hundredths from 1.00 to 1.99. The value is the
// hundredths divided by 100, so 180 gives exactly the double nearest 1.8.
constexpr int firstOmegaHundredths = 100;
constexpr int lastOmegaHundredths = 199;
double omegaFromHundredths(int hundredths);
// Every ω the screen offers, in ascending order.
std::vector<double> offeredOmegas();

// A sweep limit that every offered ω meets the tolerance within, so that
// even Gauss-Seidel (ω = 1) shows its true count; the slowest, ω = 1.99,
// needs a few thousand sweeps.
constexpr int omegaChartSweepLimit = 20000;

// The textbook best ω for Laplace's equation on a plain square grid with n
// intervals a side: 2 / (1 + sin(π / n)). Our plot spans 60 intervals.
double plainSquareOmega(int intervals = 60);

// The sweep count of one solve, as "ΛΥΣΗ" reports it.
struct OmegaSweepCount {
    double omega = 0.0;
    int sweepCount = 0;
    bool converged = false;
};

// Solves at each ω in turn with the screen's tolerance and the given limit,
// calling solved(number of solves done) after each. Before each solve it
// checks the stop token and, once a stop is requested, returns the counts
// made so far.
std::vector<OmegaSweepCount> countSweepsPerOmega(const std::vector<double>& omegas, int sweepLimit,
                                                 std::stop_token stop,
                                                 const std::function<void(int solvesDone)>& solved = {});

// The converged count with the fewest sweeps, the smallest ω on a tie; none
// when no solve converged.
std::optional<OmegaSweepCount> fewestSweeps(const std::vector<OmegaSweepCount>& counts);

} // namespace kymata::elliptic
