// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/LabScreen.h"

#include "lab/LabScreenKit.h"
#include "lab/LabTools.h"
#include "lab/ModesWindow.h"
#include "lab/SoundPanel.h"
#include "lab/StringView.h"
#include "services/Navigator.h"
#include "ui/Fonts.h"
#include "ui/KeyboardAccess.h"
#include "ui/Language.h"
#include "ui/NumberBox.h"
#include "ui/NumberFormat.h"
#include "ui/PlaybackDriver.h"
#include "ui/WindowCommand.h"
#include "ui/Wording.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>
#include <array>
#include <cmath>

namespace lab {
namespace {

using kymata::lab::Drive;
using kymata::lab::Frame;
using kymata::lab::LabRun;
using kymata::lab::LabSettings;
using kymata::lab::RightEnd;

// Node updates a jump of the time bar may compute ahead.
constexpr double jumpWork = 5e7;

} // namespace

LabScreen::LabScreen(services::Navigator& navigator) : navigator_(navigator)
{
    setObjectName(QStringLiteral("lab"));
    setWindowTitle(QT_TRANSLATE_NOOP("lab::LabScreen", "Εργαστήριο χορδής"));
    setFont(ui::greekSerif(10));
    setAutoFillBackground(true);
    QPalette light = palette();
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(light);
    buildControls();
    connectControls();
    showSchemePanel();
    showDriveControls();
    describeForAccess();
    ui::wordAll(*this, "lab::LabScreen");
    ui::followLanguage(*this, [this] { wordTexts(); });
}

LabScreen::~LabScreen() = default;

void LabScreen::connectControls()
{
    for (QDoubleSpinBox* box : {tension_, density_, courant_}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, &LabScreen::gridSettingChanged);
    }
    connect(segments_, &QSpinBox::valueChanged, this, &LabScreen::gridSettingChanged);
    connect(dampingScale_, &QSlider::valueChanged, this,
            [this](int position) { damping_->setValue(kymata::lab::dampingAt(position)); });
    connect(damping_, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        const QSignalBlocker quiet(dampingScale_);
        dampingScale_->setValue(kymata::lab::dampingPosition(value));
    });
    for (QDoubleSpinBox* box : {damping_, amplitude_, duration_, frequency_}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, &LabScreen::liveSettingChanged);
    }
    for (QRadioButton* choice : {drivePulse_, driveOscillator_, driveManual_, endFixed_, endFree_, endAbsorbing_}) {
        connect(choice, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                liveSettingChanged();
            }
        });
    }
    connect(pulseButton_, &QPushButton::clicked, this, &LabScreen::newPulse);
    connect(startButton_, &QPushButton::clicked, this, &LabScreen::startRun);
    connect(introButton_, &QPushButton::clicked, this, [this] { navigator_.openLesson(QStringLiteral("intro")); });
    connect(rulerShown_, &QCheckBox::toggled, &view_->ruler(), &QWidget::setVisible);
    connect(referenceShown_, &QCheckBox::toggled, &view_->referenceLine(), &QWidget::setVisible);
    connect(stopwatchStart_, &QPushButton::clicked, this, [this] {
        stopwatch_.start(timeOnScreen());
        showStopwatch(timeOnScreen());
    });
    connect(stopwatchStop_, &QPushButton::clicked, this, [this] {
        stopwatch_.stop(timeOnScreen());
        showStopwatch(timeOnScreen());
    });
    connect(stopwatchReset_, &QPushButton::clicked, this, [this] {
        stopwatch_.reset();
        showStopwatch(0.0);
    });
    for (QSpinBox* probe : {probe1_, probe2_}) {
        connect(probe, &QSpinBox::valueChanged, this, &LabScreen::probesChanged);
    }
    connect(view_, &StringView::probeChosen, this,
            [this](int which, int node) { (which == 1 ? probe1_ : probe2_)->setValue(node); });
    connect(view_, &StringView::manualTargetChanged, this, &LabScreen::manualTargetChanged);
    connect(playback_, &ui::PlaybackDriver::playingChanged, this, &LabScreen::playingChanged);

    connect(drivePluck_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            showDriveControls();
            gridSettingChanged();
        }
    });
    connect(pluckAt_, &QDoubleSpinBox::valueChanged, this, [this] {
        if (drivePluck_->isChecked()) {
            gridSettingChanged();
        }
    });
    QAction* modes = ui::addWindowCommand(*this, QStringLiteral("modesAction"), {}, ModesWindow::key(), {});
    QAction* listen = ui::addWindowCommand(*this, QStringLiteral("listenAction"), {}, SoundPanel::key(), {});
    connect(modes, &QAction::triggered, this, &LabScreen::openModesWindow);
    connect(listen, &QAction::triggered, this, [this] {
        modesWindow().sound().toggle();
        if (run_) {
            showModes(run_->history().at(shownRow()));
        }
    });
    ui::followLanguage(*this, [modes, listen] {
        modes->setText(tr("Φάσμα και ήχος…"));
        modes->setToolTip(tr("Φάσμα και ήχος της χορδής (F7)"));
        listen->setText(tr("Άκου"));
        listen->setToolTip(tr("Άκου τη χορδή (F8)"));
    });
}

