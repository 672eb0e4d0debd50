// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Language.h"
#include "ui/Wording.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Each test leaves the application speaking Greek, as it found it.
class LanguageTest : public ::testing::Test {
protected:
    // Goes back to the source language and flushes the events that the change posts, so the next
    // test starts in Greek with no catalogue installed.
    void TearDown() override
    {
        ui::chooseLanguage(ui::sourceLanguage);
        QCoreApplication::processEvents();
    }

    // Translates the help command's Greek source text in the ProgramCommands context. With no
    // catalogue installed, it gives back the Greek unchanged.
    static QString help() { return QCoreApplication::translate("services::ProgramCommands", "Βοήθεια"); }
};

TEST_F(LanguageTest, GreekFirstThenEveryCatalogueByItsOwnName)
{
    // Greek, the source language, comes first, and each language is named in its own tongue.
    const QStringList languages = ui::availableLanguages();
    ASSERT_GE(languages.size(), 2);
    EXPECT_EQ(languages.first(), "el");
    EXPECT_TRUE(languages.contains("en"));
    EXPECT_EQ(ui::languageName("el"), "Ελληνικά");
    EXPECT_EQ(ui::languageName("en"), "English");
}

TEST_F(LanguageTest, AnUnchosenProgramSpeaksGreekWhateverTheDesktopsLanguage)
{
    // The desktop's language plays no part: nothing is chosen from it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(ui::currentLanguage(), "el");
    EXPECT_EQ(help(), "Βοήθεια");
    QLocale::setDefault(QLocale::system());
}

TEST_F(LanguageTest, ChoosingPutsOneCatalogueOnTheApplicationAndGreekTakesItOff)
{
    // chooseLanguage returns true only when a catalogue for the code exists.
    ASSERT_TRUE(ui::chooseLanguage("en"));
    EXPECT_EQ(ui::currentLanguage(), "en");
    EXPECT_EQ(help(), "Help");
    // Choosing it again replaces the catalogue rather than stacking a second.
    ASSERT_TRUE(ui::chooseLanguage("en"));
    // After English is chosen twice the application has one QTranslator child, so the earlier
    // catalogue does not stay installed beside the new one.
    EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 1);

    ASSERT_TRUE(ui::chooseLanguage("el"));
    EXPECT_EQ(ui::currentLanguage(), "el");
    EXPECT_EQ(help(), "Βοήθεια");
    // Greek is the source text itself, so choosing it leaves no translator at all.
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
}

TEST_F(LanguageTest, ALanguageWithoutACatalogueChangesNothing)
{
    ASSERT_TRUE(ui::chooseLanguage("en"));
    // An unknown code, the empty code, a path-like code and a code in the wrong case are all
    // refused. English stays chosen each time, so a failed choice keeps the catalogue already in
    // place.
    for (const char* code : {"xx", "", "../en", "EN"}) {
        EXPECT_FALSE(ui::chooseLanguage(QString::fromLatin1(code))) << code;
        EXPECT_EQ(ui::currentLanguage(), "en") << code;
        EXPECT_EQ(help(), "Help") << code;
    }
}

TEST_F(LanguageTest, EveryWidgetFollowingTheLanguageWordsItselfAnewOnEachChange)
{
    QWidget first;
    QWidget second;
    QStringList firstTexts;
    QStringList secondTexts;
    // followLanguage runs its callback once at once, which the assertion below checks, and again
    // after each change for every widget that follows.
    ui::followLanguage(first, [&] { firstTexts.append(help()); });
    ui::followLanguage(second, [&] { secondTexts.append(help()); });
    ASSERT_EQ(firstTexts, QStringList{"Βοήθεια"});

    // processEvents after each choice lets the posted change events reach the widgets before the
    // next choice is made.
    ui::chooseLanguage("en");
    QCoreApplication::processEvents();
    ui::chooseLanguage("el");
    QCoreApplication::processEvents();
    EXPECT_EQ(firstTexts, (QStringList{"Βοήθεια", "Help", "Βοήθεια"}));
    EXPECT_EQ(secondTexts, firstTexts);
}

