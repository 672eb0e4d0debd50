// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessEvents.h"
#include "ActiveWindow.h"
#include "CaseName.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QAccessible>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

namespace {

// The form is made active first because pressOnFocus and the Tab checks act on the focused widget
// of the active window.
class ControlsAccess : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(makeActive(form)); }

    ui::Form form{"controls", "Έλεγχοι", {60, 315, 4680, 3225}};
    QPushButton* start = ui::addButton(form, "Command2", QStringLiteral("ΞΕΚΙΝΑ"), {2880, 600, 1095, 375});
    // The four numbers are the minimum, maximum, large change and start value, matching the notes
    // in ScrollKey.
    QScrollBar* speed = ui::addScrollBar(form, "cmeso1", Qt::Horizontal, {1, 200, 10, 5}, {0, 480, 1575, 255});
    QScrollBar* height = ui::addScrollBar(form, "platos", Qt::Vertical, {10, 100, 20, 40}, {120, 1320, 255, 1575});
    QLabel* speedLabel = ui::addLabel(form, "Label1", QStringLiteral("c1= 0.05"), {1680, 480, 735, 375});
    QLineEdit* readout = ui::addTextBox(form, "Text1", QStringLiteral("A1/A0 =-0.42"), {960, 120, 4215, 375});
};

// Each key names the value it should leave on each bar. For example, PageDown gives 5+10=15 and
// 40+20=60. PageUp gives 5−10, clamped to the minimum 1, and 40−20=20. Home and End go to the
// minimum and maximum.
struct ScrollKey {
    const char* name;
    Qt::Key key;
    int horizontalValue; // from 5 in 1..200, LargeChange 10
    int verticalValue;   // from 40 in 10..100, LargeChange 20
};

class ScrollBarKeys : public ControlsAccess, public ::testing::WithParamInterface<ScrollKey> {};

TEST_P(ScrollBarKeys, MoveTheFocusedBarThroughValueChanged)
{
    // Both bars take the same key, so this shows that Up and Down move a vertical bar the same way
    // as a horizontal one.
    for (QScrollBar* bar : {speed, height}) {
        const int expected = bar == speed ? GetParam().horizontalValue : GetParam().verticalValue;
        // A new spy for each bar, made before the press, ensures that one press emits exactly one
        // valueChanged.
        QSignalSpy moved(bar, &QScrollBar::valueChanged);
        bar->setFocus();
        ASSERT_TRUE(bar->hasFocus()) << "a scroll bar takes the focus";
        ASSERT_TRUE(pressOnFocus(GetParam().key));
        EXPECT_EQ(bar->value(), expected) << bar->objectName().toStdString();
        ASSERT_EQ(moved.count(), 1);
        // front().front() is the first argument of the first emission, which must be the new
        // value.
        EXPECT_EQ(moved.front().front().toInt(), expected);
    }
}

// Left lowers and Right raises a bar, the way a horizontal bar's arrows
// point; Up and Page Up go towards the minimum, as a vertical bar's top
// arrow does.
INSTANTIATE_TEST_SUITE_P(
    Keys, ScrollBarKeys,
    ::testing::Values(ScrollKey{"Right", Qt::Key_Right, 6, 41}, ScrollKey{"Left", Qt::Key_Left, 4, 39},
                      ScrollKey{"Up", Qt::Key_Up, 4, 39}, ScrollKey{"Down", Qt::Key_Down, 6, 41},
                      ScrollKey{"PageDown", Qt::Key_PageDown, 15, 60}, ScrollKey{"PageUp", Qt::Key_PageUp, 1, 20},
                      ScrollKey{"Home", Qt::Key_Home, 1, 10}, ScrollKey{"End", Qt::Key_End, 200, 100}),
    CaseName{});

TEST_F(ControlsAccess, ScrollBarsAreTabStops)
{
    start->setFocus();
    // Tab goes from the button to speed and then height, the order in which they were added to the
    // form.
    ASSERT_TRUE(pressOnFocus(Qt::Key_Tab));
    EXPECT_EQ(QApplication::focusWidget(), speed);
    ASSERT_TRUE(pressOnFocus(Qt::Key_Tab));
    EXPECT_EQ(QApplication::focusWidget(), height);
}

TEST_F(ControlsAccess, ReadOutIsFocusableSelectableAndCopyableButNotEditable)
{
    readout->setFocus();
    ASSERT_TRUE(readout->hasFocus());
    // X and Backspace reach the read-out but leave its text unchanged.
    ASSERT_TRUE(pressOnFocus(Qt::Key_X));
    ASSERT_TRUE(pressOnFocus(Qt::Key_Backspace));
    EXPECT_EQ(readout->text(), QStringLiteral("A1/A0 =-0.42"));

    ASSERT_TRUE(pressOnFocus(Qt::Key_A, Qt::ControlModifier));
    EXPECT_EQ(readout->selectedText(), QStringLiteral("A1/A0 =-0.42"));
    // The clipboard is emptied first so that only Ctrl+C can put the text there.
    QApplication::clipboard()->clear();
    ASSERT_TRUE(pressOnFocus(Qt::Key_C, Qt::ControlModifier));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("A1/A0 =-0.42"));

    readout->setText(QStringLiteral("A1/A0 =-0.50"));
    EXPECT_EQ(readout->text(), QStringLiteral("A1/A0 =-0.50")) << "the program still writes it";
}

