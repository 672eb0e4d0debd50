// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NamedRows.h"
#include "TwoMediaScreenFixture.h"

#include "services/ChartSaveOffer.h"
#include "services/SaveCommands.h"
#include "twomedia/Amplitudes.h"
#include "twomedia/ReflectionChartData.h"
#include "twomedia/ReflectionChartWindow.h"
#include "ui/Charts.h"

#include <QChartView>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QScatterSeries>
#include <QTemporaryDir>

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace tm = kymata::twomedia;

// The screen's defaults: c1 = 0.05 beyond the boundary, c2 = 0.30 where the
// pulse starts, half-width 35, height 40 per cent of 0.3, fixed end.
const tm::PulseInputs defaults{0.05F, 0.30F, 35, tm::pulseHeight(0.3F, 40), kymata::EndRule::Fixed};

std::vector<tm::ChartPoint> defaultPoints()
{
    auto meter = std::make_unique<tm::PulseMeter>();
    return tm::measureChartPoints(defaults, 30, *meter);
}

TEST(ReflectionChartData, MeasuresAtLeastTwentyFivePointsOverTheWholeRangeOfC1)
{
    const std::vector<int> values = tm::chartEndSideValues();
    ASSERT_GE(values.size(), 25U);
    EXPECT_EQ(values.front(), 1);
    EXPECT_EQ(values.back(), 200);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end()) << "a value twice";

    const auto points = defaultPoints();
    const auto measured = std::count_if(points.begin(), points.end(), [](const tm::ChartPoint& point) {
        return point.measured.reflected.has_value() && point.measured.transmitted.has_value();
    });
    EXPECT_GE(measured, 25);
}

// The theory's curve runs over every ratio the scroll bars allow, 1/200 to
// 200: no reflection at equal speeds, a reflection that turns its sign
// (but not its size) when the speeds swap, and B1/A0 = 1 + A1/A0 all along,
// between a fixed end (-1) and a free one (+1) at the extremes.
TEST(ReflectionChartData, TheoryCurveSpansEveryRatioAndSwapsSignWithTheSpeeds)
{
    const auto curve = tm::theoryCurve(201);
    ASSERT_EQ(curve.size(), 201U);
    EXPECT_NEAR(curve.front().speedRatio, 1.0 / 200, 1e-12);
    EXPECT_NEAR(curve.back().speedRatio, 200, 1e-9);
    EXPECT_NEAR(curve[100].speedRatio, 1.0, 1e-12);
    EXPECT_NEAR(curve[100].theory.reflected, 0.0, 1e-12);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const auto& mirrored = curve[curve.size() - 1 - i];
        EXPECT_NEAR(curve[i].theory.reflected, -mirrored.theory.reflected, 1e-12) << "point " << i;
        EXPECT_NEAR(curve[i].theory.transmitted - curve[i].theory.reflected, 1.0, 1e-12) << "point " << i;
        if (i > 0) {
            EXPECT_GT(curve[i].theory.reflected, curve[i - 1].theory.reflected) << "point " << i;
        }
    }
    EXPECT_LT(curve.front().theory.reflected, -0.85);
    EXPECT_GT(curve.back().theory.reflected, 0.85);
}

// The header, and the row of the default setting read back to the same
// numbers with a dot.
TEST(ReflectionChartData, CsvHasAHeaderAndReadsBackToTheSameNumbers)
{
    const auto points = defaultPoints();
    std::istringstream csv(tm::chartCsv(points));
    std::string line;
    ASSERT_TRUE(std::getline(csv, line));
    EXPECT_EQ(line, "c1,c2,c1/c2,theory A1/A0,theory B1/A0,measured A1/A0,measured B1/A0");

    const auto defaultPoint =
        std::find_if(points.begin(), points.end(), [](const tm::ChartPoint& point) { return point.endSideValue == 5; });
    ASSERT_NE(defaultPoint, points.end());
    std::vector<std::string> cells;
    while (std::getline(csv, line)) {
        if (line.rfind("0.05,", 0) == 0) {
            std::istringstream row(line);
            for (std::string cell; std::getline(row, cell, ',');) {
                cells.push_back(cell);
            }
        }
    }
    ASSERT_EQ(cells.size(), 7U);
    const auto read = [](const std::string& text) {
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(error, std::errc()) << text;
        EXPECT_EQ(end, text.data() + text.size()) << text;
        return value;
    };
    EXPECT_EQ(cells[1], "0.3");
    EXPECT_EQ(read(cells[2]), defaultPoint->speedRatio);
    EXPECT_EQ(read(cells[3]), defaultPoint->theory.reflected);
    EXPECT_EQ(read(cells[4]), defaultPoint->theory.transmitted);
    EXPECT_EQ(read(cells[5]), *defaultPoint->measured.reflected);
    EXPECT_EQ(read(cells[6]), *defaultPoint->measured.transmitted);
}

class ReflectionChartWindowTest : public TwoMediaScreenTest {
protected:
    void SetUp() override
    {
        TwoMediaScreenTest::SetUp();
        open();
        screen->setUpTwoMedia();
    }
};

// The button opens the chart for the current setting: the measured points,
// and the current setting marked on both theory curves; a setting changed
// while it is open is measured again.
TEST_F(ReflectionChartWindowTest, ButtonOpensTheChartAndASettingChangeMeasuresAgain)
{
    screen->findChild<QPushButton*>("chartButton")->click();
    twomedia::ReflectionChartWindow* chart = screen->chart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    QCoreApplication::processEvents();
    ASSERT_GE(chart->points().size(), 25U);
    const auto series = chart->view().chart()->series();
    ASSERT_EQ(series.size(), 5) << "two curves, two sets of points, the current setting";
    const auto* measured = qobject_cast<QScatterSeries*>(series[2]);
    const auto* current = qobject_cast<QScatterSeries*>(series[4]);
    ASSERT_NE(measured, nullptr);
    ASSERT_NE(current, nullptr);
    EXPECT_GE(measured->count(), 25);
    const auto theory = tm::theoryRatios(0.05F, 0.30F);
    ASSERT_EQ(current->count(), 2);
    EXPECT_NEAR(current->at(0).x(), 5.0 / 30.0, 1e-12);
    EXPECT_NEAR(current->at(0).y(), theory.reflected, 1e-12);
    EXPECT_NEAR(current->at(1).y(), theory.transmitted, 1e-12);

    const double before = *chart->points().front().measured.transmitted;
    bar("evros").setValue(20);
    QCoreApplication::processEvents();
    EXPECT_NE(*chart->points().front().measured.transmitted, before);
    bar("cmesso2").setValue(60);
    QCoreApplication::processEvents();
    EXPECT_EQ(chart->points().front().sourceSideValue, 60);
}

// A save that cannot be written tells the user so and leaves no file.
TEST_F(ReflectionChartWindowTest, AFailedSaveLeavesNoFileBehind)
{
    screen->openChart();
    twomedia::ReflectionChartWindow& chart = *screen->chart();
    chart.measureNow();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A folder stands where the file would go.
    const QString target = folder.filePath(QStringLiteral("points.csv"));
    ASSERT_TRUE(QDir().mkdir(target));
    QStringList reports;
    const services::SaveServices services{
        [&](QWidget*, const QString&, const QString&, const QString&) { return target; },
        [&](QWidget*, const QString& text) { reports.append(text); }};
    const services::SaveOffer offer =
        services::chartSaveOffer(QStringLiteral("kymata-reflection"), chart.view(), [&] { return chart.csv(); });

    services::saveData(&chart, offer, services);

    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
