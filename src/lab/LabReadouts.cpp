// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the laboratory's read-outs, its scheme's panel and table, and the
// probes' chart show, in the language spoken.

#include "lab/LabScreen.h"

#include "lab/HeightView.h"
#include "lab/LabScreenKit.h"
#include "lab/ModeTable.h"
#include "lab/StringView.h"
#include "ui/DescribedPicture.h"
#include "ui/NumberFormat.h"
#include "ui/PlaybackDriver.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineSeries>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace lab {
namespace {

using kymata::lab::Drive;
using kymata::lab::Frame;
using kymata::lab::LabSettings;

} // namespace

// A focused read-out keeps its name while the run plays, so that a screen
// reader is not made to speak it at every frame; the pause words it anew.
void LabScreen::showReadout(QLabel& label, const QString& text)
{
    label.setText(text);
    if (!label.hasFocus() || !playback_->playback().isPlaying()) {
        nameReadout(label);
    }
}

void LabScreen::nameReadout(QLabel& label)
{
    const QString name =
        QCoreApplication::translate("lab::LabScreen", label.property(readoutNameProperty).toByteArray().constData());
    const QString spoken = label.text().isEmpty() ? name : name + QStringLiteral(": ") + label.text();
    if (label.accessibleName() != spoken) {
        label.setAccessibleName(spoken);
    }
}

// The texts the screen words itself, in the language spoken: the table's
// headings, the chart's names and the read-outs that hold words.
void LabScreen::wordTexts()
{
    modeTable_->setVerticalHeaderLabels({tr("Θεωρία (Hz)"), tr("Σχήμα (Hz)")});
    probeChart_->chart()->setTitle(tr("Αισθητήρες: y(t)"));
    for (int k = 0; k < 2; ++k) {
        probeSeries_[k]->setName(tr("Αισθητήρας %1").arg(k + 1));
    }
    showStabilityWarning();
    markFrequency();
    showStopwatch(timeOnScreen());
    showGridReadouts();
    if (run_) {
        showFrame(run_->history().at(shownRow()));
    } else {
        showReadout(*measuredSpeed_, {});
    }
}

// Why the run stopped, if it did; else what alpha does to the scheme.
void LabScreen::showStabilityWarning()
{
    const double courant = kymata::lab::gridOf(settings()).courant;
    if (stopShown_ && stopShown_->stop == kymata::lab::Stop::Unstable) {
        showReadout(*stabilityWarning_,
                    tr("Ασταθές σχήμα: με α = %1 > 1 τα πιο κοντά κύματα μεγαλώνουν σε κάθε βήμα. Η "
                       "προσομοίωση σταμάτησε στα t = %2 s, πριν ξεπεράσει κάποια τιμή τα 10 m.")
                        .arg(ui::formatDecimals(stopShown_->courant, 2), ui::formatDecimals(stopShown_->time, 3)));
    } else if (stopShown_) {
        showReadout(*stabilityWarning_,
                    tr("Η χορδή ξέφυγε από την εικόνα (πάνω από 10 m, συντονισμός χωρίς απόσβεση). Η "
                       "προσομοίωση σταμάτησε στα t = %1 s.")
                        .arg(ui::formatDecimals(stopShown_->time, 3)));
    } else if (courant > 1.0) {
        showReadout(*stabilityWarning_,
                    tr("Προσοχή: α > 1, το σχήμα είναι ασταθές· η προσομοίωση θα σταματήσει μόλις οι "
                       "τιμές αρχίσουν να εκρήγνυνται."));
    } else if (courant < 1.0) {
        showReadout(*stabilityWarning_,
                    tr("α < 1: τα κοντά κύματα τρέχουν πιο αργά, ο παλμός απλώνει και αφήνει κυματάκια πίσω του."));
    } else {
        showReadout(*stabilityWarning_, tr("α = 1: το σχήμα είναι ακριβές για την εξίσωση χωρίς απόσβεση."));
    }
}

