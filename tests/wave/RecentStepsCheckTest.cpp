// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave/RecentStepsCheck.h"
#include "SolvedTable.h"
#include "wave/SimpleSolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using kymata::EndRule;
using kymata::Table;
using kymata::wave::checkRecentSteps;
using kymata::wave::courantNumber;
using kymata::wave::lastNode;
using kymata::wave::RecentStepsWindow;

constexpr int rowsPerTick = 2;

RecentStepsWindow windowAt(int row, int ticks = rowsPerTick, double lambda = courantNumber)
{
    return {row, ticks, lastNode, lambda};
}

bool sameTable(const Table& a, const Table& b)
{
    for (int t = 0; t < a.rows(); ++t) {
        for (int x = 0; x < a.nodes(); ++x) {
            if (a(x, t) != b(x, t)) {
                return false;
            }
        }
    }
    return true;
}

struct EmptyWindowCase {
    const char* name;
    int row;
    int ticks;
};

class EmptyWindow : public ::testing::TestWithParam<EmptyWindowCase> {};

TEST_P(EmptyWindow, ChecksNothingAndWritesNothing)
{
    auto u = solvedWaveTable(EndRule::Fixed);
    const Table before = *u;
    const auto outcome = checkRecentSteps(*u, windowAt(GetParam().row, GetParam().ticks));
    EXPECT_EQ(outcome.failedPasses, 0);
    EXPECT_EQ(outcome.readoutWrites, 0);
    EXPECT_LT(outcome.lastStoredRow, outcome.firstStoredRow);
    EXPECT_TRUE(sameTable(before, *u));
}

INSTANTIATE_TEST_SUITE_P(Windows, EmptyWindow,
                         ::testing::Values(EmptyWindowCase{"AtRowZero", 0, rowsPerTick},
                                           EmptyWindowCase{"WithoutRowsPerTick", 250, 0},
                                           EmptyWindowCase{"WithNegativeRowsPerTick", 250, -3}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// With the computed table the estimate misses by far more than the
// tolerance from the first rows on (the drive at node 54 alone does), so
// every call fails 40 times over its first row and once over its second,
// and writes nothing.
class OnTheComputedTable : public ::testing::TestWithParam<int> {};

TEST_P(OnTheComputedTable, FailsFortyOnePassesAndWritesNothing)
{
    auto u = solvedWaveTable(EndRule::Fixed);
    const Table before = *u;

    const auto outcome = checkRecentSteps(*u, windowAt(GetParam()));

    EXPECT_EQ(outcome.failedPasses, 41);
    EXPECT_EQ(outcome.readoutWrites, 41);
    EXPECT_LT(outcome.lastStoredRow, outcome.firstStoredRow);
    EXPECT_TRUE(sameTable(before, *u));
}

INSTANTIATE_TEST_SUITE_P(Frames, OnTheComputedTable, ::testing::Values(2, 250, 498, 500));

// The read-out of any row of a run, a row between two ticks included, is
// written because the check fails there: the check asks for it at every
// row 1..500 of both tables.
TEST(RecentStepsCheck, AsksForTheReadOutAtEveryRowOfBothRuns)
{
    for (const EndRule end : {EndRule::Fixed, EndRule::Free}) {
        auto u = solvedWaveTable(end);
        for (int row = 1; row <= 500; ++row) {
            ASSERT_GT(checkRecentSteps(*u, windowAt(row)).readoutWrites, 0)
                << (end == EndRule::Fixed ? "fixed" : "free") << " end, row " << row;
        }
    }
}

// A window whose values all lie within the tolerance of their estimates:
// each row stores the last node's estimate in the spare column.
TEST(RecentStepsCheck, QuietWindowStoresTheLastEstimateInTheSpareColumn)
{
    auto table = emptyWaveTable();
    Table& u = *table;
    constexpr double nudge = 1e-6;
    u(55, 10) = nudge;
    u(55, 11) = nudge;
    u(55, 8) = 5.0; // outside what the window reads
    u(55, 12) = 5.0;

    const auto outcome = checkRecentSteps(u, windowAt(10));

    EXPECT_EQ(outcome.readoutWrites, 0);
    EXPECT_EQ(outcome.spareColumn, 55);
    EXPECT_EQ(outcome.firstStoredRow, 10);
    EXPECT_EQ(outcome.lastStoredRow, 11);
    // Row 9's estimate of node 54 sees only its right neighbour in row 10:
    // nudge / (2 (1 - 0.09)). Row 10's sees row 11's nudge and that estimate.
    const double first = nudge / (2 * (1 - 0.09));
    EXPECT_DOUBLE_EQ(u(55, 10), first);
    EXPECT_DOUBLE_EQ(u(55, 11), (nudge + first) / (2 * (1 - 0.09)));
    EXPECT_EQ(u(55, 8), 5.0);
    EXPECT_EQ(u(55, 12), 5.0);
    for (int x = 0; x <= 54; ++x) {
        EXPECT_EQ(u(x, 10), 0.0);
        EXPECT_EQ(u(x, 11), 0.0);
    }
}

// A tick longer than the rows before it would reach back before row 0;
// the window starts at row 1 instead, the first row with a row before it.
TEST(RecentStepsCheck, AWindowLongerThanTheRunSoFarStartsAtRowOne)
{
    auto table = emptyWaveTable();
    Table& u = *table;
    u(55, 0) = 5.0;

    const auto outcome = checkRecentSteps(u, windowAt(3, 8));

    EXPECT_EQ(outcome.readoutWrites, 0);
    EXPECT_EQ(outcome.firstStoredRow, 2);
    EXPECT_EQ(outcome.lastStoredRow, 4);
    EXPECT_EQ(u(55, 0), 5.0);
    EXPECT_EQ(u(55, 1), 0.0) << "row 1 would be the estimate of row 0, which has no row before it";
}

// At lambda = 1 (the hidden bar at its end, 10 / 10) the estimate's divisor
// 2 (1 - lambda^2) is 0: no estimate exists, so no row is confirmed. Every
// pass fails, as on the computed table, and the spare column keeps its
// values instead of receiving infinities or NaN.
class WithoutAnEstimate : public ::testing::TestWithParam<EndRule> {};

TEST_P(WithoutAnEstimate, FailsEveryPassAndStoresNothing)
{
    auto quiet = emptyWaveTable();
    const auto onQuiet = checkRecentSteps(*quiet, windowAt(10, rowsPerTick, 1.0));
    EXPECT_EQ(onQuiet.failedPasses, 41);
    EXPECT_LT(onQuiet.lastStoredRow, onQuiet.firstStoredRow);
    for (int t = 0; t <= 12; ++t) {
        EXPECT_EQ((*quiet)(55, t), 0.0) << "row " << t;
    }

    auto u = solvedWaveTable(GetParam());
    const Table before = *u;
    EXPECT_EQ(checkRecentSteps(*u, windowAt(250, rowsPerTick, 1.0)).readoutWrites, 41);
    EXPECT_TRUE(sameTable(before, *u));
}

INSTANTIATE_TEST_SUITE_P(Ends, WithoutAnEstimate, ::testing::Values(EndRule::Fixed, EndRule::Free),
                         [](const auto& testCase) {
                             return std::string(testCase.param == EndRule::Fixed ? "Fixed" : "Free");
                         });

} // namespace
