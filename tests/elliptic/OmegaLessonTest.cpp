// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/EllipticScreen.h"
#include "elliptic/LaplaceSolver.h"
#include "elliptic/OmegaChartsWindow.h"
#include "elliptic/OmegaSweep.h"
#include "elliptic/OmegaSweepJob.h"

#include "FindControl.h"
#include "PlainSor.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using elliptic::EllipticScreen;
using elliptic::OmegaChartsWindow;
using elliptic::OmegaSweepJob;

// Hands events to Qt until the condition holds or the time is up.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 60000)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A screen whose message box records its texts and whose save dialog
// answers with a path in a temporary folder.
class OmegaLesson : public ::testing::Test {
protected:
    QDoubleSpinBox& omegaBox() { return findControl<QDoubleSpinBox>(screen, "omegaBox"); }
    QPushButton& solveButton() { return findControl<QPushButton>(screen, "Command1"); }
    QPushButton& chartsButton() { return findControl<QPushButton>(screen, "omegaChartsButton"); }

    QTemporaryDir folder;
    QString savePath;
    std::vector<QString> messages;
    EllipticScreen screen{
        [this](QWidget* /*owner*/, const QString& text) { messages.push_back(text); },
        services::SaveServices{[this](QWidget*, const QString&, const QString&, const QString&) { return savePath; },
                               [this](QWidget* /*owner*/, const QString& text) { messages.push_back(text); }}};
};

TEST_F(OmegaLesson, OmegaBoxOffers1To199InHundredthsFrom180)
{
    QDoubleSpinBox& box = omegaBox();
    EXPECT_DOUBLE_EQ(box.minimum(), 1.0);
    EXPECT_DOUBLE_EQ(box.maximum(), 1.99);
    EXPECT_DOUBLE_EQ(box.singleStep(), 0.01);
    EXPECT_EQ(box.decimals(), 2);
    EXPECT_EQ(screen.omega(), 1.8);
}

// ω typed with a point or with a comma is the same ω on every desktop (on a
// Greek one a plain box took the point for a thousands separator and kept
// 1,00), and the box writes it as the desktop does.
TEST_F(OmegaLesson, OmegaTypedWithAPointOrACommaIsTheSame)
{
    QDoubleSpinBox& box = omegaBox();
    box.show();
    for (const char* typed : {"1.85", "1,85"}) {
        box.setValue(1.8);
        box.selectAll();
        QTest::keyClicks(&box, QString::fromLatin1(typed));
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(screen.omega(), 1.85) << typed;
        EXPECT_EQ(box.text(), QStringLiteral("ω = 1") + QLocale().decimalPoint() + QStringLiteral("85")) << typed;
    }
}

// Every new control is a Tab stop with a Greek accessible name and a
// tooltip naming its key.
TEST_F(OmegaLesson, NewControlsAreTabStopsWithGreekNamesAndKeys)
{
    for (QWidget* control : std::vector<QWidget*>{&omegaBox(), &chartsButton()}) {
        EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus) << control->objectName().toStdString();
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
        EXPECT_TRUE(control->toolTip().contains(QStringLiteral("Alt+"))) << control->objectName().toStdString();
    }
}

// "ΛΥΣΗ" keeps the first place in the Tab order; the ω box and the charts
// button follow it.
TEST_F(OmegaLesson, SolveStaysFirstInTheTabOrder)
{
    QWidget* first = &screen;
    do {
        first = first->nextInFocusChain();
    } while (first != &screen && !(first->focusPolicy() & Qt::TabFocus));
    EXPECT_EQ(first, &solveButton());
    QWidget* next = solveButton().nextInFocusChain();
    while (next != &screen && !(next->focusPolicy() & Qt::TabFocus)) {
        next = next->nextInFocusChain();
    }
    EXPECT_TRUE(next == &omegaBox() || next->parentWidget() == &omegaBox());
}

