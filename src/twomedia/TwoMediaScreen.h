// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two-media screen "dyomessa". Its controls keep their layout names;
// the code calls them by what they do:
//
//   objectName   member             handler
//   Command1     (hidden button)    startNumericalPlayback  hidden "ΞΕΚΙΝΑ"
//   Command2     (button)           startPulse              "ΞΕΚΙΝΑ"
//   Command3     (button)           stopPulse               "ΣΤΟΠ"
//   Command4     (button)           openIntroduction        "ΕΙΣΑΓΩΓΗ"
//   Timer1       numericalPlayback_ showNextNumericalFrame
//   Timer2       pulsePlayback_     showNextPulseFrame
//   cmeso1       speed1Bar_         speed1Changed
//   cmesso2      speed2Bar_         speed2Changed
//   platos       heightBar_         heightChanged
//   evros        widthBar_          widthChanged
//   rythmisidt   paceBar_           paceChanged
//   stathero1    fixedEnd_
//   elefthero1   freeEnd_
//   Text1        readoutLine_
//   Label1       speed1Label_
//   Label2       speed2Label_
//   Label3       firstPulseLabel_
//   Label4       paceLabel_
//   Label5       widthLabel_
//   Shape1       beads_
//
// The pulse's time bar "timeBar" (pulseTimeBar_) lies over the bottom
// strip; the rows it reaches are shown by showPulseJump.
//
// Beside them, two controls of their own: the label "measuredRatios"
// (measuredLabel_), the measured A1/A0 and B1/A0 against the theory, and the
// button "chartButton" (chartButton_, openChart, F7) that opens the chart
// window of both ratios over every speed ratio.

#include "core/EndRule.h"
#include "core/Playback.h"
#include "core/ProgramState.h"
#include "twomedia/PulseMeasurement.h"
#include "twomedia/PulseTables.h"
#include "twomedia/Readout.h"
#include "twomedia/TwoMediaSettings.h"
#include "ui/Form.h"

#include <optional>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace ui {
class TimeBar;
class BeadArray;
class PlaybackDriver;
struct PictureState;
class Timer;
} // namespace ui
namespace services {
class Navigator;
} // namespace services

namespace twomedia {

class ReflectionChartWindow;

// The objectName of the scroll bar of a setting of the lesson's table:
// "cmeso1" for "c1".
QString barName(std::string_view setting);

// A string of 61 beads in two media with their own wave speeds. "ΞΕΚΙΝΑ"
// computes how a pulse entering at bead 60 is reflected and transmitted
// where the medium changes and at the end, and plays it; scroll bars set the
// speeds, the pulse's height and width and the playback's pace, with
// read-outs of the amplitudes they give. A hidden button plays the numerical
// two-media table.
class TwoMediaScreen : public ui::Form {
    Q_OBJECT

public:
    // Building the screen loads it: the constructor runs loadReadouts.
    TwoMediaScreen(kymata::ProgramState& state, services::Navigator& navigator);

    // Fills the beads by medium and writes every read-out but the speeds.
    void loadReadouts();

    // Full-screen and in front, speeds shown, beads laid out on the zero
    // line, and the numerical two-media table computed.
    void setUpTwoMedia();
    // Fills the pulse tables; with a fixed end, writes the read-out line.
    void computePulses();

    void startNumericalPlayback();
    void startPulse();
    void stopPulse();
    void openIntroduction();
    // Opens the chart window, measured for the current setting.
    void openChart();
    // One tick of each playback, as its timer runs it.
    void showNextNumericalFrame();
    void showNextPulseFrame();

    void speed1Changed();
    void speed2Changed();
    void heightChanged();
    void widthChanged();
    void paceChanged();

    // Writes the first pulse's amplitude and the read-out line for the
    // controls and the time step as they are now, as a move of the amplitude
    // bar writes them.
    void showAmplitudes();

