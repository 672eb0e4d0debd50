// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/WindowFit.h"

#include "ui/FrameEstimate.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {
namespace {

// The frame the window manager gave the window, once it is on the screen.
std::optional<QMargins> shownFrame(const QWidget& window)
{
    if (!window.isVisible()) {
        return std::nullopt;
    }
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    if (outer == inner) {
        return std::nullopt;
    }
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// The ordinary windows and dialogs of the program; not its menus, tooltips
// and pop-ups, which the toolkit keeps on the screen itself.
bool isFitted(const QWidget& widget)
{
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

} // namespace

QRect availableArea(const QWidget& window)
{
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

QMargins windowFrame(const QWidget& window)
{
    if (const auto own = shownFrame(window)) {
        return *own;
    }
    if (const auto estimate = estimatedFrame(window)) {
        return *estimate;
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && isFitted(*other)) {
            if (const auto shown = shownFrame(*other)) {
                return *shown;
            }
        }
    }
    return {};
}

QSize availableClientSize(const QWidget& window)
{
    return availableArea(window).size().shrunkBy(windowFrame(window));
}

QRect outerGeometry(const QWidget& window)
{
    return window.geometry().marginsAdded(windowFrame(window));
}

void setOuterGeometry(QWidget& window, const QRect& outer)
{
    const QRect inner = outer.marginsRemoved(windowFrame(window));
    const QSize size = inner.size().expandedTo({1, 1});
    if (inner.topLeft() == window.geometry().topLeft()) {
        // A window the program has not placed stays where the window
        // manager places it.
        window.resize(size);
        return;
    }
    // The toolkit's frame geometry of a window not yet on the screen knows
    // no frame, so the window is placed by its client area.
    window.setGeometry(QRect(inner.topLeft(), size));
}

void fillAvailableArea(QWidget& window)
{
    setOuterGeometry(window, availableArea(window));
}

void fitToAvailableArea(QWidget& window)
{
    const QRect area = availableArea(window);
    const QMargins frame = windowFrame(window);
    const QRect outer = window.geometry().marginsAdded(frame);
    if (area.contains(outer)) {
        return;
    }
    const QSize size = outer.size().boundedTo(area.size());
    if (!window.isVisible() && !window.testAttribute(Qt::WA_Moved)) {
        // Where the window manager will place it, it has room.
        window.resize(size.shrunkBy(frame));
        return;
    }
    const QPoint topLeft(std::clamp(outer.left(), area.left(), area.right() + 1 - size.width()),
                         std::clamp(outer.top(), area.top(), area.bottom() + 1 - size.height()));
    setOuterGeometry(window, QRect(topLeft, size));
}

WindowFitting::WindowFitting()
{
    qApp->installEventFilter(this);
}

WindowFitting::~WindowFitting()
{
    qApp->removeEventFilter(this);
}

bool WindowFitting::eventFilter(QObject* watched, QEvent* event)
{
    // The toolkit sends Show before the window is on the screen.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (isFitted(*widget)) {
            fitToAvailableArea(*widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