// On a screen two thirds of 1280 x 720 or more, the new controls sit in the
// row of "ΛΥΣΗ", to its right, above the plot's top row of dots.
TEST_F(OmegaLesson, NewControlsMoveNothingAndCoverNoDot)
{
    screen.resize(853, 450);
    screen.setUserScale(0, 65, 65, 0);
    const QRect solve = solveButton().geometry();
    EXPECT_EQ(solve, QRect(104, 0, 81, 25));
    const double topDotEdge = screen.pixelsFromUser(0, 61).y() - 1.5;
    for (QWidget* control : std::vector<QWidget*>{&omegaBox(), &chartsButton()}) {
        const QRect place = control->geometry();
        EXPECT_FALSE(place.intersects(solve)) << control->objectName().toStdString();
        EXPECT_LT(place.bottom() + 1, topDotEdge) << control->objectName().toStdString();
        EXPECT_LE(place.right(), screen.width()) << control->objectName().toStdString();
    }
}

TEST_F(OmegaLesson, SetOmegaRoundsToHundredthsWithinTheOfferedRange)
{
    screen.setOmega(1.234);
    EXPECT_EQ(screen.omega(), 1.23);
    screen.setOmega(2.5);
    EXPECT_EQ(screen.omega(), 1.99);
    screen.setOmega(0.5);
    EXPECT_EQ(screen.omega(), 1.0);
}

// "ΛΥΣΗ" solves with the chosen ω and reports what the plain loops of
// PlainSor.h count within the screen's 600-sweep limit: the sweeps made,
// or the limit itself when the tolerance was not met in 599 sweeps.
class OmegaLessonSolve : public OmegaLesson, public ::testing::WithParamInterface<double> {};

TEST_P(OmegaLessonSolve, ReportsTheCountOfThePlainLoops)
{
    const double omega = GetParam();
    omegaBox().setValue(omega);
    solveButton().click();
    const PlainSolve plain = plainSor(omega, 1e-08, 599);
    const int expected = plain.converged ? plain.sweepsMade : 600;
    EXPECT_EQ(messages, std::vector<QString>{QString::number(expected)});
}

INSTANTIATE_TEST_SUITE_P(Omegas, OmegaLessonSolve, ::testing::Values(1.0, 1.5, 1.79, 1.8, 1.9),
                         [](const ::testing::TestParamInfo<double>& testInfo) {
                             return "Omega" + std::to_string(static_cast<int>(std::lround(testInfo.param * 100)));
                         });

std::vector<QLineSeries*> lineSeries(const QChartView& view)
{
    std::vector<QLineSeries*> lines;
    for (QAbstractSeries* series : view.chart()->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series);
            line != nullptr && series->type() == QAbstractSeries::SeriesTypeLine) {
            lines.push_back(line);
        }
    }
    return lines;
}

// The convergence chart holds Gauss-Seidel's history, the last solve's and
// the tolerance line, each point the largest change of one sweep.
TEST_F(OmegaLesson, ConvergenceChartShowsTheLastSolveBesideGaussSeidel)
{
    omegaBox().setValue(1.7);
    solveButton().click();
    chartsButton().click();
    screen.cancelOmegaSweep();
    ASSERT_NE(screen.charts(), nullptr);
    const std::vector<QLineSeries*> lines = lineSeries(screen.charts()->convergenceView());
    ASSERT_EQ(lines.size(), 3U);

    const auto last = kymata::elliptic::solveLaplace({.omega = 1.7});
    const auto gaussSeidel =
        kymata::elliptic::solveLaplace({.omega = 1.0, .sweepLimit = kymata::elliptic::omegaChartSweepLimit});
    EXPECT_EQ(lines[0]->count(), static_cast<int>(gaussSeidel.largestChanges.size()));
    EXPECT_EQ(lines[1]->count(), static_cast<int>(last.largestChanges.size()));
    EXPECT_EQ(lines[1]->at(lines[1]->count() - 1).y(), last.lastLargestChange());
    EXPECT_EQ(lines[2]->at(0).y(), 1e-08);

    // A new solve redraws the chart with its own history.
    omegaBox().setValue(1.9);
    solveButton().click();
    const std::vector<QLineSeries*> redrawn = lineSeries(screen.charts()->convergenceView());
    ASSERT_EQ(redrawn.size(), 3U);
    EXPECT_EQ(redrawn[1]->count(),
              static_cast<int>(kymata::elliptic::solveLaplace({.omega = 1.9}).largestChanges.size()));
}