// A scroll bar is spoken by its own name, its role and its value, in that
// order, as the bus offers them; its label is no buddy that would lend the
// bar its text, but is told in the description with the current value.
TEST_F(ControlsAccess, TableNamesDescribesAndOrdersTabAndTellsALabelInTheDescription)
{
    // The label follows the bar. For example, value 6 pads to "06" and gives "c1 = 0.06". The
    // first text, "c1= 0.05", does not match this format, so the first description shows the
    // label's text as it stands, not one built from the value.
    QObject::connect(speed, &QScrollBar::valueChanged, speedLabel, [this](int value) {
        speedLabel->setText(QStringLiteral("c1 = 0.%1").arg(value, 2, 10, QChar('0')));
    });
    // Each row gives an object name, an accessible name, a description, the object name of a label
    // to tell, and a tooltip. The order of the rows sets the tab order.
    ui::describeControls(form, {{"Text1", QStringLiteral("Ένδειξη πλατών"), {}, nullptr, {}},
                                {"platos", QStringLiteral("πλάτος"), QStringLiteral("σε εκατοστά"), nullptr, {}},
                                {"cmeso1", QStringLiteral("c1, ταχύτητα στο πρώτο μέσο"),
                                 QStringLiteral("σε εκατοστά."), "Label1", QStringLiteral("c1")}});

    EXPECT_EQ(speed->accessibleName(), QStringLiteral("c1, ταχύτητα στο πρώτο μέσο"));
    EXPECT_EQ(speed->toolTip(), QStringLiteral("c1"));
    EXPECT_EQ(readout->accessibleName(), QStringLiteral("Ένδειξη πλατών"));
    EXPECT_EQ(height->accessibleDescription(), QStringLiteral("σε εκατοστά"));
    EXPECT_EQ(speedLabel->buddy(), nullptr);

    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(speed);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->valueInterface(), nullptr);
    // The name, the role and the value, in the order the bus offers them.
    const QStringList spoken{bar->text(QAccessible::Name), QString::number(bar->role()),
                             bar->valueInterface()->currentValue().toString()};
    EXPECT_EQ(spoken, QStringList({QStringLiteral("c1, ταχύτητα στο πρώτο μέσο"),
                                   QString::number(QAccessible::ScrollBar), QStringLiteral("5")}));
    EXPECT_TRUE(bar->relations(QAccessible::Label).isEmpty()) << "nothing lends the bar another name";
    // The description is the table's text, followed by the current value and the label's text in
    // quotes.
    EXPECT_EQ(bar->text(QAccessible::Description), QStringLiteral("σε εκατοστά. Η τιμή 5 δίνει «c1= 0.05»."));

    speed->setFocus();
    ASSERT_TRUE(pressOnFocus(Qt::Key_Right));
    // After Right the value is 6, and the connection above has already rewritten the label.
    EXPECT_EQ(bar->text(QAccessible::Description), QStringLiteral("σε εκατοστά. Η τιμή 6 δίνει «c1 = 0.06»."))
        << "the description follows the value and the label";

    // Tab order follows the table: Text1, platos, cmeso1.
    readout->setFocus();
    ASSERT_TRUE(pressOnFocus(Qt::Key_Tab));
    EXPECT_EQ(QApplication::focusWidget(), height);
    ASSERT_TRUE(pressOnFocus(Qt::Key_Tab));
    EXPECT_EQ(QApplication::focusWidget(), speed);
}

TEST_F(ControlsAccess, TabReachesAReadOutWithoutSelectingItsText)
{
    start->setFocus();
    // This makes Tab go straight from start to the read-out. A line edit focused by Tab would
    // otherwise select all its text.
    QWidget::setTabOrder(start, readout);
    ASSERT_TRUE(pressOnFocus(Qt::Key_Tab));
    ASSERT_EQ(QApplication::focusWidget(), readout);
    EXPECT_TRUE(readout->selectedText().isEmpty()) << "a screen reader would read the selection a second time";
}

TEST_F(ControlsAccess, HomeAndEndSetANumberBoxToItsEndsAndTellItsValue)
{
    auto* box = new QDoubleSpinBox(&form);
    box->setRange(1.0, 1.99);
    box->setDecimals(2);
    box->setSingleStep(0.01);
    box->setValue(1.8);
    // The box is given range 1.0 to 1.99 and step 0.01, so End should reach 1.99, Home 1.0, and Up
    // then 1.0+0.01=1.01.
    ui::homeAndEndGoToEnds(*box);
    box->show();
    box->setFocus();
    // events is built after the box is set up and cleared on construction, so only events from the
    // key presses are counted. It also switches accessibility on so that ValueChanged is sent.
    AccessEvents events;
    ASSERT_TRUE(pressOnFocus(Qt::Key_End));
    EXPECT_DOUBLE_EQ(box->value(), 1.99);
    EXPECT_FALSE(AccessEvents::ofType(QAccessible::ValueChanged).empty()) << "a screen reader hears the new value";
    ASSERT_TRUE(pressOnFocus(Qt::Key_Home));
    EXPECT_DOUBLE_EQ(box->value(), 1.0);
    ASSERT_TRUE(pressOnFocus(Qt::Key_Up));
    EXPECT_DOUBLE_EQ(box->value(), 1.01) << "the other keys work as before";
}

} // namespace
