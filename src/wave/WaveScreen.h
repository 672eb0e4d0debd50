// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/EndRule.h"
#include "core/ProgramState.h"
#include "ui/Form.h"

#include <bit>
#include <cstdint>
#include <optional>

class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace kymata {
class Playback;
}

namespace ui {
class PlaybackDriver;
class TimeBar;
struct PictureState;
class Timer;
} // namespace ui
namespace services {
class Navigator;
} // namespace services

namespace wave {

// The wave-equation screen "ypervola": a string of 55 beads driven at its
// last node, reflected at a fixed or a free end. "Ξεκίνα" computes the whole
// displacement table, then the run's playback shows every second row of it.
//
// objectName  caption                 member / accessor        handler
// ypervola    "Κυματική εξίσωση"      (the form)
// Command1    "Ξεκίνα"                                         startRun()
// Command2    "Ελλειπτική διαφορική"                           openElliptic()
// Command3    "τερματιοσμός"                                   endProgram()
// Command4    "Δύο μέσα"                                       openTwoMedia()
// Command5    "ΕΙΣΑΓΩΓΗ"                                       openIntroduction()
// Text1       "Text1"                 readout_                 (written by showRow)
// stathero    "ΣΤΑΘΕΡΟ ΑΚΡΟ"          fixedEnd_
// elefthero   "ΕΛΕΥΘΕΡΟ ΑΚΡΟ"         (its group with stathero)
// lamdaval    (never visible)         hiddenLambdaBar_         setLambdaFromBar()
// Timer1      (timer)                 runPlayback_, runTimer() showNextFrame()
// Shape1      (the 55 beads)          beads()
// timeBar     (time controls)         timeBar_                 showJump() for its seeks and steps
class WaveScreen : public ui::Form {
    Q_OBJECT

public:
    // User units between neighbouring beads along the string.
    static constexpr int beadSpacing = 5;

    WaveScreen(kymata::ProgramState& state, services::Navigator& navigator);

    // Fills the table with the end chosen now and lays the beads out on
    // row 0; full-screen, in front. A first computation loads the run
    // without playing it; a later one keeps the row the next tick shows.
    // "ΑΠΛΗ ΛΥΣΗ" on the introduction runs only this.
    void computeRun();

    void startRun();         // "Ξεκίνα": compute, check, play from row 0
    void openElliptic();     // "Ελλειπτική διαφορική": pauses the run
    void endProgram();       // "τερματιοσμός"
    void openTwoMedia();     // "Δύο μέσα"
    void openIntroduction(); // "ΕΙΣΑΓΩΓΗ"
    void showNextFrame();    // one tick of Timer1
    void setLambdaFromBar(); // lamdaval moved: lambda = value / 10

    // The end option chosen now, and choosing one as a click on it does.
    kymata::EndRule chosenEnd() const;
    void chooseEnd(kymata::EndRule end);
    // The end the table on screen was computed with, whichever button made
    // it; none before the first computation.
    std::optional<kymata::EndRule> computedEnd() const { return computedEnd_; }

    ui::Timer& runTimer();
    const kymata::Playback& runPlayback() const;
    ui::PlaybackDriver& runDriver() { return *runPlayback_; }

private:
    void buildControls();
    // Names, descriptions and Tab order of the controls for the keyboard
    // and screen readers, and the picture's description (WaveAccess.cpp).
    void describeForAccess();
    ui::PictureState pictureState() const;
    // Moves the beads to a row of the table, after the check of the rows
    // that the run advanced over to reach it.
    void showRow(int row);
    // A row reached by the time bar rather than by a tick: shown as a tick
    // shows it; the run's first row gets back the read-out it started with.
    void showJump(int row);
    // Checks the rows up to `row`, `rowsPerTick` of them, and writes the
    // read-out when the check asks for it.
    void checkRecentSteps(int row, int rowsPerTick);

    kymata::ProgramState& state_;
    services::Navigator& navigator_;
    QLineEdit* readout_ = nullptr;
    QRadioButton* fixedEnd_ = nullptr;
    QRadioButton* freeEnd_ = nullptr;
    QScrollBar* hiddenLambdaBar_ = nullptr;
    ui::PlaybackDriver* runPlayback_ = nullptr;
    ui::TimeBar* timeBar_ = nullptr;
    QString startReadout_; // Text1 as the run started
    // What Text1 says, and the values it was last worded from (u1 compared
    // bit for bit: -0 and 0 are written differently).
    struct ReadoutValues {
        double u1 = 0.0;
        bool fixedEnd = false;
        QString decimalSeparator;
        bool operator==(const ReadoutValues& other) const
        {
            return std::bit_cast<std::uint64_t>(u1) == std::bit_cast<std::uint64_t>(other.u1)
                   && fixedEnd == other.fixedEnd && decimalSeparator == other.decimalSeparator;
        }
    };
    ReadoutValues readoutValues_;
    QString readoutText_;
    std::optional<kymata::EndRule> computedEnd_;
};

} // namespace wave
