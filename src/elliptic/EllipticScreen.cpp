// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/EllipticScreen.h"

#include "elliptic/BandLegend.h"
#include "elliptic/Bands.h"
#include "elliptic/EllipticSettings.h"
#include "elliptic/OmegaChartsWindow.h"
#include "elliptic/OmegaSweep.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/KeyboardAccess.h"
#include "ui/Language.h"
#include "ui/NumberBox.h"
#include "ui/SettingBox.h"
#include "ui/Wording.h"

#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <cmath>
#include <utility>

namespace elliptic {
namespace {

using kymata::elliptic::LaplaceSolution;
using kymata::elliptic::SorSettings;

constexpr int bandDotPixels = 3; // pixels

// Width and height in twips: twice the screen's size divided by 3, in
// single precision.
int twoThirds(int screenTwips)
{
    return static_cast<int>(std::lround(static_cast<float>(screenTwips) * 2.0F / 3.0F));
}

// The ω box and the charts button sit in the row of "ΛΥΣΗ" (0..375 twips
// from the top), to its right: above the top row of plotted nodes (y = 61 of
// 65 lies 4/65 of the height down, below the row on every screen of 700
// pixels or more), so they cover no dot and move nothing.
constexpr ui::TwipsRect omegaBoxPlace{2900, 0, 1100, 375};
constexpr ui::TwipsRect chartsButtonPlace{4100, 0, 1500, 375};
// The projector's view names the bands' values in the same row, to the
// right of the charts button, on two lines over the top edge of the plot.
constexpr ui::TwipsRect bandLegendPlace{5700, 0, 6000, 615};

} // namespace

EllipticScreen::EllipticScreen(ui::MessageBox messageBox, services::SaveServices saveServices)
    : ui::Form(QStringLiteral("elliptikh"),
               ui::greek(KYMATA_TR("elliptic::EllipticScreen", "Ελλειπτική διαφορική εξίσωση")), {60, 315, 4680, 3225}),
      messageBox_(std::move(messageBox)), saveServices_(std::move(saveServices))
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setFont(ui::greekSerif(8.25));

    connect(ui::addButton(*this, "Command1", ui::greek(KYMATA_TR("elliptic::EllipticScreen", "ΛΥΣΗ")),
                          {1560, 0, 1215, 375}),
            &QPushButton::clicked, this, &EllipticScreen::solveAndPlot);

    // Made after "ΛΥΣΗ", so that it stays first in the Tab order and takes
    // the focus when the screen opens.
    omegaBox_ = new ui::DecimalBox(this);
    chartsButton_ = new QPushButton(ui::greek(KYMATA_TR("elliptic::EllipticScreen", "Διαγράμματα…")), this);
    omegaBox_->setObjectName(QStringLiteral("omegaBox"));
    const auto& omega = kymata::settingNamed(kymata::elliptic::ellipticSettingTable(), "omega");
    ui::setUpBox(*omegaBox_, omega.facts, std::get<double>(omega.defaultValue()));
    const double lowest = omegaBox_->minimum();
    const double highest = omegaBox_->maximum();
    omegaBox_->setPrefix(QStringLiteral("ω = "));
    omegaBox_->setAccessibleName(ui::greek(KYMATA_TR("elliptic::EllipticScreen", "Συντελεστής υπερχαλάρωσης ω")));
    // Written with the decimal comma, as the rest of the Greek text.
    const auto withComma = [](double value) { return QString::number(value, 'f', 2).replace(u'.', u','); };
    ui::followLanguage(*this, [this, withComma, lowest, highest] {
        omegaBox_->setToolTip(ui::text(KYMATA_TR("elliptic::EllipticScreen",
                                                 "Συντελεστής υπερχαλάρωσης ω της επόμενης λύσης, %1 έως %2 (Alt+O)"))
                                  .arg(withComma(lowest), withComma(highest)));
    });
    omegaBox_->setFocusPolicy(Qt::StrongFocus);
    ui::homeAndEndGoToEnds(*omegaBox_);
    ui::place(*omegaBox_, omegaBoxPlace);
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_O), this), &QShortcut::activated, omegaBox_,
            [this] { omegaBox_->setFocus(Qt::ShortcutFocusReason); });

    chartsButton_->setObjectName(QStringLiteral("omegaChartsButton"));
    chartsButton_->setAccessibleName(
        ui::greek(KYMATA_TR("elliptic::EllipticScreen", "Διαγράμματα σύγκλισης και σαρώσεων ανά ω")));
    chartsButton_->setToolTip(ui::greek(KYMATA_TR(
        "elliptic::EllipticScreen", "Σύγκλιση της τελευταίας λύσης και σαρώσεις για κάθε ω, σε νέο παράθυρο (Alt+D)")));
    chartsButton_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
    chartsButton_->setFocusPolicy(Qt::StrongFocus);
    ui::place(*chartsButton_, chartsButtonPlace);
    connect(chartsButton_, &QPushButton::clicked, this, &EllipticScreen::openCharts);
    ui::place(*new BandLegend(*this), bandLegendPlace);

    connect(&sweepJob_, &OmegaSweepJob::progressed, this, [this](int solvesDone, int solvesTotal) {
        if (charts_ != nullptr) {
            charts_->showProgress(solvesDone, solvesTotal);
        }
    });
    connect(&sweepJob_, &OmegaSweepJob::finished, this, [this](const OmegaSweepJob::Counts& counts) {
        sweepDone_ = true;
        if (charts_ != nullptr) {
            charts_->showSweepsPerOmega(counts, kymata::elliptic::omegaChartSweepLimit);
        }
    });

    placeOnScreen();
    describeForAccess();
    ui::wordAll(*this, "elliptic::EllipticScreen");
}

