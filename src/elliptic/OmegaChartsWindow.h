// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "elliptic/OmegaSweep.h"
#include "services/SaveCommands.h"

#include <QWidget>

#include <vector>

class QChartView;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace elliptic {

// The over-relaxation lesson's window, two charts on tabs:
//   "Σύγκλιση": the largest change of every sweep of the last solve on a
//   logarithmic axis, Gauss-Seidel's (ω = 1) beside it, the tolerance as a
//   line;
//   "Σαρώσεις ανά ω": the sweep count for every ω offered, its minimum
//   marked with its ω and count, and the plain square's best ω.
// Below them a progress bar for the ω sweep and the two save buttons, which
// save the chart on the current tab (PNG or SVG) or its data (CSV).
//
//   objectName            member          handler
//   omegaCharts           (the window)
//   chartTabs             tabs_
//   convergenceChart      convergence_    showLastSolve
//   sweepsPerOmegaChart   sweepsPerOmega_ showSweepsPerOmega
//   omegaSweepProgress    progress_       showProgress
//   saveChartImage        (button)        saveCurrentImage
//   saveChartData         (button)        saveCurrentData
class OmegaChartsWindow : public QWidget {
    Q_OBJECT

public:
    explicit OmegaChartsWindow(QWidget* parent, services::SaveServices saveServices = {});

    // Draws the convergence chart for the last solve at ω beside
    // Gauss-Seidel's history.
    void showLastSolve(double omega, const std::vector<double>& largestChanges,
                       const std::vector<double>& gaussSeidelChanges);
    // Draws the sweeps-against-ω chart, found with the given limit.
    void showSweepsPerOmega(const std::vector<kymata::elliptic::OmegaSweepCount>& counts, int sweepLimit);
    void showProgress(int solvesDone, int solvesTotal);

    QChartView& convergenceView() const { return *convergence_; }
    QChartView& sweepsPerOmegaView() const { return *sweepsPerOmega_; }
    QTabWidget& tabs() const { return *tabs_; }

    void saveCurrentImage();
    void saveCurrentData();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    services::SaveOffer currentOffer();

    services::SaveServices saveServices_;
    QTabWidget* tabs_;
    QChartView* convergence_;
    QChartView* sweepsPerOmega_;
    QProgressBar* progress_;
    QLabel* status_;
    std::vector<double> lastChanges_;
    std::vector<double> gaussSeidelChanges_;
    double lastOmega_ = 0.0;
    std::vector<kymata::elliptic::OmegaSweepCount> counts_;
    int sweepLimit_ = 0;
};

} // namespace elliptic
