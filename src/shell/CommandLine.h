// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/WholeRange.h"
#include "services/Lesson.h"
#include "shell/ExportRequest.h"
#include "ui/Language.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace shell {

// What the command line asks for. A bare `kymata` (or one with only the
// toolkit's own arguments) opens the program as always, `kymata FILE.kymata`
// opens it with a lesson file and `kymata --screen NAME` at a screen;
// `kymata --help`, `kymata --version` and `kymata export <screen> ...` are
// the command line proper.
struct CommandLineOutcome {
    enum class Action { OpenProgram, Print, Export, Fail };

    Action action = Action::OpenProgram;
    // The help or version text for Print; the one error line for Fail.
    QString text = {};
    ExportRequest request = {};
    // OpenProgram: the lesson whose screen the program opens at, or the
    // lesson file it opens; empty for the first screen as always.
    QString screen = {};
    QString lessonPath = {};
    // The language asked for with --lang; empty when none was.
    QString language = {};

    // 0, or 2 for a command line that cannot be carried out.
    int exitStatus() const { return action == Action::Fail ? 2 : 0; }
};

// Reads the arguments, the program's name first, against the lessons'
// settings. `--lang CODE` (or `--lang=CODE`) may come first of all, before
// any of the others. Nothing is written and no application is needed: every
// value is checked here.
//
// The help and the error lines speak what the run would speak: the language
// of --lang; without it, an export's Greek (`kymata export ...`, its --help
// too), and otherwise menuLanguage, the language chosen last in the
// program's menu, which the program's window speaks.
CommandLineOutcome readCommandLine(const QStringList& arguments, const QString& menuLanguage = ui::sourceLanguage);
CommandLineOutcome readCommandLine(const QStringList& arguments, const std::vector<services::LessonEntry>& lessons,
                                   const QString& menuLanguage = ui::sourceLanguage);

// A picture's width and height in pixels.
inline constexpr kymata::WholeRange pictureSideRange{16, 8192};

} // namespace shell
