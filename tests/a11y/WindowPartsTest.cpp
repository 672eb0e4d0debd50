// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window of the program as a screen reader finds it on the
// accessibility bus, in each language: each part it can focus has a name,
// and no two buttons of one window share one.

#include "CaseName.h"
#include "EveryLesson.h"
#include "elliptic/EllipticScreen.h"
#include "twomedia/TwoMediaScreen.h"
#include "ui/Language.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

// A part of a window, by the roles and names that lead to it from the window.
struct BusPart {
    QAccessibleInterface* access;
    QString path;
};

// Every part of the window below `part` that a screen reader can reach.
void walkBus(QAccessibleInterface& part, const QString& path, const std::function<void(const BusPart&)>& visit)
{
    if (part.state().invisible) {
        return;
    }
    visit({&part, path});
    for (int i = 0; i < part.childCount(); ++i) {
        if (QAccessibleInterface* child = part.child(i)) {
            const QObject* object = child->object();
            const QString className =
                object != nullptr ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("-");
            walkBus(*child, path + QStringLiteral(" / %1 \"%2\"").arg(className, child->text(QAccessible::Name)),
                    visit);
        }
    }
}

bool isButton(QAccessible::Role role)
{
    return role == QAccessible::PushButton || role == QAccessible::CheckBox || role == QAccessible::RadioButton
           || role == QAccessible::ButtonMenu || role == QAccessible::ButtonDropDown;
}

struct LanguageCase {
    const char* name;
    const char* language;
};

class WindowParts : public ::testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(ui::chooseLanguage(QString::fromLatin1(GetParam().language)));
        program = std::make_unique<shell::Program>([](QWidget*, const QString&) {});
        program->start();
    }

    void TearDown() override
    {
        program.reset();
        ui::chooseLanguage(ui::sourceLanguage);
        QCoreApplication::processEvents();
    }

    // Every screen after a run, with its help, the about box and the windows
    // of charts.
    QWidgetList openEveryWindow()
    {
        runEveryLessonWithItsHelp(*program);
        qobject_cast<twomedia::TwoMediaScreen*>(&program->lesson(QStringLiteral("twomedia")).window())->openChart();
        qobject_cast<elliptic::EllipticScreen*>(&program->lesson(QStringLiteral("elliptic")).window())->openCharts();
        QCoreApplication::processEvents();
        QWidgetList shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                shown.append(window);
            }
        }
        return shown;
    }

    std::unique_ptr<shell::Program> program;
};

TEST_P(WindowParts, EveryPartAScreenReaderCanFocusHasAName)
{
    const QWidgetList windows = openEveryWindow();
    ASSERT_GE(windows.size(), 7);
    int focusable = 0;
    for (QWidget* window : windows) {
        walkBus(*QAccessible::queryAccessibleInterface(window), window->objectName(), [&](const BusPart& part) {
            if (part.access->state().focusable) {
                ++focusable;
                EXPECT_FALSE(part.access->text(QAccessible::Name).trimmed().isEmpty())
                    << "unnamed focusable part: " << part.path.toStdString();
            }
        });
    }
    EXPECT_GT(focusable, 100);
}

// Neither on screen nor on the bus.
TEST_P(WindowParts, NoTwoButtonsOfAWindowShareAName)
{
    for (QWidget* window : openEveryWindow()) {
        std::map<QString, const QAbstractButton*> captions;
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            const QString caption = QString(button->text()).remove(QLatin1Char('&'));
            if (button->isVisible() && !caption.isEmpty()) {
                const auto [first, isNew] = captions.emplace(caption, button);
                EXPECT_TRUE(isNew) << "two buttons captioned \"" << caption.toStdString()
                                   << "\": " << first->second->objectName().toStdString() << " and "
                                   << button->objectName().toStdString();
            }
        }
        std::map<QString, QString> buttons; // name, path
        walkBus(*QAccessible::queryAccessibleInterface(window), window->objectName(), [&](const BusPart& part) {
            if (!isButton(part.access->role())) {
                return;
            }
            const QString name = part.access->text(QAccessible::Name);
            const auto [first, isNew] = buttons.emplace(name, part.path);
            EXPECT_TRUE(isNew) << "two buttons named \"" << name.toStdString() << "\":\n  "
                               << first->second.toStdString() << "\n  " << part.path.toStdString();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowParts,
                         ::testing::Values(LanguageCase{"Greek", "el"}, LanguageCase{"English", "en"}), CaseName{});

} // namespace
