// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/SpectrumPanel.h"

#include "lab/ModeTable.h"
#include "ui/Charts.h"
#include "ui/NumberFormat.h"
#include "ui/Wording.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace lab {
namespace {

// How many of the strongest modes the words name.
constexpr int namedModes = 3;
// A bar's width, as a share of the gap between two modes.
constexpr double barShare = 0.6;

// A share of the energy as a percentage with one decimal: 0.1234 gives 12.3.
QString percent(double share)
{
    return ui::formatDecimals(100 * share, 1);
}

} // namespace

SpectrumPanel::SpectrumPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("spectrumPanel"));
    // The frequency axis starts at 0–10 Hz, and showSpectrum resets its range on each call. The
    // share axis stays at 0–100 because every height is a percentage.
    QChart* chart = ui::charts::newChart({});
    frequencyAxis_ = ui::charts::addValueAxis(*chart, Qt::AlignBottom, QStringLiteral("f (Hz)"), 0, 10,
                                              QStringLiteral("%.1f"));
    QValueAxis* share = ui::charts::addValueAxis(*chart, Qt::AlignLeft, QStringLiteral("E (%)"), 0, 100,
                                                 QStringLiteral("%.0f"));
    // All the bars are one area under a single outline. Each bar adds four points that start and
    // end at zero, so the stretch between two bars runs along zero and encloses nothing.
    barOutline_ = new QLineSeries(chart);
    bars_ = new QAreaSeries(barOutline_);
    bars_->setName(ui::text(KYMATA_TR("lab::SpectrumPanel", "Ενέργεια τρόπου")));
    bars_->setColor(ui::charts::seriesColour(0));
    bars_->setBorderColor(ui::charts::seriesColour(0));
    chart->addSeries(bars_);
    bars_->attachAxis(frequencyAxis_);
    bars_->attachAxis(share);
    // The theory markers sit at height 0, under the bars, so a gap between marker and bar shows
    // how far the scheme's frequency strays from theory.
    theory_ = ui::charts::addMarkers(*chart, ui::text(KYMATA_TR("lab::SpectrumPanel", "Θεωρία: f_n")), {},
                                     *frequencyAxis_, *share, QColor(Qt::black), 7);
    drive_ = ui::charts::addLine(*chart, ui::text(KYMATA_TR("lab::SpectrumPanel", "Συχνότητα ταλαντωτή")), {},
                                 *frequencyAxis_, *share, ui::charts::seriesPen(1, Qt::DashLine));
    chart->setMargins(QMargins(2, 2, 2, 2));
    view_ = ui::charts::newChartView(
        chart,
        ui::greek(KYMATA_TR("lab::ModesWindow", "Φάσμα: ενέργεια ανά τρόπο ταλάντωσης, σε % της ενέργειας της χορδής")),
        this);
    view_->setObjectName(QStringLiteral("spectrumChart"));
    view_->setMinimumSize(420, 260);
    strongest_ = new QLabel(this);
    strongest_->setObjectName(QStringLiteral("strongestMode"));
    strongest_->setWordWrap(true);
    // The summary can be selected and can take focus, so it can be reached and read from the
    // keyboard.
    strongest_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    strongest_->setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_, 1);
    layout->addWidget(strongest_);
}