EllipticScreen::~EllipticScreen()
{
    cancelOmegaSweep();
}

void EllipticScreen::placeOnScreen()
{
    setOuterWidthTwips(twoThirds(screenWidthTwips()));
    setOuterHeightTwips(twoThirds(screenHeightTwips()));
    setOuterLeftTwips(0);
    setOuterTopTwips(0);
    setUserScale(0, 65, 65, 0);
}

double EllipticScreen::omega() const
{
    return kymata::elliptic::omegaFromHundredths(static_cast<int>(std::lround(omegaBox_->value() * 100)));
}

void EllipticScreen::setOmega(double omega)
{
    omegaBox_->setValue(omega);
}

void EllipticScreen::solveAndPlot()
{
    const LaplaceSolution solution = solveAndDraw();
    describeSolution(solution);
    messageBox_(this, QString::number(solution.sweepCount));
    tellSolution(solution);
}

LaplaceSolution EllipticScreen::solveAndDraw()
{
    LaplaceSolution solution = kymata::elliptic::solveLaplace({.omega = omega()});

    // The window is not cleared: the new dots fall on the old ones, and
    // nodes in no band leave whatever is beneath them.
    setDotWidth(bandDotPixels);
    drawDots(bandDots(solution));

    lastSolve_ = Solve{omega(), solution};
    if (charts_ != nullptr) {
        showConvergence();
    }
    return solution;
}

std::vector<ui::Form::Dot> EllipticScreen::bandDots(const LaplaceSolution& solution)
{
    std::vector<ui::Form::Dot> dots;
    dots.reserve(solution.values.size());
    for (int a = LaplaceSolution::firstNode; a <= LaplaceSolution::lastNode; ++a) {
        for (int b = LaplaceSolution::firstNode; b <= LaplaceSolution::lastNode; ++b) {
            if (const auto band = kymata::elliptic::bandOf(solution.at(a, b))) {
                const kymata::elliptic::Rgb projected = kymata::elliptic::projectorColour(*band);
                dots.push_back({static_cast<double>(a), static_cast<double>(b),
                                QColor(band->colour.r, band->colour.g, band->colour.b),
                                QColor(projected.r, projected.g, projected.b)});
            }
        }
    }
    return dots;
}

const std::vector<double>& EllipticScreen::gaussSeidelChanges()
{
    // Gauss-Seidel (ω = 1) with the charts' limit, so that its whole way to
    // the tolerance shows; it never changes, so it is solved once.
    if (gaussSeidelChanges_.empty()) {
        gaussSeidelChanges_ =
            kymata::elliptic::solveLaplace({.omega = 1.0, .sweepLimit = kymata::elliptic::omegaChartSweepLimit})
                .largestChanges;
    }
    return gaussSeidelChanges_;
}

void EllipticScreen::showConvergence()
{
    if (lastSolve_) {
        charts_->showLastSolve(lastSolve_->omega, lastSolve_->solution.largestChanges, gaussSeidelChanges());
    } else {
        charts_->showLastSolve(0.0, {}, gaussSeidelChanges());
    }
}

void EllipticScreen::openCharts()
{
    if (charts_ == nullptr) {
        charts_ = new OmegaChartsWindow(this, saveServices_);
        connect(charts_, &OmegaChartsWindow::closed, this, &EllipticScreen::cancelOmegaSweep);
        ui::addOpenedWindowKeys(*charts_, *this);
    }
    showConvergence();
    charts_->show();
    charts_->raise();
    charts_->activateWindow();
    if (!sweepDone_ && !sweepJob_.isRunning()) {
        sweepJob_.start(kymata::elliptic::offeredOmegas(), kymata::elliptic::omegaChartSweepLimit);
    }
}

void EllipticScreen::cancelOmegaSweep()
{
    sweepJob_.cancelAndWait();
}

void EllipticScreen::closeEvent(QCloseEvent* event)
{
    cancelOmegaSweep();
    if (charts_ != nullptr) {
        charts_->close();
    }
    ui::Form::closeEvent(event);
}

} // namespace elliptic
