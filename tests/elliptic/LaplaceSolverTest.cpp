// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/LaplaceSolver.h"

#include "PlainSor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using kymata::elliptic::LaplaceSolution;
using kymata::elliptic::solveLaplace;
using kymata::elliptic::SorSettings;

constexpr int first = LaplaceSolution::firstNode;
constexpr int last = LaplaceSolution::lastNode;

bool inSquare(int a, int b)
{
    return a >= 19 && a <= 43 && b >= 19 && b <= 43;
}

bool isFree(int a, int b)
{
    return a > first && a < last && b > first && b < last && !inSquare(a, b);
}

// One solve with the program's own limits, shared by the tests that only
// read it.
const LaplaceSolution& programSolve()
{
    static const LaplaceSolution solution = solveLaplace();
    return solution;
}

TEST(LaplaceSolver, ToleranceIsMetAfterSweep157)
{
    const LaplaceSolution& solution = programSolve();
    EXPECT_EQ(solution.sweepCount, 157);
    EXPECT_TRUE(solution.converged);
    ASSERT_EQ(solution.largestChanges.size(), 157U);
    EXPECT_LT(solution.lastLargestChange(), 1e-08);
    EXPECT_GE(solution.largestChanges[155], 1e-08);
}

// A limit of 157 with a tolerance that is never met stops after sweep 156,
// whose change is the one the screen's solve saw at that sweep.
TEST(LaplaceSolver, Sweep156StillChangesMoreThanTheTolerance)
{
    const LaplaceSolution solution = solveLaplace({.tolerance = 0.0, .sweepLimit = 157});
    EXPECT_EQ(solution.sweepCount, 157);
    EXPECT_FALSE(solution.converged);
    ASSERT_EQ(solution.largestChanges.size(), 156U);
    EXPECT_GT(solution.lastLargestChange(), 1e-08);
    EXPECT_EQ(solution.lastLargestChange(), programSolve().largestChanges[155]);
}

// The counter starts at 1 and stops the iteration on reaching the limit, so
// a limit of 158 allows exactly the 157 sweeps the tolerance allows, and
// reports the limit instead of the sweeps made.
TEST(LaplaceSolver, LimitReportsItselfAfterOneSweepFewer)
{
    const LaplaceSolution limited = solveLaplace({.tolerance = 0.0, .sweepLimit = 158});
    EXPECT_EQ(limited.sweepCount, 158);
    EXPECT_EQ(limited.largestChanges.size(), 157U);
    EXPECT_EQ(limited.values, programSolve().values);
}

TEST(LaplaceSolver, ToleranceNeverMetReports600)
{
    const LaplaceSolution solution = solveLaplace({.tolerance = 0.0});
    EXPECT_EQ(solution.sweepCount, 600);
    EXPECT_EQ(solution.largestChanges.size(), 599U);
    EXPECT_FALSE(solution.converged);
}

// The solver against the plain loops of PlainSor.h, for ω across the range
// offered, with a limit that none reaches: the same sweep count, the same
// last change and the same potential at every node, to the last bit.
class LaplaceSolverAgainstPlainLoops : public ::testing::TestWithParam<double> {};

