#include "wave/SimpleSolution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using kymata::ProgramState;
using kymata::wave::EndRule;

std::unique_ptr<ProgramState> solved(EndRule endRule)
{
    auto state = std::make_unique<ProgramState>();
    kymata::wave::beginSimpleSolution(*state);
    kymata::wave::fillSimpleSolution(*state, endRule);
    return state;
}

// Largest and smallest displacement of one node over a range of rows.
std::pair<double, double> extremes(const ProgramState& state, int node, int fromRow, int toRow)
{
    double low = state.waveTable(node, fromRow);
    double high = low;
    for (int t = fromRow; t <= toRow; ++t) {
        low = std::min(low, state.waveTable(node, t));
        high = std::max(high, state.waveTable(node, t));
    }
    return {low, high};
}

TEST(SimpleSolution, SetsTheSharedValues)
{
    const auto state = solved(EndRule::Fixed);
    EXPECT_EQ(state->nodeCount, 54);
    EXPECT_DOUBLE_EQ(state->lambda, 0.3);
    EXPECT_DOUBLE_EQ(state->dt, 0.6);
    EXPECT_EQ(state->dx, 1);
}

struct DriveRow {
    const char* name;
    int row;
    double value;
};

class Drive : public ::testing::TestWithParam<DriveRow> {};

TEST_P(Drive, IsATriangleOverRowsOneToHundred)
{
    const auto state = solved(EndRule::Fixed);
    EXPECT_NEAR(state->waveTable(54, GetParam().row), GetParam().value, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Rows, Drive,
                         ::testing::Values(DriveRow{"RowZeroFromTheRisingFormula", 0, -0.004},
                                           DriveRow{"StartsAtRowOne", 1, 0.0},
                                           DriveRow{"Rising", 25, 0.096},
                                           DriveRow{"FlatPeakFirstRow", 50, 0.196},
                                           DriveRow{"FlatPeakSecondRow", 51, 0.196},
                                           DriveRow{"LastRaisedRow", 99, 0.004},
                                           DriveRow{"EndsAtRowHundred", 100, 0.0},
                                           DriveRow{"LastDriveRow", 500, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// One run writes row 0 of nodes 0..54, node 54 in rows 0..500 and rows
// 2..2501 of nodes 0..53; every other cell keeps what it held.
TEST(SimpleSolution, LeavesEveryCellItDoesNotOwn)
{
    constexpr double untouched = 7.0;
    auto state = std::make_unique<ProgramState>();
    kymata::Table& u = state->waveTable;
    for (int t = 0; t < u.rows(); ++t) {
        for (int x = 0; x < u.nodes(); ++x) {
            u(x, t) = untouched;
        }
    }
    kymata::wave::beginSimpleSolution(*state);
    kymata::wave::fillSimpleSolution(*state, EndRule::Free);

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
    const auto state = solved(EndRule::Fixed);
    const auto [lowAtEnd, highAtEnd] = extremes(*state, 0, 0, 2501);
    EXPECT_EQ(lowAtEnd, 0.0);
    EXPECT_EQ(highAtEnd, 0.0);

    // The middle node sees the pulse pass upright on its way in (about
    // row 140) and inverted on its way back (about row 320).
    const auto [lowIn, highIn] = extremes(*state, 27, 100, 200);
    EXPECT_GT(highIn, 0.18);
    EXPECT_GT(lowIn, -0.03);
    const auto [lowBack, highBack] = extremes(*state, 27, 280, 380);
    EXPECT_LT(lowBack, -0.18);
    EXPECT_LT(highBack, 0.03);
}

TEST(SimpleSolution, FreeEndRisesToNearlyTwiceThePulseAndSendsItBackUpright)
{
    const auto state = solved(EndRule::Free);
    const auto [lowAtEnd, highAtEnd] = extremes(*state, 0, 0, 400);
    EXPECT_NEAR(highAtEnd, 0.37, 0.01);

    const auto [lowBack, highBack] = extremes(*state, 27, 280, 380);
    EXPECT_GT(highBack, 0.18);
    EXPECT_GT(lowBack, -0.03);
}

TEST(SimpleSolution, RerunWithTheOtherEndLeavesNoTraceOfTheFirst)
{
    auto rerun = solved(EndRule::Free);
    kymata::wave::beginSimpleSolution(*rerun);
    kymata::wave::fillSimpleSolution(*rerun, EndRule::Fixed);
    const auto fresh = solved(EndRule::Fixed);

    for (int t = 0; t <= 2501; ++t) {
        for (int x = 0; x <= 54; ++x) {
            ASSERT_EQ(rerun->waveTable(x, t), fresh->waveTable(x, t)) << "node " << x << ", row " << t;
        }
    }
}

} // namespace
