// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DecimalBox.h"
#include "CaseName.h"
#include "Locales.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// Each case gives the locale, the keys typed, and the value and text the box must end with.
struct TypedCase {
    const char* name;
    bool greek;
    const char* typed;
    double value;
    const char* text;
};

class DecimalBoxTyping : public ::testing::TestWithParam<TypedCase> {};

// A teacher types ω with a point or a comma, whichever the keyboard gives;
// the box reads both as the decimal separator and shows its locale's.
TEST_P(DecimalBoxTyping, ReadsAPointOrACommaAsTheDecimalSeparator)
{
    const bool greek = GetParam().greek;
    // The Greek locale writes a comma as the decimal separator and C writes a point, so each case
    // checks both kinds of typing against each locale.
    const Desktop desktop(greek ? QLocale(QLocale::Greek, QLocale::Greece) : QLocale::c(),
                          greek ? greekLocaleName : "C");
    ASSERT_TRUE(desktop.installed()) << greekLocaleName << " is not installed; scripts/setup.sh makes it";
    ui::DecimalBox box;
    box.setDecimals(2);
    // A range of 1.0 to 1.99 makes "2.5" out of range, so that case keeps the starting 1.8, shown
    // as "1.80".
    box.setRange(1.0, 1.99);
    box.setValue(1.8);
    box.show();
    // Selecting all makes the typed keys replace the shown value instead of adding to it.
    box.selectAll();
    QTest::keyClicks(&box, QString::fromLatin1(GetParam().typed));
    // Return commits the typed text, after which value() and text() are compared.
    QTest::keyClick(&box, Qt::Key_Return);

    EXPECT_DOUBLE_EQ(box.value(), GetParam().value);
    EXPECT_EQ(box.text(), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Typed, DecimalBoxTyping,
                         ::testing::Values(TypedCase{"GreekComma", true, "1,85", 1.85, "1,85"},
                                           TypedCase{"GreekPoint", true, "1.85", 1.85, "1,85"},
                                           TypedCase{"GreekOneDecimal", true, "1.5", 1.5, "1,50"},
                                           TypedCase{"PlainPoint", false, "1.85", 1.85, "1.85"},
                                           TypedCase{"PlainComma", false, "1,85", 1.85, "1.85"},
                                           TypedCase{"AboveTheRangeIsNotTaken", false, "2.5", 1.8, "1.80"}),
                         CaseName{});

} // namespace
