// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Charts.h"
#include "ActiveWindow.h"
#include "Locales.h"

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

} // namespace
