// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intro/IntroScreen.h"
#include "CaseName.h"
#include "FindControl.h"
#include "FirstWindow.h"
#include "RecordingNavigator.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace {

class IntroScreenTest : public ::testing::Test {
protected:
    template <typename Control>
    Control& control(const char* name)
    {
        // Returns a reference, so the tests read captions and fonts or click straight away without
        // checking for null.
        return findControl<Control>(screen, name);
    }

    // Members are built in declaration order, so this object exists before the navigator and the
    // screen are made.
    FirstWindow firstWindow;
    RecordingNavigator navigator;
    // The navigator is declared before the screen, so it already exists when the screen is built
    // with it, and it is destroyed after the screen because members are destroyed in reverse
    // order.
    intro::IntroScreen screen{navigator};
};

// The caption is checked letter by letter because its first two letters are the Latin E and I,
// which look the same as the Greek capitals; the whole-string comparison alone would not show
// which letters differ.
TEST_F(IntroScreenTest, CaptionStartsWithLatinEAndI)
{
    EXPECT_EQ(screen.objectName(), "eisagogi1");
    const QString caption = screen.windowTitle();
    EXPECT_EQ(caption, QStringLiteral("EIΣΑΓΩΓΗ"));
    EXPECT_EQ(caption.at(0), QChar('E'));
    EXPECT_EQ(caption.at(1), QChar('I'));
    EXPECT_EQ(caption.at(2), QChar(0x03A3));
}

TEST_F(IntroScreenTest, LoadingFillsTheScreen)
{
    // The screen is shown first, so the test measures its outer geometry once it is loaded: size
    // in twips equal to the screen's, with the top-left corner at 0, 0.
    screen.show();
    EXPECT_EQ(screen.outerWidthTwips(), screen.screenWidthTwips());
    EXPECT_EQ(screen.outerHeightTwips(), screen.screenHeightTwips());
    EXPECT_EQ(screen.outerLeftTwips(), 0);
    EXPECT_EQ(screen.outerTopTwips(), 0);
}

TEST_F(IntroScreenTest, DescriptionReadsLetterForLetter)
{
    const QString expected = QStringLiteral(
        "ΣΤΟ ΠΡΟΓΡΑΜΜΑ ΑΥΤΟ ΕΞΕΤΑΖΟΝΤΑΙ ΟΙ ΙΔΙΟΤΗΤΕΣ ΤΩΝ ΠΑΛΜΩΝ . ΕΞΕΤΑΖΟΝΤΑΙ ΟΙ ΟΡΙΑΚΕΣ ΣΥΝΘΗΚΕΣ. ΜΠΟΡΟΥΝ ΝΑ "
        "ΠΑΡΑΤΗΡΗΘΕΙ Η ΔΙΑΦΟΡΑ ΣΤΗΝ ΑΝΑΚΛΑΣΗ ΤΟΥ ΠΑΛΜΟΥ ΣΤΟ ΕΛΕΥΘΕΡΟ ΚΑΙ ΣΤΟ ΣΤΑΘΕΡΟ ΑΚΡΟ. ΣΤΗΝ ΑΠΛΗ ΛΥΣΗ ΔΕΝ "
        "ΥΠΑΡΧΕΙ Η ΔΥΝΑΤΟΤΗΤΑ ΓΙΑ ΑΛΛΑΓΗ ΤΟΥ ΕΥΡΟΥΣ ΤΟΥ ΠΑΛΜΟΥ Ή ΤΟΥ ΠΛΑΤΟΥΣ ΤΟΥ ΠΑΛΜΟΥ.  ΣΤΗΝ ΟΘΟΝΗ ΔΥΟ ΜΕΣΑ "
        "ΜΠΟΡΕΙ ΝΑ ΠΑΡΑΤΗΡΗΘΕΙ Η  ΕΠΙΔΡΑΣΗ ΤΗΣ ΔΙΑΦΟΡΑΣ ΤΗΣ ΤΑΧΥΤΗΤΑΣ ΣΤΗ ΣΥΜΠΕΡΙΦΟΡΑ ΤΟΥ ΑΝΑΚΛΩΜΕΝΟΥ ΚΑΙ "
        "ΔΙΑΔΙΔΟΜΕΝΟΥ ΠΑΛΜΟΥ. ΜΠΟΡΕΙ ΝΑ ΜΕΤΑΒΛΗΘΕΙ ΕΠΙΣΗΣ ΤΟ ΠΛΑΤΟΣ ΚΑΙ ΤΟ ΕΥΡΟΣ ΤΟΥ ΠΑΛΜΟΥ ΚΑΘΩΣ ΚΑΙ ΤΟ "
        "ΔΙΑΣΤΗΜΑ ΤΟΥ TIMER.");
    const QLabel& label = control<QLabel>("Label1");
    EXPECT_EQ(label.text(), expected);
    // The text has two double spaces, after "ΠΑΛΜΟΥ." and after "Η". They are counted on their own
    // so that a text whose spaces were collapsed fails with a plain message.
    EXPECT_EQ(label.text().count(QStringLiteral("  ")), 2);
    EXPECT_TRUE(label.text().endsWith(QStringLiteral("TIMER."))); // Latin letters
    EXPECT_EQ(label.font().family(), "MS Sans Serif");
    // The font must be exactly 18 points, not only close to it.
    EXPECT_DOUBLE_EQ(label.font().pointSizeF(), 18);
}

TEST_F(IntroScreenTest, CreditLineNamesTheCourse)
{
    // Only a word of the credit line is checked, so the rest of its wording may change without
    // failing this test.
    EXPECT_TRUE(control<QLabel>("Label2").text().contains(QStringLiteral("Φυσικής")));
}

// Each case gives a button's object name, its expected Greek caption, and the one navigator call
// that a click must produce.
struct IntroButton {
    const char* name;
    const char* caption;
    const char* call;
};

// Each case inherits the fixture, so it gets a fresh screen and an empty list of calls.
class IntroButtons : public IntroScreenTest, public ::testing::WithParamInterface<IntroButton> {};

TEST_P(IntroButtons, CaptionAndWhatItAsks)
{
    auto& button = control<QPushButton>(GetParam().name);
    EXPECT_EQ(button.text(), QString::fromUtf8(GetParam().caption));
    button.click();
    // This is an assertion so that front() is never read from an empty list, and so that a click
    // producing two calls fails here.
    ASSERT_EQ(navigator.calls.size(), 1U);
    EXPECT_EQ(navigator.calls.front(), GetParam().call);
}

// Three buttons open a lesson named by its id; "Command1" asks to end the program instead.
INSTANTIATE_TEST_SUITE_P(Buttons, IntroButtons,
                         ::testing::Values(IntroButton{"APLO", "ΑΠΛΗ ΛΥΣΗ", "openLesson wave"},
                                           IntroButton{"MESADYO", "ΔΥΟ ΜΕΣΑ", "openLesson twomedia"},
                                           IntroButton{"Command1", "ΤΕΡΜΑΤΙΣΜΟΣ", "endProgram"},
                                           IntroButton{"labButton", "ΕΡΓΑΣΤΗΡΙΟ ΧΟΡΔΗΣ", "openLesson lab"}),
                         CaseName{});

} // namespace
