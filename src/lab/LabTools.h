// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace lab {

class StringView;

// A tool over the string that a student drags with the mouse or moves with
// the arrow keys while it has the focus; its accessible name says where it
// is, in the string's centimetres.
class DraggableTool : public QWidget {
    Q_OBJECT

public:
    DraggableTool(StringView& view, const QString& objectName);

    // Where the tool stands, m: x of its left edge (the ruler) or its
    // height (the reference line).
    virtual void placeOnView() = 0;

signals:
    void moved();

protected:
    // Moves the tool by a step of the arrow keys (dx, dy in m).
    virtual void moveBy(double dx, double dy) = 0;
    virtual void dragTo(QPoint viewPixel) = 0;
    virtual void describePlace() = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The place is told anew in the language chosen.
    void changeEvent(QEvent* event) override;

    StringView& view_;
    QPoint grab_; // where in the tool the mouse took it
};

// A 50 cm ruler marked in centimetres; its left edge at x (m) and its top
// edge at height y (m) of the string. Arrows: 1 cm; with Shift, 1 mm.
class Ruler : public DraggableTool {
    Q_OBJECT

public:
    static constexpr double length = 0.5;

    explicit Ruler(StringView& view);
    double left() const { return x_; }
    double top() const { return y_; }
    void placeOnView() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveBy(double dx, double dy) override;
    void dragTo(QPoint viewPixel) override;
    void describePlace() override;

private:
    void setPlace(double x, double y);
    double x_ = 0.1;
    double y_ = -0.12;
};

// A horizontal dashed line across the string at a level, m. Up and Down:
// 1 cm; with Shift, 1 mm.
class ReferenceLine : public DraggableTool {
    Q_OBJECT

public:
    explicit ReferenceLine(StringView& view);
    double level() const { return level_; }
    void setLevel(double level);
    void placeOnView() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveBy(double dx, double dy) override;
    void dragTo(QPoint viewPixel) override;
    void describePlace() override;

private:
    double level_ = 0.05;
};

} // namespace lab
