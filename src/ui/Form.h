// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Twips.h"
#include "ui/VectorDrawing.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <span>
#include <vector>

class QPainter;

namespace ui {

class BeadArray;

// A top-level window of the program: geometry in twips, a user coordinate
// system set by setUserScale, a persistent drawing of dots and lines, and at most one
// array of circle shapes (the beads), all painted by this one widget.
//
// Painting order: the form's background, the drawing, the beads; child
// controls paint above all of them.
class Form : public QWidget {
    Q_OBJECT

public:
    Form(const QString& name, const QString& caption, TwipsRect designGeometry);

    // Outer window geometry in twips (1/1440 inch), frame included once the
    // frame is known; QWidget::width() and height() stay the client area in
    // pixels. Left and top place the window frame.
    int outerWidthTwips() const;
    int outerHeightTwips() const;
    int outerLeftTwips() const;
    int outerTopTwips() const;
    void setOuterWidthTwips(int twips);
    void setOuterHeightTwips(int twips);
    void setOuterLeftTwips(int twips);
    void setOuterTopTwips(int twips);

    // Makes the form visible and brings it to the front, without waiting.
    void showInFront();

    // Sizes the window, frame included, to the screen at its top-left
    // corner: to the available area of the screen (ui::fillAvailableArea).
    void fillScreen();

    // Size of the screen the form is on, in twips: of its available area,
    // the part that the desktop's panels leave to windows.
    int screenWidthTwips() const;
    int screenHeightTwips() const;

    // The user coordinate system: (x1, y1) is the client area's top-left
    // corner and (x2, y2) its bottom-right; y2 < y1 makes y grow upwards.
    // The mapping is fixed when setUserScale runs: a later resize changes
    // userWidth and userHeight, not the size of a unit. Before any scale is set the units are
    // twips from the client area's top-left corner.
    void setUserScale(double x1, double y1, double x2, double y2);
    double userLeft() const { return scaleLeft_; }
    double userTop() const { return scaleTop_; }
    double userWidth() const;
    double userHeight() const;

    // Conversions between user units and twips of the client area.
    double xFromTwips(double twips) const { return scaleLeft_ + twips * unitsPerTwipX_; }
    double yFromTwips(double twips) const { return scaleTop_ + twips * unitsPerTwipY_; }
    double twipsFromX(double x) const { return (x - scaleLeft_) / unitsPerTwipX_; }
    double twipsFromY(double y) const { return (y - scaleTop_) / unitsPerTwipY_; }
    double widthFromTwips(double twips) const;
    double heightFromTwips(double twips) const;
    QPointF pixelsFromUser(double x, double y) const;

    // Drawing, kept in an image so that it survives the window being covered,
    // and as shapes for a picture saved as a vector drawing: a painter on an
    // SVG document paints the shapes instead of the image.
    int dotWidth() const { return dotWidth_; }
    void setDotWidth(int pixels);
    // A square dot dotWidth() pixels wide centred on (x, y); a line dotWidth() wide.
    void drawDot(double x, double y, const QColor& colour);
    // Many dots at once, each as drawDot draws it, with one painter and one
    // repaint of the rectangle that holds them all: a plot of thousands of
    // dots would otherwise queue thousands of small repaint rectangles.
    struct Dot {
        double x;
        double y;
        QColor colour;
    };
    void drawDots(std::span<const Dot> dots);
    void drawLine(double x1, double y1, double x2, double y2, const QColor& colour);
    const QImage& drawing() const { return drawing_; }

    // The form's circle shapes; made once, with every bead 135 x 135 twips.
    BeadArray& createBeads(int count);
    BeadArray* beads() const { return beads_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // An opaque line drawn again exactly over itself changes no pixel, so it
    // is neither painted nor repainted while nothing has been drawn across
    // it since: a screen that draws the same reference lines at every tick
    // repaints only what moved.
    struct LineOnTop {
        QLineF line;
        int width;
        QRgb colour;
        QRectF covered;
    };
    bool isLineOnTop(const QLineF& line, const QColor& colour) const;
    void forgetLinesUnder(const QRectF& covered);
    void ensureDrawingCovers(QSize size);
    // Fills one dot centred on a point in pixels and returns the rectangle
    // its repaint must cover.
    QRectF paintDot(QPainter& painter, const QPointF& centre, const QColor& colour);

    double scaleLeft_ = 0.0;
    double scaleTop_ = 0.0;
    double unitsPerTwipX_ = 1.0;
    double unitsPerTwipY_ = 1.0;
    int dotWidth_ = 1;
    QImage drawing_;
    VectorDrawing vectorDrawing_;
    std::vector<LineOnTop> linesOnTop_;
    BeadArray* beads_ = nullptr;
};

} // namespace ui