// The whole ω sweep off the GUI thread: the progress bar reaches its end and
// the chart holds one point per ω offered, its marked minimum the lowest.
TEST_F(OmegaLesson, SweepsPerOmegaChartFillsFromTheBackgroundJob)
{
    chartsButton().click();
    ASSERT_TRUE(waitUntil([this] { return !screen.omegaSweepJob().isRunning(); }));
    QCoreApplication::processEvents();
    const QChartView& view = screen.charts()->sweepsPerOmegaView();
    const std::vector<QLineSeries*> lines = lineSeries(view);
    ASSERT_EQ(lines.size(), 2U);
    const QList<QPointF> counts = lines[0]->points();
    ASSERT_EQ(counts.size(), 100);
    const double fewest =
        std::min_element(counts.begin(), counts.end(), [](QPointF p, QPointF q) { return p.y() < q.y(); })->y();
    std::optional<QPointF> marked;
    for (QAbstractSeries* series : view.chart()->series()) {
        if (series->type() == QAbstractSeries::SeriesTypeScatter) {
            marked = static_cast<QScatterSeries*>(series)->at(0);
        }
    }
    ASSERT_TRUE(marked.has_value());
    EXPECT_EQ(marked->y(), fewest);
    EXPECT_NEAR(lines[1]->at(0).x(), kymata::elliptic::plainSquareOmega(), 1e-12);
}

// A solve that missed the limit stays off the curve and is marked apart;
// the minimum is taken among the converged ones.
TEST(OmegaChartsWindowDrawing, MarksSolvesThatMissedTheLimitApart)
{
    OmegaChartsWindow charts(nullptr);
    charts.showSweepsPerOmega({{1.0, 600, false}, {1.5, 500, true}, {1.8, 157, true}, {1.9, 260, true}}, 600);
    const std::vector<QLineSeries*> lines = lineSeries(charts.sweepsPerOmegaView());
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0]->points(), (QList<QPointF>{{1.5, 500}, {1.8, 157}, {1.9, 260}}));
    std::vector<QList<QPointF>> marked;
    for (QAbstractSeries* series : charts.sweepsPerOmegaView().chart()->series()) {
        if (series->type() == QAbstractSeries::SeriesTypeScatter) {
            marked.push_back(static_cast<QScatterSeries*>(series)->points());
        }
    }
    EXPECT_EQ(marked, (std::vector<QList<QPointF>>{{{1.0, 600}}, {{1.8, 157}}}));
}

// Closing the screen stops the sweep before its next solve; nothing of it
// reaches the chart afterwards.
TEST_F(OmegaLesson, ClosingTheScreenCancelsTheSweep)
{
    int cancelled = 0;
    QObject::connect(&screen.omegaSweepJob(), &OmegaSweepJob::cancelled, [&cancelled] { ++cancelled; });
    chartsButton().click();
    ASSERT_TRUE(screen.omegaSweepJob().isRunning());
    screen.close();
    EXPECT_FALSE(screen.omegaSweepJob().isRunning());
    ASSERT_TRUE(waitUntil([&cancelled] { return cancelled == 1; }, 5000));
    EXPECT_TRUE(lineSeries(screen.charts()->sweepsPerOmegaView()).empty());
}