void SpectrumPanel::showSpectrum(const kymata::lab::Spectrum& spectrum, const kymata::lab::ModeSpectrum& modes,
                                 const kymata::lab::Grid& grid, std::optional<double> driveFrequency)
{
    const int shown = std::min(shownModes, modes.count());
    // The left end's energy is part of the total, so the bars' shares can add up to less than 100
    // % when that end holds energy.
    const double total = spectrum.modesTotal() + spectrum.leftEnd;
    const double gap = modes.frequency(2) - modes.frequency(1);
    // f_n + (f_2 - f_1) / 2 past the last bar, and the drive's line.
    const double right =
        std::max(modes.frequency(shown) + gap / 2, driveFrequency ? *driveFrequency * 1.05 : 0.0);
    frequencyAxis_->setRange(0, right);
    frequencyAxis_->applyNiceNumbers();

    // Bar n: the rectangle over f_n^scheme +- w / 2 up to its share in %.
    QList<QPointF> outline;
    QList<QPointF> theory;
    // With a 5 Hz gap, half = 1.5 Hz: each bar spans f ± 1.5 Hz, leaving 2 Hz between neighbours
    // that sit at their theoretical frequencies.
    const double half = barShare * gap / 2;
    for (int n = 1; n <= shown; ++n) {
        const double onGrid = kymata::lab::schemeFrequency(grid, modes.end(), n);
        // Where the scheme gives NaN for a mode, its bar falls back to the theoretical frequency.
        const double f = std::isnan(onGrid) ? modes.frequency(n) : onGrid;
        // Negative energies count as 0, and a zero total gives flat bars. For example, 0.002 J of
        // 0.008 J gives a height of 25.
        const double height = total > 0 ? 100 * std::max(0.0, spectrum.energies[static_cast<std::size_t>(n - 1)]) / total : 0.0;
        outline << QPointF(f - half, 0) << QPointF(f - half, height) << QPointF(f + half, height)
                << QPointF(f + half, 0);
        theory << QPointF(modes.frequency(n), 0);
    }
    barOutline_->replace(outline);
    theory_->replace(theory);
    // A vertical line from 0 to 100 % at the drive frequency; without a drive the line is emptied
    // and hidden.
    drive_->replace(driveFrequency ? QList<QPointF>{{*driveFrequency, 0}, {*driveFrequency, 100}} : QList<QPointF>{});
    drive_->setVisible(driveFrequency.has_value());

    QStringList named;
    const std::vector<int> strongest = spectrum.strongest(namedModes);
    for (const int n : strongest) {
        const double energy = spectrum.energies[static_cast<std::size_t>(n - 1)];
        // Modes are named only above 0.5 % of the total: with 0.01 J in all, a mode needs more
        // than 0.00005 J.
        if (total > 0 && energy > 0.005 * total) {
            named << ui::text(KYMATA_TR("lab::SpectrumPanel", "τρόπος %1 (%2 Hz): %3 %"))
                         .arg(n)
                         .arg(ui::formatDecimals(modes.frequency(n), 2), percent(energy / total));
        }
    }
    // The total is shown in mJ with three decimals: 0.0042 J reads 4.200.
    const QString energy =
        ui::text(KYMATA_TR("lab::SpectrumPanel", "E = %1 mJ")).arg(ui::formatDecimals(1000 * total, 3));
    QString words;
    // If the total is zero or no mode passes the 0.5 % bar, the string is called at rest.
    if (total <= 0 || named.isEmpty()) {
        words = ui::text(KYMATA_TR("lab::SpectrumPanel", "Η χορδή ηρεμεί: καμία ενέργεια."));
    } else if (spectrum.standing) {
        words = ui::text(KYMATA_TR("lab::SpectrumPanel", "Ισχυρότερος: %1. %2."))
                    .arg(named.join(QStringLiteral("· ")), energy);
        // The moving left end is mentioned by the same 0.5 % rule as the modes.
        if (spectrum.leftEnd > 0.005 * total) {
            words += QLatin1Char(' ')
                     + ui::text(KYMATA_TR("lab::SpectrumPanel", "Το αριστερό άκρο που κινείται κρατά %1 %."))
                           .arg(percent(spectrum.leftEnd / total));
        }
    } else {
        words = ui::text(
                    KYMATA_TR(
                        "lab::SpectrumPanel",
                        "Χωρικό φάσμα: με απορροφητικό άκρο η χορδή δεν έχει στάσιμους τρόπους· οι ράβδοι δείχνουν την "
                        "ενέργεια ανά κυματαριθμό k = nπ/L. Ισχυρότερος: %1."))
                    .arg(named.join(QStringLiteral("· ")));
    }
    // The drive's frequency is appended in every branch, the at-rest one included.
    if (driveFrequency) {
        words += QLatin1Char(' ')
                 + ui::text(KYMATA_TR("lab::SpectrumPanel", "Ταλαντωτής: %1 Hz."))
                       .arg(ui::formatDecimals(*driveFrequency, 2));
    }
    strongest_->setText(words);
    strongest_->setAccessibleName(words);
    // Kept for description(), so it returns the text of the latest call.
    description_ = words;
}

} // namespace lab
