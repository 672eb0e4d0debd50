#include "wave/RecentStepsCheck.h"
#include "wave/SimpleSolution.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kymata::ProgramState;

constexpr int animationInterval = 2;

std::unique_ptr<ProgramState> solvedFixed()
{
    auto state = std::make_unique<ProgramState>();
    kymata::wave::beginSimpleSolution(*state);
    kymata::wave::fillSimpleSolution(*state, kymata::wave::EndRule::Fixed);
    return state;
}

bool sameTable(const kymata::Table& a, const kymata::Table& b)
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

TEST(RecentStepsCheck, DoesNothingAtFrameZero)
{
    auto state = solvedFixed();
    const kymata::Table before = state->waveTable;
    const auto outcome = kymata::wave::checkRecentSteps(*state, animationInterval);
    EXPECT_EQ(outcome.failedPasses, 0);
    EXPECT_EQ(outcome.readoutWrites, 0);
    EXPECT_TRUE(sameTable(before, state->waveTable));
}

TEST(RecentStepsCheck, DoesNothingWithoutATimerInterval)
{
    auto state = solvedFixed();
    state->frameIndex = 250;
    const auto outcome = kymata::wave::checkRecentSteps(*state, 0);
    EXPECT_EQ(outcome.readoutWrites, 0);
}

// With the computed table the estimate misses by far more than the
// tolerance from the first rows on (the drive at node 54 alone does), so
// every call fails 40 times over its first row and once over its second,
// and writes nothing.
class OnTheComputedTable : public ::testing::TestWithParam<int> {};

TEST_P(OnTheComputedTable, FailsFortyOnePassesAndWritesNothing)
{
    auto state = solvedFixed();
    state->frameIndex = static_cast<std::int16_t>(GetParam());
    const kymata::Table before = state->waveTable;

    const auto outcome = kymata::wave::checkRecentSteps(*state, animationInterval);

    EXPECT_EQ(outcome.failedPasses, 41);
    EXPECT_EQ(outcome.readoutWrites, 41);
    EXPECT_TRUE(sameTable(before, state->waveTable));
}

INSTANTIATE_TEST_SUITE_P(Frames, OnTheComputedTable, ::testing::Values(2, 250, 498, 500));

// A window whose values all lie within the tolerance of their estimates:
// each row stores the last node's estimate in the spare column.
TEST(RecentStepsCheck, QuietWindowStoresTheLastEstimateInTheSpareColumn)
{
    auto state = std::make_unique<ProgramState>();
    state->nodeCount = 54;
    state->lambda = 0.3;
    state->frameIndex = 10;
    kymata::Table& u = state->waveTable;
    constexpr double nudge = 1e-6;
    u(55, 10) = nudge;
    u(55, 11) = nudge;
    u(55, 8) = 5.0;   // outside what the window reads
    u(55, 12) = 5.0;

    const auto outcome = kymata::wave::checkRecentSteps(*state, animationInterval);

    EXPECT_EQ(outcome.readoutWrites, 0);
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

} // namespace
