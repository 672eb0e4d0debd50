// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/ExportRequest.h"

#include <QString>
#include <QStringList>

namespace shell {

// What the command line asks for. A bare `kymata` (or one with only the
// toolkit's own arguments) opens the program as always; `kymata --help`,
// `kymata --version` and `kymata export <screen> ...` are the command line
// proper.
struct CommandLineOutcome {
    enum class Action { OpenProgram, Print, Export, Fail };

    Action action = Action::OpenProgram;
    // The help or version text for Print; the one error line for Fail.
    QString text;
    ExportRequest request;
    // The language asked for with --lang; empty when none was.
    QString language;

    // 0, or 2 for a command line that cannot be carried out.
    int exitStatus() const { return action == Action::Fail ? 2 : 0; }
};

// Reads the arguments, the program's name first. `--lang CODE` (or
// `--lang=CODE`) may come first of all, before any of the others. Nothing is written and no
// application is needed: every value is checked here.
CommandLineOutcome readCommandLine(const QStringList& arguments);

// The two-media scroll bars' ranges as the command line checks them.
struct SettingRange {
    int minimum;
    int maximum;
};
inline constexpr SettingRange speedSettingRange{1, 200};
inline constexpr SettingRange heightSettingRange{10, 100};
inline constexpr SettingRange widthSettingRange{15, 45};
// ω in hundredths, as the elliptic screen offers it.
inline constexpr SettingRange omegaHundredthsRange{100, 199};
// A picture's width and height in pixels.
inline constexpr SettingRange pictureSideRange{16, 8192};

} // namespace shell
