// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/PulseTables.h"

#include "FirstPeak.h"
#include "NamedRows.h"
#include "core/ProgramState.h"
#include "twomedia/Amplitudes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using kymata::EndRule;
using kymata::ProgramState;
using kymata::Table;
using kymata::twomedia::PulseExtent;
using kymata::twomedia::PulseInputs;

// The screen's defaults: speeds 0.05 and 0.30, half-width 35 rows, height
// 40 per cent of H = 0.3, so A = 0.12 and A/50 = 0.0024.
const PulseInputs defaults{0.05F, 0.30F, 35, kymata::twomedia::pulseHeight(0.3F, 40), EndRule::Fixed};
constexpr double step = 0.0024;
// A is single precision, 0.12 to within 3e-9, and so is all that scales with it.
constexpr double heightTolerance = 1e-8;

PulseExtent compute(ProgramState& state, const PulseInputs& inputs)
{
    return kymata::twomedia::computePulseTables(inputs, {state.pulseTable, state.slopeTable, state.velocityTable});
}

std::unique_ptr<ProgramState> computed(const PulseInputs& inputs)
{
    auto state = std::make_unique<ProgramState>();
    compute(*state, inputs);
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

// The read-out's values for the defaults: (sqrt 0.05 - sqrt 0.3) /
// (sqrt 0.3 + sqrt 0.05) and A w dt = 0.12 * 35 * 0.6; the run reports
// what it filled.
TEST(PulseTables, ReportTheirExtentAndTheDefaultsReadoutValues)
{
    auto state = std::make_unique<ProgramState>();
    const PulseExtent extent = compute(*state, defaults);
    EXPECT_EQ(extent.lastBead, 60);
    EXPECT_EQ(extent.lastRow, 1501);
    EXPECT_EQ(extent.lastSourceRow, 2500);
    EXPECT_NEAR(kymata::twomedia::reflectionRatio(defaults.endSideSpeed, defaults.sourceSideSpeed), -0.420204, 1e-6);
    EXPECT_NEAR(kymata::twomedia::firstPulseAmplitude(0.6, defaults.width, defaults.height), 2.52, 1e-6);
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
                         CaseName{});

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
                         CaseName{});

TEST(PulseTables, FixedEndHoldsBeadZero)
{
    const auto state = computed(defaults);
    EXPECT_EQ(largestDisplacement(*state, 0, 0, 1501), 0.0);
    EXPECT_GT(largestDisplacement(*state, 1, 0, 1501), 0.01) << "the bead beside it moves";
}

struct Speeds {
    const char* name;
    float endSide;
    float sourceSide;
};

class PulseTravel : public ::testing::TestWithParam<Speeds> {};

// A speed parameter s moves the pulse sqrt(s) beads per unit of time, 0.6
// units a row: the peak passes 10 beads in 10 / (0.6 sqrt s) rows in each
// medium. Beads 55 and 45 see the incident pulse's peak, and beads 25 and
// 15 the transmitted one's, before anything reflected reaches them. The
// peak is read at whole rows (one row either way), and the scheme spreads
// the pulse as it goes, most at slow speeds where a row is a small part of
// a bead's travel, which moves the peak by a few per cent: one row and 5
// per cent are allowed.
TEST_P(PulseTravel, MovesSqrtSBeadsPerUnitOfTimeInEachMedium)
{
    const Speeds& speeds = GetParam();
    PulseInputs inputs = defaults;
    inputs.endSideSpeed = speeds.endSide;
    inputs.sourceSideSpeed = speeds.sourceSide;
    const auto state = computed(inputs);
    const auto rowsFor = [](int beads, float s) { return beads / (0.6 * std::sqrt(static_cast<double>(s))); };
    constexpr double threshold = 0.002; // well below any first pulse here, 0.02 or more

    const int sourceSide =
        firstPeakRow(state->pulseTable, 45, threshold, 1501) - firstPeakRow(state->pulseTable, 55, threshold, 1501);
    const auto allowed = [](double rows) { return 1.0 + 0.05 * rows; };
    EXPECT_NEAR(sourceSide, rowsFor(10, speeds.sourceSide), allowed(rowsFor(10, speeds.sourceSide)));
    const int endSide =
        firstPeakRow(state->pulseTable, 15, threshold, 1501) - firstPeakRow(state->pulseTable, 25, threshold, 1501);
    EXPECT_NEAR(endSide, rowsFor(10, speeds.endSide), allowed(rowsFor(10, speeds.endSide)));
}

