#include "twomedia/PulseTables.h"

#include "NamedRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using kymata::ProgramState;
using kymata::Table;
using kymata::twomedia::EndRule;
using kymata::twomedia::PulseControls;
using kymata::twomedia::PulseOutcome;

// The screen's defaults: speeds 0.05 and 0.30, half-width 35 rows, height
// 40 per cent of H = 0.3, so A = 0.12 and A/50 = 0.0024.
constexpr PulseControls defaults{5, 30, 35, 40, 0.3F, EndRule::Fixed};
constexpr double step = 0.0024;
// A is single precision, 0.12 to within 3e-9, and so is all that scales with it.
constexpr double heightTolerance = 1e-8;

// A state as the set-up leaves it: 61 beads.
std::unique_ptr<ProgramState> setUpState()
{
    auto state = std::make_unique<ProgramState>();
    state->nodeCount2 = 60;
    return state;
}

std::unique_ptr<ProgramState> computed(const PulseControls& controls)
{
    auto state = setUpState();
    kymata::twomedia::computeTwoMediaPulses(*state, controls);
    return state;
}

// Largest |Y| of one bead over a range of rows.
double largestDisplacement(const ProgramState& state, int bead, int fromRow, int toRow)
{
    double largest = 0.0;
    for (int t = fromRow; t <= toRow; ++t) {
        largest = std::max(largest, std::fabs(state.pulseTable(bead, t)));
    }
    return largest;
}

TEST(PulseTables, SetsTheStepsAndReportsTheReadoutValues)
{
    auto state = setUpState();
    const PulseOutcome outcome = kymata::twomedia::computeTwoMediaPulses(*state, defaults);
    EXPECT_EQ(state->dx, 1);
    EXPECT_DOUBLE_EQ(state->dt, 0.6);
    // (sqrt 0.05 - sqrt 0.3) / (sqrt 0.3 + sqrt 0.05) and A w dt = 0.12 * 35 * 0.6.
    EXPECT_NEAR(outcome.r, -0.420204, 1e-6);
    EXPECT_NEAR(outcome.a0, 2.52, 1e-6);
}

class SourceColumn : public ::testing::TestWithParam<RowValue> {};

// Starts at -A/50, rises A dt/50 = 0.00144 a row to A (w dt - 1)/50 =
// 0.048 at row w = 35, falls by the same step to A (dt - 1)/50 at row 69.
TEST_P(SourceColumn, RisesAndFallsOverTwiceTheWidth)
{
    const auto state = computed(defaults);
    EXPECT_NEAR(state->pulseTable(60, GetParam().row), GetParam().value, heightTolerance);
}

INSTANTIATE_TEST_SUITE_P(Rows, SourceColumn,
                         ::testing::Values(RowValue{"StartsBelowRest", 0, -step}, RowValue{"FirstRise", 1, -0.00096},
                                           RowValue{"PeakAtTheWidth", 35, 0.048}, RowValue{"FirstFall", 36, 0.04656},
                                           RowValue{"LastFall", 69, -0.00096},
                                           RowValue{"RestsFromTwiceTheWidth", 70, 0.0},
                                           RowValue{"LastSourceRow", 2500, 0.0}),
                         RowName());

class SourceVelocity : public ::testing::TestWithParam<RowValue> {};

// V(60, n+1) is A/50 while n < w, 0 at n = w, -A/50 while w < n < 2w.
TEST_P(SourceVelocity, IsTheSlopeOfTheSourceColumn)
{
    const auto state = computed(defaults);
    EXPECT_NEAR(state->velocityTable(60, GetParam().row), GetParam().value, heightTolerance);
}

INSTANTIATE_TEST_SUITE_P(Rows, SourceVelocity,
                         ::testing::Values(RowValue{"Rising", 1, step}, RowValue{"LastRising", 35, step},
                                           RowValue{"TurnBetweenThePhases", 36, 0.0}, RowValue{"Falling", 37, -step},
                                           RowValue{"LastFalling", 70, -step}, RowValue{"Resting", 71, 0.0},
                                           RowValue{"LastComputedRow", 1501, 0.0}),
                         RowName());

TEST(PulseTables, FixedEndHoldsBeadZeroAndAsksForTheReadout)
{
    auto state = setUpState();
    const PulseOutcome outcome = kymata::twomedia::computeTwoMediaPulses(*state, defaults);
    EXPECT_TRUE(outcome.writesReadout);
    EXPECT_EQ(largestDisplacement(*state, 0, 0, 1501), 0.0);
    // Only the slope next to bead 0 moves on, with the velocity of bead 1.
    const Table& slope = state->slopeTable;
    for (int n = 0; n <= 1500; ++n) {
        ASSERT_NEAR(slope(0, n + 1), slope(0, n) + 0.6 * state->velocityTable(1, n + 1), 1e-15) << "row " << n + 1;
    }
}