    // The settings of the four scroll bars that shape the pulse run and of
    // the end option, as the controls hold them.
    kymata::twomedia::TwoMediaSettings pulseControls() const;
    // Moves the bars and chooses the end as a user would, so that every
    // read-out follows.
    void setPulseControls(const kymata::twomedia::TwoMediaSettings& controls);
    // The settings the pulse tables on screen were computed with, whichever
    // path computed them; none before the first pulse run.
    const std::optional<kymata::twomedia::TwoMediaSettings>& pulseRunSettings() const { return pulseRunSettings_; }

    ui::Timer& numericalTimer();
    ui::Timer& pulseTimer();
    const kymata::Playback& numericalPlayback() const;
    const kymata::Playback& pulsePlayback() const;
    ui::PlaybackDriver& pulseDriver() { return *pulsePlayback_; }
    ui::BeadArray& beads() { return *beads_; }
    // The chart window once it has been opened.
    ReflectionChartWindow* chart() const { return chart_; }

private:
    // The values that the read-outs show for the current controls and scale.
    struct Readouts {
        float c1;
        float c2;
        double a0;
        double r;
    };

    void buildControls();
    // Names, descriptions, labels and Tab order of the controls for the
    // keyboard and screen readers, and the picture's description
    // (TwoMediaAccess.cpp).
    void describeForAccess();
    ui::PictureState pictureState() const;
    Readouts readouts() const;
    // The pulse run the controls and the scale ask for now.
    kymata::twomedia::PulseInputs pulseInputs() const;
    void showReadoutLine(double r, double a0);
    void showNumericalRow(int row);
    void showPulseRow(int row);
    // A row reached by the time bar: every bead where the pulse's ticks
    // through that row leave it, with that row's lines and read-outs.
    void showPulseJump(int row);
    void drawReferenceLines();
    void buildMeasurementControls();
    // Writes the measured ratios that the run has passed by the row shown.
    void showMeasurements(int row);
    // What the measurement label says of each ratio.
    struct MeasuredStates {
        kymata::twomedia::MeasuredState reflected;
        kymata::twomedia::MeasuredState transmitted;
        bool operator==(const MeasuredStates&) const = default;
    };
    // Measures the chart's points again when a setting changes.
    void settingChanged();

    kymata::ProgramState& state_;
    services::Navigator& navigator_;
    QScrollBar* widthBar_ = nullptr;
    QScrollBar* paceBar_ = nullptr;
    QLineEdit* readoutLine_ = nullptr;
    QScrollBar* heightBar_ = nullptr;
    QScrollBar* speed2Bar_ = nullptr;
    QScrollBar* speed1Bar_ = nullptr;
    QRadioButton* fixedEnd_ = nullptr;
    QRadioButton* freeEnd_ = nullptr;
    QLabel* widthLabel_ = nullptr;
    QLabel* paceLabel_ = nullptr;
    QLabel* firstPulseLabel_ = nullptr;
    QLabel* speed2Label_ = nullptr;
    QLabel* speed1Label_ = nullptr;
    ui::PlaybackDriver* numericalPlayback_ = nullptr;
    ui::PlaybackDriver* pulsePlayback_ = nullptr;
    ui::TimeBar* pulseTimeBar_ = nullptr;
    ui::BeadArray* beads_ = nullptr;
    QLabel* measuredLabel_ = nullptr;
    QPushButton* chartButton_ = nullptr;
    ReflectionChartWindow* chart_ = nullptr;
    kymata::twomedia::PulseMeter meter_;
    std::optional<kymata::twomedia::PulseMeasurement> measurement_;
    kymata::twomedia::TheoryRatios theory_{};
    // The row whose measurements the label shows, and the states it words:
    // none before the first run's first row, and none since a new
    // measurement or language.
    std::optional<int> measuredRow_;
    std::optional<MeasuredStates> measuredStates_;
    std::optional<kymata::twomedia::TwoMediaSettings> pulseRunSettings_;
};

} // namespace twomedia
