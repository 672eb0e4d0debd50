// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/NumberFormat.h"
#include "Locales.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

class RegionalSettings : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(desktop); }

    const QLocale desktop;
};

TEST_F(RegionalSettings, DecimalSeparatorFollowsTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    EXPECT_EQ(ui::formatTwoDecimals(0.154), "0,15");
    EXPECT_EQ(ui::formatTwoDecimals(-1.055), "-1,06");

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ui::formatTwoDecimals(0.154), "0.15");
}

TEST_F(RegionalSettings, WholeNumbersAndTruthHaveNoSeparator)
{
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    EXPECT_EQ(ui::formatWhole(35), "35");
    EXPECT_EQ(ui::formatTruth(true), "-1");
    EXPECT_EQ(ui::formatTruth(false), "0");
}

// The C library's locale is the desktop's too; the digits must not come
// from it. Under the C locale with a Greek toolkit, and under a Greek C
// locale with the C toolkit, each number keeps its digits and the toolkit's
// separator.
TEST_F(RegionalSettings, DigitsDoNotFollowTheCLibrarysLocale)
{
    {
        const GreekDesktop greek;
        ASSERT_TRUE(greek.installed()) << greekLocaleName << " is not installed; scripts/setup.sh makes it";
        EXPECT_EQ(ui::formatTwoDecimals(0.3), "0,30");
        EXPECT_EQ(ui::formatTwoDecimals(2.52), "2,52");
        EXPECT_EQ(ui::formatTwoDecimals(-1.0584), "-1,06");
        EXPECT_EQ(ui::formatWhole(35), "35");

        QLocale::setDefault(QLocale::c());
        EXPECT_EQ(ui::formatTwoDecimals(0.3), "0.30");
        EXPECT_EQ(ui::formatWhole(35), "35");
    }
    const ScopedCLocale plain("C");
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    EXPECT_EQ(ui::formatTwoDecimals(0.3), "0,30");
}

} // namespace
