// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/NumberBox.h"
#include "CaseName.h"
#include "Locales.h"
#include "TypeNumber.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TypedCase {
    const char* name;
    bool greek;
    const char* typed;
    double value;
    const char* text;
    Keys keys = Keys::Main;
};

// A box on the case's desktop, the case's text typed over its number and
// taken with Return.
class BoxTyping : public ::testing::TestWithParam<TypedCase> {
protected:
    void SetUp() override
    {
        const bool greek = GetParam().greek;
        desktop_ = std::make_unique<Desktop>(greek ? QLocale(QLocale::Greek, QLocale::Greece) : QLocale::c(),
                                             greek ? greekLocaleName : "C");
        ASSERT_TRUE(desktop_->installed()) << greekLocaleName << " is not installed; scripts/setup.sh makes it";
    }

    static void typeOver(QAbstractSpinBox& box)
    {
        box.show();
        box.selectAll();
        typeNumber(box, QString::fromLatin1(GetParam().typed), GetParam().keys);
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(box.text(), QString::fromLatin1(GetParam().text));
    }

private:
    std::unique_ptr<Desktop> desktop_;
};

using DecimalBoxTyping = BoxTyping;

// A teacher types ω with a point or a comma, whichever the keyboard gives;
// the box reads both as the decimal separator and shows its locale's.
TEST_P(DecimalBoxTyping, ReadsAPointOrACommaAsTheDecimalSeparator)
{
    ui::DecimalBox box;
    box.setDecimals(2);
    box.setRange(1.0, 1.99);
    box.setValue(1.8);
    typeOver(box);
    EXPECT_DOUBLE_EQ(box.value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Typed, DecimalBoxTyping,
                         ::testing::Values(TypedCase{"GreekComma", true, "1,85", 1.85, "1,85"},
                                           TypedCase{"GreekPoint", true, "1.85", 1.85, "1,85"},
                                           TypedCase{"GreekOneDecimal", true, "1.5", 1.5, "1,50"},
                                           TypedCase{"GreekKeypadPoint", true, "1.85", 1.85, "1,85", Keys::Keypad},
                                           TypedCase{"GreekKeypadComma", true, "1,85", 1.85, "1,85", Keys::Keypad},
                                           TypedCase{"PlainPoint", false, "1.85", 1.85, "1.85"},
                                           TypedCase{"PlainComma", false, "1,85", 1.85, "1.85"},
                                           TypedCase{"PlainKeypadPoint", false, "1.85", 1.85, "1.85", Keys::Keypad},
                                           TypedCase{"PlainKeypadComma", false, "1,85", 1.85, "1.85", Keys::Keypad},
                                           TypedCase{"AboveTheRangeIsNotTaken", false, "2.5", 1.8, "1.80"}),
                         CaseName{});

using WholeBoxTyping = BoxTyping;

// A decimal number typed into a box of whole numbers is rounded to the
// nearest whole number when the box takes it; its separator never joins
// its digits into another number.
TEST_P(WholeBoxTyping, RoundsATypedDecimalNumberToTheNearestWholeOne)
{
    ui::WholeBox box;
    box.setRange(-5, 2000);
    box.setValue(20);
    // As the screens' boxes: the value changes when the box takes the text.
    box.setKeyboardTracking(false);
    typeOver(box);
    EXPECT_EQ(box.value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Typed, WholeBoxTyping,
                         ::testing::Values(TypedCase{"GreekWhole", true, "35", 35, "35"},
                                           TypedCase{"GreekPointHalfUp", true, "3.5", 4, "4"},
                                           TypedCase{"GreekCommaHalfUp", true, "3,5", 4, "4"},
                                           TypedCase{"GreekPointDown", true, "30.4", 30, "30"},
                                           TypedCase{"GreekKeypadPoint", true, "3.5", 4, "4", Keys::Keypad},
                                           TypedCase{"GreekKeypadComma", true, "3,5", 4, "4", Keys::Keypad},
                                           // The point groups no thousands on a Greek desktop either.
                                           TypedCase{"GreekPointIsNoThousands", true, "1.500", 2, "2"},
                                           TypedCase{"PlainCommaIsNoThousands", false, "1,500", 2, "2"},
                                           TypedCase{"PlainPointHalfUp", false, "3.5", 4, "4"},
                                           TypedCase{"PlainCommaHalfUp", false, "3,5", 4, "4"},
                                           TypedCase{"PlainKeypadPoint", false, "3.5", 4, "4", Keys::Keypad},
                                           TypedCase{"PlainKeypadComma", false, "3,5", 4, "4", Keys::Keypad},
                                           TypedCase{"PlainSeparatorLast", false, "7.", 7, "7"},
                                           TypedCase{"PlainNegativeHalfAwayFromZero", false, "-2.5", -3, "-3"},
                                           TypedCase{"PlainRoundedAboveTheRangeIsNotTaken", false, "2000.5", 20, "20"},
                                           TypedCase{"PlainTwoSeparatorsAreRefused", false, "3.5.1", 4, "4"}),
                         CaseName{});

// Numbers of thousands are shown without a separator, as they are read.
TEST(WholeBox, ShowsThousandsUngroupedOnAGreekDesktop)
{
    const GreekDesktop desktop;
    ASSERT_TRUE(desktop.installed());
    ui::WholeBox box;
    box.setRange(0, 8192);
    box.setValue(1500);
    EXPECT_EQ(box.text(), QStringLiteral("1500"));
}

} // namespace