TEST_P(LaplaceSolverAgainstPlainLoops, MakesTheSameSweepsAndValues)
{
    const double omega = GetParam();
    constexpr int limit = 20000;
    const LaplaceSolution solution = solveLaplace({.omega = omega, .tolerance = 1e-08, .sweepLimit = limit});
    const PlainSolve plain = plainSor(omega, 1e-08, limit);

    ASSERT_TRUE(plain.converged);
    EXPECT_TRUE(solution.converged);
    EXPECT_EQ(solution.sweepCount, plain.sweepsMade);
    EXPECT_EQ(solution.lastLargestChange(), plain.lastChange);
    for (int a = first; a <= last; ++a) {
        for (int b = first; b <= last; ++b) {
            ASSERT_EQ(solution.at(a, b), (*plain.u)[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)])
                << "node (" << a << ", " << b << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Omegas, LaplaceSolverAgainstPlainLoops, ::testing::Values(1.0, 1.5, 1.79, 1.8, 1.9, 1.99),
                         [](const ::testing::TestParamInfo<double>& testInfo) {
                             return "Omega" + std::to_string(static_cast<int>(std::lround(testInfo.param * 100)));
                         });

// How a solve ended, by ω, tolerance and limit.
struct StopCase {
    std::string name;
    SorSettings settings;
    bool converges;
};

class LaplaceSolverHistory : public ::testing::TestWithParam<StopCase> {};

// The history holds one entry per sweep made; only its last entry may lie
// below the tolerance, and it does exactly when the solve converged.
TEST_P(LaplaceSolverHistory, EndsBelowTheToleranceExactlyWhenConverged)
{
    const StopCase& c = GetParam();
    const LaplaceSolution solution = solveLaplace(c.settings);
    const std::vector<double>& history = solution.largestChanges;
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(solution.converged, c.converges);
    EXPECT_EQ(history.back() < c.settings.tolerance, solution.converged);
    for (std::size_t sweep = 0; sweep + 1 < history.size(); ++sweep) {
        ASSERT_GE(history[sweep], c.settings.tolerance) << "sweep " << sweep + 1;
    }
    const std::size_t sweepsMade = solution.converged ? static_cast<std::size_t>(solution.sweepCount)
                                                      : static_cast<std::size_t>(solution.sweepCount) - 1;
    EXPECT_EQ(history.size(), sweepsMade);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, LaplaceSolverHistory,
    ::testing::Values(StopCase{"ScreenSettings", {}, true}, StopCase{"GaussSeidelWithin600", {.omega = 1.0}, false},
                      StopCase{"GaussSeidelWithinAHighLimit", {.omega = 1.0, .sweepLimit = 20000}, true},
                      StopCase{"LooseToleranceFewSweeps", {.omega = 1.5, .tolerance = 1.0, .sweepLimit = 600}, true},
                      StopCase{"LimitOfTwo", {.omega = 1.8, .tolerance = 1e-08, .sweepLimit = 2}, false},
                      StopCase{"NearTwoWithin600", {.omega = 1.99}, false}),
    [](const ::testing::TestParamInfo<StopCase>& testInfo) { return testInfo.param.name; });

// Near convergence every free node is the average of its four neighbours:
// a sweep changing nothing by 1e-8 leaves a residual of about that size.
TEST(LaplaceSolver, FreeNodesAverageTheirNeighbours)
{
    const LaplaceSolution& u = programSolve();
    for (int a = first; a <= last; ++a) {
        for (int b = first; b <= last; ++b) {
            if (!isFree(a, b)) {
                continue;
            }
            const double average = (u.at(a + 1, b) + u.at(a - 1, b) + u.at(a, b + 1) + u.at(a, b - 1)) / 4;
            ASSERT_NEAR(u.at(a, b), average, 1e-07) << "node (" << a << ", " << b << ")";
        }
    }
}

// A harmonic function takes its extremes on the boundary: 0 and 200.
TEST(LaplaceSolver, FreeNodesLieBetweenTheBoundaryExtremes)
{
    const LaplaceSolution& u = programSolve();
    for (int a = first; a <= last; ++a) {
        for (int b = first; b <= last; ++b) {
            if (isFree(a, b)) {
                ASSERT_GT(u.at(a, b), 0.0) << "node (" << a << ", " << b << ")";
                ASSERT_LT(u.at(a, b), 200.0) << "node (" << a << ", " << b << ")";
            }
        }
    }
}

struct FixedNode {
    std::string name;
    int a;
    int b;
    double value;
};

class LaplaceFixedNode : public ::testing::TestWithParam<FixedNode> {};

TEST_P(LaplaceFixedNode, KeepsItsValue)
{
    const FixedNode& node = GetParam();
    EXPECT_DOUBLE_EQ(programSolve().at(node.a, node.b), node.value);
}

INSTANTIATE_TEST_SUITE_P(
    Boundary, LaplaceFixedNode,
    ::testing::Values(FixedNode{"BottomLeftCorner", 1, 1, 0.0}, FixedNode{"BottomRow", 30, 1, 0.0},
                      FixedNode{"BottomRightCorner", 61, 1, 0.0}, FixedNode{"LeftColumnLowerHalf", 1, 20, 0.0},
                      FixedNode{"LeftColumnLastZero", 1, 31, 0.0},
                      FixedNode{"RightColumnFirstStep", 61, 32, 10.0 / 3.0},
                      FixedNode{"LeftColumnMidRamp", 1, 46, 50.0}, FixedNode{"RightColumnMidRamp", 61, 46, 50.0},
                      FixedNode{"TopLeftCorner", 1, 61, 100.0}, FixedNode{"TopRow", 30, 61, 100.0},
                      FixedNode{"TopRightCorner", 61, 61, 100.0}, FixedNode{"SquareBottomLeft", 19, 19, 200.0},
                      FixedNode{"SquareRightSide", 43, 30, 200.0}, FixedNode{"SquareTopSide", 30, 43, 200.0},
                      FixedNode{"SquareTopRight", 43, 43, 200.0}, FixedNode{"SquareCentre", 31, 31, 0.0},
                      FixedNode{"SquareInsideCorner", 20, 42, 0.0}),
    [](const ::testing::TestParamInfo<FixedNode>& testInfo) { return testInfo.param.name; });

// The side columns rise in 30 equal steps of 10/3 from b = 31 to b = 61.
TEST(LaplaceSolver, SideColumnsRiseInEqualSteps)
{
    const LaplaceSolution& u = programSolve();
    for (int b = 32; b <= last; ++b) {
        EXPECT_NEAR(u.at(first, b) - u.at(first, b - 1), 10.0 / 3.0, 1e-12) << "b = " << b;
        EXPECT_EQ(u.at(last, b), u.at(first, b)) << "b = " << b;
    }
}

} // namespace