LabSettings LabScreen::settings() const
{
    LabSettings s;
    s.tension = tension_->value();
    s.density = density_->value();
    s.damping = damping_->value();
    s.drive = drivePulse_->isChecked()
                  ? Drive::Pulse
                  : (driveOscillator_->isChecked() ? Drive::Oscillator
                                                   : (drivePluck_->isChecked() ? Drive::Pluck : Drive::Manual));
    s.pluckAt = pluckAt_->value();
    s.amplitude = amplitude_->value();
    s.duration = duration_->value();
    s.frequency = frequency_->value();
    s.end = endFixed_->isChecked() ? RightEnd::Fixed : (endFree_->isChecked() ? RightEnd::Free : RightEnd::Absorbing);
    s.courant = courant_->value();
    s.segments = segments_->value();
    s.seconds = seconds_->value();
    return s;
}

void LabScreen::applySettings(const LabSettings& s)
{
    {
        const QSignalBlocker quiet[] = {
            QSignalBlocker(tension_),     QSignalBlocker(density_),         QSignalBlocker(damping_),
            QSignalBlocker(amplitude_),   QSignalBlocker(duration_),        QSignalBlocker(frequency_),
            QSignalBlocker(courant_),     QSignalBlocker(segments_),        QSignalBlocker(seconds_),
            QSignalBlocker(drivePulse_),  QSignalBlocker(driveOscillator_), QSignalBlocker(driveManual_),
            QSignalBlocker(endFixed_),    QSignalBlocker(endFree_),         QSignalBlocker(endAbsorbing_),
            QSignalBlocker(dampingScale_), QSignalBlocker(drivePluck_),     QSignalBlocker(pluckAt_)};
        tension_->setValue(s.tension);
        density_->setValue(s.density);
        damping_->setValue(s.damping);
        dampingScale_->setValue(kymata::lab::dampingPosition(s.damping));
        amplitude_->setValue(s.amplitude);
        duration_->setValue(s.duration);
        frequency_->setValue(s.frequency);
        courant_->setValue(s.courant);
        segments_->setValue(s.segments);
        seconds_->setValue(s.seconds);
        pluckAt_->setValue(s.pluckAt);
        const std::array<QRadioButton*, 4> drives{drivePulse_, driveOscillator_, driveManual_, drivePluck_};
        drives.at(static_cast<std::size_t>(s.drive))->setChecked(true);
        (s.end == RightEnd::Fixed ? endFixed_ : (s.end == RightEnd::Free ? endFree_ : endAbsorbing_))->setChecked(true);
    }
    if (s.drive == Drive::Pluck) {
        showPluckChoice();
    }
    showSchemePanel();
    showDriveControls();
}

void LabScreen::startRun()
{
    run_ = std::make_unique<LabRun>(settings());
    const double target = view_->manualTarget();
    const kymata::lab::Probes chosen = probes();
    run_->change([&](kymata::lab::StringScheme& scheme) {
        scheme.setManualTarget(target);
        if (chosen.first && chosen.second) {
            scheme.watchProbes(*chosen.first, *chosen.second);
        }
    });
    runUntouched_ = true;
    stopwatch_.reset();
    for (QLineSeries* series : probeSeries_) {
        series->clear();
    }
    showSchemePanel();
    playback_->start(0, run_->lastRow(), LabRun::rowsPerFrame, kymata::Playback::StopTiming::WithLastFrame);
}

void LabScreen::playToEnd()
{
    if (!run_) {
        return;
    }
    // From the frame on screen, as play there would go on.
    if (shownRow() < run_->history().newestRow()) {
        run_->continueFrom(shownRow());
        runUntouched_ = false;
    }
    computeFrame(run_->lastRow());
    holdFrame(run_->history().newestRow());
}

void LabScreen::holdFrame(int row)
{
    playback_->pause();
    playback_->seek(row);
}

double LabScreen::timeOnScreen() const
{
    return run_ ? static_cast<double>(run_->history().at(shownRow()).state.step) * run_->grid().dt : 0.0;
}

