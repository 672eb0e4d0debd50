// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/LaplaceSolver.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>

namespace kymata::elliptic {
namespace {

// The grid has indices 0..100 in both directions; the plot uses 1..61.
constexpr int gridSide = 101;
constexpr int firstNode = LaplaceSolution::firstNode;
constexpr int lastNode = LaplaceSolution::lastNode;

// Nodes 2..60 in both indices are free, except those of the square.
constexpr int firstFree = firstNode + 1;
constexpr int lastFree = lastNode - 1;

// The square 19..43 in both indices: its border is held at 200 and its
// inside is never read.
constexpr int squareFirst = 19;
constexpr int squareLast = 43;
constexpr double squarePotential = 200.0;

// The top row is held at 100; the side columns rise linearly from 0 at
// b = 31 to 100 at b = 61 and are 0 below.
constexpr double topPotential = 100.0;
constexpr int sideRampBase = 31;

// The grid of one solve, zero when made. Column a (fixed horizontal index)
// is contiguous in the vertical index b, so a sweep's inner loop walks
// memory in order.
class Grid {
public:
    Grid() : cells_(static_cast<std::size_t>(gridSide) * gridSide, 0.0) {}

    double* column(int a)
    {
        assert(a >= 0 && a < gridSide && "grid column out of range");
        return cells_.data() + static_cast<std::size_t>(a) * gridSide;
    }

    double& at(int a, int b)
    {
        assert(b >= 0 && b < gridSide && "grid row out of range");
        return column(a)[b];
    }

private:
    std::vector<double> cells_;
};

// The held nodes. The grid is made zero, which already holds the bottom
// row, the lower halves of the side columns and the square's inside at 0.
void setFixedNodes(Grid& grid)
{
    // Side columns: (b - 31) * 100 / 30 for b = 32..61, from 3.33 up to 100.
    for (int b = sideRampBase + 1; b <= lastNode; ++b) {
        const double value = ((b - sideRampBase) * 100.0) / 30.0;
        grid.at(firstNode, b) = value;
        grid.at(lastNode, b) = value;
    }
    for (int a = firstFree; a <= lastFree; ++a) {
        grid.at(a, lastNode) = topPotential;
    }
    for (int k = squareFirst; k <= squareLast; ++k) {
        grid.at(squareLast, k) = squarePotential;
        grid.at(squareFirst, k) = squarePotential;
        grid.at(k, squareFirst) = squarePotential;
        grid.at(k, squareLast) = squarePotential;
    }
}

// Over-relaxes nodes first..last of column a, in order of b, and returns the
// larger of m and the largest change made.
//
//   new = (u(a+1, b) + u(a-1, b) + u(a, b+1) + u(a, b-1)) q + u(a, b) s
//
// with q = ω / 4 and s = 1 - ω: the Gauss-Seidel average of the four
// neighbours pushed past the old value by the factor ω. Floating-point
// addition is not associative, so the four terms are added in exactly this
// order and the picture and the sweep count stay the same to the last bit.
// u(a, b-1) is the value updated just before, carried in a register: each
// update waits on the one before it, and a reload through memory would
// lengthen that chain.
double relaxRun(Grid& grid, int a, int first, int last, double q, double s, double m)
{
    double* const centre = grid.column(a);
    const double* const west = grid.column(a - 1);
    const double* const east = grid.column(a + 1);
    double below = centre[first - 1];
    for (int b = first; b <= last; ++b) {
        const double old = centre[b];
        const double updated = (east[b] + west[b] + centre[b + 1] + below) * q + old * s;
        const double change = std::fabs(updated - old);
        if (change > m) {
            m = change;
        }
        centre[b] = updated;
        below = updated;
    }
    return m;
}

// One sweep in place, a outer and b inner, skipping the square; returns the
// largest change.
double sweep(Grid& grid, double q, double s)
{
    double m = 0.0;
    for (int a = firstFree; a <= lastFree; ++a) {
        if (a >= squareFirst && a <= squareLast) {
            m = relaxRun(grid, a, firstFree, squareFirst - 1, q, s, m);
            m = relaxRun(grid, a, squareLast + 1, lastFree, q, s, m);
        } else {
            m = relaxRun(grid, a, firstFree, lastFree, q, s, m);
        }
    }
    return m;
}

} // namespace

double LaplaceSolution::at(int a, int b) const
{
    assert(a >= firstNode && a <= lastNode && b >= firstNode && b <= lastNode && "node out of range");
    return values[static_cast<std::size_t>(a - firstNode) * side + static_cast<std::size_t>(b - firstNode)];
}

LaplaceSolution solveLaplace(const SorSettings& settings)
{
    Grid grid;
    setFixedNodes(grid);

    const double q = settings.omega / 4;
    const double s = 1 - settings.omega;

    // The counter starts at 1 and counts each sweep that does not meet the
    // tolerance; reaching the limit stops the iteration, so the limit L
    // allows L - 1 sweeps and reports L.
    // The history gets a slot for every sweep the limit allows and is cut
    // to the sweeps made at the end: a growing vector inside this loop
    // costs the sweeps a third of their speed, as the compiler then keeps
    // less of the sweep in registers.
    LaplaceSolution solution;
    solution.largestChanges.resize(static_cast<std::size_t>(std::max(settings.sweepLimit, 1)));
    std::size_t sweepsMade = 0;
    solution.sweepCount = 1;
    for (;;) {
        const double largestChange = sweep(grid, q, s);
        solution.largestChanges[sweepsMade++] = largestChange;
        if (largestChange < settings.tolerance) {
            solution.converged = true;
            break;
        }
        ++solution.sweepCount;
        if (solution.sweepCount >= settings.sweepLimit) {
            break;
        }
    }

    solution.largestChanges.resize(sweepsMade);
    solution.values.reserve(static_cast<std::size_t>(LaplaceSolution::side) * LaplaceSolution::side);
    for (int a = firstNode; a <= lastNode; ++a) {
        const double* const column = grid.column(a);
        solution.values.insert(solution.values.end(), column + firstNode, column + lastNode + 1);
    }
    return solution;
}

} // namespace kymata::elliptic
