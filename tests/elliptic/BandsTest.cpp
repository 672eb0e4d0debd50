// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/Bands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using kymata::elliptic::Band;
using kymata::elliptic::bandOf;
using kymata::elliptic::bands;
using kymata::elliptic::Rgb;

constexpr Rgb red{255, 0, 0};
constexpr Rgb black{0, 0, 0};
constexpr Rgb green{0, 255, 0};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb magenta{255, 0, 255};
constexpr Rgb cyan{0, 255, 255};
constexpr Rgb darkGrey{50, 50, 50};
constexpr Rgb band8Colour{150, 0, 50};

// number 0: the value is in no band.
struct BandCase {
    std::string name;
    double value;
    int number;
    Rgb colour;
};

class BandOfValue : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandOfValue, IsTheBandThatHoldsIt)
{
    const BandCase& c = GetParam();
    const std::optional<Band> band = bandOf(c.value);
    if (c.number == 0) {
        EXPECT_FALSE(band.has_value()) << "band " << band->number;
        return;
    }
    ASSERT_TRUE(band.has_value());
    EXPECT_EQ(band->number, c.number);
    EXPECT_EQ(band->colour, c.colour);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BandOfValue,
    ::testing::Values(BandCase{"Negative", -5.0, 0, {}}, BandCase{"Zero", 0.0, 0, {}},
                      BandCase{"JustAboveZero", 1e-9, 1, red}, BandCase{"InsideBand1", 6.67, 1, red},
                      BandCase{"OnUpperBoundOfBand1", 11.7, 0, {}}, BandCase{"GapAfterBand1", 16.67, 0, {}},
                      BandCase{"OnLowerBoundOfBand2", 23.6, 0, {}}, BandCase{"InsideBand2", 30.0, 2, black},
                      BandCase{"OnUpperBoundOfBand2", 35.3, 0, {}}, BandCase{"InsideBand3", 50.0, 3, green},
                      BandCase{"InsideBand4", 75.0, 4, blue}, BandCase{"TopRowValue", 100.0, 5, magenta},
                      BandCase{"InsideBand6", 120.0, 6, cyan}, BandCase{"InsideBand7", 150.0, 7, darkGrey},
                      BandCase{"InsideBand8", 170.0, 8, band8Colour}, BandCase{"InsideBand9", 199.99, 9, black},
                      BandCase{"SquareValue", 200.0, 0, {}}, BandCase{"AboveEveryBand", 250.0, 0, {}},
                      BandCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0, {}}),
    [](const ::testing::TestParamInfo<BandCase>& testInfo) { return testInfo.param.name; });

TEST(Bands, AscendWithoutOverlapFromZeroTo200)
{
    const auto& table = bands();
    EXPECT_EQ(table.front().lower, 0.0);
    EXPECT_EQ(table.back().upper, 200.0);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].number, static_cast<int>(i) + 1);
        EXPECT_LT(table[i].lower, table[i].upper) << "band " << table[i].number;
        if (i + 1 < table.size()) {
            EXPECT_LT(table[i].upper, table[i + 1].lower) << "band " << table[i].number;
        }
    }
}

// On a washed-out projection hue alone does not tell bands apart (bands 2
// and 9 share black, and 8 is hardly apart from it): in the projector's
// view each band is lighter than the one below it by a step a class sees,
// so that lightness alone orders them.
TEST(Bands, ProjectorColoursGrowLighterWithTheValue)
{
    // Relative luminance, ITU-R BT.709 weights on the 0..255 components.
    const auto luminance = [](const Rgb& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; };
    constexpr double visibleStep = 10.0;
    const auto& table = bands();
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        EXPECT_GT(luminance(projectorColour(table[i + 1])), luminance(projectorColour(table[i])) + visibleStep)
            << "bands " << table[i].number << " and " << table[i + 1].number;
    }
}

} // namespace
