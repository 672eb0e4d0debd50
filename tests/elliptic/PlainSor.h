// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

// Successive over-relaxation for Laplace's equation on our grid, written the
// plain way from its definition, as a check on the solver: no columns held in
// registers, no runs split around the square, every node visited in two
// nested loops. The boundary: the bottom row at 0; the side columns 0 up to
// b = 31, then (b - 31) * 100 / 30 up to 100 at b = 61; the top row at 100;
// the border of the square 19..43 x 19..43 at 200. One update is
//
//   u(a, b) <- (u(a+1, b) + u(a-1, b) + u(a, b+1) + u(a, b-1)) ω/4 + u(a, b) (1 - ω)
//
// with the four neighbours added in this order: floating-point addition is
// not associative, and the same order makes the same numbers to the last bit.
struct PlainSolve {
    static constexpr int size = 62; // index 0 unused, nodes 1..61
    using Grid = std::array<std::array<double, size>, size>;

    std::unique_ptr<Grid> u = std::make_unique<Grid>();
    int sweepsMade = 0;
    bool converged = false;
    double lastChange = 0.0;
};

inline bool inPlainSquare(int a, int b)
{
    return a >= 19 && a <= 43 && b >= 19 && b <= 43;
}

inline PlainSolve plainSor(double omega, double tolerance, int maxSweeps)
{
    PlainSolve solve;
    PlainSolve::Grid& u = *solve.u;
    for (auto& column : u) {
        column.fill(0.0);
    }
    for (int b = 32; b <= 61; ++b) {
        u[1][b] = (b - 31) * 100.0 / 30.0;
        u[61][b] = u[1][b];
    }
    for (int a = 1; a <= 61; ++a) {
        u[a][61] = 100.0;
    }
    for (int k = 19; k <= 43; ++k) {
        u[19][k] = 200.0;
        u[43][k] = 200.0;
        u[k][19] = 200.0;
        u[k][43] = 200.0;
    }
    while (solve.sweepsMade < maxSweeps && !solve.converged) {
        double largest = 0.0;
        for (int a = 2; a <= 60; ++a) {
            for (int b = 2; b <= 60; ++b) {
                if (inPlainSquare(a, b)) {
                    continue;
                }
                const double old = u[a][b];
                const double sum = u[a + 1][b] + u[a - 1][b] + u[a][b + 1] + u[a][b - 1];
                u[a][b] = sum * (omega / 4) + old * (1 - omega);
                largest = std::max(largest, std::fabs(u[a][b] - old));
            }
        }
        ++solve.sweepsMade;
        solve.lastChange = largest;
        solve.converged = largest < tolerance;
    }
    return solve;
}
