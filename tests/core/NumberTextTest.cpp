// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/NumberText.h"
#include "CaseName.h"
#include "Locales.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One formatting case: value goes to formatTwoDecimals with separator, and expected is the whole
// text it must return; name becomes the test's name.
struct FormatCase {
    const char* name;
    double value;
    const char* separator;
    const char* expected;
};

// Both tests below run every case of the table, so each expected string is checked under the
// locale the process starts with and again under the Greek one.
class TwoDecimals : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TwoDecimals, RoundsHalfAwayFromZeroOnTheDecimalForm)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(kymata::formatTwoDecimals(c.value, c.separator), c.expected);
}

// The application object sets the C library's locale from the desktop's; a
// Greek one writes a comma where C formatting writes a point. The digits
// stay the same.
TEST_P(TwoDecimals, KeepsItsDigitsUnderAGreekCLocale)
{
    const FormatCase& c = GetParam();
    const ScopedCLocale greek(greekLocaleName);
    // Asserting that the locale took hold stops the case from passing under the previous locale,
    // where a point would be written anyway.
    ASSERT_TRUE(greek.installed()) << greekLocaleName << " is not installed; scripts/setup.sh makes it";
    EXPECT_EQ(kymata::formatTwoDecimals(c.value, c.separator), c.expected);
}

// -0.001 rounds to zero and must print without a minus sign, 9.995 carries into a third integer
// digit, and 123456.789 shows no digit grouping.
INSTANTIATE_TEST_SUITE_P(Cases, TwoDecimals,
                         ::testing::Values(FormatCase{"ReadOutOfRowZero", 0.154, ".", "0.15"},
                                           FormatCase{"KeepsALeadingZero", 0.05, ".", "0.05"},
                                           FormatCase{"PadsTwoDecimals", 35.0, ".", "35.00"},
                                           FormatCase{"NegativeRatio", -0.4217, ".", "-0.42"},
                                           // 2.675 is 2.67499999... in binary; its decimal form rounds up.
                                           FormatCase{"HalfOnTheDecimalForm", 2.675, ".", "2.68"},
                                           FormatCase{"HalfRoundsAwayFromZero", -0.125, ".", "-0.13"},
                                           FormatCase{"CarryIntoANewDigit", 9.995, ".", "10.00"},
                                           FormatCase{"SmallHalfRoundsUp", 0.005, ".", "0.01"},
                                           FormatCase{"NegativeZeroHasNoSign", -0.001, ".", "0.00"},
                                           FormatCase{"Zero", 0.0, ".", "0.00"},
                                           FormatCase{"LargeValue", 123456.789, ".", "123456.79"},
                                           FormatCase{"CommaSeparator", 2.52, ",", "2,52"}),
                         CaseName{});

// Every expectation runs once under C and once under the Greek locale; 2.5 and -2.5 go away from
// zero to 3 and -3, and -0.4 prints as 0 with no sign.
TEST(WholeNumber, RoundsHalfAwayFromZero)
{
    for (const char* locale : {"C", greekLocaleName}) {
        const ScopedCLocale cLocale(locale);
        ASSERT_TRUE(cLocale.installed()) << locale << " is not installed; scripts/setup.sh makes it";
        EXPECT_EQ(kymata::formatWhole(35.0), "35") << locale;
        EXPECT_EQ(kymata::formatWhole(2.5), "3") << locale;
        EXPECT_EQ(kymata::formatWhole(-2.5), "-3") << locale;
        EXPECT_EQ(kymata::formatWhole(0.4), "0") << locale;
        EXPECT_EQ(kymata::formatWhole(-0.4), "0") << locale;
        EXPECT_EQ(kymata::formatWhole(123456789.0), "123456789") << locale;
    }
}

// true is written as -1 and false as 0.
TEST(Truth, IsMinusOneOrZero)
{
    EXPECT_EQ(kymata::formatTruth(true), "-1");
    EXPECT_EQ(kymata::formatTruth(false), "0");
}

} // namespace
