// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "elliptic/LaplaceSolver.h"
#include "elliptic/OmegaSweepJob.h"
#include "services/SaveCommands.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QDoubleSpinBox;
class QPushButton;

namespace ui {
class DescribedPicture;
struct PictureState;
} // namespace ui

namespace elliptic {

class OmegaChartsWindow;

// The elliptic-equation screen "elliptikh": Laplace's equation around a
// square held at a fixed potential. "ΛΥΣΗ" solves it by over-relaxation with
// the chosen ω, draws one dot per node in the colour of its band of equal
// potential and reports the number of sweeps in a message box. Beside
// "ΛΥΣΗ", above the plot, the ω box and the button that opens the charts of
// the over-relaxation lesson.
//
//   objectName          member             handler
//   elliptikh           (the screen)       placeOnScreen, closeEvent
//   Command1            "ΛΥΣΗ" button      solveAndPlot
//   omegaBox            omegaBox_          (read by solveAndDraw)
//   omegaChartsButton   chartsButton_      openCharts
//   omegaCharts         charts_            (OmegaChartsWindow)
class EllipticScreen : public ui::Form {
    Q_OBJECT

public:
    explicit EllipticScreen(ui::MessageBox messageBox = ui::showModalMessage, services::SaveServices saveServices = {});
    ~EllipticScreen() override;
    EllipticScreen(const EllipticScreen&) = delete;
    EllipticScreen& operator=(const EllipticScreen&) = delete;

    // Two thirds of the screen, at its top-left corner; x = 0..65 to the
    // right, y = 0..65 upwards, so node (a, b) is drawn at x = a, y = b.
    void placeOnScreen();
    // A press of "ΛΥΣΗ": solveAndDraw, then the sweep count in the message
    // box; returns once the message box is closed.
    void solveAndPlot();
    // Solves at the chosen ω with the screen's tolerance and 600-sweep
    // limit and draws the bands, without a message.
    kymata::elliptic::LaplaceSolution solveAndDraw();
    // One dot per node in a band, in the band's colour, at x = a, y = b.
    static std::vector<ui::Form::Dot> bandDots(const kymata::elliptic::LaplaceSolution& solution);

    // The ω of the next solve: 1.00..1.99 in hundredths, 1.80 at first.
    double omega() const;
    // Sets the ω box, rounded to hundredths and kept within 1.00..1.99.
    void setOmega(double omega);

    // The ω and the solution of the solve whose bands are on screen, whichever
    // path solved it; none before the first solve.
    struct Solve {
        double omega;
        kymata::elliptic::LaplaceSolution solution;
    };
    const std::optional<Solve>& lastSolve() const { return lastSolve_; }

    // Opens the charts window, draws the last solve's convergence, and
    // starts the ω sweep unless it has already run to its end.
    void openCharts();
    OmegaChartsWindow* charts() const { return charts_; }
    OmegaSweepJob& omegaSweepJob() { return sweepJob_; }
    // Stops the ω sweep before its next solve and waits for the solve under
    // way; the screen closing and the program ending call it.
    void cancelOmegaSweep();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Names and descriptions for the keyboard and screen readers, and the
    // picture's description, told anew after each solve (EllipticAccess.cpp).
    void describeForAccess();
    void describeSolution(const kymata::elliptic::LaplaceSolution& solution);
    void describeInWords(const std::function<std::string()>& words);
    void tellSolution(const kymata::elliptic::LaplaceSolution& solution);
    ui::DescribedPicture* picture_ = nullptr;
    QString pictureText_;

    void showConvergence();
    const std::vector<double>& gaussSeidelChanges();

    ui::MessageBox messageBox_;
    services::SaveServices saveServices_;
    QDoubleSpinBox* omegaBox_ = nullptr;
    QPushButton* chartsButton_ = nullptr;
    OmegaChartsWindow* charts_ = nullptr;
    OmegaSweepJob sweepJob_;
    bool sweepDone_ = false;
    std::optional<Solve> lastSolve_;
    std::vector<double> gaussSeidelChanges_;
};

} // namespace elliptic
