// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ActiveWindow.h"
#include "CaseName.h"
#include "lab/LabScreen.h"
#include "shell/Lessons.h"
#include "shell/Program.h"
#include "wave/WaveScreen.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// What a user can act on: the controls a keyboard must reach.
bool isInteractive(const QWidget& widget)
{
    return qobject_cast<const QAbstractButton*>(&widget) != nullptr
           || qobject_cast<const QAbstractSlider*>(&widget) != nullptr
           || qobject_cast<const QLineEdit*>(&widget) != nullptr
           || qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr
           || qobject_cast<const QComboBox*>(&widget) != nullptr;
}

// A control's own parts (the line edit of a spin box) are reached and named
// with it.
bool isPartOfAControl(const QWidget& widget, const QWidget& screen)
{
    for (const QWidget* up = widget.parentWidget(); up != nullptr && up != &screen; up = up->parentWidget()) {
        if (isInteractive(*up)) {
            return true;
        }
    }
    return false;
}

// The controls a user acts on, as the keyboard must reach them.
std::vector<QWidget*> controlsOf(QWidget& screen)
{
    std::vector<QWidget*> controls;
    for (QWidget* control : screen.findChildren<QWidget*>()) {
        if (isInteractive(*control) && control->isVisible() && control->isEnabled()
            && !isPartOfAControl(*control, screen)) {
            controls.push_back(control);
        }
    }
    return controls;
}

bool hasGreekLetter(const QString& text)
{
    for (const QChar c : text) {
        if ((c.unicode() >= 0x0370 && c.unicode() <= 0x03FF) || (c.unicode() >= 0x1F00 && c.unicode() <= 0x1FFF)) {
            return true;
        }
    }
    return false;
}

std::string nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName().toStdString();
}

// A radio button left unchecked in its group is reached with the arrow keys
// from the checked one, as the toolkit does with a group of options.
bool reachedByArrowsInItsGroup(QRadioButton& option, const std::set<const QWidget*>& tabbed)
{
    for (const QWidget* sibling : tabbed) {
        const auto* checked = qobject_cast<const QRadioButton*>(sibling);
        if (checked == nullptr || checked->parentWidget() != option.parentWidget()) {
            continue;
        }
        const_cast<QRadioButton*>(checked)->setFocus();
        for (int press = 0; press < 4 && QApplication::focusWidget() != &option; ++press) {
            pressOnFocus(Qt::Key_Down);
        }
        return QApplication::focusWidget() == &option;
    }
    return false;
}

struct ScreenCase {
    std::string name;
    // The lesson whose screen it is.
    QString lesson;
    std::function<QWidget&(shell::Program&)> open;
};

class FocusChain : public ::testing::TestWithParam<ScreenCase> {
protected:
    std::unique_ptr<shell::Program> newProgram()
    {
        return std::make_unique<shell::Program>([this](QWidget*, const QString& text) { messages.append(text); });
    }

    QWidget& openScreen(shell::Program& program)
    {
        program.start();
        QWidget& screen = GetParam().open(program);
        EXPECT_TRUE(makeActive(screen));
        return screen;
    }

    // Every control Tab reaches, from the first control of the chain round
    // to it again.
    static std::set<const QWidget*> tabThrough(QWidget& screen)
    {
        std::set<const QWidget*> reached;
        focusFirstControl(screen);
        const QWidget* first = QApplication::focusWidget();
        for (int press = 0; press < 200 && first != nullptr; ++press) {
            reached.insert(QApplication::focusWidget());
            pressOnFocus(Qt::Key_Tab);
            if (QApplication::focusWidget() == first) {
                break;
            }
        }
        return reached;
    }

    QStringList messages;
};

TEST_P(FocusChain, TabReachesEveryControlAndEachHasAGreekName)
{
    auto program = newProgram();
    QWidget& screen = openScreen(*program);
    const std::set<const QWidget*> tabbed = tabThrough(screen);

    const std::vector<QWidget*> controls = controlsOf(screen);
    for (QWidget* control : controls) {
        SCOPED_TRACE(nameOf(control));
        const QWidget* focused = control->focusProxy() != nullptr ? control->focusProxy() : control;
        auto* option = qobject_cast<QRadioButton*>(control);
        EXPECT_TRUE(tabbed.count(focused) == 1 || (option != nullptr && reachedByArrowsInItsGroup(*option, tabbed)))
            << "not reached by the keyboard";
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(access, nullptr);
        // On Linux the toolkit gives a combo box's current text as its name on
        // the bus and leaves the name set on it to other platforms.
        const QString name =
            control->accessibleName().isEmpty() ? access->text(QAccessible::Name) : control->accessibleName();
        EXPECT_TRUE(hasGreekLetter(name)) << "name \"" << name.toStdString() << "\"";
    }
    EXPECT_FALSE(controls.empty());
}

