// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>

#include <functional>

class QWidget;

namespace ui {

// The keys every screen of the program shares:
// - Enter and Return press the focused button, as Space does; a button takes
//   them from the keyboard only inside dialogs otherwise;
// - Ctrl+Q ends the program, as the ending buttons do;
// - Ctrl+W closes the screen's window, as its close box does, and hands the
//   focus to another window of the program that is still shown.
// They work while the screen's window is active; a focused control that
// uses one of them itself keeps it.
void addScreenKeys(QWidget& screen, std::function<void()> endProgram);

// Gives a window that a screen opened (a chart window) the screen's window
// keys: Ctrl+W closes it, and Ctrl+Q ends the program as it does on the
// screen. Call it once the screen has its keys.
void addOpenedWindowKeys(QWidget& window, QWidget& screen);

inline QKeySequence endProgramKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Q);
}

inline QKeySequence closeWindowKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_W);
}

} // namespace ui
