// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace services {

// "Σχετικά με το kymata", the name of the box and of its command.
QString aboutTitle();

// The program's version, its licence and the
// version of Qt it runs on, in the language the program speaks.
QString aboutText();

// Shows aboutText() in a box of the screen's own; the box closes with its
// button, Enter or Escape, and the keyboard goes back to the screen.
void showAbout(QWidget& screen);

} // namespace services
