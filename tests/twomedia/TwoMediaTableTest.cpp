// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/TwoMediaTable.h"

#include "FirstPeak.h"
#include "NamedRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using kymata::EndRule;
using kymata::Table;
using kymata::twomedia::NumericalInputs;

constexpr float defaultHeight = 0.12F; // 40 per cent of the height scale 0.3

// The speeds by the screen's scroll values: cmeso1 drives the source's side,
// cmesso2 the end's side.
struct ScrollSpeeds {
    int cmeso1;
    int cmesso2;
};

NumericalInputs inputsFor(ScrollSpeeds speeds, EndRule end, float height = defaultHeight)
{
    return {static_cast<float>(speeds.cmesso2) / 100.0F, static_cast<float>(speeds.cmeso1) / 100.0F, height, end};
}

std::unique_ptr<Table> computed(ScrollSpeeds speeds, EndRule end, float height = defaultHeight)
{
    auto table = std::make_unique<Table>(101, 5001);
    kymata::twomedia::fillTwoMediaTable(inputsFor(speeds, end, height), *table);
    return table;
}

TEST(TwoMediaTable, ReportsWhatItFilled)
{
    Table u(101, 5001);
    const auto extent = kymata::twomedia::fillTwoMediaTable(inputsFor({5, 30}, EndRule::Fixed), u);
    EXPECT_EQ(extent.lastNode, 60);
    EXPECT_EQ(extent.firstSchemeRow, 2);
    EXPECT_EQ(extent.lastRow, 2501);
    EXPECT_EQ(extent.lastDriveRow, 2500);
}

class TwoMediaDrive : public ::testing::TestWithParam<RowValue> {};

