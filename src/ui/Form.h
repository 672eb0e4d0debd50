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
        QColor forProjector = {}; // none: the same in the projector's view
    };
    void drawDots(std::span<const Dot> dots);
    void drawLine(double x1, double y1, double x2, double y2, const QColor& colour);
    const QImage& drawing() const { return drawing_; }

    // The form's circle shapes; made once, with every bead 135 x 135 twips.
    BeadArray& createBeads(int count);
    BeadArray* beads() const { return beads_; }

    // Draws the form's contents `zoom` times as large as designed: its
    // controls at their places in twips times the zoom, their fonts, the
    // beads about their centres, and the width of its dots and lines. The
    // user coordinate system, and with it where the drawing and the beads
    // lie, stays as it is. A form at its designed size grows with the
    // zoom, within its screen's available area; one the program or the
    // user sized keeps its size. Where the controls would not fit across
    // the form (though they do at the designed size), they are drawn at the
    // largest zoom that fits.
    void setZoom(double zoom);
    // The zoom the contents are drawn at now.
    double zoom() const { return look_.zoom; }

    // The projector's view: no line or dot thinner than projectorThinnest
    // pixels as designed, beads filled and projectorBeadScale times as
    // large, and each dot drawn with a colour for it in that colour. Out of
    // it, every colour and width is the one designed.
    static constexpr double projectorThinnest = 3.0;
    static constexpr double projectorBeadScale = 1.5;
    void setProjector(bool on);
    bool isProjector() const { return look_.projector; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Full screen, entered or left, stretches the drawing over the new client
    // area (see stretchDrawing).
    void changeEvent(QEvent* event) override;

private:
    // The zoom asked for, or less where the controls would not fit.
    double fittingZoom() const;
    // Places the controls, fonts and drawing at the fitting zoom.
    void layOutAtZoom();
    // Paints the drawing anew from its shapes, as they are now.
    void redrawDrawing();
    // Keeps the user rectangle over the whole client area after a resize
    // from `before`: the drawing and the beads' places stretch with it, the
    // beads and the width of lines keep their size.
    void stretchDrawing(QSize before);
    // An opaque line drawn again exactly over itself changes no pixel, so it
    // is neither painted nor repainted while nothing has been drawn across
    // it since: a screen that draws the same reference lines at every tick
    // repaints only what moved.
    struct LineOnTop {
        QLineF line;
        double width;
        QRgb colour;
        QRectF covered;
    };
    bool isLineOnTop(const QLineF& line, double width, const QColor& colour);
    void forgetLinesUnder(const QRectF& covered);
    void ensureDrawingCovers(QSize size);
    // Fills one dot centred on a point in pixels and returns the rectangle
    // its repaint must cover.
    QRectF paintDot(QPainter& painter, const QPointF& centre, const QColor& colour, const QColor& forProjector);

    double scaleLeft_ = 0.0;
    double scaleTop_ = 0.0;
    double unitsPerTwipX_ = 1.0;
    double unitsPerTwipY_ = 1.0;
    int dotWidth_ = 1;
    QSize designSize_;
    QSize zoomedSize_; // the size a zoom gave the form at its designed size
    DrawingLook look_;
    double requestedZoom_ = 1.0;
    bool stretchAtResize_ = false;
    QImage drawing_;
    VectorDrawing vectorDrawing_;
    std::vector<LineOnTop> linesOnTop_;
    std::size_t nextLineOnTop_ = 0; // where the search for a line on top begins
    BeadArray* beads_ = nullptr;
};

} // namespace ui
