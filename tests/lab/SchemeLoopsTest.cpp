// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The scheme's loops give the same answers at every vector width the
// processor offers: a run, its history and its saved files do not depend on
// the machine.

#include "lab/SchemeLoops.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using kymata::VectorWidth;
using kymata::lab::allWithin;
using kymata::lab::InteriorCoefficients;
using kymata::lab::stepInterior;

// Two levels of a string of `segments` segments with values of every size,
// signs and a kink, as a run meets them.
struct Levels {
    std::vector<double> now;
    std::vector<double> before;
};

Levels levelsOf(int segments)
{
    Levels levels;
    for (int j = 0; j <= segments; ++j) {
        const double x = static_cast<double>(j) / segments;
        levels.now.push_back(0.05 * std::sin(7.3 * x) + 1e-9 * j - (j % 5 == 2 ? 3.0 : 0.0) * x * x);
        levels.before.push_back(0.049 * std::sin(7.3 * x + 0.01) + (j == segments / 2 ? 1e-17 : 0.0));
    }
    return levels;
}

std::vector<std::uint64_t> bitsOf(const std::vector<double>& values)
{
    std::vector<std::uint64_t> bits;
    for (const double v : values) {
        bits.push_back(std::bit_cast<std::uint64_t>(v));
    }
    return bits;
}

TEST(SchemeLoops, TheInteriorUpdateGivesTheSameBitsAtEveryWidth)
{
    if (kymata::widestVectorWidth() == VectorWidth::Baseline) {
        GTEST_SKIP() << "this processor offers only the baseline width";
    }
    // Lengths around the vector widths (tails of 0..3 nodes) and the
    // largest string; Courant numbers below, at and above 1, with and
    // without damping.
    for (const int segments : {2, 3, 4, 5, 6, 7, 8, 9, 17, 400}) {
        for (const double courant : {0.1, 0.7, 1.0, 1.2}) {
            for (const double g : {0.0, 3.1e-5}) {
                const InteriorCoefficients c{
                    .courantSquared = courant * courant, .keep = 1 - g, .inverse = 1 / (1 + g)};
                const Levels levels = levelsOf(segments);
                // The ends are the caller's: a value there must survive.
                std::vector<double> baseline(levels.now.size(), -7.0);
                std::vector<double> wide(levels.now.size(), -7.0);
                stepInterior(levels.now, levels.before, baseline, c, VectorWidth::Baseline);
                stepInterior(levels.now, levels.before, wide, c, VectorWidth::Wide);
                EXPECT_EQ(bitsOf(wide), bitsOf(baseline)) << segments << " " << courant << " " << g;
                EXPECT_EQ(wide.front(), -7.0);
                EXPECT_EQ(wide.back(), -7.0);
                // The interior was written, not left as it was.
                EXPECT_NE(baseline[static_cast<std::size_t>(segments / 2)], -7.0);
            }
        }
    }
}

// The check of the levels against the largest displacement, 10 m: one
// value past it, or not a number, anywhere in a string of any length
// (vector tails included) fails it; the limit itself and -0 pass.
TEST(SchemeLoops, AllWithinFindsAnyValuePastTheLimitOrNotANumber)
{
    constexpr double limit = 10.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        bool within;
    };
    const Case cases[] = {{limit, true},  {-limit, true}, {-0.0, true},      {std::nextafter(limit, 20.0), false},
                          {-10.5, false}, {1e300, false}, {infinity, false}, {-infinity, false},
                          {nan, false}};
    std::vector<VectorWidth> widths{VectorWidth::Baseline};
    if (kymata::widestVectorWidth() == VectorWidth::Wide) {
        widths.push_back(VectorWidth::Wide);
    }
    for (const VectorWidth width : widths) {
        for (const std::size_t length :
             {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{8}, std::size_t{401}}) {
            std::vector<double> values(length, 0.25);
            EXPECT_TRUE(allWithin(values, limit, width)) << length;
            for (const std::size_t at : {std::size_t{0}, length / 2, length - 1}) {
                for (const Case& c : cases) {
                    std::vector<double> with = values;
                    with[at] = c.value;
                    EXPECT_EQ(allWithin(with, limit, width), c.within)
                        << c.value << " at " << at << " of " << length << ", width " << static_cast<int>(width);
                }
            }
        }
    }
}

} // namespace