// The probes' y over the last chartSeconds up to the frame on screen, in cm.
void LabScreen::updateProbeChart(double now)
{
    const qint64 clock = QDateTime::currentMSecsSinceEpoch();
    if (playback_->playback().isPlaying() && clock - lastChartUpdate_ < chartPeriodMs) {
        return;
    }
    lastChartUpdate_ = clock;
    const kymata::lab::Probes chosen = probes();
    const std::optional<int> nodes[2] = {chosen.first, chosen.second};
    const double from = std::max(0.0, now - chartSeconds);
    double largest = 0.01;
    const double dt = run_->grid().dt;
    for (int k = 0; k < 2; ++k) {
        QList<QPointF> points;
        if (nodes[k]) {
            for (const Frame& frame : run_->history().frames()) {
                const double t = frame.state.step * dt;
                if (t >= from && t <= now) {
                    const double y = frame.state.now[static_cast<std::size_t>(*nodes[k])];
                    points.append({t, y * 100});
                    largest = std::max(largest, std::fabs(y));
                }
            }
        }
        probeSeries_[k]->replace(points);
    }
    chartTime_->setRange(from, std::max(from + chartSeconds, now));
    const double reach = std::ceil(largest * 1.2 * 100);
    chartHeight_->setRange(-reach, reach);
}

// A started stopwatch counts while the run plays; on a pause or a frame
// chosen on the time bar it waits with the run.
void LabScreen::showStopwatch(double now)
{
    const QString reading = ui::formatDecimals(stopwatch_.reading(now), 3);
    if (!stopwatch_.isRunning()) {
        showReadout(*stopwatchReadout_, QStringLiteral("%1 s").arg(reading));
    } else if (playback_->playback().isPlaying()) {
        showReadout(*stopwatchReadout_, tr("%1 s (μετρά)").arg(reading));
    } else {
        showReadout(*stopwatchReadout_, tr("%1 s (σε παύση)").arg(reading));
    }
}

// The view's factor, and a notice of why the string outgrew +-25 cm: the
// oscillator at a mode's frequency without damping, or with too little,
// or else (a tall pulse doubled at a free end, the hand) only that it did.
// A screen reader is told the notice each time the scale grows as the run
// plays.
void LabScreen::showHeights(const Frame& frame)
{
    const kymata::lab::LabSettings& s = run_->scheme().settings();
    const kymata::lab::HeightView heights = kymata::lab::heightViewOf(frame.reach, s);
    const bool grew = heights.factor > view_->heightFactor() && playback_->playback().isPlaying();
    view_->setHeightFactor(heights.factor);
    if (heights.factor == 1) {
        showReadout(*heightNotice_, {});
        return;
    }
    // +-25 cm x factor: in cm up to 125 cm, then in m.
    const QString shown =
        heights.factor < 10
            ? QStringLiteral("±%1 cm").arg(25 * heights.factor)
            : QStringLiteral("±%1 m").arg(ui::formatDecimals(heights.factor / 4.0, heights.factor % 4 == 0 ? 0 : 1));
    const QString scale = QStringLiteral("×%1, %2").arg(heights.factor).arg(shown);
    if (heights.resonance && s.damping == 0.0) {
        showReadout(*heightNotice_,
                    tr("Συντονισμός χωρίς απόσβεση (%1ος τρόπος): το πλάτος μεγαλώνει χωρίς όριο. Κλίμακα ύψους %2")
                        .arg(heights.resonance->mode)
                        .arg(scale));
    } else if (heights.resonance) {
        showReadout(*heightNotice_,
                    tr("Συντονισμός με μικρή απόσβεση (%1ος τρόπος): η χορδή ξεπέρασε τα ±25 cm. Κλίμακα ύψους %2")
                        .arg(heights.resonance->mode)
                        .arg(scale));
    } else {
        showReadout(*heightNotice_, tr("Η χορδή ξεπέρασε τα ±25 cm. Κλίμακα ύψους %1").arg(scale));
    }
    if (grew) {
        picture_->tell(heightNotice_->text(), false);
    }
}