TEST_P(FocusChain, F6ReachesTheDescriptionOfThePictureAndComesBack)
{
    auto program = newProgram();
    QWidget& screen = openScreen(*program);
    focusFirstControl(screen);
    QWidget* before = QApplication::focusWidget();
    ASSERT_NE(before, nullptr);

    ASSERT_TRUE(pressOnFocus(Qt::Key_F6));
    if (!program->lesson(GetParam().lesson).saveOffer().drawing) {
        // A screen that draws nothing, as the introduction, is text and
        // controls only: F6 leaves the focus where it was.
        EXPECT_EQ(QApplication::focusWidget(), before);
        return;
    }
    QWidget* description = QApplication::focusWidget();
    ASSERT_NE(description, before);
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(description);
    ASSERT_NE(access, nullptr);
    EXPECT_TRUE(hasGreekLetter(access->text(QAccessible::Name)));
    EXPECT_TRUE(hasGreekLetter(access->text(QAccessible::Description)));

    ASSERT_TRUE(pressOnFocus(Qt::Key_F6));
    EXPECT_EQ(QApplication::focusWidget(), before);
}

// Each control, on a program of its own so that what one does cannot hide
// another: a button is pressed with Return, an option chosen with Space, a
// scroll bar or slider moved with End and Home, a spin box with Up, a
// read-out selected whole with Ctrl+A.
TEST_P(FocusChain, EveryControlWorksFromTheKeyboard)
{
    std::vector<std::string> names;
    {
        auto program = newProgram();
        QWidget& screen = openScreen(*program);
        for (QWidget* control : controlsOf(screen)) {
            ASSERT_FALSE(control->objectName().isEmpty()) << nameOf(control) << " has no objectName to find it by";
            names.push_back(control->objectName().toStdString());
        }
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto program = newProgram();
        QWidget& screen = openScreen(*program);
        auto* control = screen.findChild<QWidget*>(QString::fromStdString(name));
        ASSERT_NE(control, nullptr);
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());

        if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
            const int start = slider->value();
            pressOnFocus(start == slider->maximum() ? Qt::Key_Home : Qt::Key_End);
            EXPECT_NE(slider->value(), start);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
            const QString start = spin->text();
            pressOnFocus(Qt::Key_Up);
            pressOnFocus(Qt::Key_Up);
            EXPECT_NE(spin->text(), start);
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            EXPECT_TRUE(box->isReadOnly()) << "a read-out is not edited";
            pressOnFocus(Qt::Key_A, Qt::ControlModifier);
            EXPECT_EQ(box->selectedText(), box->text());
        } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
            pressOnFocus(Qt::Key_Space);
            EXPECT_TRUE(option->isChecked());
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            QSignalSpy pressed(button, &QAbstractButton::clicked);
            pressOnFocus(Qt::Key_Return);
            EXPECT_EQ(pressed.count(), 1) << "Return presses the focused button";
        }
    }
}

// Every registered lesson's screen as it opens, and the states that enable
// more controls.
std::vector<ScreenCase> screenCases()
{
    const std::vector<services::LessonEntry> entries = shell::lessonEntries();
    std::vector<ScreenCase> cases;
    for (const services::LessonEntry& entry : entries) {
        // The program starts on the first lesson's screen; the others are
        // opened as their buttons open them.
        const bool first = entry.id == entries.front().id;
        cases.push_back({entry.id.toStdString(), entry.id, [id = entry.id, first](shell::Program& p) -> QWidget& {
                             if (!first) {
                                 p.openLesson(id);
                             }
                             return p.lesson(id).window();
                         }});
    }
    // A run enables the time bar along the bottom edge.
    cases.push_back({"WaveAfterARun", QStringLiteral("wave"), [](shell::Program& p) -> QWidget& {
                         screenOf<wave::WaveScreen>(p, "wave").startRun();
                         return screenOf<wave::WaveScreen>(p, "wave");
                     }});
    cases.push_back({"LabAfterARun", QStringLiteral("lab"), [](shell::Program& p) -> QWidget& {
                         p.openLesson(QStringLiteral("lab"));
                         auto& lab = screenOf<lab::LabScreen>(p, "lab");
                         lab.startRun();
                         lab.holdFrame(160);
                         return lab;
                     }});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, FocusChain, ::testing::ValuesIn(screenCases()), CaseName{});

} // namespace
