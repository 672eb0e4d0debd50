// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/KeyboardAccess.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace ui {
namespace {

// A key press that no control used travels up to the screen; an Enter or
// Return there presses the button that has focus.
class EnterPressesFocusedButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (!enter || modifiers != Qt::NoModifier || key->isAutoRepeat()) {
            return false;
        }
        auto* button = qobject_cast<QAbstractButton*>(static_cast<QWidget*>(watched)->focusWidget());
        if (button == nullptr || !button->isEnabled() || !button->isVisible()) {
            return false;
        }
        button->click();
        return true;
    }
};

// A window manager gives the focus to another window when one closes;
// without one the keyboard would reach no window of the program at all.
void activateAnotherWindow(const QWidget& closed)
{
    // A window that a screen opened hands the focus back to that screen.
    QWidget* opener = closed.parentWidget() != nullptr ? closed.parentWidget()->window() : nullptr;
    if (opener != nullptr && opener->isVisible()) {
        opener->activateWindow();
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &closed && window->isVisible() && window->windowType() == Qt::Window) {
            window->activateWindow();
            return;
        }
    }
}

// Ctrl+W closes the window as its close box does.
void addCloseKey(QWidget& window)
{
    auto* close = new QShortcut(closeWindowKey(), &window);
    close->setContext(Qt::WindowShortcut);
    QObject::connect(close, &QShortcut::activated, &window, [&window] {
        if (window.close()) {
            activateAnotherWindow(window);
        }
    });
}

} // namespace

void addScreenKeys(QWidget& screen, std::function<void()> endProgram)
{
    screen.installEventFilter(new EnterPressesFocusedButton(&screen));

    auto* end = new QShortcut(endProgramKey(), &screen);
    end->setContext(Qt::WindowShortcut);
    QObject::connect(end, &QShortcut::activated, &screen, std::move(endProgram));

    addCloseKey(screen);
}

void addOpenedWindowKeys(QWidget& window, QWidget& screen)
{
    addCloseKey(window);
    // The screen's Ctrl+Q runs whatever ending the screen was given.
    for (QShortcut* screenKey : screen.findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) {
        if (screenKey->key() == endProgramKey()) {
            auto* end = new QShortcut(endProgramKey(), &window);
            end->setContext(Qt::WindowShortcut);
            QObject::connect(end, &QShortcut::activated, screenKey, &QShortcut::activated);
        }
    }
}

} // namespace ui
