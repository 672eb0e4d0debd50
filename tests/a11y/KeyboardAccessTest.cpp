// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/KeyboardAccess.h"
#include "ActiveWindow.h"
#include "CaseName.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test gets a new form with one push button, two option buttons and a text box, carrying the
// keys from ui::addScreenKeys; the callback given there only counts its calls in endings, so
// Ctrl+Q can be checked without the program ending.
class ScreenKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The keys are added before makeActive, so every test starts on an active form that
        // already has them; a failed activation stops the test here rather than letting later
        // presses land elsewhere.
        ui::addScreenKeys(form, [this] { ++endings; });
        ASSERT_TRUE(makeActive(form));
    }

    // Members are initialised in declaration order, so form exists before the add calls below put
    // controls on it; moving it after them would pass them an unbuilt form.
    ui::Form form{"keys", "Πλήκτρα", {60, 315, 4680, 3225}};
    QPushButton* button = ui::addButton(form, "Command1", QStringLiteral("Ξεκίνα"), {240, 0, 1215, 495});
    QRadioButton* option =
        ui::addOptionButton(form, "elefthero", QStringLiteral("ΕΛΕΥΘΕΡΟ ΑΚΡΟ"), {240, 600, 3000, 495});
    QRadioButton* other = ui::addOptionButton(form, "stathero", QStringLiteral("ΣΤΑΘΕΡΟ ΑΚΡΟ"), {240, 1200, 3000, 495});
    QLineEdit* readout = ui::addTextBox(form, "Text1", QStringLiteral("Text1"), {2880, 0, 1815, 375});
    // Starts at zero in every test, because gtest builds a new fixture for each one.
    int endings = 0;
};

// clicks is how many clicked signals the focused button must send after key is pressed with
// modifiers.
struct EnterKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
};

class EnterOnAButton : public ScreenKeys, public ::testing::WithParamInterface<EnterKey> {};

TEST_P(EnterOnAButton, PressesTheFocusedButtonOnlyWithoutModifiers)
{
    // The spy is connected before the press, so it counts only clicks caused by this key.
    QSignalSpy clicked(button, &QPushButton::clicked);
    button->setFocus();
    // Asserted, because the count would mean nothing if the press never reached the focused
    // control.
    ASSERT_TRUE(pressOnFocus(GetParam().key, GetParam().modifiers));
    EXPECT_EQ(clicked.count(), GetParam().clicks);
}

// Return, keypad Enter (which Qt reports with KeypadModifier) and Space each press the button
// once; Shift+Return and Escape press nothing.
INSTANTIATE_TEST_SUITE_P(Keys, EnterOnAButton,
                         ::testing::Values(EnterKey{"Return", Qt::Key_Return, Qt::NoModifier, 1},
                                           EnterKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, 1},
                                           EnterKey{"Space", Qt::Key_Space, Qt::NoModifier, 1},
                                           EnterKey{"ShiftReturn", Qt::Key_Return, Qt::ShiftModifier, 0},
                                           EnterKey{"Escape", Qt::Key_Escape, Qt::NoModifier, 0}),
                         CaseName{});

TEST_F(ScreenKeys, ReturnChoosesTheFocusedOptionButton)
{
    // The other option starts checked, so the checks below show that Return moved the choice to
    // option.
    other->setChecked(true);
    option->setFocus();
    ASSERT_TRUE(pressOnFocus(Qt::Key_Return));
    EXPECT_TRUE(option->isChecked());
    EXPECT_FALSE(other->isChecked());
}

TEST_F(ScreenKeys, ReturnInTheReadOutPressesNothing)
{
    // Return typed in the text box must not fall through to the push button as a default press.
    QSignalSpy clicked(button, &QPushButton::clicked);
    readout->setFocus();
    ASSERT_TRUE(pressOnFocus(Qt::Key_Return));
    EXPECT_EQ(clicked.count(), 0);
}

TEST_F(ScreenKeys, CtrlQEndsTheProgramAndLeavesTheWindowToIt)
{
    button->setFocus();
    ASSERT_TRUE(pressOnFocus(Qt::Key_Q, Qt::ControlModifier));
    // Exactly one call: the end action runs once per press.
    EXPECT_EQ(endings, 1);
}

TEST_F(ScreenKeys, CtrlWClosesTheWindowAsItsCloseBoxDoes)
{
    bool closeEventSeen = false;
    // The filter only records whether a Close event went by and returns false, so the form still
    // handles the close itself.
    struct CloseWatcher : QObject {
        bool* seen;
        explicit CloseWatcher(bool* flag) : seen(flag) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            *seen = *seen || event->type() == QEvent::Close;
            return false;
        }
    } watcher(&closeEventSeen);
    form.installEventFilter(&watcher);

    readout->setFocus();
    ASSERT_TRUE(pressOnFocus(Qt::Key_W, Qt::ControlModifier));
    EXPECT_TRUE(closeEventSeen) << "the window gets the close event a close box sends";
    // The form is hidden but the end callback is not run, so closing one window does not end the
    // program.
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(endings, 0);
}

TEST_F(ScreenKeys, CtrlWHandsTheFocusToAnotherShownWindow)
{
    // The second form gets no screen keys; it is shown with focus on its own button before form is
    // made active again.
    ui::Form second{"second", "Δεύτερο", {60, 315, 4680, 3225}};
    auto* secondButton = ui::addButton(second, "Command1", QStringLiteral("ΛΥΣΗ"), {240, 0, 1215, 495});
    secondButton->setFocus();
    second.show();
    ASSERT_TRUE(makeActive(form));

    // The key is sent to form itself, not to the focused control.
    QTest::keyClick(&form, Qt::Key_W, Qt::ControlModifier);
    ASSERT_FALSE(form.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&second)) << "the keyboard reaches the window that is left";
    EXPECT_EQ(QApplication::focusWidget(), secondButton);
}

TEST_F(ScreenKeys, AnotherWindowsKeysDoNotReachThisOne)
{
    // The second form has no screen keys added, so its Ctrl+W must neither hide form nor run the
    // end callback.
    ui::Form second{"second", "Δεύτερο", {60, 315, 4680, 3225}};
    ASSERT_TRUE(makeActive(second));
    QTest::keyClick(&second, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(endings, 0);
}

// A chart window that a screen opens takes the screen's Ctrl+Q and has a
// Ctrl+W of its own, which closes it and leaves the screen open.
TEST_F(ScreenKeys, AWindowTheScreenOpenedEndsTheProgramAndClosesLikeTheScreen)
{
    // A third shown window, so the last check shows focus goes back to the opener and not to
    // whichever window is left.
    ui::Form other{"other", "Άλλη οθόνη", {60, 315, 4680, 3225}};
    other.show();
    // The chart is a separate top-level window owned by form; ui::addOpenedWindowKeys gives it
    // form's keys.
    QWidget chart(&form, Qt::Window);
    auto* chartButton = new QPushButton(QStringLiteral("Αποθήκευση εικόνας…"), &chart);
    ui::addOpenedWindowKeys(chart, form);
    ASSERT_TRUE(makeActive(chart));
    chartButton->setFocus();

    ASSERT_TRUE(pressOnFocus(Qt::Key_Q, Qt::ControlModifier));
    EXPECT_EQ(endings, 1);

    ASSERT_TRUE(pressOnFocus(Qt::Key_W, Qt::ControlModifier));
    EXPECT_FALSE(chart.isVisible());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form)) << "the keyboard goes back to the screen that opened the chart";
    // Still one: the chart's Ctrl+W closed only the chart and did not run the end callback.
    EXPECT_EQ(endings, 1);
}

} // namespace
