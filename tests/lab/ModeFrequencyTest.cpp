// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of standing-wave frequencies against the scheme itself: a
// standing wave started as the initial shape oscillates at the frequency
// the table gives for the scheme.

#include "LabStrings.h"
#include "lab/ModeTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace labtest;
using kymata::lab::modeShape;
using kymata::lab::modeTable;

// The frequency of the scheme's motion at one node, Hz, from the first and
// the last of its upward zero crossings over a run (each read between two
// steps by linear interpolation).
double measuredFrequency(StringScheme& scheme, std::size_t node, double seconds)
{
    double first = -1.0;
    double last = -1.0;
    int crossings = 0;
    double previous = scheme.displacement()[node];
    stepUntil(scheme, seconds, [&](const StringScheme& s) {
        const double y = s.displacement()[node];
        if (previous < 0.0 && y >= 0.0) {
            const double t = s.time() - s.grid().dt * y / (y - previous);
            if (first < 0.0) {
                first = t;
            }
            last = t;
            ++crossings;
        }
        previous = y;
    });
    return crossings > 1 ? (crossings - 1) / (last - first) : 0.0;
}

struct ModeCase {
    RightEnd end;
    int mode;
    int segments;
    double courant;
};

class ModeFrequency : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeFrequency, IsTheSchemesFrequencyOfTheTable)
{
    const ModeCase c = GetParam();
    StringScheme scheme(stillString(1.0, 0.25, c.end, c.courant, c.segments));
    const auto table = modeTable(scheme.grid(), c.end);
    ASSERT_EQ(table.size(), 5U);
    const kymata::lab::ModeFrequency& row = table[static_cast<std::size_t>(c.mode - 1)];
    EXPECT_EQ(row.n, c.mode);

    scheme.setShape(modeShape(scheme.grid(), c.end, c.mode));
    // The node of the first antinode, about 30 periods.
    const auto node = static_cast<std::size_t>(
        std::lround(c.segments / (c.end == RightEnd::Free ? 2.0 * (2 * c.mode - 1) : 2.0 * c.mode)));
    const double measured = measuredFrequency(scheme, node, 30.0 / row.scheme);

    EXPECT_NEAR(measured / row.scheme, 1.0, 0.005);
    // Where theory and scheme part by more than 1 %, the motion follows the
    // scheme's column and not the theory's.
    if (std::fabs(row.theory / row.scheme - 1.0) > 0.01) {
        EXPECT_LT(std::fabs(measured - row.scheme), 0.1 * std::fabs(measured - row.theory));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeFrequency,
                         ::testing::Values(ModeCase{RightEnd::Fixed, 1, 100, 1.0},
                                           ModeCase{RightEnd::Fixed, 5, 20, 0.3},
                                           ModeCase{RightEnd::Fixed, 2, 400, 0.9},
                                           ModeCase{RightEnd::Free, 1, 100, 1.0}, ModeCase{RightEnd::Free, 3, 40, 0.5},
                                           ModeCase{RightEnd::Free, 5, 20, 0.2}));

// The theory column is n c / (2L) for a fixed end and (2n - 1) c / (4L) for
// a free one; at alpha = 1 the scheme's column equals it.
TEST(ModeTable, TheoryColumnAndItsAgreementAtCourantOne)
{
    LabSettings s = stillString(4.0, 0.25, RightEnd::Fixed, 1.0, 50); // c = 4 m/s
    const auto fixed = modeTable(kymata::lab::gridOf(s), RightEnd::Fixed);
    const auto free = modeTable(kymata::lab::gridOf(s), RightEnd::Free);
    for (int n = 1; n <= 5; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        EXPECT_NEAR(fixed[i].theory, n * 4.0 / 2, 1e-12);
        EXPECT_NEAR(free[i].theory, (2 * n - 1) * 4.0 / 4, 1e-12);
        EXPECT_NEAR(fixed[i].scheme, fixed[i].theory, 1e-9);
        EXPECT_NEAR(free[i].scheme, free[i].theory, 1e-9);
    }
    EXPECT_TRUE(modeTable(kymata::lab::gridOf(s), RightEnd::Absorbing).empty());
    // Below alpha = 1 short waves are slower: every scheme frequency lies
    // below theory.
    s.courant = 0.5;
    for (const auto& row : modeTable(kymata::lab::gridOf(s), RightEnd::Fixed)) {
        EXPECT_LT(row.scheme, row.theory);
    }
}

} // namespace
