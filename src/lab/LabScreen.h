// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The string laboratory "Εργαστήριο χορδής". Its controls, by objectName:
//
//   group "Χορδή"            tension, density, dampingScale, damping, speedReadout
//   group "Διέγερση"         drivePulse, driveOscillator, driveManual, amplitude,
//                            duration, frequency, pulseButton, frequencyMark,
//                            and, once the modes' window has been opened or a
//                            pluck chosen, drivePluck and pluckAt
//   group "Δεξί άκρο"        endFixed, endFree, endAbsorbing
//   group "Εκτέλεση"         seconds, startButton, introButton
//   stringView               the string (and the drive's end bead), with the
//                            tools ruler and referenceLine over it, and
//                            heightNotice along its top while the string
//                            has outgrown its +-25 cm
//   group "Αριθμητικό σχήμα" formula, courant, segments, gridReadout,
//                            stabilityWarning, modeTable
//   group "Εργαλεία"         rulerShown, referenceShown, stopwatchReadout,
//                            stopwatchStart, stopwatchStop, stopwatchReset,
//                            probe1, probe2, measuredSpeed
//   probeChart               y(t) of the probes
//   timeBar                  the run's time bar over the bottom strip
//
// F7 opens the window of the string's modes, "Φάσμα και ήχος" (ModesWindow);
// F8 turns the string's sound on and off.

#include "lab/LabCsv.h"
#include "lab/LabRun.h"
#include "lab/LabSettings.h"
#include "services/SaveCommands.h"

#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QChartView;
class QDoubleSpinBox;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLineSeries;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTableWidget;
class QValueAxis;

namespace ui {
class DescribedPicture;
class PlaybackDriver;
class TimeBar;
struct PictureState;
} // namespace ui
namespace services {
class Navigator;
} // namespace services

namespace lab {

class ModesWindow;
class StringView;

class LabScreen : public QWidget {
    Q_OBJECT

public:
    explicit LabScreen(services::Navigator& navigator);
    ~LabScreen() override;

    // The settings the controls hold, and the controls set to settings.
    kymata::lab::LabSettings settings() const;
    void applySettings(const kymata::lab::LabSettings& settings);

    // "Ξεκίνα": a new run from rest with the settings of the controls.
    void startRun();
    // Computes the run to its end and shows its last frame, paused.
    void playToEnd();
    // Shows the frame at row, paused.
    void holdFrame(int row);

    // The run on screen, if any, and whether it is still the run its
    // settings give from rest: no change, pulse, hand or replay from an
    // earlier frame since "Ξεκίνα".
    const kymata::lab::LabRun* run() const { return run_.get(); }
    bool runUntouched() const { return run_ != nullptr && runUntouched_; }
    ui::PlaybackDriver& playback() { return *playback_; }
    StringView& stringView() { return *view_; }
    kymata::lab::Probes probes() const;

    // What the save commands offer: the window as PNG and SVG, the history
    // with the probes as CSV.
    services::SaveOffer saveOffer();

    // The window of the string's modes, made at its first use, and opened.
    ModesWindow& modesWindow();
    void openModesWindow();

    // The row on screen, 0 before a run, and the simulated time of its
    // frame, s.
    int shownRow() const;
    double timeOnScreen() const;

    // Lays the controls out for a window that many pixels wide: below the
    // width their usual arrangement needs, the probes' chart moves up beside
    // the string and the tools take its place. Zoomed, the chart always
    // stands beside the string, as wide as the tools below it, so that its
    // larger text leaves room for its plot (LabControls.cpp).
    void arrangeFor(int width);
protected:
    // Closing the laboratory closes its modes' window and silences it.
    void closeEvent(QCloseEvent* event) override;
    // A zoom reaches the window as a change of its font: the controls are
    // arranged anew for its screen.
    void changeEvent(QEvent* event) override;

private:
    // The controls in their groups (LabControls.cpp).
    void buildControls();
    QGroupBox* buildStringGroup();
    QGroupBox* buildDriveGroup();
    QGroupBox* buildEndGroup();
    QGroupBox* buildRunGroup();
    QGroupBox* buildSchemeGroup();
    QGroupBox* buildToolsGroup();
    QChartView* buildProbeChart();
    void arrange(bool beside);

    // Names, descriptions and Tab order for the keyboard and screen readers,
    // and the picture in words (LabAccess.cpp).
    void describeForAccess();
    void describeRanges();
    ui::PictureState pictureState() const;