// The panel of the scheme: c, dx, dt, alpha, the warning above alpha = 1,
// the table of frequencies and the oscillator's frequency against it.
void LabScreen::showSchemePanel()
{
    const LabSettings s = settings();
    const kymata::lab::Grid grid = kymata::lab::gridOf(s);
    showGridReadouts();
    stopShown_.reset();
    showStabilityWarning();
    // A probe stands on a bead of this string: 0..N.
    for (QSpinBox* probe : {probe1_, probe2_}) {
        probe->setMaximum(s.segments);
    }
    const auto table = kymata::lab::modeTable(grid, s.end);
    for (int n = 0; n < kymata::lab::tabledModes; ++n) {
        const bool has = static_cast<std::size_t>(n) < table.size();
        const auto row = has ? table[static_cast<std::size_t>(n)] : kymata::lab::ModeFrequency{n + 1, 0, 0};
        for (int r = 0; r < 2; ++r) {
            const double value = r == 0 ? row.theory : row.scheme;
            auto* item = new QTableWidgetItem(has ? ui::formatDecimals(value, 2) : QStringLiteral("—"));
            item->setTextAlignment(Qt::AlignCenter);
            modeTable_->setItem(r, n, item);
        }
    }
    markFrequency();
}

void LabScreen::showGridReadouts()
{
    const kymata::lab::Grid grid = kymata::lab::gridOf(settings());
    showReadout(*speedReadout_, QStringLiteral("c = √(T/μ) = %1 m/s").arg(ui::formatDecimals(grid.speed, 2)));
    showReadout(*gridReadout_, QStringLiteral("Δx = L/N = %1 cm,  Δt = αΔx/c = %2 ms,  α = %3")
                                   .arg(ui::formatDecimals(grid.dx * 100, 2), ui::formatDecimals(grid.dt * 1000, 3),
                                        ui::formatDecimals(grid.courant, 2)));
}

void LabScreen::markFrequency()
{
    const LabSettings s = settings();
    const auto table = kymata::lab::modeTable(kymata::lab::gridOf(s), s.end);
    if (s.drive != Drive::Oscillator) {
        showReadout(*frequencyMark_, {});
    } else if (table.empty()) {
        showReadout(*frequencyMark_, tr("Με απορροφητικό άκρο δεν σχηματίζονται στάσιμα κύματα."));
    } else {
        const auto nearest = std::min_element(table.begin(), table.end(), [&](const auto& a, const auto& b) {
            return std::fabs(a.scheme - s.frequency) < std::fabs(b.scheme - s.frequency);
        });
        const double gap = (s.frequency - nearest->scheme) / nearest->scheme;
        showReadout(*frequencyMark_,
                    std::fabs(gap) < 0.005
                        ? tr("f = %1 Hz: ο %2ος τρόπος του σχήματος (%3 Hz), συντονισμός")
                              .arg(ui::formatDecimals(s.frequency, 2), QString::number(nearest->n),
                                   ui::formatDecimals(nearest->scheme, 2))
                        : (gap > 0 ? tr("f = %1 Hz: πάνω %2 % από τον %3ο τρόπο (%4 Hz)")
                                   : tr("f = %1 Hz: κάτω %2 % από τον %3ο τρόπο (%4 Hz)"))
                              .arg(ui::formatDecimals(s.frequency, 2), ui::formatDecimals(std::fabs(gap) * 100, 1),
                                   QString::number(nearest->n), ui::formatDecimals(nearest->scheme, 2)));
    }
    for (int n = 0; n < kymata::lab::tabledModes; ++n) {
        for (int r = 0; r < 2; ++r) {
            if (QTableWidgetItem* item = modeTable_->item(r, n)) {
                const bool marked = s.drive == Drive::Oscillator && static_cast<std::size_t>(n) < table.size()
                                    && std::fabs(s.frequency - table[static_cast<std::size_t>(n)].scheme)
                                           < 0.005 * table[static_cast<std::size_t>(n)].scheme;
                item->setBackground(marked ? QColor(255, 220, 120) : QColor(Qt::white));
            }
        }
    }
}

} // namespace lab
