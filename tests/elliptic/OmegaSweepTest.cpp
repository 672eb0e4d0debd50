// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/OmegaSweep.h"
#include "elliptic/LaplaceSolver.h"

#include "PlainSor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace {

using kymata::elliptic::countSweepsPerOmega;
using kymata::elliptic::fewestSweeps;
using kymata::elliptic::offeredOmegas;
using kymata::elliptic::omegaChartSweepLimit;
using kymata::elliptic::OmegaSweepCount;

TEST(OfferedOmegas, RunFrom1To199InHundredthsWith180ExactlyTheScreensValue)
{
    const std::vector<double> omegas = offeredOmegas();
    ASSERT_EQ(omegas.size(), 100U);
    EXPECT_EQ(omegas.front(), 1.0);
    EXPECT_EQ(omegas.back(), 1.99);
    EXPECT_EQ(omegas[80], kymata::elliptic::SorSettings::screenOmega);
    for (std::size_t i = 1; i < omegas.size(); ++i) {
        // Neighbouring entries are only compared within 1e-12, because 0.01 has no exact binary
        // form and the differences of the stored values are not exactly 0.01.
        EXPECT_NEAR(omegas[i] - omegas[i - 1], 0.01, 1e-12) << "step " << i;
    }
}

// The plain-square value from the Jacobi iteration's spectral radius
// ρ = cos(π/60) on a square of 60 intervals: ω = 2 / (1 + √(1 − ρ²)).
TEST(PlainSquareOmega, FollowsFromTheJacobiSpectralRadius)
{
    // √(1 − ρ²) is sin(π/60) ≈ 0.05234, so the expected value is 2 / 1.05234 ≈ 1.9005.
    const double rho = std::cos(std::numbers::pi / 60);
    EXPECT_NEAR(kymata::elliptic::plainSquareOmega(), 2 / (1 + std::sqrt(1 - rho * rho)), 1e-12);
}

// Every third ω offered (1.00, 1.03, ..., 1.99), with the chart's limit:
// enough to see the shape of the curve while the test stays fast.
const std::vector<OmegaSweepCount>& everyThirdOmega()
{
    // The lambda runs once, on the first call, and both tests that use it share the result.
    // Indices 0, 3, …, 99 give 34 values, 1.00 to 1.99, so the solves are made only once per test
    // run.
    static const std::vector<OmegaSweepCount> counts = [] {
        std::vector<double> omegas;
        const std::vector<double> offered = offeredOmegas();
        for (std::size_t i = 0; i < offered.size(); i += 3) {
            omegas.push_back(offered[i]);
        }
        // A default-constructed stop_token can never be stopped, so a solve is made for every
        // listed ω.
        return countSweepsPerOmega(omegas, omegaChartSweepLimit, std::stop_token{});
    }();
    return counts;
}

TEST(OmegaSweep, EveryOfferedOmegaConvergesWithinTheChartsLimit)
{
    for (const OmegaSweepCount& count : everyThirdOmega()) {
        EXPECT_TRUE(count.converged) << "ω = " << count.omega;
        // The test needs strictly fewer sweeps than the limit: a count that reaches the limit
        // exactly fails here, even if it happens to be marked converged.
        EXPECT_LT(count.sweepCount, omegaChartSweepLimit) << "ω = " << count.omega;
    }
}

// The lesson of over-relaxation: from Gauss-Seidel (ω = 1) the count falls
// as ω rises, down to an optimum, and rises again after it.
TEST(OmegaSweep, CountFallsTowardsTheOptimumAndRisesAfterIt)
{
    const std::vector<OmegaSweepCount>& counts = everyThirdOmega();
    // fewestSweeps must find a converged count. Its ω has to lie strictly between 1.5 and 1.99.
    const auto best = fewestSweeps(counts);
    ASSERT_TRUE(best.has_value());
    EXPECT_GT(best->omega, 1.5);
    EXPECT_LT(best->omega, 1.99);
    for (std::size_t i = 1; i < counts.size(); ++i) {
        // The counts up to and including the best ω must each be strictly below the one before;
        // those after it must be strictly above. A tie between neighbours fails either branch.
        if (counts[i].omega <= best->omega) {
            EXPECT_LT(counts[i].sweepCount, counts[i - 1].sweepCount) << "ω = " << counts[i].omega;
        } else {
            EXPECT_GT(counts[i].sweepCount, counts[i - 1].sweepCount) << "ω = " << counts[i].omega;
        }
    }
}

