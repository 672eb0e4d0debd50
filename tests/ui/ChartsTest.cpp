// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Charts.h"
#include "ActiveWindow.h"
#include "Locales.h"
#include "services/SafeSave.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// The texts of a chart's axis labels as drawn, after the view has laid the
// chart out.
QStringList labelsOf(QChartView& view)
{
    view.resize(800, 600);
    view.show();
    QCoreApplication::processEvents();
    QStringList labels;
    for (QGraphicsItem* item : view.scene()->items()) {
        if (const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item)) {
            labels.append(text->toPlainText());
        }
    }
    return labels;
}

// Axis labels as the program's read-outs write numbers: the desktop's
// decimal separator, every digit, and no separator between thousands (the
// Greek one is the point).
TEST(ChartLabels, WriteNumbersAsTheReadoutsDoOnAGreekDesktop)
{
    const GreekDesktop greek;
    ASSERT_TRUE(greek.installed()) << greekLocaleName << " is not installed; scripts/setup.sh makes it";
    QChart* chart = ui::charts::newChart(QStringLiteral("Δοκιμή"));
    QValueAxis* x =
        ui::charts::addValueAxis(*chart, Qt::AlignBottom, QStringLiteral("ω"), 1.0, 2.0, QStringLiteral("%.2f"));
    QValueAxis* y =
        ui::charts::addValueAxis(*chart, Qt::AlignLeft, QStringLiteral("σαρώσεις"), 0, 2000, QStringLiteral("%.0f"));
    QLogValueAxis* change = ui::charts::addLogAxis(*chart, Qt::AlignRight, QStringLiteral("μεταβολή"), 1e-5, 1.0);
    ui::charts::addLine(*chart, QStringLiteral("γραμμή"), {{1.0, 0.0}, {2.0, 2000.0}}, *x, *y,
                        ui::charts::seriesPen(0));
    ui::charts::addLine(*chart, QStringLiteral("μεταβολή"), {{1.0, 1.0}, {2.0, 1e-5}}, *x, *change,
                        ui::charts::seriesPen(1));
    const std::unique_ptr<QChartView> view(ui::charts::newChartView(chart, QStringLiteral("Διάγραμμα"), nullptr));

    const QStringList labels = labelsOf(*view);
    EXPECT_TRUE(labels.contains(QStringLiteral("1,80"))) << labels.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("2000"))) << labels.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(labels.contains(QStringLiteral("2.000"))) << labels.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("1e-05"))) << labels.join(QLatin1Char('|')).toStdString();
}

// A view is one part to the keyboard and to a screen reader: the area it
// paints in takes no focus of its own, and a click there focuses the view.
TEST(ChartView, IsTheOnePartThatTakesTheFocusAndAClickGivesItTheFocus)
{
    QWidget window;
    auto* before = new QPushButton(QStringLiteral("Πριν"), &window);
    QChartView* view = ui::charts::newChartView(ui::charts::newChart({}), QStringLiteral("Διάγραμμα"), &window);
    view->setGeometry(0, 40, 300, 200);
    ASSERT_TRUE(makeActive(window));
    before->setFocus();

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(50, 50));

    EXPECT_TRUE(view->hasFocus());
    EXPECT_EQ(view->viewport()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(view->focusPolicy(), Qt::StrongFocus);
}

// A dashed line filled in strips of columns is the very picture the chart
// paints of the same line with the same pen, and the same drawing saved as
// SVG: dense zigzags over a solid
// line (the probes' chart of a fast string), a few points, a wide pen, a
// line that leaves the plot, at sizes that put the plot between pixels;
// and again once the line has changed, fewer points on a narrower span, as
// a chart that follows a run paints it anew.
struct DashedCase {
    const char* name;
    QSize size;
    double penWidth;
    int points;
    std::function<double(double)> y;
};

