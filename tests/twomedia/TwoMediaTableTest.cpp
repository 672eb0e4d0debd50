#include "twomedia/TwoMediaTable.h"
#include "twomedia/Amplitudes.h"

#include "NamedRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using kymata::ProgramState;
using kymata::Table;
using kymata::twomedia::EndRule;
using kymata::twomedia::TwoMediaSpeeds;

constexpr float defaultHeight = 0.12F; // 40 per cent of the height scale 0.3

std::unique_ptr<ProgramState> computed(TwoMediaSpeeds speeds, EndRule endRule, float height = defaultHeight)
{
    auto state = std::make_unique<ProgramState>();
    kymata::twomedia::beginTwoMedia(*state, speeds);
    kymata::twomedia::fillTwoMedia(*state, height, endRule);
    return state;
}

TEST(TwoMediaTable, SetsTheSharedValues)
{
    const auto state = computed({5, 30}, EndRule::Fixed);
    EXPECT_EQ(state->dx, 1);
    EXPECT_DOUBLE_EQ(state->dt, 0.6);
    EXPECT_EQ(state->nodeCount2, 60);
    EXPECT_EQ(state->c1, 0.05F);
    EXPECT_EQ(state->c2, 0.30F);
}

class TwoMediaDrive : public ::testing::TestWithParam<RowValue> {};

// A = 0.12 rises A/50 = 0.0024 a row from row 1 to a flat peak of 49A/50.
// A is single precision, 0.12 to within 3e-9.
TEST_P(TwoMediaDrive, IsATriangleOverRowsOneToHundred)
{
    const auto state = computed({5, 30}, EndRule::Fixed);
    EXPECT_NEAR(state->twoMediaTable(60, GetParam().row), GetParam().value, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(Rows, TwoMediaDrive,
                         ::testing::Values(RowValue{"RowZeroFromTheRisingFormula", 0, -0.0024},
                                           RowValue{"StartsAtRowOne", 1, 0.0}, RowValue{"FirstStep", 2, 0.0024},
                                           RowValue{"FlatPeakFirstRow", 50, 0.1176},
                                           RowValue{"FlatPeakSecondRow", 51, 0.1176},
                                           RowValue{"LastRaisedRow", 99, 0.0024},
                                           RowValue{"EndsAtRowHundred", 100, 0.0}, RowValue{"LastDriveRow", 2500, 0.0}),
                         RowName());

// One run writes row 0 of nodes 0..60, node 60 in rows 0..2500 and rows
// 2..2501 of nodes 0..59; every other cell keeps what it held.
TEST(TwoMediaTable, LeavesEveryCellItDoesNotOwn)
{
    constexpr double untouched = 7.0;
    auto state = std::make_unique<ProgramState>();
    Table& u = state->twoMediaTable;
    for (int t = 0; t < u.rows(); ++t) {
        for (int x = 0; x < u.nodes(); ++x) {
            u(x, t) = untouched;
        }
    }
    kymata::twomedia::beginTwoMedia(*state, {5, 30});
    kymata::twomedia::fillTwoMedia(*state, defaultHeight, EndRule::Free);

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
        largestFixed = std::max(largestFixed, std::fabs(fixed->twoMediaTable(0, t)));
        largestFree = std::max(largestFree, std::fabs(free->twoMediaTable(0, t)));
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
    const Table& u = state->twoMediaTable;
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
    const Table& u = state->twoMediaTable;
    for (int x = 31; x <= 59; ++x) {
        for (int t = 2; t <= 90; ++t) {
            const int driveRow = t - (60 - x);
            const double expected = driveRow >= 1 ? u(60, driveRow) : 0.0;
            ASSERT_NEAR(u(x, t), expected, 1e-12) << "node " << x << ", row " << t;
        }
    }
}

TEST(TwoMediaTable, EqualSpeedsMakeTheJoiningNodeAnInteriorOne)
{
    const auto state = computed({30, 30}, EndRule::Fixed);
    const Table& u = state->twoMediaTable;
    const double c = 0.3F;
    const double c2 = c * c;
    for (int t = 1; t <= 2500; ++t) {
        const double interior = 2 * (1 - c2) * u(30, t) + c2 * (u(29, t) + u(31, t)) - u(30, t - 1);
        ASSERT_NEAR(u(30, t + 1), interior, 1e-15) << "row " << t;
    }
}

// Speed c2 = 0.30 runs nodes 1..29 and c1 = 0.05 nodes 31..59; node 30
// weighs each neighbour by its own medium's speed, with
// K = 2 c1 c2 / (c1 + c2).
TEST(TwoMediaTable, EachMediumRunsAtItsOwnSpeed)
{
    const auto state = computed({5, 30}, EndRule::Fixed);
    const Table& u = state->twoMediaTable;
    const double c1 = 0.05F;
    const double c2 = 0.30F;
    const double k = 2 * c1 * c2 / (c1 + c2);
    for (int t = 1; t <= 2500; ++t) {
        const double second = 2 * (1 - c2 * c2) * u(10, t) + c2 * c2 * (u(9, t) + u(11, t)) - u(10, t - 1);
        const double join = 2 * (1 - c1 * c2) * u(30, t) + k * (c1 * u(31, t) + c2 * u(29, t)) - u(30, t - 1);
        const double first = 2 * (1 - c1 * c1) * u(45, t) + c1 * c1 * (u(44, t) + u(46, t)) - u(45, t - 1);
        ASSERT_NEAR(u(10, t + 1), second, 1e-15) << "row " << t;
        ASSERT_NEAR(u(30, t + 1), join, 1e-15) << "row " << t;
        ASSERT_NEAR(u(45, t + 1), first, 1e-15) << "row " << t;
    }
}

// The scheme is linear, and doubling is exact in binary: twice the drive
// height gives exactly twice every cell.
TEST(TwoMediaTable, ScalesWithTheDriveHeight)
{
    const auto single = computed({5, 30}, EndRule::Free, defaultHeight);
    const auto twice = computed({5, 30}, EndRule::Free, 2 * defaultHeight);
    for (int t = 0; t <= 2501; ++t) {
        for (int x = 0; x <= 60; ++x) {
            ASSERT_EQ(twice->twoMediaTable(x, t), 2 * single->twoMediaTable(x, t)) << "node " << x << ", row " << t;
        }
    }
}

// Speeds of 2 are unstable: the values outgrow a double before row 300 and
// are left as infinities and NaNs; nothing fails on the way.
TEST(TwoMediaTable, SpeedsAboveOneGrowPastTheRangeOfADouble)
{
    const auto state = computed({200, 200}, EndRule::Fixed);
    EXPECT_TRUE(std::isfinite(state->twoMediaTable(30, 200)));
    EXPECT_FALSE(std::isfinite(state->twoMediaTable(30, 300)));
}

} // namespace
