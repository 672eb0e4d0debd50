// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include <optional>
#include <span>
#include <vector>

class QLabel;

namespace lab {

class Ruler;
class ReferenceLine;

// The laboratory's string: 1 m across the widget, its beads as circles on
// a light background, the rest line, a vertical scale of +-25 cm times a
// factor, the probes ringed in their chart colours, and two tools over it
// that a student drags, the ruler and the horizontal reference line. While
// the factor is above 1 a notice stands in a strip along the top.
//
// The widget is also the drive's end bead for the keyboard and the mouse:
// with the manual drive, dragging bead 0 or pressing Up and Down while the
// string has the focus moves the hand (1 cm a press, Page Up and Page Down
// 5 cm, Home back to rest). A click on the string chooses the bead nearest
// to it as probe 1, Shift+click as probe 2.
class StringView : public QWidget {
    Q_OBJECT

public:
    // The heights shown at the factor 1, m either side of the rest line.
    static constexpr double shownHeight = 0.25;
    // The hand's reach, m either side.
    static constexpr double handReach = 0.2;

    explicit StringView(QWidget* parent);

    // The string's displacement, nodes 0..N, m.
    void showString(std::span<const double> y);
    void setProbes(std::optional<int> first, std::optional<int> second);
    void setManualDrive(bool manual);
    double manualTarget() const { return manualTarget_; }
    void setManualTarget(double height);
    // The view shows +-shownHeight x factor; the notice, a child of the
    // view, is shown in its top strip while the factor is above 1.
    void setHeightFactor(int factor);
    void holdNotice(QLabel& notice);
    int heightFactor() const { return factor_; }
    // m either side of the rest line.
    double heightShown() const { return shownHeight * factor_; }

    Ruler& ruler() { return *ruler_; }
    ReferenceLine& referenceLine() { return *referenceLine_; }

    // Between the widget's pixels and the string's metres.
    QPointF toPixels(double x, double y) const;
    double xAt(double pixelX) const;
    double yAt(double pixelY) const;
    double pixelsPerMetreX() const;
    double pixelsPerMetreY() const;

    QSize sizeHint() const override { return {900, 300}; }
    QSize minimumSizeHint() const override { return {480, 200}; }

signals:
    // which: 1 or 2.
    void probeChosen(int which, int node);
    void manualTargetChanged(double height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The window's zoom and what the strip painted at every frame takes from it.
    void readZoom();
    int nodeAt(double pixelX) const;
    void paintScale(QPainter& painter) const;
    void paintBeads(QPainter& painter) const;
    double beadDiameter(int segments) const;
    QRect stringBand() const;
    int verticalMargin() const;
    // The strips left and right of the string, px.
    int leftMargin() const;
    int rightMargin() const;
    void placeNotice();
    // One bead, antialiased, for the given diameter and device pixel ratio.
    const QPixmap& beadSprite(double diameter, double pixelRatio) const;

    std::vector<double> y_;
    std::optional<int> probes_[2];
    bool manual_ = false;
    bool draggingHand_ = false;
    double manualTarget_ = 0.0;
    int factor_ = 1;
    // The window's zoom, read again at each change of font, which every
    // change of zoom brings: the margins and marks are worked out from it
    // for every bead of every paint.
    double zoom_ = 1.0;
    // The ascent of a probe's number in its zoomed font, read with the zoom:
    // the strip painted again at every frame reaches above the number.
    double numberAscent_ = 0.0;
    QLabel* notice_ = nullptr;
    QPixmap scale_;
    int scaleFactor_ = 1;      // the factor scale_ was drawn for
    double scaleStroke_ = 1.0; // the width of a 1 pixel line when scale_ was drawn
    mutable QPixmap sprite_;
    mutable double spriteDiameter_ = 0.0;
    Ruler* ruler_;
    ReferenceLine* referenceLine_;
};

} // namespace lab