    // What the read-outs, the scheme's panel and table, and the probes'
    // chart show, in the language spoken (LabReadouts.cpp).
    // A read-out's text, and its accessible name: what it shows, then its
    // value.
    void showReadout(QLabel& label, const QString& text);
    void nameReadout(QLabel& label);
    void wordTexts();
    void showSchemePanel();
    void showGridReadouts();
    void showStabilityWarning();
    void markFrequency();
    void showStopwatch(double now);
    // The view's heights for a frame, and why they grew.
    void showHeights(const kymata::lab::Frame& frame);
    void updateProbeChart(double now);

    // The run on the time bar, and the changes a user makes to it.
    void connectControls();
    // A tick of the time bar, and a jump (seek, step, start).
    void showRow(int row);
    void showJump(int row);
    // The frame of a row, computed first when it lies ahead; the time bar
    // loses the rows the history drops.
    const kymata::lab::Frame& computeFrame(int row);
    void showFrame(const kymata::lab::Frame& frame);
    // Play pressed on an earlier frame: the run goes on from it.
    void playingChanged(bool playing);
    // The frame on screen is the run's last: its end, or where it stopped
    // by itself.
    bool atRunEnd() const;
    void runStopped(kymata::lab::Stop stop, double time);
    // A setting that leaves the grid alone changes the run from the frame
    // on screen; one of T, mu, alpha and N starts a new run from rest.
    void liveSettingChanged();
    void gridSettingChanged();
    void showDriveControls();
    // "Νύξη" among the drives: hidden, so that the screen stays as it was,
    // until the modes' window opens or a pluck is chosen.
    void showPluckChoice();
    // The modes' window, if open or sounding, follows the frame on screen.
    void showModes(const kymata::lab::Frame& frame);
    void probesChanged();
    void manualTargetChanged(double height);
    void newPulse();

    services::Navigator& navigator_;
    std::unique_ptr<kymata::lab::LabRun> run_;
    bool runUntouched_ = false;
    kymata::lab::Stopwatch stopwatch_;
    // Why the run on screen stopped by itself, told until a setting changes.
    struct StopShown {
        kymata::lab::Stop stop;
        double time;    // s
        double courant; // the run's alpha
    };
    std::optional<StopShown> stopShown_;
    ui::PlaybackDriver* playback_ = nullptr;
    ui::TimeBar* timeBar_ = nullptr;
    QWidget* timeBarRoom_ = nullptr;
    StringView* view_ = nullptr;
    QLabel* heightNotice_ = nullptr;
    ui::DescribedPicture* picture_ = nullptr;

    QDoubleSpinBox* tension_ = nullptr;
    QDoubleSpinBox* density_ = nullptr;
    QSlider* dampingScale_ = nullptr;
    QDoubleSpinBox* damping_ = nullptr;
    QLabel* speedReadout_ = nullptr;
    QRadioButton* drivePulse_ = nullptr;
    QRadioButton* driveOscillator_ = nullptr;
    QRadioButton* driveManual_ = nullptr;
    QDoubleSpinBox* amplitude_ = nullptr;
    QDoubleSpinBox* duration_ = nullptr;
    QDoubleSpinBox* frequency_ = nullptr;
    QPushButton* pulseButton_ = nullptr;
    QLabel* frequencyMark_ = nullptr;
    QRadioButton* drivePluck_ = nullptr;
    QDoubleSpinBox* pluckAt_ = nullptr;
    ModesWindow* modes_ = nullptr;
    QRadioButton* endFixed_ = nullptr;
    QRadioButton* endFree_ = nullptr;
    QRadioButton* endAbsorbing_ = nullptr;
    QDoubleSpinBox* seconds_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* introButton_ = nullptr;
    QLabel* formula_ = nullptr;
    QDoubleSpinBox* courant_ = nullptr;
    QSpinBox* segments_ = nullptr;
    QLabel* gridReadout_ = nullptr;
    QLabel* stabilityWarning_ = nullptr;
    QTableWidget* modeTable_ = nullptr;
    QCheckBox* rulerShown_ = nullptr;
    QCheckBox* referenceShown_ = nullptr;
    QLabel* stopwatchReadout_ = nullptr;
    QPushButton* stopwatchStart_ = nullptr;
    QPushButton* stopwatchStop_ = nullptr;
    QPushButton* stopwatchReset_ = nullptr;
    QSpinBox* probe1_ = nullptr;
    QSpinBox* probe2_ = nullptr;
    QLabel* measuredSpeed_ = nullptr;
    QChartView* probeChart_ = nullptr;
    QGroupBox* toolsGroup_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QLineSeries* probeSeries_[2] = {nullptr, nullptr};
    QValueAxis* chartTime_ = nullptr;
    QValueAxis* chartHeight_ = nullptr;
    qint64 lastChartUpdate_ = 0;
};

} // namespace lab
