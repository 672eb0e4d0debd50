#pragma once

#include "core/ProgramState.h"
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace ui {
class BeadArray;
class Navigator;
class Timer;
} // namespace ui

namespace twomedia {

// The two-media screen "dyomessa": a string of 61 beads in two media with
// their own wave speeds. "ΞΕΚΙΝΑ" computes how a pulse entering at bead 60
// is reflected and transmitted where the medium changes and at the end, and
// Timer2 plays it; scroll bars set the speeds, the pulse's height and width
// and the playback's pace, with read-outs of the amplitudes they give. A
// hidden button plays the numerical two-media table with Timer1.
class TwoMediaScreen : public ui::Form {
    Q_OBJECT

public:
    // Building the screen loads it: the constructor ends with Form_Load.
    TwoMediaScreen(kymata::ProgramState& state, ui::Navigator& navigator);

    // Fills the beads by medium and writes every read-out but the speeds.
    void Form_Load();

    // Full-screen and in front, speeds shown, beads laid out on the zero
    // line, and the numerical two-media table computed.
    void SetupTwoMedia();
    // Check of the rows the numerical playback shows; changes nothing.
    void CheckTwoMediaSteps();
    // Fills the pulse tables; with a fixed end, writes the read-out line.
    void ComputeTwoMediaPulses();

    void Command1_Click(); // hidden "ΞΕΚΙΝΑ": plays the numerical table
    void Command2_Click(); // "ΞΕΚΙΝΑ": plays the pulse tables
    void Command3_Click(); // "ΣΤΟΠ"
    void Command4_Click(); // "ΕΙΣΑΓΩΓΗ"
    void Timer1_Timer();
    void Timer2_Timer();
    void cmeso1_Change();
    void cmesso2_Change();
    void platos_Change();
    void evros_Change();
    void rythmisidt_Change();

    ui::Timer& Timer1() { return *timer1_; }
    ui::Timer& Timer2() { return *timer2_; }
    ui::BeadArray& Shape1() { return *beads_; }

private:
    // The values that the read-outs show for the current controls and scale.
    struct Readouts {
        float c1;
        float c2;
        double a0;
        double r;
    };

    void buildControls();
    Readouts readouts() const;
    void showReadoutLine(double r, double a0);

    kymata::ProgramState& state_;
    ui::Navigator& navigator_;
    QScrollBar* evros_ = nullptr;
    QScrollBar* rythmisidt_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QScrollBar* platos_ = nullptr;
    QScrollBar* cmesso2_ = nullptr;
    QScrollBar* cmeso1_ = nullptr;
    QRadioButton* stathero1_ = nullptr;
    QRadioButton* elefthero1_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label1_ = nullptr;
    ui::Timer* timer1_ = nullptr;
    ui::Timer* timer2_ = nullptr;
    ui::BeadArray* beads_ = nullptr;
};

} // namespace twomedia
