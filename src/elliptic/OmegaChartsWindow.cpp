// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/OmegaChartsWindow.h"

#include "elliptic/ChartCsv.h"
#include "elliptic/LaplaceSolver.h"
#include "services/ChartSaveOffer.h"
#include "ui/Charts.h"
#include "ui/Language.h"
#include "ui/NumberFormat.h"
#include "ui/Wording.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLogValueAxis>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace elliptic {
namespace {

using kymata::elliptic::OmegaSweepCount;

// The screen's stopping tolerance: it bounds the logarithmic axis, places the horizontal reference
// line of the convergence chart and goes into both CSV files, so the charts and the saved data use
// the value the screen's solves stop at.
constexpr double tolerance = kymata::elliptic::SorSettings::screenTolerance;

// Plural-aware "%n sweeps" text for the given count, used in the last-solve legend, the
// no-convergence legend and the fewest-sweeps marker.
QString sweepsText(int count)
{
    return ui::text(KYMATA_TR_N("elliptic::OmegaChartsWindow", "%n σαρώσεις"), count);
}

// The largest change of each sweep as points (sweep, change); a change of
// exactly 0 has no place on a logarithmic axis and is left out.
QList<QPointF> historyPoints(const std::vector<double>& changes)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(changes.size()));
    // Sweep numbers start at 1: index i becomes x = i + 1, and a dropped zero leaves a gap instead
    // of renumbering the rest. Example: {0.5, 0.0, 2e-9} gives (1, 0.5) and (3, 2e-9).
    for (std::size_t sweep = 0; sweep < changes.size(); ++sweep) {
        if (changes[sweep] > 0.0) {
            points.append({static_cast<double>(sweep + 1), changes[sweep]});
        }
    }
    return points;
}

// Replaces the chart a view shows, deleting the one it showed; the view's
// description tells the new chart in words.
void replaceChart(QChartView& view, QChart* chart)
{
    QChart* const old = view.chart();
    view.setChart(chart);
    view.setAccessibleDescription(ui::charts::describeChart(*chart));
    // The old chart is deleted only after the view holds the new one, so the view never shows a
    // freed chart; the first call for each view deletes the empty chart it was made with.
    delete old;
}

// Builds a new chart of the last solve's history against the Gauss-Seidel history and the
// tolerance; the caller takes it and hands it to replaceChart. The last-solve line is left out
// when its history is empty, as before the first solve.
QChart* convergenceChart(double omega, const std::vector<double>& changes, const std::vector<double>& gaussSeidel)
{
    QChart* chart = ui::charts::newChart(
        ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "Σύγκλιση: η μεγαλύτερη μεταβολή κάθε σάρωσης")));
    const QList<QPointF> last = historyPoints(changes);
    const QList<QPointF> reference = historyPoints(gaussSeidel);

    // The axes span both histories and the tolerance, with a margin of a
    // factor 2 on the logarithmic axis.
    double smallest = tolerance;
    // Both ends start at the tolerance, so its line always falls inside the axis, and as
    // historyPoints keeps only positive changes the lower end stays above zero while the tolerance
    // is positive. Example: changes from 150 down to 5e-9 give an axis of 2.5e-9 to 300; with no
    // points at all it runs from 5e-9 to 2e-8.
    double largest = tolerance;
    for (const QList<QPointF>* points : {&last, &reference}) {
        for (const QPointF& point : *points) {
            smallest = std::min(smallest, point.y());
            largest = std::max(largest, point.y());
        }
    }
    // The x axis runs to the longer history, and to at least 1 so that it never has zero width
    // when both are empty. Example: 38 sweeps at the last ω and 580 for Gauss-Seidel give 0 to
    // 580.
    const double sweeps = static_cast<double>(std::max<std::size_t>({changes.size(), gaussSeidel.size(), 1}));
    QValueAxis* x =
        ui::charts::addValueAxis(*chart, Qt::AlignBottom, ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "σάρωση")),
                                 0, sweeps, QStringLiteral("%.0f"));
    QLogValueAxis* y = ui::charts::addLogAxis(*chart, Qt::AlignLeft,
                                              ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "μεγαλύτερη μεταβολή")),
                                              smallest / 2, largest * 2);

    // Gauss-Seidel is added even with no points, so its legend entry is there before the first
    // solve.
    ui::charts::addLine(
        *chart,
        ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "Gauss–Seidel (ω = %1)")).arg(ui::formatTwoDecimals(1.0)),
        reference, *x, *y, ui::charts::seriesPen(1));
    if (!last.isEmpty()) {
        ui::charts::addLine(*chart,
                            ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "τελευταία λύση (ω = %1, %2)"))
                                .arg(ui::formatTwoDecimals(omega), sweepsText(static_cast<int>(changes.size()))),
                            last, *x, *y, ui::charts::seriesPen(0));
    }
    // A horizontal line at the tolerance across the whole x axis; its label is written out and
    // does not follow the constant.
    ui::charts::addLine(*chart, ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "ανοχή 10⁻⁸")),
                        {{0, tolerance}, {sweeps, tolerance}}, *x, *y, ui::charts::referencePen());
    return chart;
}

