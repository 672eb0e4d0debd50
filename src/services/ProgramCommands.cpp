// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/ProgramCommands.h"

#include "services/AboutBox.h"
#include "services/HelpWindow.h"
#include "services/UserSettings.h"
#include "ui/Language.h"
#include "ui/Wording.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

namespace services {

namespace {

// The help captions are worded anew on each call, so they come out in whatever language is current
// when the language follower runs.
class Text {
public:
    static QString help() { return ui::text(KYMATA_TR("services::ProgramCommands", "Βοήθεια")); }
    static QString helpTip() { return ui::text(KYMATA_TR("services::ProgramCommands", "Οδηγός της οθόνης (F1)")); }
};

// The code is kept in the user's settings only when ui::chooseLanguage reports success, so a
// language that could not be chosen does not come back at the next start.
void chooseAndRemember(const QString& code)
{
    if (ui::chooseLanguage(code)) {
        const auto settings = openUserSettings();
        ui::LanguageMemory(*settings).remember(code);
    }
}

QAction* addLanguageMenu(QWidget& screen)
{
    auto* menu = new QMenu(languageMenuCaption, &screen);
    menu->setObjectName(QStringLiteral("languageMenu"));
    // The choices are checkable actions in one group, so at most one language shows a tick at a
    // time.
    auto* choices = new QActionGroup(menu);
    for (const QString& code : ui::availableLanguages()) {
        QAction* choice = menu->addAction(ui::languageName(code));
        choice->setObjectName(QStringLiteral("language_") + code);
        choice->setCheckable(true);
        // The action's data holds the code that the aboutToShow handler compares with the current
        // language.
        choice->setData(code);
        choices->addAction(choice);
        QObject::connect(choice, &QAction::triggered, menu, [code] { chooseAndRemember(code); });
    }
    // Another screen may have changed the language since the menu was last open.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [choices] {
        for (QAction* choice : choices->actions()) {
            choice->setChecked(choice->data().toString() == ui::currentLanguage());
        }
    });
    // The menu's own action is what goes into the screen's action list, so the context menu shows
    // the languages as a submenu.
    QAction* entry = menu->menuAction();
    entry->setObjectName(QStringLiteral("languageAction"));
    return entry;
}

} // namespace

void addProgramCommands(QWidget& screen, const QString& helpPage)
{
    // The separator is added first, so the program's commands stand apart from the screen's own,
    // which come before them.
    auto* separator = new QAction(&screen);
    separator->setSeparator(true);
    screen.addAction(separator);

    screen.addAction(addLanguageMenu(screen));

    auto* help = new QAction(&screen);
    help->setObjectName(QStringLiteral("helpAction"));
    help->setShortcut(HelpWindow::key());
    // With a window context, F1 works from any control in the screen's window, not only the one
    // with focus.
    help->setShortcutContext(Qt::WindowShortcut);
    // The screen is the connection's context, so the connection ends with the screen and the
    // captured reference is not used after it.
    QObject::connect(help, &QAction::triggered, &screen, [&screen, helpPage] { showHelp(screen, helpPage); });
    screen.addAction(help);

    auto* about = new QAction(&screen);
    about->setObjectName(QStringLiteral("aboutAction"));
    QObject::connect(about, &QAction::triggered, &screen, [&screen] { showAbout(screen); });
    screen.addAction(about);

    ui::followLanguage(screen, [help, about] {
        help->setText(Text::help());
        help->setToolTip(Text::helpTip());
        about->setText(aboutTitle());
    });
    // The context menu lists the screen's actions in the order they were added.
    screen.setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace services
