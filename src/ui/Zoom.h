// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QSize>

class QWidget;

namespace ui {

// How much larger than designed a window's contents are drawn: 1 as
// designed. A widget that paints itself multiplies its pens, fonts and
// sizes by this.
double zoomOf(const QWidget& widget);

// The font at `points` times the zoom of the widget's window.
QFont zoomedFont(QFont font, const QWidget& widget);

// Shows the text of a window at `zoom` times its designed size: the
// window's font and the font of each of its controls that has one of its
// own, each from the size it was designed with (a control made later with
// the window's font follows it). Records the zoom for zoomOf. Back at 1
// every font is the one designed.
void zoomFonts(QWidget& window, double zoom);

// Zooms a window. A form lays its controls out again (Form::setZoom); any
// other window takes the fonts and grows or shrinks by the change. No
// window grows beyond the available area of its screen: where its
// controls would not fit there, they are drawn at the largest zoom that
// fits (never below the designed size).
void zoomWindow(QWidget& window, double zoom);

// Whether the widget's window is in the projector's view.
bool inProjectorView(const QWidget& widget);

// The width of a line of the widget that was designed `designed` pixels
// wide: times the zoom, and in the projector's view at least 3 pixels as
// designed.
double strokeWidth(const QWidget& widget, double designed);

// Puts a window in the projector's view or takes it out: a form draws
// itself in it (Form::setProjector); every widget of the window is told
// by presentationChanged() and painted anew.
void showInProjectorView(QWidget& window, bool on);

// The event that tells every widget of a window that its zoom or view
// changed, beside the change of font a zoom brings.
int presentationChanged();

// The zoom a window asked for, which its contents may be drawn below when
// they do not fit its screen.
double requestedZoomOf(const QWidget& window);

} // namespace ui