// Sweep count against ω for the finished sweep: a line through the ω that converged, markers for
// those that reached the limit, a larger marker at the fewest sweeps and a vertical reference line
// at plainSquareOmega.
QChart* sweepsPerOmegaChart(const std::vector<OmegaSweepCount>& counts, int sweepLimit)
{
    QChart* chart = ui::charts::newChart(
        ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "Σαρώσεις μέχρι την ανοχή, για κάθε ω")));
    // Starts at 1, so with no counts, or only zeros, the axis still runs to 1.1; otherwise it
    // leaves 10% headroom above the highest count. Example: a highest count of 600 gives a top of
    // 660.
    int most = 1;
    for (const OmegaSweepCount& count : counts) {
        most = std::max(most, count.sweepCount);
    }
    const double top = most * 1.1;
    // The ω axis is fixed at 1.00 to 2.00, whatever range the counts cover.
    QValueAxis* x =
        ui::charts::addValueAxis(*chart, Qt::AlignBottom, ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "ω")), 1.0,
                                 2.0, QStringLiteral("%.2f"));
    QValueAxis* y =
        ui::charts::addValueAxis(*chart, Qt::AlignLeft, ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "σαρώσεις")),
                                 0, top, QStringLiteral("%.0f"));

    QList<QPointF> converged;
    QList<QPointF> missed;
    // Points keep the order of counts, and the converged line joins them in that order; the ω that
    // reached the limit go to separate markers, so the line passes them by.
    for (const OmegaSweepCount& count : counts) {
        (count.converged ? converged : missed).append({count.omega, static_cast<double>(count.sweepCount)});
    }
    ui::charts::addLine(*chart, ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "σαρώσεις")), converged, *x, *y,
                        ui::charts::seriesPen(0));
    if (!missed.isEmpty()) {
        ui::charts::addMarkers(
            *chart,
            ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "χωρίς σύγκλιση σε %1")).arg(sweepsText(sweepLimit)),
            missed, *x, *y, ui::charts::seriesColour(3), 8);
    }
    // No marker is drawn when fewestSweeps gives none.
    if (const auto best = kymata::elliptic::fewestSweeps(counts)) {
        ui::charts::addMarkers(*chart,
                               ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "ελάχιστο: ω = %1, %2"))
                                   .arg(ui::formatTwoDecimals(best->omega), sweepsText(best->sweepCount)),
                               {{best->omega, static_cast<double>(best->sweepCount)}}, *x, *y,
                               ui::charts::seriesColour(2), 12);
    }
    // The vertical line stands at the value plainSquareOmega returns and spans the full y axis;
    // its label prints that value with two decimals.
    const double plain = kymata::elliptic::plainSquareOmega();
    ui::charts::addLine(
        *chart,
        ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "τετράγωνο χωρίς εμπόδιο: 2/(1 + sin(π/60)) = %1"))
            .arg(ui::formatTwoDecimals(plain)),
        {{plain, 0}, {plain, top}}, *x, *y, ui::charts::referencePen());
    return chart;
}

// Wraps the CSV text that the save offers return.
QByteArray bytesOf(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

} // namespace

