// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave/SimpleSolution.h"
#include "SolvedTable.h"
#include "core/TriangleDrive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace {

using kymata::EndRule;
using kymata::Table;
using kymata::wave::courantNumber;
using kymata::wave::lastNode;

// Largest and smallest displacement of one node over a range of rows.
std::pair<double, double> extremes(const Table& u, int node, int fromRow, int toRow)
{
    double low = u(node, fromRow);
    double high = low;
    for (int t = fromRow; t <= toRow; ++t) {
        low = std::min(low, u(node, t));
        high = std::max(high, u(node, t));
    }
    return {low, high};
}

// The discrete energy that the leapfrog scheme
//   u(j, n+1) = 2 u(j, n) - u(j, n-1) + l^2 (u(j+1, n) - 2 u(j, n) + u(j-1, n))
// conserves between rows n and n+1 when both ends of the string rest:
//   E(n + 1/2) = sum_j (u(j, n+1) - u(j, n))^2 / 2
//              + l^2 / 2 sum_j (u(j+1, n+1) - u(j, n+1)) (u(j+1, n) - u(j, n)).
// Multiplying the scheme by u(j, n+1) - u(j, n-1) and summing by parts over
// the string gives E(n + 1/2) = E(n - 1/2). A free node 0 mirrored into
// node -1 counts with half its weight in the first sum: summing by parts
// over the mirrored string, which is symmetric about node 0, halves it.
double energy(const Table& u, int n, double lambda, EndRule endRule)
{
    double kinetic = 0.0;
    for (int j = 0; j <= lastNode; ++j) {
        const double velocity = u(j, n + 1) - u(j, n);
        const double weight = (j == 0 && endRule == EndRule::Free) ? 0.5 : 1.0;
        kinetic += weight * velocity * velocity / 2;
    }
    double strain = 0.0;
    for (int j = 0; j < lastNode; ++j) {
        strain += (u(j + 1, n + 1) - u(j, n + 1)) * (u(j + 1, n) - u(j, n));
    }
    return kinetic + lambda * lambda / 2 * strain;
}

TEST(SimpleSolution, DrivesTheLastNodeWithTheTriangleOfHeightPointTwoUpToRow500)
{
    const auto u = solvedWaveTable(EndRule::Fixed);
    for (int t = 0; t <= 500; ++t) {
        ASSERT_EQ((*u)(lastNode, t), kymata::triangleDrive(0.2, t)) << "row " << t;
    }
    EXPECT_NEAR((*u)(lastNode, 50), 0.196, 1e-15) << "the peak of the pulse";
    EXPECT_NEAR((*u)(lastNode, 0), -0.004, 1e-15) << "row 0 from the rising formula";
}

TEST(SimpleSolution, ReturnsTheCellsItWrote)
{
    auto u = emptyWaveTable();
    const auto extent = kymata::wave::fillSimpleSolution(*u, lastNode, courantNumber, EndRule::Fixed);
    EXPECT_EQ(extent.drivenNode, 54);
    EXPECT_EQ(extent.lastDriveRow, 500);
    EXPECT_EQ(extent.firstSchemeRow, 2);
    EXPECT_EQ(extent.lastSchemeRow, 2501);
    EXPECT_EQ(extent.restNodes, 54);
}

// One run writes row 0 of nodes 0..54, node 54 in rows 0..500 and rows
// 2..2501 of nodes 0..53; every other cell keeps what it held.
TEST(SimpleSolution, LeavesEveryCellItDoesNotOwn)
{
    constexpr double untouched = 7.0;
    auto table = emptyWaveTable();
    Table& u = *table;
    for (int t = 0; t < u.rows(); ++t) {
        for (int x = 0; x < u.nodes(); ++x) {
            u(x, t) = untouched;
        }
    }
    kymata::wave::restString(u, lastNode);
    kymata::wave::fillSimpleSolution(u, lastNode, courantNumber, EndRule::Free);

    for (int x = 0; x <= 53; ++x) {
        EXPECT_EQ(u(x, 0), 0.0) << "row 0, node " << x;
        EXPECT_EQ(u(x, 1), untouched) << "row 1 is nobody's, node " << x;
        EXPECT_NE(u(x, 2), untouched) << "row 2, node " << x;
        EXPECT_NE(u(x, 2501), untouched) << "row 2501, node " << x;
        EXPECT_EQ(u(x, 2502), untouched) << "row 2502, node " << x;
    }
    EXPECT_EQ(u(54, 500), 0.0);
    for (const int t : {501, 1000, 2501, 5000}) {
        EXPECT_EQ(u(54, t), untouched) << "node 54 beyond the drive, row " << t;
    }
    for (const int t : {0, 1, 2, 2501}) {
        EXPECT_EQ(u(55, t), untouched) << "the spare column, row " << t;
        EXPECT_EQ(u(100, t), untouched) << "the unused nodes, row " << t;
    }
}

