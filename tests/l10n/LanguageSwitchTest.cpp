// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ActiveWindow.h"
#include "ScreenTexts.h"
#include "services/HelpWindow.h"
#include "shell/Lessons.h"
#include "shell/Program.h"
#include "ui/Language.h"

#include <QAction>
#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class LanguageSwitchTest : public ::testing::Test {
protected:
    // Test mode sends the settings to a separate test location, so a language chosen here does not
    // change the user's own settings.
    void SetUp() override
    {
        // A choice made in the menu goes to the test's own settings.
        QStandardPaths::setTestModeEnabled(true);
        // The callback takes a widget and a text and ignores both.
        program = std::make_unique<shell::Program>([](QWidget*, const QString&) {});
        program->start();
    }

    void TearDown() override
    {
        // The source language is restored after each test, even a failed one, so the next test
        // starts in Greek; processing events lets the change reach every open screen first.
        ui::chooseLanguage(ui::sourceLanguage);
        QCoreApplication::processEvents();
    }

    // Every screen of the program, each loaded, with its guide's name.
    QList<std::pair<QWidget*, QString>> screens()
    {
        QList<std::pair<QWidget*, QString>> all;
        for (const services::LessonEntry& entry : shell::lessonEntries()) {
            // Each window is paired with its lesson id, which is also the file name of its help
            // page, for example "wave" for qrc:/help/el/wave.html.
            all.append({&program->lesson(entry.id).window(), entry.id});
        }
        return all;
    }

    QWidget& screen(const char* id) { return program->lesson(QString::fromLatin1(id)).window(); }

    static void choose(QWidget& screen, const char* language)
    {
        // The action's name is "language_" followed by the code, for example "language_en". Events
        // are processed so that the switch reaches every other screen before the test checks them.
        screen.findChild<QAction*>(QStringLiteral("language_") + QLatin1String(language))->trigger();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<shell::Program> program;
};

TEST_F(LanguageSwitchTest, EveryScreenOffersLanguageHelpAndAboutAndF1ShowsItsOwnGuide)
{
    for (const auto& [screen, page] : screens()) {
        SCOPED_TRACE(page.toStdString());
        for (const char* command : {"languageAction", "helpAction", "aboutAction"}) {
            EXPECT_NE(screen->findChild<QAction*>(QLatin1String(command)), nullptr) << command;
        }
        // The F1 key is sent only after the screen has been made active; if it cannot be made
        // active, the loop stops here.
        ASSERT_TRUE(makeActive(*screen));
        QTest::keyClick(screen, Qt::Key_F1);
        auto* help = screen->findChild<services::HelpWindow*>();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        // The guide is always the Greek page, because this test never changes the language.
        EXPECT_EQ(help->browser().source().toString(), QStringLiteral("qrc:/help/el/%1.html").arg(page));
        // The guide is closed before the next screen is checked.
        help->close();
    }
}

TEST_F(LanguageSwitchTest, ChoosingOnOneScreenTurnsEveryOpenScreenAtOnce)
{
    // The windows are listed once, so the texts are read from the same windows before and after
    // each switch.
    const auto all = screens();
    // The language is chosen on one screen, yet every screen is checked, which shows the choice is
    // shared. Switching back is then done from another screen.
    choose(screen("intro"), "en");
    for (const auto& [screen, page] : all) {
        EXPECT_EQ(screen->findChild<QAction*>("helpAction")->text(), "Help") << page.toStdString();
        EXPECT_EQ(screen->findChild<QAction*>("aboutAction")->text(), "About kymata") << page.toStdString();
    }
    choose(screen("elliptic"), "el");
    for (const auto& [screen, page] : all) {
        EXPECT_EQ(screen->findChild<QAction*>("helpAction")->text(), "Βοήθεια") << page.toStdString();
    }
}

TEST_F(LanguageSwitchTest, BackToGreekEveryScreenShowsExactlyWhatItShowedBefore)
{
    const auto all = screens();
    QList<QStringList> before;
    for (const auto& [screen, page] : all) {
        before.append(windowTexts(*screen));
    }
    // The snapshots are taken in three stages: Greek, after switching to English, and after
    // switching back to Greek from a different screen.
    choose(screen("wave"), "en");
    QList<QStringList> english;
    for (const auto& [screen, page] : all) {
        english.append(windowTexts(*screen));
    }
    choose(screen("twomedia"), "el");
    for (qsizetype i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all.at(i).second.toStdString());
        // The English texts must differ, or the equality after the return would prove nothing.
        EXPECT_NE(english.at(i), before.at(i));
        // The comparison covers whole lists, so order and count must match the first snapshot as
        // well as the wording.
        EXPECT_EQ(windowTexts(*all.at(i).first), before.at(i));
    }
}

} // namespace
