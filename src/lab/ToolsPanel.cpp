// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/ToolsPanel.h"

#include "lab/LabScreenKit.h"
#include "lab/LabSession.h"
#include "lab/LabTools.h"
#include "lab/StringView.h"
#include "ui/NumberBox.h"
#include "ui/NumberFormat.h"
#include "ui/Wording.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace lab {
namespace {

// A probe box's value when it names no bead.
constexpr int noProbe = -1;

// Builds one probe spin box. Its minimum is noProbe, and the special value text "—" shows in place
// of that value. Its maximum starts at the largest allowed segment count until fitProbes narrows
// it. With keyboard tracking off, valueChanged fires only when the typing is committed, not at
// each keystroke, so typing "12" does not briefly report bead 1.
QSpinBox* probeBox(const char* name)
{
    auto* box = new ui::WholeBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(noProbe, kymata::lab::segmentsRange.maximum);
    box->setSpecialValueText(QStringLiteral("—"));
    box->setValue(noProbe);
    box->setKeyboardTracking(false);
    return box;
}

} // namespace

// Builds the widgets and lays them out on a four-column grid. It then wires the two check boxes
// straight to the visibility of the view's ruler and reference line, the three stopwatch buttons
// to stopwatch_, and both probe boxes to the caller's probesChanged.
ToolsPanel::ToolsPanel(const LabSession& session, StringView& view, const std::function<void()>& probesChanged)
    : QGroupBox(ui::greek(KYMATA_TR("lab::LabScreen", "Εργαλεία"))), session_(session)
{
    setObjectName(QStringLiteral("toolsGroup"));
    rulerShown_ = new QCheckBox(ui::greek(KYMATA_TR("lab::LabScreen", "Χάρακας (cm)")));
    rulerShown_->setObjectName(QStringLiteral("rulerShown"));
    referenceShown_ = new QCheckBox(ui::greek(KYMATA_TR("lab::LabScreen", "Γραμμή αναφοράς")));
    referenceShown_->setObjectName(QStringLiteral("referenceShown"));
    stopwatchReadout_ =
        readout("stopwatchReadout", ui::greek(KYMATA_TR("lab::LabScreen", "Χρονόμετρο, σε δευτερόλεπτα προσομοίωσης")));
    stopwatchStart_ = button("stopwatchStart", ui::greek(KYMATA_TR("lab::LabScreen", "Έναρξη")));
    stopwatchStop_ = button("stopwatchStop", ui::greek(KYMATA_TR("lab::LabScreen", "Διακοπή")));
    stopwatchReset_ = button("stopwatchReset", ui::greek(KYMATA_TR("lab::LabScreen", "Μηδενισμός")));
    probe1_ = probeBox("probe1");
    probe2_ = probeBox("probe2");
    measuredSpeed_ = readout("measuredSpeed", ui::greek(KYMATA_TR("lab::LabScreen", "Μετρημένη ταχύτητα, σε m/s")));
    measuredSpeed_->setWordWrap(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(rulerShown_, 0, 0, 1, 2);
    layout->addWidget(referenceShown_, 0, 2, 1, 2);
    layout->addWidget(new QLabel(ui::greek(KYMATA_TR("lab::LabScreen", "Χρονόμετρο"))), 1, 0);
    layout->addWidget(stopwatchReadout_, 1, 1, 1, 3);
    layout->addWidget(stopwatchStart_, 2, 0, 1, 1);
    layout->addWidget(stopwatchStop_, 2, 1, 1, 1);
    layout->addWidget(stopwatchReset_, 2, 2, 1, 2);
    layout->addWidget(new QLabel(ui::greek(KYMATA_TR("lab::LabScreen", "Αισθητήρες"))), 3, 0);
    layout->addWidget(probe1_, 3, 1);
    layout->addWidget(probe2_, 3, 2, 1, 2);
    layout->addWidget(measuredSpeed_, 4, 0, 1, 4);
    // Row 5 is left empty and takes all spare height, so the rows above stay packed at the top of
    // the group.
    layout->setRowStretch(5, 1);
    // Gives the stopwatch readout its first text before any button or frame has updated it.
    showStopwatch(0.0);

    connect(rulerShown_, &QCheckBox::toggled, &view.ruler(), &QWidget::setVisible);
    connect(referenceShown_, &QCheckBox::toggled, &view.referenceLine(), &QWidget::setVisible);
    connect(stopwatchStart_, &QPushButton::clicked, this, [this] {
        // Start and the readout both use the session's time on screen, so the readout shows the
        // reading at the moment of starting.
        stopwatch_.start(session_.timeOnScreen());
        showStopwatch(session_.timeOnScreen());
    });
    connect(stopwatchStop_, &QPushButton::clicked, this, [this] {
        stopwatch_.stop(session_.timeOnScreen());
        showStopwatch(session_.timeOnScreen());
    });
    connect(stopwatchReset_, &QPushButton::clicked, this, [this] {
        stopwatch_.reset();
        // After a reset the reading is shown at time 0.0 rather than the time on screen.
        showStopwatch(0.0);
    });
    // Both boxes report through the same callback, which then asks probes() for the pair.
    for (QSpinBox* probe : {probe1_, probe2_}) {
        connect(probe, &QSpinBox::valueChanged, this, probesChanged);
    }
    connect(&view, &StringView::probeChosen, this,
            [this](int which, int node) { (which == 1 ? probe1_ : probe2_)->setValue(node); });
}

// A probe counts only when it is set and lies within 0..segments; otherwise its field is left as
// constructed. Example: with segments 10, probe1 at 12 and probe2 at "—" give an empty pair.
kymata::lab::Probes ToolsPanel::probes(int segments) const
{
    kymata::lab::Probes chosen;
    if (probe1_->value() != noProbe && probe1_->value() <= segments) {
        chosen.first = probe1_->value();
    }
    if (probe2_->value() != noProbe && probe2_->value() <= segments) {
        chosen.second = probe2_->value();
    }
    return chosen;
}

// Only the maximum changes; the minimum stays at noProbe. Qt pulls a value above the new maximum
// down to it. For example, a probe on bead 20 moves to bead 10 when segments is 10, and that
// change emits valueChanged.
void ToolsPanel::fitProbes(int segments)
{
    for (QSpinBox* probe : {probe1_, probe2_}) {
        probe->setMaximum(segments);
    }
}

// Changes only the stopwatch; the readout keeps its text until the next showStopwatch or
// showFrame.
void ToolsPanel::resetStopwatch()
{
    stopwatch_.reset();
}

void ToolsPanel::stopStopwatch(double time)
{
    stopwatch_.stop(time);
}

// Picks one of three texts for the reading, formatted to three decimals: plain seconds when the
// stopwatch is not running, a "counting" note while it runs and the session plays, and a "paused"
// note while it runs but playback is paused.
void ToolsPanel::showStopwatch(double now)
{
    const QString reading = ui::formatDecimals(stopwatch_.reading(now), 3);
    const bool playing = session_.isPlaying();
    if (!stopwatch_.isRunning()) {
        showReadout(*stopwatchReadout_, QStringLiteral("%1 s").arg(reading), playing);
    } else if (playing) {
        showReadout(*stopwatchReadout_, ui::text(KYMATA_TR("lab::LabScreen", "%1 s (μετρά)")).arg(reading), playing);
    } else {
        showReadout(*stopwatchReadout_, ui::text(KYMATA_TR("lab::LabScreen", "%1 s (σε παύση)")).arg(reading), playing);
    }
}

// Needs a run in the session, since it reads the run's grid. The frame's time is step × dt; for
// example, step 250 with dt 0.002 gives 0.5 s. The speed text takes the first case that holds: no
// pair being watched, a front that had already passed, a measured speed, or a wait for the pulse.
// Each case carries the theory's speed to two decimals.
void ToolsPanel::showFrame(const kymata::lab::Frame& frame)
{
    const kymata::lab::Grid& grid = session_.run()->grid();
    const double now = frame.state.step * grid.dt;
    const bool playing = session_.isPlaying();
    const std::optional<double> measured = frame.state.meter.speed(grid.dx);
    const QString theory = ui::formatDecimals(grid.speed, 2);
    if (!frame.state.meter.isWatching()) {
        showReadout(
            *measuredSpeed_,
            ui::text(KYMATA_TR("lab::LabScreen", "Ταχύτητα: διαλέξτε δύο αισθητήρες· √(T/μ) = %1 m/s")).arg(theory),
            playing);
    } else if (frame.state.meter.waitsForPulse()) {
        showReadout(*measuredSpeed_,
                    ui::text(KYMATA_TR("lab::LabScreen",
                                       "Μετρημένη ταχύτητα: το μέτωπο είχε ήδη περάσει τους αισθητήρες· πατήστε "
                                       "«Νέος παλμός» για να μετρήσουν τον επόμενο· √(T/μ) = %1 m/s"))
                        .arg(theory),
                    playing);
    } else if (measured) {
        showReadout(*measuredSpeed_,
                    ui::text(KYMATA_TR("lab::LabScreen", "Μετρημένη ταχύτητα: %1 m/s· √(T/μ) = %2 m/s"))
                        .arg(ui::formatDecimals(*measured, 2), theory),
                    playing);
    } else {
        showReadout(*measuredSpeed_,
                    ui::text(KYMATA_TR("lab::LabScreen",
                                       "Μετρημένη ταχύτητα: όταν ο παλμός περάσει και τους δύο· √(T/μ) = %1 m/s"))
                        .arg(theory),
                    playing);
    }
    // The run's end stops the stopwatch (its last frame comes after the
    // playback has stopped).
    if (!playing && session_.atRunEnd()) {
        // Freezes the stopwatch at the last frame's time, so the shown reading stops growing once
        // the run is over.
        stopwatch_.stop(now);
    }
    showStopwatch(now);
}

void ToolsPanel::showNoSpeed()
{
    // An empty text clears the speed readout, as before any run.
    showReadout(*measuredSpeed_, {}, session_.isPlaying());
}

QString ToolsPanel::measuredSpeed() const
{
    // Returns exactly what the readout label shows, with the same wording and decimals.
    return measuredSpeed_->text();
}

void ToolsPanel::nameReadouts()
{
    // Applies nameReadout to both readout labels, the stopwatch first.
    nameReadout(*stopwatchReadout_);
    nameReadout(*measuredSpeed_);
}

} // namespace lab
