// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

// Shows a window and hands events to it until the platform has exposed it:
// before that, repaint() returns at once without painting anything, and no
// repaint reaches the screen. Returns whether the window was exposed within
// the time allowed.
inline bool showExposed(QWidget& window, int timeoutMs = 5000)
{
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        if (waited.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    QCoreApplication::processEvents();
    return true;
}

// Paints at once what the widget's window has been asked to update, as the
// event loop would on its next pass: only the regions that changed.
inline void paintPendingUpdates(QWidget& widget)
{
    QCoreApplication::sendPostedEvents(widget.window(), QEvent::UpdateRequest);
}

// The window as its repaints have left it on the screen.
inline QImage shownOnScreen(QWidget& window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The window as one repaint of all of it paints it now.
inline QImage paintedWhole(QWidget& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