// Each view starts with an empty chart, which its first replaceChart deletes. The tabs are added
// in a fixed order, convergence at index 0 and sweeps per ω at 1, and the language handler's
// setTabText calls rely on that order.
OmegaChartsWindow::OmegaChartsWindow(QWidget* parent, services::SaveServices saveServices)
    : QWidget(parent, Qt::Window), saveServices_(std::move(saveServices)), tabs_(new QTabWidget(this)),
      convergence_(ui::charts::newChartView(ui::charts::newChart({}), QString(), tabs_)),
      sweepsPerOmega_(ui::charts::newChartView(ui::charts::newChart({}), QString(), tabs_)),
      progress_(new QProgressBar(this)), status_(new QLabel(this))
{
    setObjectName(QStringLiteral("omegaCharts"));
    ui::word(*this, "windowTitle", KYMATA_TR("elliptic::OmegaChartsWindow", "Υπερχαλάρωση: σύγκλιση και βέλτιστο ω"));
    resize(900, 600);

    tabs_->setObjectName(QStringLiteral("chartTabs"));
    ui::word(*tabs_, "accessibleName", KYMATA_TR("elliptic::OmegaChartsWindow", "Διαγράμματα"));
    convergence_->setObjectName(QStringLiteral("convergenceChart"));
    ui::word(*convergence_, "accessibleName", KYMATA_TR("elliptic::OmegaChartsWindow", "Διάγραμμα σύγκλισης"));
    sweepsPerOmega_->setObjectName(QStringLiteral("sweepsPerOmegaChart"));
    ui::word(*sweepsPerOmega_, "accessibleName", KYMATA_TR("elliptic::OmegaChartsWindow", "Διάγραμμα σαρώσεων ανά ω"));
    tabs_->addTab(convergence_, QString());
    tabs_->addTab(sweepsPerOmega_, QString());

    progress_->setObjectName(QStringLiteral("omegaSweepProgress"));
    ui::word(*progress_, "accessibleName",
             KYMATA_TR("elliptic::OmegaChartsWindow", "Πρόοδος υπολογισμού των σαρώσεων ανά ω"));
    // An empty bar until the first showProgress sets the real range.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    status_->setObjectName(QStringLiteral("omegaSweepStatus"));

    auto* saveImage = new QPushButton(this);
    ui::word(*saveImage, "text", services::saveImageCaption);
    saveImage->setObjectName(QStringLiteral("saveChartImage"));
    saveImage->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ui::word(
        *saveImage, "toolTip",
        KYMATA_TR("elliptic::OmegaChartsWindow", "Αποθήκευση του διαγράμματος ως εικόνα PNG ή σχέδιο SVG (Ctrl+S)"));
    ui::word(*saveImage, "accessibleName", KYMATA_TR("elliptic::OmegaChartsWindow", "Αποθήκευση διαγράμματος"));
    connect(saveImage, &QPushButton::clicked, this, &OmegaChartsWindow::saveCurrentImage);

    auto* saveData = new QPushButton(this);
    ui::word(*saveData, "text", services::saveDataCaption);
    saveData->setObjectName(QStringLiteral("saveChartData"));
    saveData->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ui::word(
        *saveData, "toolTip",
        KYMATA_TR("elliptic::OmegaChartsWindow", "Αποθήκευση των δεδομένων του διαγράμματος ως CSV (Ctrl+Shift+S)"));
    ui::word(*saveData, "accessibleName",
             KYMATA_TR("elliptic::OmegaChartsWindow", "Αποθήκευση δεδομένων διαγράμματος"));
    connect(saveData, &QPushButton::clicked, this, &OmegaChartsWindow::saveCurrentData);

    // Bottom row: the progress bar takes the spare width, followed by the status and the two save
    // buttons; above it the tabs take all spare height.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(progress_, 1);
    bottom->addWidget(status_);
    bottom->addWidget(saveImage);
    bottom->addWidget(saveData);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(bottom);

    // A change of language words the tabs, the charts and the status anew.
    ui::followLanguage(*this, [this] {
        tabs_->setTabText(0, ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "Σύγκλιση")));
        tabs_->setTabText(1, ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "Σαρώσεις ανά ω")));
        // Rebuilt from the stored copies only once showLastSolve has given a nonempty history.
        if (!lastChanges_.empty()) {
            replaceChart(*convergence_, convergenceChart(lastOmega_, lastChanges_, gaussSeidelChanges_));
        }
        // No counts yet means the sweep has not finished, so the still-empty chart gets a
        // description saying they are still being computed.
        if (counts_.empty()) {
            sweepsPerOmega_->setAccessibleDescription(
                ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "Οι σαρώσεις για κάθε ω υπολογίζονται ακόμη.")));
        } else {
            replaceChart(*sweepsPerOmega_, sweepsPerOmegaChart(counts_, sweepLimit_));
        }
        // Reworded only while it shows the computing text; an empty status stays empty.
        if (!status_->text().isEmpty()) {
            status_->setText(ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "υπολογισμός…")));
        }
    });
}

