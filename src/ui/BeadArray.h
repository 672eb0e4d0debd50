// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QRegion>

#include <vector>

class QPainter;

namespace ui {

class Form;

// One circle shape of a control array, kept in twips of its form's client
// area, as the toolkit keeps every control; its user-unit geometry follows
// from the form's current coordinate system.
struct Bead {
    double leftTwips = 0.0;
    double topTwips = 0.0;
    double widthTwips = 135.0;
    double heightTwips = 135.0;
    bool filled = false;
    QColor fillColor = Qt::black;
    QColor borderColor = Qt::black;
};

// The beads of a form, addressed by index as Shape1(i). Geometry is read and
// set in the form's user units. A coordinate that is not a finite number, or
// that lies beyond any window, never reaches a bead: the bead keeps its place.
class BeadArray : public QObject {
    Q_OBJECT

public:
    BeadArray(Form& form, int count);

    // While a batch lives, the repaints that the beads' changes ask for are
    // held, and when it ends they are asked for at once, as the one
    // rectangle round every changed place: a tick that moves many beads then
    // costs one repaint request, not one per bead, and a repaint of one
    // rectangle, not of a region that the beads' places, each at its own
    // height, cut into hundreds of slivers. A region of many rectangles
    // costs far more than the pixels it spares: each of them is filled,
    // clipped and sent to the display on its own.
    class Batch {
    public:
        explicit Batch(BeadArray& beads);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        BeadArray& beads_;
    };

    int count() const { return static_cast<int>(beads_.size()); }
    const Bead& at(int i) const { return beads_.at(static_cast<std::size_t>(i)); }

    double left(int i) const;
    double top(int i) const;
    double width(int i) const;
    double height(int i) const;
    void setLeft(int i, double x);
    void setTop(int i, double y);

    // Centres bead i on (x, y): Left = x - Width / 2, Top = y + Height / 2,
    // with y growing upwards and sizes taken as magnitudes.
    void centre(int i, double x, double y);

    // Places bead i at design time, in twips.
    void placeTwips(int i, double leftTwips, double topTwips);

    void setFillColor(int i, const QColor& colour);
    void setBorderColor(int i, const QColor& colour);

    // Moves every bead's centre from (x, y) to (x * sx, y * sy) in twips of
    // the client area, its size kept.
    void stretch(double sx, double sy);

    // Pixel rectangle of bead i in the form's client area.
    QRectF pixelRect(int i) const;

    // Paints the beads that reach into the region that needs painting.
    void paint(QPainter& painter, const QRegion& visible) const;

private:
    Bead& bead(int i) { return beads_.at(static_cast<std::size_t>(i)); }
    void changed(int i, const QRectF& before);
    void repaint(const QRect& place);
    void repaintHeld();

    Form& form_;
    std::vector<Bead> beads_;
    int batches_ = 0; // batches alive
    QRect held_;      // round the places to repaint when the last batch ends
};

} // namespace ui
