// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ActiveWindow.h"
#include "services/AboutBox.h"
#include "services/HelpWindow.h"
#include "services/ProgramCommands.h"
#include "ui/KeyboardAccess.h"
#include "ui/Language.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Loads a help page from the resources at ":/help/<language>/<page>.html" as UTF-8. A page that
// cannot be opened gives an empty string, so a missing page fails each contains() check below
// instead of stopping the test.
QString pageText(const QString& language, const QString& page)
{
    QFile file(QStringLiteral(":/help/%1/%2.html").arg(language, page));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every registered screen's page is checked in tests/shell/LessonsTest.cpp.

// The physics each page teaches, as formulas in text.
TEST(HelpPagesTest, PagesGiveTheirScreensFormulas)
{
    // Pairs a page's base name with one formula that must appear in its text. The formulas are
    // UTF-8 literals and are turned into QString with fromUtf8 before the search.
    struct Formula {
        const char* page;
        const char* text;
    };
    // Every language on offer is checked, so each translated page must carry the same formulas
    // character for character, including the Unicode minus, the dots and the root signs.
    for (const QString& language : ui::availableLanguages()) {
        for (const Formula& formula :
             {Formula{"wave", "∂²u/∂t² = c² · ∂²u/∂x²"},
              Formula{"wave", "u(j, n+1) = λ² · [u(j−1, n) + u(j+1, n)] + 2 · (1 − λ²) · u(j, n) − u(j, n−1)"},
              Formula{"twomedia", "A1/A0 = (√c1 − √c2) / (√c1 + √c2)"}, Formula{"twomedia", "B1/A0 = 1 + A1/A0"},
              Formula{"elliptic", "∂²V/∂x² + ∂²V/∂y² = 0"}, Formula{"elliptic", "2 / (1 + sin(π/60))"},
              Formula{"lab", "∂²y/∂t² + γ · ∂y/∂t = c² · ∂²y/∂x²"}, Formula{"lab", "e^(−γt)"},
              Formula{"lab", "c = √(T/μ)"}, Formula{"lab", "f(n) = n · c / (2L)"},
              Formula{"lab", "(2n − 1) · c / (4L)"}, Formula{"lab", "α = c · Δt / Δx"}}) {
            // One assertion covers every pair, so its message names the language, the page and the
            // formula that is missing.
            EXPECT_TRUE(pageText(language, formula.page).contains(QString::fromUtf8(formula.text)))
                << language.toStdString() << "/" << formula.page << ": " << formula.text;
        }
    }
}

TEST(HelpPagesTest, ALanguageWithoutAPageOfItsOwnGetsTheGreekOne)
{
    // A language with its own page keeps it. An unknown code such as "xx" is given the Greek
    // page's qrc URL instead of a URL that leads nowhere.
    EXPECT_EQ(services::HelpWindow::pageUrl("wave", "en").toString(), "qrc:/help/en/wave.html");
    EXPECT_EQ(services::HelpWindow::pageUrl("wave", "xx").toString(), "qrc:/help/el/wave.html");
}

class ProgramCommandsTest : public ::testing::Test {
protected:
    // Test mode sends QSettings and the standard paths to a test location, so the language
    // remembered in a test never reaches the user's own settings. The screen keys are added before
    // the program's commands, and their callback does nothing.
    void SetUp() override
    {
        // The language chosen is remembered in the test's own settings.
        QStandardPaths::setTestModeEnabled(true);
        screen.resize(400, 300);
        ui::addScreenKeys(screen, [] {});
        services::addProgramCommands(screen, "wave");
    }

    // A test may leave another language chosen. Going back to the source language and then
    // processing the posted change events lets the next test start in Greek.
    void TearDown() override
    {
        ui::chooseLanguage(ui::sourceLanguage);
        QCoreApplication::processEvents();
    }

    // Finds an action by its object name and dereferences it unchecked, so a name that was never
    // created crashes the test instead of failing it.
    QAction& action(const char* name) { return *screen.findChild<QAction*>(QString::fromLatin1(name)); }

    // Gives null until help is first asked for, so the help window is made on demand as a child of
    // the screen.
    services::HelpWindow* helpWindow() { return screen.findChild<services::HelpWindow*>(); }

    QWidget screen;
};

TEST_F(ProgramCommandsTest, TheContextMenuEndsWithLanguageHelpAndAbout)
{
    // Separators are skipped, so only the titled actions and their order are compared, and there
    // must be exactly these three.
    QStringList texts;
    for (QAction* entry : screen.actions()) {
        if (!entry->isSeparator()) {
            texts.append(entry->text());
        }
    }
    EXPECT_EQ(texts, (QStringList{"Γλώσσα / Language", "Βοήθεια", "Σχετικά με το kymata"}));
    EXPECT_EQ(screen.contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(action("helpAction").shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(action("helpAction").toolTip().contains("F1"));

    QStringList languages;
    // The language submenu names each language in its own tongue, with Greek first.
    for (QAction* choice : action("languageAction").menu()->actions()) {
        languages.append(choice->text());
    }
    EXPECT_EQ(languages, (QStringList{"Ελληνικά", "English"}));
}

TEST_F(ProgramCommandsTest, F1OpensTheScreensGuideAndCtrlWClosesIt)
{
    // F1 is sent as a key click, so the screen must first be the active window for the shortcut to
    // reach it.
    ASSERT_TRUE(makeActive(screen));
    QTest::keyClick(&screen, Qt::Key_F1);
    services::HelpWindow* help = helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->browser().source().toString(), "qrc:/help/el/wave.html");
    EXPECT_EQ(help->windowTitle(), "Βοήθεια: Κυματική εξίσωση");
    EXPECT_EQ(help->browser().accessibleName(), "Οδηγός της οθόνης");
    // The help window has to be active before its browser can hold focus, and Ctrl+W is then
    // pressed on whatever has focus.
    ASSERT_TRUE(makeActive(*help));
    EXPECT_EQ(QApplication::focusWidget(), &help->browser());

    ASSERT_TRUE(pressOnFocus(Qt::Key_W, Qt::ControlModifier));
    EXPECT_FALSE(help->isVisible());
    // Activation must come back to the screen before the next F1 click, or the key would reach no
    // active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));

    // F1 again shows the same window, not a second one.
    QTest::keyClick(&screen, Qt::Key_F1);
    EXPECT_TRUE(help->isVisible());
    // A single HelpWindow child shows that the hidden window was shown again and no second one was
    // made.
    EXPECT_EQ(screen.findChildren<services::HelpWindow*>().size(), 1);
}

TEST_F(ProgramCommandsTest, ChoosingALanguageTurnsTheMenuAndAnOpenGuideAtOnceAndIsRemembered)
{
    // Help is opened before the change of language, so the test sees an open guide follow the
    // change.
    action("helpAction").trigger();
    services::HelpWindow* help = helpWindow();
    ASSERT_NE(help, nullptr);

    // Each language choice is an action named "language_<code>". processEvents lets the posted
    // language-change events reach the actions and the help window before they are checked.
    screen.findChild<QAction*>("language_en")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(ui::currentLanguage(), "en");
    EXPECT_EQ(action("helpAction").text(), "Help");
    EXPECT_EQ(action("aboutAction").text(), "About kymata");
    // The language menu's title is written in both languages and never changes, so it can be found
    // whatever language is spoken.
    EXPECT_EQ(action("languageAction").text(), "Γλώσσα / Language");
    EXPECT_EQ(help->browser().source().toString(), "qrc:/help/en/wave.html");
    EXPECT_EQ(help->windowTitle(), "Help: Wave equation");
    EXPECT_EQ(help->browser().accessibleName(), "Guide to the screen");
    // Reads the same native user-scope settings the program writes, which test mode keeps apart
    // from the real ones.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "kymata", "kymata");
    EXPECT_EQ(ui::LanguageMemory(settings).language(), "en");

    // The menu marks the language spoken now, whichever screen chose it.
    ui::chooseLanguage("el");
    QCoreApplication::processEvents();
    QMenu* menu = action("languageAction").menu();
    // aboutToShow is emitted by hand instead of opening the menu. The language here was changed
    // through chooseLanguage and not through the menu, and the check marks must still match it
    // once the menu is about to show.
    emit menu->aboutToShow();
    EXPECT_TRUE(screen.findChild<QAction*>("language_el")->isChecked());
    EXPECT_FALSE(screen.findChild<QAction*>("language_en")->isChecked());
    EXPECT_EQ(action("helpAction").text(), "Βοήθεια");
    EXPECT_EQ(help->windowTitle(), "Βοήθεια: Κυματική εξίσωση");
    // Stores Greek again, so the remembered language matches the Greek that TearDown restores.
    ui::LanguageMemory(settings).remember("el");
}

TEST_F(ProgramCommandsTest, AboutGivesVersionLicenceAndQtVersionInTheLanguageSpoken)
{
    // aboutText is built in the language current at the call. The version comes from
    // KYMATA_VERSION and the Qt version from qVersion() at run time.
    for (const char* language : {"el", "en"}) {
        ui::chooseLanguage(QString::fromLatin1(language));
        const QString text = services::aboutText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("kymata " KYMATA_VERSION "\n"))) << language;
        EXPECT_TRUE(text.contains("GPL-3.0-or-later")) << language;
        EXPECT_TRUE(text.contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion()))) << language;
    }
    // English is still chosen after the loop, so this phrase is looked for in the English text.
    EXPECT_TRUE(services::aboutText().contains("free software"));

    // The box must be shown without a blocking exec(), or the test would stop at trigger(). It is
    // found by its object name as a child of the screen.
    action("aboutAction").trigger();
    auto* box = screen.findChild<QMessageBox*>("aboutBox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), "About kymata");
    EXPECT_EQ(box->text(), services::aboutText());
    // Closing the box leaves no window open after the test.
    box->accept();
}

} // namespace