// A sweep cancelled after its first solves returns without its result, and the
// job can start again.
TEST(OmegaSweepJobRun, CancelsMidwayAndStartsAgain)
{
    OmegaSweepJob job;
    std::vector<int> progress;
    int finished = 0;
    int cancelled = 0;
    bool cancelOnProgress = true;
    QObject::connect(&job, &OmegaSweepJob::progressed, [&](int done, int /*total*/) {
        // Progress arrives coalesced, so the first report asks the stop.
        progress.push_back(done);
        if (cancelOnProgress) {
            job.cancel();
        }
    });
    QObject::connect(&job, &OmegaSweepJob::finished, [&finished](const OmegaSweepJob::Counts&) { ++finished; });
    QObject::connect(&job, &OmegaSweepJob::cancelled, [&cancelled] { ++cancelled; });

    job.start(kymata::elliptic::offeredOmegas(), kymata::elliptic::omegaChartSweepLimit);
    ASSERT_TRUE(waitUntil([&] { return cancelled + finished > 0; }));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(finished, 0);
    ASSERT_FALSE(progress.empty());
    EXPECT_LT(progress.back(), 100);

    cancelOnProgress = false;
    OmegaSweepJob::Counts counts;
    QObject::connect(&job, &OmegaSweepJob::finished, [&counts](const OmegaSweepJob::Counts& c) { counts = c; });
    job.start({1.8, 1.85}, 600);
    ASSERT_TRUE(waitUntil([&] { return finished == 1; }));
    ASSERT_EQ(counts.size(), 2U);
    EXPECT_EQ(counts[0].sweepCount, kymata::elliptic::solveLaplace({.omega = 1.8}).sweepCount);
}

// A job destroyed while its worker runs waits for the solve under way and
// leaves nothing behind (the sanitized build checks the memory).
TEST(OmegaSweepJobRun, DestroyedWhileRunningStopsItsWorker)
{
    auto job = std::make_unique<OmegaSweepJob>();
    job->start(kymata::elliptic::offeredOmegas(), kymata::elliptic::omegaChartSweepLimit);
    EXPECT_TRUE(job->isRunning());
    job.reset();
    QCoreApplication::processEvents();
}

// Both charts save as PNG, as SVG and as CSV through the save dialog.
TEST_F(OmegaLesson, ChartsSaveAsPngSvgAndCsv)
{
    ASSERT_TRUE(folder.isValid());
    omegaBox().setValue(1.8);
    solveButton().click();
    chartsButton().click();
    ASSERT_TRUE(waitUntil([this] { return !screen.omegaSweepJob().isRunning(); }));
    QCoreApplication::processEvents();
    OmegaChartsWindow& charts = *screen.charts();
    messages.clear();

    for (int tab = 0; tab < 2; ++tab) {
        charts.tabs().setCurrentIndex(tab);
        const QString stem = folder.filePath(QStringLiteral("chart%1").arg(tab));

        savePath = stem + QStringLiteral(".png");
        charts.saveCurrentImage();
        EXPECT_FALSE(QImage(savePath).isNull()) << savePath.toStdString();

        savePath = stem + QStringLiteral(".svg");
        charts.saveCurrentImage();
        QFile svg(savePath);
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        EXPECT_TRUE(svg.readAll().contains("<svg")) << savePath.toStdString();

        savePath = stem + QStringLiteral(".csv");
        charts.saveCurrentData();
        QFile csv(savePath);
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        const QByteArray text = csv.readAll();
        EXPECT_TRUE(text.startsWith("# ")) << text.left(80).toStdString();
        EXPECT_EQ(text.count('\n'), tab == 0 ? 2 + 1 + 1416 : 3 + 1 + 100) << "tab " << tab;
    }
    EXPECT_TRUE(messages.empty());
}

// A save that cannot be written says so in Greek and leaves no file.
TEST_F(OmegaLesson, AFailedSaveReportsAndLeavesNoFile)
{
    solveButton().click();
    chartsButton().click();
    screen.cancelOmegaSweep();
    messages.clear();
    savePath = folder.filePath(QStringLiteral("missing/convergence.csv"));
    screen.charts()->tabs().setCurrentIndex(0);
    screen.charts()->saveCurrentData();
    EXPECT_FALSE(QFile::exists(savePath));
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_FALSE(messages.front().isEmpty());
}

} // namespace
