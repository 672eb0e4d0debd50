// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/Bands.h"
#include "elliptic/LaplaceSolver.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

using kymata::elliptic::Band;
using kymata::elliptic::bandOf;
using kymata::elliptic::bands;
using kymata::elliptic::LaplaceSolution;

constexpr int first = LaplaceSolution::firstNode;
constexpr int last = LaplaceSolution::lastNode;

// Nodes of the plot in each band; index 0 holds the nodes in no band.
std::array<int, 10> nodesPerBand()
{
    const LaplaceSolution solution = kymata::elliptic::solveLaplace();
    std::array<int, 10> counts{};
    for (int a = first; a <= last; ++a) {
        for (int b = first; b <= last; ++b) {
            const std::optional<Band> band = bandOf(solution.at(a, b));
            ++counts[band ? band->number : 0];
        }
    }
    return counts;
}

const std::array<int, 10>& plotCounts()
{
    static const std::array<int, 10> counts = nodesPerBand();
    return counts;
}

struct BandCount {
    std::string name;
    int number;
    int nodes;
};

class BandPlot : public ::testing::TestWithParam<BandCount> {};

TEST_P(BandPlot, HasItsNodeCount)
{
    EXPECT_EQ(plotCounts()[GetParam().number], GetParam().nodes);
}

INSTANTIATE_TEST_SUITE_P(Bands, BandPlot,
                         ::testing::Values(BandCount{"Blank", 0, 2153}, BandCount{"Band1Red", 1, 187},
                                           BandCount{"Band2Black", 2, 161}, BandCount{"Band3Green", 3, 157},
                                           BandCount{"Band4Blue", 4, 175}, BandCount{"Band5Magenta", 5, 361},
                                           BandCount{"Band6Cyan", 6, 208}, BandCount{"Band7DarkGrey", 7, 157},
                                           BandCount{"Band8", 8, 119}, BandCount{"Band9Black", 9, 43}),
                         [](const ::testing::TestParamInfo<BandCount>& testInfo) { return testInfo.param.name; });

// The counts hold whatever the last digits of the arithmetic: apart from
// the nodes held at exactly 0 or 200, no node lies within 0.001 of a band
// bound.
TEST(BandPlotMargin, NoNodeLiesNearABound)
{
    const LaplaceSolution solution = kymata::elliptic::solveLaplace();
    for (double value : solution.values) {
        if (value == 0.0 || value == 200.0) {
            continue;
        }
        for (const Band& band : bands()) {
            ASSERT_GT(std::fabs(value - band.lower), 0.001) << value;
            ASSERT_GT(std::fabs(value - band.upper), 0.001) << value;
        }
    }
}

} // namespace