QChartView* dashedChart(const DashedCase& c, bool inStrips, QWidget& parent)
{
    QChart* chart = ui::charts::newChart(QStringLiteral("y(t)"));
    QValueAxis* t =
        ui::charts::addValueAxis(*chart, Qt::AlignBottom, QStringLiteral("t (s)"), 4, 9, QStringLiteral("%.1f"));
    QValueAxis* y =
        ui::charts::addValueAxis(*chart, Qt::AlignLeft, QStringLiteral("y (cm)"), -6, 6, QStringLiteral("%.1f"));
    QList<QPointF> solid;
    QList<QPointF> dashed;
    for (int k = 0; k < c.points; ++k) {
        const double at = 4.0 + 5.0 * k / (c.points - 1);
        solid.append({at, -c.y(at)});
        dashed.append({at, c.y(at)});
    }
    ui::charts::addLine(*chart, QStringLiteral("1"), solid, *t, *y, ui::charts::seriesPen(0));
    QPen pen = ui::charts::seriesPen(1, Qt::DashLine);
    pen.setWidthF(c.penWidth);
    if (inStrips) {
        ui::charts::addDashedLine(*chart, QStringLiteral("2"), dashed, *t, *y, pen);
    } else {
        ui::charts::addLine(*chart, QStringLiteral("2"), dashed, *t, *y, pen);
    }
    QChartView* view = ui::charts::newChartView(chart, QStringLiteral("Διάγραμμα"), &parent);
    view->resize(c.size);
    return view;
}

// The view as a drawing saved as SVG.
QByteArray drawingOf(QWidget& view)
{
    return services::svgBytes(view.size(), QStringLiteral("y(t)"),
                              [&view](QPainter& painter) { view.render(&painter); });
}

TEST(DashedLine, IsTheChartsOwnPictureFilledInStrips)
{
    constexpr double pi = 3.14159265358979323846;
    const DashedCase cases[] = {
        {"a fast probe", {300, 250}, 2.0, 313, [pi](double t) { return 5.2 * std::sin(2 * pi * 20 * t + 0.3); }},
        {"a few points", {457, 331}, 2.0, 21, [pi](double t) { return 4 * std::sin(2 * pi * 0.3 * t); }},
        {"a wide pen", {611, 389}, 3.5, 313, [pi](double t) { return 5 * std::cos(2 * pi * 13 * t); }},
        {"off the plot", {333, 277}, 2.0, 150, [pi](double t) { return 9 * std::sin(2 * pi * 2.1 * t); }},
    };
    for (const DashedCase& c : cases) {
        QWidget window;
        window.resize(2 * c.size.width() + 40, c.size.height() + 20);
        QChartView* reference = dashedChart(c, false, window);
        QChartView* strips = dashedChart(c, true, window);
        reference->move(3, 7);
        strips->move(c.size.width() + 17, 11);
        window.show();
        QCoreApplication::processEvents();
        const QImage whole = window.grab().toImage();
        EXPECT_EQ(whole.copy(strips->geometry()), whole.copy(reference->geometry())) << c.name;
        EXPECT_EQ(drawingOf(*strips), drawingOf(*reference)) << c.name;
        for (QChartView* view : {reference, strips}) {
            auto* line = static_cast<QLineSeries*>(view->chart()->series().at(1));
            QList<QPointF> changed;
            for (qsizetype k = 0; k < line->count(); k += 3) {
                changed.append({4.0 + (line->at(k).x() - 4.0) / 2, line->at(k).y() / 2 + 1});
            }
            line->replace(changed);
        }
        QCoreApplication::processEvents();
        const QImage again = window.grab().toImage();
        EXPECT_EQ(again.copy(strips->geometry()), again.copy(reference->geometry())) << c.name << ", changed";
        EXPECT_NE(again.copy(strips->geometry()), whole.copy(strips->geometry())) << c.name << ", changed";
        // The strips paint the line: its item's painting goes through them.
        const QList<QGraphicsItem*> items = strips->scene()->items();
        EXPECT_EQ(std::count_if(items.begin(), items.end(),
                                [](const QGraphicsItem* item) { return item->graphicsEffect() != nullptr; }),
                  1)
            << c.name;
    }
}

} // namespace