// A = 0.12 rises A/50 = 0.0024 a row from row 1 to a flat peak of 49A/50.
// A is single precision, 0.12 to within 3e-9.
TEST_P(TwoMediaDrive, IsATriangleOverRowsOneToHundred)
{
    const auto state = computed({5, 30}, EndRule::Fixed);
    EXPECT_NEAR((*state)(60, GetParam().row), GetParam().value, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(Rows, TwoMediaDrive,
                         ::testing::Values(RowValue{"RowZeroFromTheRisingFormula", 0, -0.0024},
                                           RowValue{"StartsAtRowOne", 1, 0.0}, RowValue{"FirstStep", 2, 0.0024},
                                           RowValue{"FlatPeakFirstRow", 50, 0.1176},
                                           RowValue{"FlatPeakSecondRow", 51, 0.1176},
                                           RowValue{"LastRaisedRow", 99, 0.0024},
                                           RowValue{"EndsAtRowHundred", 100, 0.0}, RowValue{"LastDriveRow", 2500, 0.0}),
                         CaseName{});

// One run writes row 0 of nodes 0..60, node 60 in rows 0..2500 and rows
// 2..2501 of nodes 0..59; every other cell keeps what it held.
TEST(TwoMediaTable, LeavesEveryCellItDoesNotOwn)
{
    constexpr double untouched = 7.0;
    Table u(101, 5001);
    for (int t = 0; t < u.rows(); ++t) {
        for (int x = 0; x < u.nodes(); ++x) {
            u(x, t) = untouched;
        }
    }
    kymata::twomedia::fillTwoMediaTable(inputsFor({5, 30}, EndRule::Free), u);

    for (int x = 0; x <= 59; ++x) {
        EXPECT_EQ(u(x, 0), 0.0) << "row 0, node " << x;
        EXPECT_EQ(u(x, 1), untouched) << "row 1 is nobody's, node " << x;
        EXPECT_NE(u(x, 2), untouched) << "row 2, node " << x;
        EXPECT_NE(u(x, 2501), untouched) << "row 2501, node " << x;
        EXPECT_EQ(u(x, 2502), untouched) << "row 2502, node " << x;
    }
    EXPECT_EQ(u(60, 2500), 0.0);
    EXPECT_EQ(u(60, 2501), untouched);
    for (const int t : {0, 1, 2, 2501}) {
        EXPECT_EQ(u(61, t), untouched) << "the unused nodes, row " << t;
        EXPECT_EQ(u(100, t), untouched) << "the unused nodes, row " << t;
    }
}

TEST(TwoMediaTable, FixedEndHoldsNodeZeroAndFreeEndLetsItMove)
{
    const auto fixed = computed({5, 30}, EndRule::Fixed);
    const auto free = computed({5, 30}, EndRule::Free);
    double largestFixed = 0.0;
    double largestFree = 0.0;
    for (int t = 2; t <= 2501; ++t) {
        largestFixed = std::max(largestFixed, std::fabs((*fixed)(0, t)));
        largestFree = std::max(largestFree, std::fabs((*free)(0, t)));
    }
    EXPECT_EQ(largestFixed, 0.0);
    // The pulse reaches node 0 after about 580 rows in the slow medium and
    // 100 in the fast one, so a free end moves well before row 2501.
    EXPECT_GT(largestFree, 0.01);
}

// With both speeds 1 each row is u(x-1, t) + u(x+1, t) - u(x, t-1) exactly.
TEST(TwoMediaTable, UnitSpeedsLeaveOnlyTheNeighbours)
{
    const auto state = computed({100, 100}, EndRule::Fixed);
    const Table& u = *state;
    for (int t = 1; t <= 2500; ++t) {
        for (int x = 1; x <= 59; ++x) {
            ASSERT_EQ(u(x, t + 1), u(x - 1, t) + u(x + 1, t) - u(x, t - 1)) << "node " << x << ", row " << t;
        }
    }
}

// With both speeds 1 the drive moves one node a row: node x shows at row t
// what node 60 held at row t - (60 - x), until the reflection from node 0
// comes back past node 31 (about row 92). Row 0 of the drive never enters
// the scheme, so rows before row 1 count as 0.
TEST(TwoMediaTable, UnitSpeedsMoveThePulseOneNodeARow)
{
    const auto state = computed({100, 100}, EndRule::Fixed);
    const Table& u = *state;
    for (int x = 31; x <= 59; ++x) {
        for (int t = 2; t <= 90; ++t) {
            const int driveRow = t - (60 - x);
            const double expected = driveRow >= 1 ? u(60, driveRow) : 0.0;
            ASSERT_NEAR(u(x, t), expected, 1e-12) << "node " << x << ", row " << t;
        }
    }
}

struct Speeds {
    const char* name;
    ScrollSpeeds speeds;
};

class NumericalTravel : public ::testing::TestWithParam<Speeds> {};

// Each medium moves the pulse c nodes a row: the peak passes n nodes in
// n / c rows, on the source's side with cmeso1 and on the end's side with
// cmesso2. Nodes 55 and 45, and 28 and 20, see the first pulse's peak
// before anything reflected reaches them. The peak is read at whole rows
// and the scheme spreads the pulse a little, so two rows either way are
// allowed.
TEST_P(NumericalTravel, MovesCNodesARowInEachMedium)
{
    const ScrollSpeeds speeds = GetParam().speeds;
    const auto state = computed(speeds, EndRule::Fixed);
    constexpr double threshold = 0.01; // the drive peaks at 0.1176
    const int sourceSide = firstPeakRow(*state, 45, threshold, 2501) - firstPeakRow(*state, 55, threshold, 2501);
    EXPECT_NEAR(sourceSide, 10.0 / (speeds.cmeso1 / 100.0), 2.0);
    const int endSide = firstPeakRow(*state, 20, threshold, 2501) - firstPeakRow(*state, 28, threshold, 2501);
    EXPECT_NEAR(endSide, 8.0 / (speeds.cmesso2 / 100.0), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Pairs, NumericalTravel,
                         ::testing::Values(Speeds{"FastIntoSlow", {50, 20}}, Speeds{"SlowIntoFast", {30, 60}}),
                         CaseName{});

// With equal speeds the joining node is like any other: nothing comes back
// from it. The pulse passes node 45 inward by about row 130; what returns
// from node 0 reaches it after row 200. Unequal speeds send a part back.
TEST(TwoMediaTable, OnlyUnequalSpeedsReflectAtTheJoin)
{
    const auto equal = computed({50, 50}, EndRule::Fixed);
    const auto unequal = computed({50, 100}, EndRule::Fixed);
    const auto largest = [](const Table& u, int node, int fromRow, int toRow) {
        double most = 0.0;
        for (int t = fromRow; t <= toRow; ++t) {
            most = std::max(most, std::fabs(u(node, t)));
        }
        return most;
    };
    // The drive peaks at 49A/50 = 0.1176.
    EXPECT_LT(largest(*equal, 45, 140, 180), 0.005);
    EXPECT_GT(largest(*unequal, 45, 140, 180), 0.02);
}

// The scheme is linear, and doubling is exact in binary: twice the drive
// height gives exactly twice every cell.
TEST(TwoMediaTable, ScalesWithTheDriveHeight)
{
    const auto single = computed({5, 30}, EndRule::Free, defaultHeight);
    const auto twice = computed({5, 30}, EndRule::Free, 2 * defaultHeight);
    for (int t = 0; t <= 2501; ++t) {
        for (int x = 0; x <= 60; ++x) {
            ASSERT_EQ((*twice)(x, t), 2 * (*single)(x, t)) << "node " << x << ", row " << t;
        }
    }
}

// Speeds of 2 are unstable: the values outgrow a double before row 300 and
// are left as infinities and NaNs; nothing fails on the way.
TEST(TwoMediaTable, SpeedsAboveOneGrowPastTheRangeOfADouble)
{
    const auto state = computed({200, 200}, EndRule::Fixed);
    EXPECT_TRUE(std::isfinite((*state)(30, 200)));
    EXPECT_FALSE(std::isfinite((*state)(30, 300)));
}

} // namespace