int LabScreen::shownRow() const
{
    return playback_->playback().shownRow().value_or(0);
}

kymata::lab::Probes LabScreen::probes() const
{
    kymata::lab::Probes chosen;
    const int segments = run_ ? run_->grid().segments : segments_->value();
    if (probe1_->value() != noProbe && probe1_->value() <= segments) {
        chosen.first = probe1_->value();
    }
    if (probe2_->value() != noProbe && probe2_->value() <= segments) {
        chosen.second = probe2_->value();
    }
    return chosen;
}

void LabScreen::showRow(int row)
{
    if (!run_) {
        return;
    }
    const Frame& frame = computeFrame(row);
    if (run_->stopped() && frame.row < row) {
        // The run stopped before that row: the time bar holds its last frame.
        playback_->pause();
        runStopped(*run_->stopped(), frame.state.step * run_->grid().dt);
        playback_->seek(frame.row);
        return;
    }
    showFrame(frame);
}

const Frame& LabScreen::computeFrame(int row)
{
    const Frame& frame = run_->frameAt(row);
    // Past 30 s the history forgets its oldest second: so does the time bar.
    playback_->dropRowsBefore(run_->history().oldestRow());
    return frame;
}

// A jump of the time bar (a scrub, a step, End on its slider) computes
// ahead of the history as far as about 50 ms of work takes it: the whole
// run at ordinary settings, a second or so on the largest string. A jump
// further ahead goes as far as that, so that no drag of the slider sets
// minutes of simulation going.
void LabScreen::showJump(int row)
{
    if (run_) {
        const kymata::lab::Grid& grid = run_->grid();
        const double workPerRow = LabRun::secondsPerRow / grid.dt * (grid.segments + 1);
        const int reach = std::max(LabRun::rowsPerFrame, static_cast<int>(jumpWork / workPerRow) / LabRun::rowsPerFrame
                                                             * LabRun::rowsPerFrame);
        const int furthest = run_->history().newestRow() + reach;
        if (row > furthest) {
            playback_->seek(furthest);
            return;
        }
    }
    showRow(row);
}

void LabScreen::showFrame(const Frame& frame)
{
    const double now = frame.state.step * run_->grid().dt;
    view_->showString(frame.state.now);
    showHeights(frame);
    const std::optional<double> measured = frame.state.meter.speed(run_->grid().dx);
    const QString theory = ui::formatDecimals(run_->grid().speed, 2);
    if (!frame.state.meter.isWatching()) {
        showReadout(*measuredSpeed_, tr("Ταχύτητα: διαλέξτε δύο αισθητήρες· √(T/μ) = %1 m/s").arg(theory));
    } else if (frame.state.meter.waitsForPulse()) {
        showReadout(*measuredSpeed_, tr("Μετρημένη ταχύτητα: το μέτωπο είχε ήδη περάσει τους αισθητήρες· πατήστε "
                                        "«Νέος παλμός» για να μετρήσουν τον επόμενο· √(T/μ) = %1 m/s")
                                         .arg(theory));
    } else if (measured) {
        showReadout(*measuredSpeed_,
                    tr("Μετρημένη ταχύτητα: %1 m/s· √(T/μ) = %2 m/s").arg(ui::formatDecimals(*measured, 2), theory));
    } else {
        showReadout(*measuredSpeed_,
                    tr("Μετρημένη ταχύτητα: όταν ο παλμός περάσει και τους δύο· √(T/μ) = %1 m/s").arg(theory));
    }
    // The run's end stops the stopwatch (its last frame comes after the
    // playback has stopped).
    if (!playback_->playback().isPlaying() && atRunEnd()) {
        stopwatch_.stop(now);
    }
    showStopwatch(now);
    updateProbeChart(now);
    showModes(frame);
}

void LabScreen::playingChanged(bool playing)
{
    if (!run_) {
        return;
    }
    if (playing && shownRow() < run_->history().newestRow()) {
        run_->continueFrom(shownRow());
        runUntouched_ = false;
    }
    showModes(run_->history().at(shownRow()));
    if (!playing) {
        // Paused: the stopwatch waits with the run, the chart shows the
        // frame on screen exactly, and a focused read-out's name its value.
        lastChartUpdate_ = 0;
        updateProbeChart(timeOnScreen());
        showStopwatch(timeOnScreen());
        for (QLabel* readout : {speedReadout_, gridReadout_, stabilityWarning_, frequencyMark_, stopwatchReadout_,
                                measuredSpeed_, heightNotice_}) {
            nameReadout(*readout);
        }
    } else {
        showStopwatch(timeOnScreen());
    }
}