INSTANTIATE_TEST_SUITE_P(Pairs, PulseTravel,
                         ::testing::Values(Speeds{"Defaults", 0.05F, 0.30F}, Speeds{"FastIntoSlow", 0.10F, 1.20F},
                                           Speeds{"SlowIntoFast", 1.00F, 0.25F}),
                         CaseName{});

TEST(PulseTables, FreeEndMovesBeadZero)
{
    PulseInputs free = defaults;
    free.end = EndRule::Free;
    const auto state = computed(free);
    // The pulse goes on into the first medium at about 0.58 of its height
    // of 0.049, and a free end nearly doubles what reaches it.
    EXPECT_GT(largestDisplacement(*state, 0, 0, 1501), 0.04);
}

// A free end swings out to about twice what arrives: the pulse that goes
// on into the first medium, 0.58 of the incident 0.049, reaches bead 0 as
// a pulse of about 0.028 and bead 0 rises to twice that. The scheme's
// spreading lowers the peak a little on the way, hence 10 per cent.
TEST(PulseTables, FreeEndSwingsToAboutTwiceThePulseThatArrives)
{
    PulseInputs free = defaults;
    free.end = EndRule::Free;
    const auto state = computed(free);
    const double arriving = largestDisplacement(*state, 5, 0, 400);
    const double atTheEnd = largestDisplacement(*state, 0, 0, 400);
    EXPECT_NEAR(atTheEnd / arriving, 2.0, 0.2);
}

// A run writes rows 1..1501 of beads 0..60 and the source column up to row
// 2500; nothing beyond.
TEST(PulseTables, WritesNothingBeyondTheLastComputedRow)
{
    constexpr double untouched = 7.0;
    auto state = std::make_unique<ProgramState>();
    for (Table* table : {&state->pulseTable, &state->slopeTable, &state->velocityTable}) {
        for (int i = 0; i <= 60; ++i) {
            (*table)(i, 1502) = untouched;
            (*table)(i, 3500) = untouched;
        }
    }
    state->pulseTable(60, 2501) = untouched;
    compute(*state, defaults);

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
    PulseInputs inputs;
};

class RerunOverAnEarlierRun : public ::testing::TestWithParam<EarlierRun> {};

// Whatever the run before, rows 0..1501 of every bead end as a fresh run
// leaves them: nothing of the earlier pulse remains in what is shown.
TEST_P(RerunOverAnEarlierRun, LeavesNoTraceOfIt)
{
    auto rerun = computed(GetParam().inputs);
    compute(*rerun, defaults);
    const auto fresh = computed(defaults);
    for (int t = 0; t <= 1501; ++t) {
        for (int i = 0; i <= 60; ++i) {
            ASSERT_EQ(rerun->pulseTable(i, t), fresh->pulseTable(i, t)) << "bead " << i << ", row " << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, RerunOverAnEarlierRun,
                         ::testing::Values(EarlierRun{"WiderPulse", {0.05F, 0.30F, 45, 0.12F, EndRule::Fixed}},
                                           EarlierRun{"FreeEnd", {0.05F, 0.30F, 35, 0.12F, EndRule::Free}},
                                           EarlierRun{"OtherSpeedsAndHeight", {1.50F, 0.80F, 20, 0.3F, EndRule::Free}}),
                         CaseName{});

// The pulse crosses bead 45 inward by about row 120; a part reflected at
// bead 30 comes back past it over rows 130..220, long before anything
// returns from bead 0. With equal speeds nothing comes back: only the
// scheme's small dispersive ripple remains.
TEST(PulseTables, OnlyUnequalSpeedsReflectAtTheJoin)
{
    PulseInputs equal = defaults;
    equal.endSideSpeed = 0.30F;
    const auto reflecting = computed(defaults);
    const auto passing = computed(equal);
    // The incident pulse is about 0.049 high and r = -0.42.
    EXPECT_GT(largestDisplacement(*reflecting, 45, 130, 220), 0.015);
    EXPECT_LT(largestDisplacement(*passing, 45, 130, 220), 0.005);
}

} // namespace