// Keeps copies of both histories, so that a language change and the data save can rebuild from
// them after the caller's vectors are gone.
void OmegaChartsWindow::showLastSolve(double omega, const std::vector<double>& largestChanges,
                                      const std::vector<double>& gaussSeidelChanges)
{
    lastOmega_ = omega;
    lastChanges_ = largestChanges;
    gaussSeidelChanges_ = gaussSeidelChanges;
    replaceChart(*convergence_, convergenceChart(omega, largestChanges, gaussSeidelChanges));
}

// Stores the counts for rewording and saving; clearing the status marks the sweep as done.
void OmegaChartsWindow::showSweepsPerOmega(const std::vector<OmegaSweepCount>& counts, int sweepLimit)
{
    counts_ = counts;
    sweepLimit_ = sweepLimit;
    replaceChart(*sweepsPerOmega_, sweepsPerOmegaChart(counts, sweepLimit));
    status_->clear();
}

void OmegaChartsWindow::showProgress(int solvesDone, int solvesTotal)
{
    // The range is set anew on every call from the reported total. Example: 37 of 100 fills 37%
    // and shows the computing text; 100 of 100 empties the status. A total of 0 gives Qt's busy
    // bar and no text.
    progress_->setRange(0, solvesTotal);
    progress_->setValue(solvesDone);
    status_->setText(solvesDone < solvesTotal ? ui::text(KYMATA_TR("elliptic::OmegaChartsWindow", "υπολογισμός…"))
                                              : QString());
}

services::SaveOffer OmegaChartsWindow::currentOffer()
{
    // The offer follows the visible tab, so Ctrl+S and Ctrl+Shift+S save the chart on view.
    if (tabs_->currentWidget() == convergence_) {
        return services::chartSaveOffer(QStringLiteral("kymata-convergence"), *convergence_, [this] {
            // No bytes only when both histories are empty; the Gauss-Seidel history alone still
            // gives a CSV.
            return lastChanges_.empty() && gaussSeidelChanges_.empty()
                       ? QByteArray()
                       : bytesOf(
                           kymata::elliptic::convergenceCsv(lastOmega_, tolerance, lastChanges_, gaussSeidelChanges_));
        });
    }
    return services::chartSaveOffer(QStringLiteral("kymata-sweeps-per-omega"), *sweepsPerOmega_, [this] {
        // No bytes until the sweep's counts have arrived.
        return counts_.empty() ? QByteArray()
                               : bytesOf(kymata::elliptic::sweepsPerOmegaCsv(tolerance, sweepLimit_, counts_));
    });
}

void OmegaChartsWindow::saveCurrentImage()
{
    // Image and data saves each take currentOffer afresh at the press, so both follow the tab
    // shown at that moment.
    services::saveImage(this, currentOffer(), saveServices_);
}

void OmegaChartsWindow::saveCurrentData()
{
    services::saveData(this, currentOffer(), saveServices_);
}

void OmegaChartsWindow::closeEvent(QCloseEvent* event)
{
    // Emitted before the base handling; the elliptic screen connects it to cancelOmegaSweep, so
    // closing this window stops a running sweep.
    emit closed();
    QWidget::closeEvent(event);
}

} // namespace elliptic
