// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ActiveWindow.h"
#include "EveryLesson.h"
#include "GreekLetters.h"
#include "ScreenTexts.h"
#include "elliptic/EllipticScreen.h"
#include "elliptic/OmegaChartsWindow.h"
#include "services/HelpWindow.h"
#include "shell/Lessons.h"
#include "shell/Program.h"
#include "twomedia/ReflectionChartWindow.h"
#include "twomedia/TwoMediaScreen.h"
#include "ui/Language.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The entries that choose the language read the same in every language, so
// that a user who cannot read the one on screen still finds them.
bool namesALanguage(const QString& line)
{
    return line.startsWith(QLatin1String("languageAction/")) || line.startsWith(QLatin1String("languageMenu/"))
           || line.startsWith(QLatin1String("language_el/"));
}

QStringList greekWordsOf(const QStringList& lines)
{
    QStringList found;
    for (const QString& line : lines) {
        if (!namesALanguage(line) && !greekWordLetters(line.section(QStringLiteral(": "), 1)).isEmpty()) {
            found.append(line);
        }
    }
    return found;
}

// The whole program in one language: every screen after a run, every window
// it opens, and every message and save dialog it shows.
class ProgramWalk : public ::testing::Test {
protected:
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }

    void startProgram()
    {
        program = std::make_unique<shell::Program>(
            [this](QWidget*, const QString& text) { messages.append(QStringLiteral("message: ") + text); },
            [this](QWidget*, const QString& caption, const QString& fileName, const QString& filters) {
                messages.append(QStringLiteral("save dialog: ") + caption + QStringLiteral(" | ") + fileName
                                + QStringLiteral(" | ") + filters);
                return QString();
            });
        program->start();
    }

    void TearDown() override
    {
        ui::chooseLanguage(ui::sourceLanguage);
        QCoreApplication::processEvents();
    }

    static void click(QWidget& screen, const char* button)
    {
        screen.findChild<QAbstractButton*>(QLatin1String(button))->click();
        QCoreApplication::processEvents();
    }

    // Walks every screen and window; returns each text found, one a line.
    QStringList walk()
    {
        QStringList lines;
        QWidget& wave = program->lesson(QStringLiteral("wave")).window();
        triggerAction(wave, "saveDataAction"); // before a run: there is nothing to save yet
        runEveryLessonWithItsHelp(*program);
        triggerAction(wave, "saveImageAction");
        triggerAction(wave, "saveDataAction");
        qobject_cast<twomedia::TwoMediaScreen*>(&program->lesson(QStringLiteral("twomedia")).window())->openChart();
        auto* elliptic = qobject_cast<elliptic::EllipticScreen*>(&program->lesson(QStringLiteral("elliptic")).window());
        click(*elliptic, "Command1");
        elliptic->openCharts();
        triggerAction(*elliptic, "saveImageAction");
        QCoreApplication::processEvents();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                lines += windowTexts(*window);
                if (const auto* box = qobject_cast<const QMessageBox*>(window)) {
                    lines.append(QStringLiteral("aboutBox: ") + box->text());
                }
            }
        }
        return lines + messages;
    }

    QStringList messages;
    std::unique_ptr<shell::Program> program;
};

TEST_F(ProgramWalk, InEnglishNoWindowShowsOrSpeaksAGreekWord)
{
    startProgram();
    ASSERT_TRUE(ui::chooseLanguage("en"));
    QCoreApplication::processEvents();
    const QStringList lines = walk();
    ASSERT_GT(lines.size(), 100);
    const QStringList greek = greekWordsOf(lines);
    EXPECT_TRUE(greek.isEmpty()) << greek.join(QLatin1Char('\n')).toStdString();
}

// As `kymata --lang en` starts it: every screen made in English.
TEST_F(ProgramWalk, StartedInEnglishNoWindowShowsOrSpeaksAGreekWord)
{
    ASSERT_TRUE(ui::chooseLanguage("en"));
    startProgram();
    const QStringList lines = walk();
    ASSERT_GT(lines.size(), 100);
    const QStringList greek = greekWordsOf(lines);
    EXPECT_TRUE(greek.isEmpty()) << greek.join(QLatin1Char('\n')).toStdString();
}

} // namespace
