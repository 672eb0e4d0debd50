// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/PresentationCommands.h"
#include "services/UserSettings.h"
#include "shell/CommandLine.h"
#include "shell/ExportCommand.h"
#include "shell/Program.h"
#include "ui/Fonts.h"
#include "ui/Language.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// `kymata export ...`: the screens on a headless display sized for the
// picture, with no window shown anywhere.
// The export speaks Greek unless --lang chose another language: the same
// command line gives the same files whatever was chosen in the menu.
int exportWithoutWindow(char* programName, const shell::ExportRequest& request, const QString& language)
{
    const QTemporaryDir exportFolder;
    shell::chooseExportPlatform(request, QDir(exportFolder.path()).filePath(QStringLiteral("display.json")));
    shell::provideRuntimeFolder(exportFolder.path());
    shell::dropHeadlessNotices();
    // The export's own arguments are not the toolkit's: the application
    // sees only the program's name.
    int applicationArgc = 1;
    char* applicationArgv[] = {programName, nullptr};
    QApplication app(applicationArgc, applicationArgv);
    QApplication::setApplicationName(QStringLiteral("kymata"));
    ui::installFontSubstitutes();
    if (!language.isEmpty()) {
        ui::chooseLanguage(language);
    }
    return shell::runExport(request, stdout, stderr);
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    // The command line speaks what the run speaks: --lang's language, or the
    // one chosen last in the menu (an export's Greek). With no application
    // yet, only the catalogues compiled in are known.
    const shell::CommandLineOutcome command =
        shell::readCommandLine(arguments, ui::LanguageMemory(*services::openUserSettings()).language());
    switch (command.action) {
    case shell::CommandLineOutcome::Action::Print:
        std::fputs(command.text.toUtf8().constData(), stdout);
        return command.exitStatus();
    case shell::CommandLineOutcome::Action::Fail:
        std::fprintf(stderr, "%s\n", command.text.toUtf8().constData());
        return command.exitStatus();
    case shell::CommandLineOutcome::Action::Export:
        return exportWithoutWindow(argv[0], command.request, command.language);
    case shell::CommandLineOutcome::Action::OpenProgram:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kymata"));
    ui::installFontSubstitutes();
    // --lang chooses for this run; otherwise the language chosen last in the
    // menu, Greek until one is.
    ui::chooseLanguage(command.language.isEmpty() ? ui::LanguageMemory(*services::openUserSettings()).language()
                                                  : command.language);

    shell::Program program;
    // The zoom and colours chosen last, the designed ones until any is.
    program.present(services::PresentationCommands::remembered(*services::openUserSettings()));
    // A lesson file or a screen asked for opens in place of the first screen;
    // a lesson file refused is said, and the program starts as always.
    if (!command.lessonPath.isEmpty() && program.openLessonFile(command.lessonPath)) {
        return QApplication::exec();
    }
    program.startAt(command.screen);
    return QApplication::exec();
}
