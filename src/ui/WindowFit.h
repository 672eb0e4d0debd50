// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace ui {

// Where a window of the program may lie: the available area of its screen
// (QScreen::availableGeometry), that is the screen without the desktop's
// panels and docks, in device-independent pixels.
QRect availableArea(const QWidget& window);

// The frame the window manager puts around the window: the one it has once
// shown; before that, the window manager's estimate for it; failing that,
// the frame of another window of the program already shown; failing that,
// none. A window manager gives every ordinary window of the program the
// same frame, and a window first shown by a lesson file or --screen has no
// other window to learn it from: without the estimate it would be sized as
// if it had no frame and reach past the bottom of the screen.
QMargins windowFrame(const QWidget& window);

// The size of the window's client area when, frame included, it covers
// the available area.
QSize availableClientSize(const QWidget& window);

// The window's rectangle with its frame, and the window placed and sized
// by it: what the window manager draws, whether the window is on the
// screen yet or not.
QRect outerGeometry(const QWidget& window);
void setOuterGeometry(QWidget& window, const QRect& outer);

// Sizes the window so that, frame included, it covers the available area,
// and places it at that area's top-left corner: what "the screen's width
// and height, left and top 0" means on a desktop with a panel.
void fillAvailableArea(QWidget& window);

// Keeps the window, frame included, within the available area: a window
// larger than the area shrinks to it, and one that reaches past an edge
// moves back in. A window that lies within it is left as it is, and one
// the program never placed is left where the window manager places it.
void fitToAvailableArea(QWidget& window);

// Fits every window of the application to its available area each time
// it is shown, before it appears on the screen, whatever path shows it:
// one object, made by the program and living as long as it.
class WindowFitting : public QObject {
    Q_OBJECT

public:
    WindowFitting();
    ~WindowFitting() override;

    WindowFitting(const WindowFitting&) = delete;
    WindowFitting& operator=(const WindowFitting&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui
