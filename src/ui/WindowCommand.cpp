// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/WindowCommand.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace ui {

QAction* addWindowCommand(QWidget& window, const QString& name, const QString& caption, const QKeySequence& keys,
                          const QString& toolTip)
{
    // The action is parented to the window, so Qt deletes it with the window; the caller gets a
    // pointer it does not own.
    auto* action = new QAction(caption, &window);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(toolTip);
    window.addAction(action);
    // Each action added to the window is listed in its right-click menu.
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

} // namespace ui
