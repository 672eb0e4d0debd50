#include "twomedia/TwoMediaScreen.h"

#include "ui/Navigator.h"
#include "twomedia/Amplitudes.h"
#include "twomedia/PulseTables.h"
#include "twomedia/Readout.h"
#include "twomedia/TwoMediaTable.h"
#include "ui/BeadArray.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/NumberFormat.h"
#include "ui/Timer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

namespace twomedia {
namespace {

using kymata::twomedia::EndRule;

constexpr int beadCount = 61;
constexpr int interfaceBead = 30; // the first bead of the black medium
constexpr double beadGaps = 62;   // beads are ScaleWidth / 62 apart
constexpr double scaleTop = 0.62;
constexpr double scaleBottom = -0.3;
constexpr int playbackIntervalMs = 5; // also the rows advanced per tick
constexpr int lastPlaybackRow = 999;  // a tick that passes it stops Timer1
constexpr int lastPulseRow = 1501;    // the last row the pulse tables hold
constexpr double moveThreshold = 0.0005;
constexpr int referenceLinesEachSide = 50;

// Right edge of the scale, 5 (nodeCount + 2): 280 once the wave screen has
// computed, 10 before. Worked out in 16-bit integers, as nodeCount is.
double scaleRight(std::int16_t nodeCount)
{
    return static_cast<std::int16_t>((nodeCount + 2) * 5);
}

QColor red()
{
    return ui::RGB(255, 0, 0);
}

QColor green()
{
    return ui::RGB(0, 255, 0);
}

QColor black()
{
    return ui::RGB(0, 0, 0);
}

} // namespace

TwoMediaScreen::TwoMediaScreen(kymata::ProgramState& state, ui::Navigator& navigator)
    : ui::Form(QStringLiteral("dyomessa"), QStringLiteral("Δυο μέσα"), {60, 345, 4680, 3195}), state_(state),
      navigator_(navigator)
{
    setFont(ui::greekSerif(8.25));
    buildControls();
    Form_Load();
}

void TwoMediaScreen::buildControls()
{
    connect(ui::addButton(*this, "Command4", QStringLiteral("ΕΙΣΑΓΩΓΗ"), {4080, 600, 975, 375}), &QPushButton::clicked,
            this, &TwoMediaScreen::Command4_Click);
    evros_ = ui::addScrollBar(*this, "evros", Qt::Horizontal, {15, 45, 5, 35}, {6120, 1320, 2415, 375});
    connect(evros_, &QScrollBar::valueChanged, this, &TwoMediaScreen::evros_Change);
    rythmisidt_ = ui::addScrollBar(*this, "rythmisidt", Qt::Horizontal, {1, 10, 0, 1}, {2880, 1080, 1455, 255});
    connect(rythmisidt_, &QScrollBar::valueChanged, this, &TwoMediaScreen::rythmisidt_Change);
    connect(ui::addButton(*this, "Command3", QStringLiteral("ΣΤΟΠ"), {600, 1320, 615, 495}), &QPushButton::clicked,
            this, &TwoMediaScreen::Command3_Click);
    connect(ui::addButton(*this, "Command2", QStringLiteral("ΞΕΚΙΝΑ"), {2880, 600, 1095, 375}), &QPushButton::clicked,
            this, &TwoMediaScreen::Command2_Click);

    timer2_ = new ui::Timer(QStringLiteral("Timer2"), this);
    timer2_->onTick([this] { Timer2_Timer(); });

    text1_ = ui::addTextBox(*this, "Text1", QStringLiteral("Text1"), {960, 120, 4215, 375});

    platos_ = ui::addScrollBar(*this, "platos", Qt::Vertical, {10, 100, 20, 40}, {120, 1320, 255, 1575});
    connect(platos_, &QScrollBar::valueChanged, this, &TwoMediaScreen::platos_Change);
    cmesso2_ = ui::addScrollBar(*this, "cmesso2", Qt::Horizontal, {1, 200, 10, 30}, {0, 840, 1575, 255});
    connect(cmesso2_, &QScrollBar::valueChanged, this, &TwoMediaScreen::cmesso2_Change);
    cmeso1_ = ui::addScrollBar(*this, "cmeso1", Qt::Horizontal, {1, 200, 10, 5}, {0, 480, 1575, 255});
    connect(cmeso1_, &QScrollBar::valueChanged, this, &TwoMediaScreen::cmeso1_Change);

    stathero1_ = ui::addOptionButton(*this, "stathero1", QStringLiteral("ΣΤΑΘΕΡΟ ΑΚΡΟ"), {5280, 0, 3615, 615});
    stathero1_->setFont(ui::greekSerif(15.75));
    stathero1_->setChecked(true);
    elefthero1_ = ui::addOptionButton(*this, "elefthero1", QStringLiteral("ΕΛΕΥΘΕΡΟ ΑΚΡΟ"), {5280, 600, 3015, 495});
    elefthero1_->setFont(ui::greekSerif(14.25));

    auto* command1 = ui::addButton(*this, "Command1", QStringLiteral("ΞΕΚΙΝΑ"), {120, 0, 855, 375});
    command1->setVisible(false);
    connect(command1, &QPushButton::clicked, this, &TwoMediaScreen::Command1_Click);

    timer1_ = new ui::Timer(QStringLiteral("Timer1"), this);
    timer1_->onTick([this] { Timer1_Timer(); });

    label5_ = ui::addLabel(*this, "Label5", QStringLiteral("Label5"), {8640, 1200, 1455, 615});
    label4_ = ui::addLabel(*this, "Label4", QStringLiteral("Label4"), {4320, 1200, 1335, 495});
    label3_ = ui::addLabel(*this, "Label3", QStringLiteral("Label3"), {360, 2760, 1695, 375});
    label2_ = ui::addLabel(*this, "Label2", QStringLiteral("Label2"), {1680, 840, 855, 375});
    label1_ = ui::addLabel(*this, "Label1", QStringLiteral("Label1"), {1680, 480, 735, 375});
    QPalette speed1Palette = label1_->palette();
    speed1Palette.setColor(QPalette::WindowText, red());
    label1_->setPalette(speed1Palette);

    // Stacked in the top-left corner until the set-up lays them out.
    beads_ = &createBeads(beadCount);
}

void TwoMediaScreen::Form_Load()
{
    setUserScale(0, scaleTop, scaleRight(state_.nodeCount), scaleBottom);

    // Medium 1, beads 0..29, is red like the label of its speed; medium 2,
    // beads 30..60, black.
    for (int i = 0; i < beadCount; ++i) {
        beads_->setFillColor(i, i < interfaceBead ? red() : black());
    }

    // The remaining read-outs are exactly what the moves of the amplitude,
    // interval and width scroll bars write.
    platos_Change();
    rythmisidt_Change();
    evros_Change();
}

TwoMediaScreen::Readouts TwoMediaScreen::readouts() const
{
    namespace tm = kymata::twomedia;
    const float h = tm::heightScale(userTop(), userHeight());
    const int w = evros_->value();
    const float c1 = tm::speedFromScroll(cmeso1_->value());
    const float c2 = tm::speedFromScroll(cmesso2_->value());
    const int p = platos_->value();
    return {c1, c2, tm::firstPulseAmplitude(state_.dt, w, tm::pulseHeight(h, p)), tm::reflectionRatio(c1, c2)};
}

void TwoMediaScreen::showReadoutLine(double r, double a0)
{
    text1_->setText(QString::fromStdString(kymata::twomedia::readoutLine(r, a0, ui::decimalSeparator().toStdString())));
}

void TwoMediaScreen::SetupTwoMedia()
{
    namespace tm = kymata::twomedia;
    tm::beginTwoMedia(state_, {cmeso1_->value(), cmesso2_->value()});

    fillScreen();
    setUserScale(0, scaleTop, scaleRight(state_.nodeCount), scaleBottom);
    showInFront();

    label2_->setText(QStringLiteral("c2= ") + ui::formatTwoDecimals(state_.c2));
    label1_->setText(QStringLiteral("c1= ") + ui::formatTwoDecimals(state_.c1));

    // The beads go on row 0, the zero line, evenly over the width whatever
    // the scale's right edge; their borders mark the medium of each node.
    for (int i = 0; i <= state_.nodeCount2; ++i) {
        beads_->setLeft(i, i == 0 ? 0.0 : beads_->left(i - 1) + userWidth() / beadGaps);
        beads_->setTop(i, beads_->height(i) / 2 + state_.twoMediaTable(i, 0));
        beads_->setBorderColor(i, i < interfaceBead ? red() : (i == interfaceBead ? green() : black()));
    }

    const float lowerExtent = tm::heightScale(userTop(), userHeight());
    const EndRule endRule = stathero1_->isChecked() ? EndRule::Fixed : EndRule::Free;
    tm::fillTwoMedia(state_, tm::pulseHeight(lowerExtent, platos_->value()), endRule);
}

// Checking the played rows of the numerical table against their scheme
// would store and show nothing, so this check does no work: a no-op that
// leaves the table, the beads and Text1 as they are.
void TwoMediaScreen::CheckTwoMediaSteps() {}

void TwoMediaScreen::ComputeTwoMediaPulses()
{
    namespace tm = kymata::twomedia;
    const tm::PulseControls controls{cmeso1_->value(),
                                     cmesso2_->value(),
                                     evros_->value(),
                                     platos_->value(),
                                     tm::heightScale(userTop(), userHeight()),
                                     elefthero1_->isChecked() ? EndRule::Free : EndRule::Fixed};
    const tm::PulseOutcome outcome = tm::computeTwoMediaPulses(state_, controls);
    if (outcome.writesReadout) {
        showReadoutLine(outcome.r, outcome.a0);
    }
}

void TwoMediaScreen::Command1_Click()
{
    SetupTwoMedia();
    CheckTwoMediaSteps();
    timer1_->setEnabled(true);
    timer1_->setInterval(playbackIntervalMs);
    state_.timer1Time = 0;
}

void TwoMediaScreen::Command2_Click()
{
    ComputeTwoMediaPulses();
    state_.timer2Time = 0;
    timer2_->setEnabled(true);
    timer2_->setInterval(rythmisidt_->value());
}

void TwoMediaScreen::Command3_Click()
{
    timer2_->setEnabled(false);
}

void TwoMediaScreen::Command4_Click()
{
    navigator_.showIntroduction();
    hide();
}

void TwoMediaScreen::Timer1_Timer()
{
    CheckTwoMediaSteps();
    const int t = state_.timer1Time;
    for (int i = 0; i <= state_.nodeCount2; ++i) {
        beads_->setTop(i, state_.twoMediaTable(i, t) + beads_->height(i) / 2);
    }
    state_.timer1Time = t + timer1_->interval();
    if (state_.timer1Time > lastPlaybackRow) {
        timer1_->setEnabled(false);
    }
}

void TwoMediaScreen::Timer2_Timer()
{
    const int t = state_.timer2Time;
    if (t > lastPulseRow) {
        // The tables were computed up to this row and no further.
        timer2_->setEnabled(false);
        return;
    }

    // A bead moves only when its height changed by at least 0.0005 since
    // the row before, or on the first row.
    const kymata::Table& y = state_.pulseTable;
    for (int i = 0; i <= state_.nodeCount2; ++i) {
        if (t > 0 && std::fabs(y(i, t) - y(i, t - 1)) < moveThreshold) {
            continue;
        }
        beads_->setTop(i, y(i, t) + beads_->height(i) / 2);
    }
    state_.timer2Time = t + timer2_->interval();

    // Reference lines every 1/50 of the height, 50 above and 50 below the
    // rest line, drawn again at every tick.
    const double left = userLeft();
    const double right = userLeft() + userWidth();
    for (int k = 1; k <= referenceLinesEachSide; ++k) {
        const double above = k * (-userHeight()) / 50;
        drawLine(left, above, right, above, black());
        const double below = k * userHeight() / 50;
        drawLine(left, below, right, below, black());
    }
}

void TwoMediaScreen::cmeso1_Change()
{
    const Readouts now = readouts();
    showReadoutLine(now.r, now.a0);
    label1_->setText(QStringLiteral("c1 = ") + ui::formatTwoDecimals(now.c1));
}

void TwoMediaScreen::cmesso2_Change()
{
    const Readouts now = readouts();
    showReadoutLine(now.r, now.a0);
    label2_->setText(QStringLiteral("c2 = ") + ui::formatTwoDecimals(now.c2));
}

void TwoMediaScreen::platos_Change()
{
    const Readouts now = readouts();
    label3_->setText(QStringLiteral("Πλάτος πρώτου παλμού =") + ui::formatTwoDecimals(now.a0));
    showReadoutLine(now.r, now.a0);
}

void TwoMediaScreen::evros_Change()
{
    label5_->setText(QStringLiteral("ΕΥΡΟΣ ΠΑΛΜΟΥ=") + ui::formatWhole(evros_->value()));
}

void TwoMediaScreen::rythmisidt_Change()
{
    label4_->setText(QStringLiteral("TIMER INT = ") + ui::formatWhole(rythmisidt_->value()));
}

} // namespace twomedia