bool LabScreen::atRunEnd() const
{
    return run_ != nullptr
           && (shownRow() >= run_->lastRow() || (run_->stopped() && shownRow() >= run_->history().newestRow()));
}

void LabScreen::runStopped(kymata::lab::Stop stop, double time)
{
    stopwatch_.stop(time);
    stopShown_ = StopShown{stop, time, run_->grid().courant};
    showStabilityWarning();
}

void LabScreen::liveSettingChanged()
{
    showDriveControls();
    showSchemePanel();
    if (!run_) {
        return;
    }
    // A pluck of another height is a new pluck.
    if (drivePluck_->isChecked() && run_->scheme().settings().amplitude != amplitude_->value()) {
        gridSettingChanged();
        return;
    }
    const int row = shownRow();
    run_->continueFrom(row);
    runUntouched_ = false;
    const LabSettings now = settings();
    run_->change([&](kymata::lab::StringScheme& scheme) { scheme.changeSettings(now); });
    showFrame(run_->history().at(row));
}

void LabScreen::gridSettingChanged()
{
    showSchemePanel();
    if (!run_) {
        return;
    }
    const bool playing = playback_->playback().isPlaying();
    startRun();
    if (!playing) {
        playback_->pause();
        playback_->seek(0);
    }
}

void LabScreen::newPulse()
{
    if (!drivePulse_->isChecked()) {
        drivePulse_->setChecked(true);
    }
    if (!run_) {
        startRun();
        return;
    }
    run_->continueFrom(shownRow());
    runUntouched_ = false;
    run_->change([](kymata::lab::StringScheme& scheme) { scheme.startPulse(); });
    if (!playback_->playback().isPlaying()) {
        playback_->resume();
    }
}

void LabScreen::manualTargetChanged(double height)
{
    if (run_) {
        run_->change([height](kymata::lab::StringScheme& scheme) { scheme.setManualTarget(height); });
        runUntouched_ = false;
    }
}

void LabScreen::probesChanged()
{
    const kymata::lab::Probes chosen = probes();
    view_->setProbes(chosen.first, chosen.second);
    for (QLineSeries* series : probeSeries_) {
        series->clear();
    }
    if (!run_) {
        return;
    }
    const int row = shownRow();
    run_->continueFrom(row);
    run_->change([&](kymata::lab::StringScheme& scheme) {
        if (chosen.first && chosen.second) {
            scheme.watchProbes(*chosen.first, *chosen.second);
        } else {
            scheme.stopWatching();
        }
    });
    lastChartUpdate_ = 0;
    showFrame(run_->history().at(row));
}

void LabScreen::showDriveControls()
{
    const bool pulse = drivePulse_->isChecked();
    const bool oscillator = driveOscillator_->isChecked();
    duration_->setEnabled(pulse);
    frequency_->setEnabled(oscillator);
    pluckAt_->setEnabled(drivePluck_->isChecked());
    view_->setManualDrive(driveManual_->isChecked());
    markFrequency();
}

void LabScreen::showPluckChoice()
{
    drivePluck_->show();
    pluckAt_->show();
    for (QLabel* label : drivePluck_->parentWidget()->findChildren<QLabel*>()) {
        if (label->buddy() == pluckAt_) {
            label->show();
        }
    }
}

ModesWindow& LabScreen::modesWindow()
{
    if (modes_ == nullptr) {
        modes_ = new ModesWindow(this);
        ui::addOpenedWindowKeys(*modes_, *this);
    }
    return *modes_;
}

void LabScreen::openModesWindow()
{
    showPluckChoice();
    ModesWindow& window = modesWindow();
    window.show();
    window.raise();
    window.activateWindow();
    if (run_) {
        showModes(run_->history().at(shownRow()));
    }
}

void LabScreen::showModes(const Frame& frame)
{
    if (modes_ != nullptr) {
        modes_->showFrame(frame.state, run_->scheme().settings(), run_->grid(), playback_->playback().isPlaying());
    }
}

void LabScreen::closeEvent(QCloseEvent* event)
{
    if (modes_ != nullptr) {
        modes_->sound().turnOff();
        modes_->close();
    }
    QWidget::closeEvent(event);
}

services::SaveOffer LabScreen::saveOffer()
{
    services::SaveOffer offer;
    offer.fileStem = QStringLiteral("kymata-lab");
    offer.picture = [this] { return grab().toImage(); };
    offer.drawing = [this](QPainter& painter) { render(&painter); };
    offer.data = [this] {
        if (!run_) {
            return QByteArray();
        }
        return QByteArray::fromStdString(kymata::lab::historyCsv(run_->scheme().settings(), run_->history(), probes()));
    };
    return offer;
}

} // namespace lab