// Each count is the one the plain loops of PlainSor.h take at that ω.
TEST(OmegaSweep, CountsAgreeWithThePlainLoops)
{
    // 1.79 and 1.8 sit side by side near the screen's value, so an off-by-one sweep there would
    // show.
    const std::vector<double> omegas{1.0, 1.4, 1.79, 1.8, 1.95};
    const std::vector<OmegaSweepCount> counts = countSweepsPerOmega(omegas, omegaChartSweepLimit, std::stop_token{});
    ASSERT_EQ(counts.size(), omegas.size());
    for (std::size_t i = 0; i < omegas.size(); ++i) {
        // The reference loop is run with tolerance 1e-08 and the chart's limit. Counts and
        // convergence must match exactly, not approximately.
        const PlainSolve plain = plainSor(omegas[i], 1e-08, omegaChartSweepLimit);
        EXPECT_EQ(counts[i].omega, omegas[i]);
        EXPECT_EQ(counts[i].sweepCount, plain.sweepsMade) << "ω = " << omegas[i];
        EXPECT_EQ(counts[i].converged, plain.converged) << "ω = " << omegas[i];
    }
}

// With the screen's 600-sweep limit ω = 1 does not converge, and the count
// reports the limit.
TEST(OmegaSweep, ASolveThatMissesTheLimitIsMarkedUnconverged)
{
    // With a limit of 600, ω = 1 uses all 600 sweeps without converging, and the reported count
    // equals the limit. ω = 1.8 stops at 157.
    const std::vector<OmegaSweepCount> counts = countSweepsPerOmega({1.0, 1.8}, 600, std::stop_token{});
    ASSERT_EQ(counts.size(), 2U);
    EXPECT_FALSE(counts[0].converged);
    EXPECT_EQ(counts[0].sweepCount, 600);
    EXPECT_TRUE(counts[1].converged);
    EXPECT_EQ(counts[1].sweepCount, 157);
}

TEST(OmegaSweep, StopsBeforeTheNextSolveOnceAStopIsRequested)
{
    std::stop_source stop;
    std::vector<int> reported;
    const std::vector<OmegaSweepCount> counts =
        countSweepsPerOmega({1.7, 1.75, 1.8, 1.85, 1.9}, 600, stop.get_token(), [&](int solvesDone) {
            reported.push_back(solvesDone);
            if (solvesDone == 2) {
                stop.request_stop();
            }
        });
    EXPECT_EQ(counts.size(), 2U);
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));
}

TEST(OmegaSweep, MakesNoSolveWhenStoppedBeforeItStarts)
{
    std::stop_source stop;
    // A token that is already stopped when countSweepsPerOmega starts gives an empty result, even
    // for all 100 offered values.
    stop.request_stop();
    EXPECT_TRUE(countSweepsPerOmega(offeredOmegas(), omegaChartSweepLimit, stop.get_token()).empty());
}

// One fewestSweeps case: the counts given, and the ω expected, or nullopt when no converged count
// exists.
struct FewestCase {
    std::string name;
    std::vector<OmegaSweepCount> counts;
    std::optional<double> omega;
};

class FewestSweeps : public ::testing::TestWithParam<FewestCase> {};

TEST_P(FewestSweeps, PicksTheSmallestConvergedCount)
{
    const FewestCase& c = GetParam();
    const auto best = fewestSweeps(c.counts);
    // best and the expected value must agree on being present before their ω values are compared.
    ASSERT_EQ(best.has_value(), c.omega.has_value());
    if (best) {
        EXPECT_EQ(best->omega, *c.omega);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FewestSweeps,
    ::testing::Values(FewestCase{"None", {}, std::nullopt},
                      FewestCase{"NoneConverged", {{1.0, 600, false}, {1.1, 600, false}}, std::nullopt},
                      FewestCase{"UnconvergedLimitIsNoMinimum", {{1.0, 50, false}, {1.1, 80, true}}, 1.1},
                      FewestCase{"TieGoesToTheSmallerOmega", {{1.2, 90, true}, {1.3, 80, true}, {1.4, 80, true}}, 1.3}),
    [](const ::testing::TestParamInfo<FewestCase>& testInfo) { return testInfo.param.name; });

} // namespace
