// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace services {

// The entry that chooses the language. It reads the same in every language,
// so that a user who cannot read the one on screen still finds it.
inline const QString languageMenuCaption = QStringLiteral("Γλώσσα / Language");

// Gives a screen the program's own commands, in its context menu after the
// ones it has, and their keys:
// - "Γλώσσα / Language", a choice of every language the program speaks;
//   choosing one turns every open window to it at once and keeps it for the
//   next start;
// - "Βοήθεια" (F1), the screen's guide `helpPage` in a window of its own;
// - "Σχετικά με το kymata", the version, the licence and Qt's version.
// No control of the screen moves.
void addProgramCommands(QWidget& screen, const QString& helpPage);

} // namespace services
