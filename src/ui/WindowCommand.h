// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAction;
class QKeySequence;
class QWidget;

namespace ui {

// Adds a command to a window's context menu and keys: an action named
// `name` with its caption, its shortcut while the window is active, and a
// tooltip that names the shortcut.
QAction* addWindowCommand(QWidget& window, const QString& name, const QString& caption, const QKeySequence& keys,
                          const QString& toolTip);

} // namespace ui
