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
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &closed && window->isVisible() && window->windowType() == Qt::Window) {
            window->activateWindow();
            return;
        }
    }
}

} // namespace

void addScreenKeys(QWidget& screen, std::function<void()> endProgram)
{
    screen.installEventFilter(new EnterPressesFocusedButton(&screen));

    auto* end = new QShortcut(endProgramKey(), &screen);
    end->setContext(Qt::WindowShortcut);
    QObject::connect(end, &QShortcut::activated, &screen, std::move(endProgram));

    auto* close = new QShortcut(closeWindowKey(), &screen);
    close->setContext(Qt::WindowShortcut);
    QObject::connect(close, &QShortcut::activated, &screen, [&screen] {
        if (screen.close()) {
            activateAnotherWindow(screen);
        }
    });
}

} // namespace ui