TEST_F(LanguageTest, AWordedWidgetSpeaksEachLanguageAsItIsChosen)
{
    QPushButton button;
    // word keeps a context and a source text for each property, so each property can be rewritten
    // in every language that is chosen later.
    ui::word(button, "text", KYMATA_TR("services::ProgramCommands", "Βοήθεια"));
    ui::word(button, "toolTip", KYMATA_TR("services::ProgramCommands", "Οδηγός της οθόνης (F1)"));
    ui::word(button, "accessibleName", KYMATA_TR("services::HelpWindow", "Οδηγός της οθόνης"));
    EXPECT_EQ(button.text(), "Βοήθεια");

    ui::chooseLanguage("en");
    QCoreApplication::processEvents();
    EXPECT_EQ(button.text(), "Help");
    EXPECT_EQ(button.toolTip(), "Guide to the screen (F1)");
    EXPECT_EQ(button.accessibleName(), "Guide to the screen");

    // A new text of a property replaces the old one, in the language spoken.
    ui::word(button, "text", KYMATA_TR("services::AboutBox", "Σχετικά με το kymata"));
    // A text worded while English is spoken shows in English at once, without waiting for a change
    // event.
    EXPECT_EQ(button.text(), "About kymata");

    ui::chooseLanguage("el");
    QCoreApplication::processEvents();
    EXPECT_EQ(button.text(), "Σχετικά με το kymata");
    EXPECT_EQ(button.toolTip(), "Οδηγός της οθόνης (F1)");
    EXPECT_EQ(button.accessibleName(), "Οδηγός της οθόνης");
    // However many properties are worded, word() adds only one child to the button.
    EXPECT_EQ(button.children().size(), 1);
}

TEST_F(LanguageTest, AWindowWordedWholeFollowsTheLanguageExceptWhatTheProgramRewrote)
{
    QWidget window;
    // QT_TRANSLATE_NOOP leaves the Greek source as the text, and wordAll later translates it in
    // the context it is given.
    window.setWindowTitle(QT_TRANSLATE_NOOP("services::ProgramCommands", "Βοήθεια"));
    auto* button = new QPushButton(QT_TRANSLATE_NOOP("services::ProgramCommands", "Βοήθεια"), &window);
    button->setToolTip(QT_TRANSLATE_NOOP("services::ProgramCommands", "Οδηγός της οθόνης (F1)"));
    auto* readout = new QLabel(QStringLiteral("Text1"), &window);
    // A text worded by word() keeps its own context.
    auto* named = new QLabel(&window);
    ui::word(*named, "accessibleName", KYMATA_TR("services::HelpWindow", "Οδηγός της οθόνης"));
    // wordAll covers the window and its children in the ProgramCommands context. The label worded
    // earlier through word() keeps its HelpWindow context.
    ui::wordAll(window, "services::ProgramCommands");
    EXPECT_EQ(button->text(), "Βοήθεια");

    // The program rewrites the readout after wording, and the later changes of language leave that
    // text as it stands in both directions.
    readout->setText(QStringLiteral("u1(0)=0.12"));
    ui::chooseLanguage("en");
    QCoreApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Help");
    EXPECT_EQ(button->text(), "Help");
    EXPECT_EQ(button->toolTip(), "Guide to the screen (F1)");
    EXPECT_EQ(named->accessibleName(), "Guide to the screen");
    EXPECT_EQ(readout->text(), "u1(0)=0.12");

    ui::chooseLanguage("el");
    QCoreApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Βοήθεια");
    EXPECT_EQ(button->text(), "Βοήθεια");
    EXPECT_EQ(named->accessibleName(), "Οδηγός της οθόνης");
    EXPECT_EQ(readout->text(), "u1(0)=0.12");
}

TEST(LanguageMemoryTest, RemembersTheChoiceAndFallsBackToGreek)
{
    // A temporary INI file keeps the test apart from any real settings and is removed with the
    // folder.
    const QTemporaryDir config;
    QSettings settings(config.filePath("kymata.conf"), QSettings::IniFormat);
    ui::LanguageMemory memory(settings);
    // With nothing stored, the language remembered is Greek.
    EXPECT_EQ(memory.language(), "el");
    memory.remember("en");
    EXPECT_EQ(ui::LanguageMemory(settings).language(), "en");
    // A language whose catalogue is gone, or a hand-edited value, is Greek.
    for (const char* stale : {"xx", "", "english"}) {
        // The code is kept under "language/code" and language() reads it anew on each call, so a
        // value written behind the memory object is seen at once.
        settings.setValue("language/code", QString::fromLatin1(stale));
        EXPECT_EQ(memory.language(), "el") << stale;
    }
}

} // namespace
