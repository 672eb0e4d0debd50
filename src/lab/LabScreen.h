// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The string laboratory "Εργαστήριο χορδής": a run session (LabSession)
// and the panels that show it and ask it for changes. Its controls, by
// objectName, under the part that holds them:
//
//   string_    group "Χορδή"             tension, density, dampingScale,
//                                        damping, speedReadout
//   drive_     group "Διέγερση"          drivePulse, driveOscillator,
//                                        driveManual, amplitude, duration,
//                                        frequency, pulseButton, frequencyMark,
//                                        and, once the modes' window has been
//                                        opened or a pluck chosen, drivePluck
//                                        and pluckAt
//   end_       group "Δεξί άκρο"         endFixed, endFree, endAbsorbing
//   runPanel_  group "Εκτέλεση"          seconds, startButton, introButton
//   view_      stringView                the string (and the drive's end
//                                        bead), with the tools ruler and
//                                        referenceLine over it
//   notice_    heightNotice              along the string's top while it has
//                                        outgrown its +-25 cm
//   scheme_    group "Αριθμητικό σχήμα"  formula, courant, segments,
//                                        gridReadout, stabilityWarning,
//                                        modeTable
//   tools_     group "Εργαλεία"          rulerShown, referenceShown,
//                                        stopwatchReadout, stopwatchStart,
//                                        stopwatchStop, stopwatchReset,
//                                        probe1, probe2, measuredSpeed
//   chart_     probeChart                y(t) of the probes
//   timeBar_   timeBar                   the session's time bar over the
//                                        bottom strip
//
// F7 opens the window of the string's modes, "Φάσμα και ήχος" (ModesWindow);
// F8 turns the string's sound on and off.

#include "lab/LabCsv.h"
#include "lab/LabRun.h"
#include "lab/LabSettings.h"
#include "services/SaveCommands.h"

#include <QWidget>

#include <memory>

class QGridLayout;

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

class DrivePanel;
class EndPanel;
class HeightNotice;
class LabSession;
class ModesWindow;
class ProbeChart;
class RunPanel;
class SchemePanel;
class StringPanel;
class StringView;
class ToolsPanel;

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

    // The run session: the run on screen, if any, and its time bar's model.
    const LabSession& session() const { return *session_; }
    const kymata::lab::LabRun* run() const;
    ui::PlaybackDriver& playback();
    StringView& stringView() { return *view_; }
    kymata::lab::Probes probes() const;

    // What the save commands offer: the window as PNG and SVG, the history
    // on screen with the probes as CSV.
    services::SaveOffer saveOffer();

    // The window of the string's modes, made at its first use, and opened.
    ModesWindow& modesWindow();
    void openModesWindow();

    // The row on screen, 0 before a run.
    int shownRow() const;

    // Lays the controls out for a window that many pixels wide: below the
    // width their usual arrangement needs, the probes' chart moves up beside
    // the string and the tools take its place. Zoomed, the chart always
    // stands beside the string, as wide as the tools below it, so that its
    // larger text leaves room for its plot (LabLayout.cpp).
    void arrangeFor(int width);

protected:
    // Closing the laboratory closes its modes' window and silences it.
    void closeEvent(QCloseEvent* event) override;
    // A zoom reaches the window as a change of its font: the controls are
    // arranged anew for its screen.
    void changeEvent(QEvent* event) override;

private:
    // The parts, in the order the keyboard and the layout know them
    // (LabLayout.cpp).
    void buildParts();
    void arrange(bool beside);

    // Names, descriptions and Tab order for the keyboard and screen readers,
    // and the picture in words (LabAccess.cpp).
    void describeForAccess();
    void describeRanges();
    ui::PictureState pictureState() const;

    // What the session tells, shown by the parts (LabWiring.cpp).
    void connectSession();
    void showFrame(const kymata::lab::Frame& frame);
    void playingChanged(bool playing);
    void runStopped(kymata::lab::Stop stop, double time);
    // The texts the parts word themselves, in the language spoken.
    void wordTexts();

    // What the panels ask (LabWiring.cpp). A setting that leaves the grid
    // alone changes the run from the frame on screen; one of T, mu, alpha
    // and N, or the pluck's, starts a new run from rest.
    void liveSettingChanged();
    void gridSettingChanged();
    void pluckChosen();
    void newPulse();
    void probesChanged();
    // The panels for the settings of the controls.
    void showSettings();
    void showDriveControls();
    // The oscillator's frequency against the modes, and its mode marked.
    void markFrequency(const kymata::lab::LabSettings& settings);
    // The modes' window, if open or sounding, follows the frame on screen.
    void showModes(const kymata::lab::Frame& frame);
    void addModesCommands();

    services::Navigator& navigator_;
    LabSession* session_;
    StringView* view_ = nullptr;
    std::unique_ptr<HeightNotice> notice_;
    StringPanel* string_ = nullptr;
    DrivePanel* drive_ = nullptr;
    EndPanel* end_ = nullptr;
    RunPanel* runPanel_ = nullptr;
    SchemePanel* scheme_ = nullptr;
    ToolsPanel* tools_ = nullptr;
    std::unique_ptr<ProbeChart> chart_;
    ModesWindow* modes_ = nullptr;
    ui::TimeBar* timeBar_ = nullptr;
    QGridLayout* grid_ = nullptr;
    ui::DescribedPicture* picture_ = nullptr;
};

} // namespace lab
