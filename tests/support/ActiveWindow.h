// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Shows the window and makes it the active one, as a click on it would:
// shortcuts of a window and its focus work only while it is active.
inline bool makeActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Presses and releases a key on the control that has the focus, as the
// keyboard does; false when no control has it.
inline bool pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) {
        return false;
    }
    QTest::keyClick(focused, key, modifiers);
    return true;
}

// Gives the focus to the first control of the window's Tab chain.
inline void focusFirstControl(QWidget& window)
{
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisible() && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