TEST(SimpleSolution, FixedEndHoldsNodeZeroAndSendsThePulseBackInverted)
{
    const auto u = solvedWaveTable(EndRule::Fixed);
    const auto [lowAtEnd, highAtEnd] = extremes(*u, 0, 0, 2501);
    EXPECT_EQ(lowAtEnd, 0.0);
    EXPECT_EQ(highAtEnd, 0.0);

    // The middle node sees the pulse pass upright on its way in (about
    // row 140) and inverted on its way back (about row 320).
    const auto [lowIn, highIn] = extremes(*u, 27, 100, 200);
    EXPECT_GT(highIn, 0.18);
    EXPECT_GT(lowIn, -0.03);
    const auto [lowBack, highBack] = extremes(*u, 27, 280, 380);
    EXPECT_LT(lowBack, -0.18);
    EXPECT_LT(highBack, 0.03);
}

TEST(SimpleSolution, FreeEndRisesToNearlyTwiceThePulseAndSendsItBackUpright)
{
    const auto u = solvedWaveTable(EndRule::Free);
    const auto [lowAtEnd, highAtEnd] = extremes(*u, 0, 0, 400);
    EXPECT_NEAR(highAtEnd, 0.37, 0.01);

    const auto [lowBack, highBack] = extremes(*u, 27, 280, 380);
    EXPECT_GT(highBack, 0.18);
    EXPECT_GT(lowBack, -0.03);
}

TEST(SimpleSolution, RerunWithTheOtherEndLeavesNoTraceOfTheFirst)
{
    auto rerun = solvedWaveTable(EndRule::Free);
    kymata::wave::restString(*rerun, lastNode);
    kymata::wave::fillSimpleSolution(*rerun, lastNode, courantNumber, EndRule::Fixed);
    const auto fresh = solvedWaveTable(EndRule::Fixed);

    for (int t = 0; t <= 2501; ++t) {
        for (int x = 0; x <= 54; ++x) {
            ASSERT_EQ((*rerun)(x, t), (*fresh)(x, t)) << "node " << x << ", row " << t;
        }
    }
}

// Once the drive has ended (node 54 rests from row 100 on) no energy enters
// or leaves the string: the scheme's discrete energy stays what it was to
// rounding over the remaining 2400 rows, with either end.
class EnergyAfterTheDrive : public ::testing::TestWithParam<EndRule> {};

TEST_P(EnergyAfterTheDrive, StaysConstantToRounding)
{
    const auto u = solvedWaveTable(GetParam());
    constexpr int driveOver = 100;
    const double start = energy(*u, driveOver, courantNumber, GetParam());
    ASSERT_GT(start, 1e-4) << "the pulse carries energy into the string";
    double furthest = 0.0;
    for (int n = driveOver; n <= 2500; ++n) {
        furthest = std::max(furthest, std::fabs(energy(*u, n, courantNumber, GetParam()) - start));
    }
    // Rounding alone: 2400 steps, each adding about a hundred terms with a
    // relative error near 1e-16, drift at most about 2e-11 of the energy if
    // every error had the same sign. Counting node 0 of a free end at full
    // weight instead drifts by 10 %, a wrong coefficient by more.
    EXPECT_LT(furthest, 2e-11 * start) << "energy " << start;
}

// While the drive still moves node 54 the string gains energy: the check
// above would catch a scheme that never moved at all.
TEST_P(EnergyAfterTheDrive, GrowsWhileTheDrivePushes)
{
    const auto u = solvedWaveTable(GetParam());
    EXPECT_LT(energy(*u, 20, courantNumber, GetParam()), energy(*u, 60, courantNumber, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Ends, EnergyAfterTheDrive, ::testing::Values(EndRule::Fixed, EndRule::Free),
                         [](const auto& testCase) {
                             return std::string(testCase.param == EndRule::Fixed ? "Fixed" : "Free");
                         });

} // namespace
