#pragma once

#include "core/ProgramState.h"
#include "ui/Form.h"

class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace ui {
class BeadArray;
class Navigator;
class Timer;
} // namespace ui

namespace wave {

// The wave-equation screen "ypervola": a string of 55 beads driven at its
// last node, reflected at a fixed or a free end. "Ξεκίνα" computes the whole
// displacement table, then Timer1 plays every second row of it.
class WaveScreen : public ui::Form {
    Q_OBJECT

public:
    WaveScreen(kymata::ProgramState& state, ui::Navigator& navigator);

    // Fills the table and lays the beads out on row 0; full-screen, in front.
    void ComputeSimpleSolution();
    // Checks the rows the animation advanced over; may rewrite Text1.
    void CheckRecentSteps();

    void Command1_Click();  // "Ξεκίνα"
    void Command2_Click();  // "Ελλειπτική διαφορική"
    void Command3_Click();  // "τερματιοσμός"
    void Command4_Click();  // "Δύο μέσα"
    void Command5_Click();  // "ΕΙΣΑΓΩΓΗ"
    void Timer1_Timer();
    void lamdaval_Change();

    ui::Timer& Timer1() { return *timer1_; }
    ui::BeadArray& Shape1() { return *beads_; }

private:
    void buildControls();

    kymata::ProgramState& state_;
    ui::Navigator& navigator_;
    QLineEdit* text1_ = nullptr;
    QRadioButton* stathero_ = nullptr;
    QScrollBar* lamdaval_ = nullptr;
    ui::Timer* timer1_ = nullptr;
    ui::BeadArray* beads_ = nullptr;
};

} // namespace wave