// Beads 1..29 move with r1 = s1 dt and beads 30..59 with r2 = s2 dt:
//   V(i, n+1) = V(i, n) + r (S(i, n) - S(i-1, n)).
TEST(PulseTables, EachSideOfTheJoinRunsAtItsOwnSpeed)
{
    const auto state = computed(defaults);
    const Table& slope = state->slopeTable;
    const Table& velocity = state->velocityTable;
    const double r1 = 0.05F * 0.6;
    const double r2 = 0.30F * 0.6;
    for (int n = 0; n <= 1500; ++n) {
        ASSERT_NEAR(velocity(29, n + 1), velocity(29, n) + r1 * (slope(29, n) - slope(28, n)), 1e-15) << "row " << n;
        ASSERT_NEAR(velocity(30, n + 1), velocity(30, n) + r2 * (slope(30, n) - slope(29, n)), 1e-15) << "row " << n;
    }
}

TEST(PulseTables, FreeEndMovesBeadZeroAndLeavesTheReadoutAlone)
{
    PulseControls free = defaults;
    free.endRule = EndRule::Free;
    auto state = setUpState();
    const PulseOutcome outcome = kymata::twomedia::computeTwoMediaPulses(*state, free);
    EXPECT_FALSE(outcome.writesReadout);
    // The pulse goes on into the first medium at about 0.58 of its height
    // of 0.049, and a free end nearly doubles what reaches it.
    EXPECT_GT(largestDisplacement(*state, 0, 0, 1501), 0.04);
}

// A free end adds the slopes on both sides of bead 0, with r1 = s1 dt.
TEST(PulseTables, FreeEndVelocityAddsTheTwoSlopesBesideIt)
{
    PulseControls free = defaults;
    free.endRule = EndRule::Free;
    const auto state = computed(free);
    const double r1 = 0.05F * 0.6;
    for (int n = 0; n <= 1500; ++n) {
        const double expected = state->velocityTable(0, n) + r1 * (state->slopeTable(0, n) + state->slopeTable(1, n));
        ASSERT_NEAR(state->velocityTable(0, n + 1), expected, 1e-15) << "row " << n + 1;
    }
}

// A run writes rows 1..1501 of beads 0..60 and the source column up to row
// 2500; nothing beyond.
TEST(PulseTables, WritesNothingBeyondTheLastComputedRow)
{
    constexpr double untouched = 7.0;
    auto state = setUpState();
    for (Table* table : {&state->pulseTable, &state->slopeTable, &state->velocityTable}) {
        for (int i = 0; i <= 60; ++i) {
            (*table)(i, 1502) = untouched;
            (*table)(i, 3500) = untouched;
        }
    }
    state->pulseTable(60, 2501) = untouched;
    kymata::twomedia::computeTwoMediaPulses(*state, defaults);

    for (const Table* table : {&state->pulseTable, &state->slopeTable, &state->velocityTable}) {
        for (int i = 0; i <= 59; ++i) {
            EXPECT_EQ((*table)(i, 1502), untouched) << "bead " << i;
            EXPECT_EQ((*table)(i, 3500), untouched) << "bead " << i;
        }
    }
    EXPECT_EQ(state->pulseTable(60, 1502), 0.0);
    EXPECT_EQ(state->pulseTable(60, 2501), untouched);
    EXPECT_EQ(state->velocityTable(60, 1502), untouched);
}

struct EarlierRun {
    const char* name;
    PulseControls controls;
};

class RerunOverAnEarlierRun : public ::testing::TestWithParam<EarlierRun> {};

// Whatever the run before, rows 0..1501 of every bead end as a fresh run
// leaves them: nothing of the earlier pulse remains in what is shown.
TEST_P(RerunOverAnEarlierRun, LeavesNoTraceOfIt)
{
    auto rerun = computed(GetParam().controls);
    kymata::twomedia::computeTwoMediaPulses(*rerun, defaults);
    const auto fresh = computed(defaults);
    for (int t = 0; t <= 1501; ++t) {
        for (int i = 0; i <= 60; ++i) {
            ASSERT_EQ(rerun->pulseTable(i, t), fresh->pulseTable(i, t)) << "bead " << i << ", row " << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, RerunOverAnEarlierRun,
                         ::testing::Values(EarlierRun{"WiderPulse", {5, 30, 45, 40, 0.3F, EndRule::Fixed}},
                                           EarlierRun{"FreeEnd", {5, 30, 35, 40, 0.3F, EndRule::Free}},
                                           EarlierRun{"OtherSpeedsAndHeight", {150, 80, 20, 100, 0.3F, EndRule::Free}}),
                         RowName());

// The pulse crosses bead 45 inward by about row 120; a part reflected at
// bead 30 comes back past it over rows 130..220, long before anything
// returns from bead 0. With equal speeds nothing comes back: only the
// scheme's small dispersive ripple remains.
TEST(PulseTables, OnlyUnequalSpeedsReflectAtTheJoin)
{
    PulseControls equal = defaults;
    equal.speed1Value = 30;
    const auto reflecting = computed(defaults);
    const auto passing = computed(equal);
    // The incident pulse is about 0.049 high and r = -0.42.
    EXPECT_GT(largestDisplacement(*reflecting, 45, 130, 220), 0.015);
    EXPECT_LT(largestDisplacement(*passing, 45, 130, 220), 0.005);
}

} // namespace
