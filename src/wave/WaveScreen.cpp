#include "wave/WaveScreen.h"

#include "ui/Navigator.h"
#include "ui/BeadArray.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/NumberFormat.h"
#include "ui/Timer.h"
#include "wave/RecentStepsCheck.h"
#include "wave/SimpleSolution.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace wave {
namespace {

constexpr int beadCount = 55;
constexpr int beadSpacing = 5;     // user units between neighbouring beads
constexpr int timerIntervalMs = 2; // also the rows advanced per tick
constexpr int lastFrame = 500;     // the tick that reaches this row stops

} // namespace

WaveScreen::WaveScreen(kymata::ProgramState& state, ui::Navigator& navigator)
    : ui::Form(QStringLiteral("ypervola"), QStringLiteral("Κυματική εξίσωση"), {60, 315, 4680, 3225}),
      state_(state), navigator_(navigator)
{
    setFont(ui::greekSerif(8.25));
    buildControls();
}

void WaveScreen::buildControls()
{
    connect(ui::addButton(*this, "Command1", QStringLiteral("Ξεκίνα"), {240, 0, 1215, 495}), &QPushButton::clicked,
            this, &WaveScreen::Command1_Click);
    connect(ui::addButton(*this, "Command2", QStringLiteral("Ελλειπτική διαφορική"), {1440, 0, 1215, 495}),
            &QPushButton::clicked, this, &WaveScreen::Command2_Click);
    text1_ = ui::addTextBox(*this, "Text1", QStringLiteral("Text1"), {2880, 0, 1815, 375});

    stathero_ = ui::addOptionButton(*this, "stathero", QStringLiteral("ΣΤΑΘΕΡΟ ΑΚΡΟ"), {4920, 0, 3615, 615});
    stathero_->setFont(ui::greekSerif(15.75));
    stathero_->setChecked(true);

    connect(ui::addButton(*this, "Command5", QStringLiteral("ΕΙΣΑΓΩΓΗ"), {480, 600, 1215, 495}),
            &QPushButton::clicked, this, &WaveScreen::Command5_Click);
    connect(ui::addButton(*this, "Command4", QStringLiteral("Δύο μέσα"), {1920, 600, 975, 495}),
            &QPushButton::clicked, this, &WaveScreen::Command4_Click);
    connect(ui::addButton(*this, "Command3", QStringLiteral("τερματιοσμός"), {2880, 600, 1215, 495}),
            &QPushButton::clicked, this, &WaveScreen::Command3_Click);

    auto* elefthero = ui::addOptionButton(*this, "elefthero", QStringLiteral("ΕΛΕΥΘΕΡΟ ΑΚΡΟ"), {4800, 600, 3015, 495});
    elefthero->setFont(ui::greekSerif(14.25));

    lamdaval_ = ui::addScrollBar(*this, "lamdaval", Qt::Horizontal, {1, 10, 0, 1}, {120, 720, 1695, 255});
    lamdaval_->setVisible(false);
    connect(lamdaval_, &QScrollBar::valueChanged, this, &WaveScreen::lamdaval_Change);

    timer1_ = new ui::Timer(QStringLiteral("Timer1"), this);
    timer1_->onTick([this] { Timer1_Timer(); });

    // At design time bead 0 lies below the form's bottom edge and the others
    // are stacked in the top-left corner, until the first computation lays
    // them out along the string.
    beads_ = &createBeads(beadCount);
    beads_->placeTwips(0, 960, 4080);
}

void WaveScreen::ComputeSimpleSolution()
{
    kymata::wave::beginSimpleSolution(state_);

    fillScreen();

    // x from 0 to 5 (nodeCount + 2) = 280, y upwards from -0.3 to 0.62.
    setUserScale(0, 0.62, beadSpacing * (state_.nodeCount + 2), -0.3);
    showInFront();

    for (int i = 0; i <= state_.nodeCount; ++i) {
        beads_->centre(i, beadSpacing * i, state_.waveTable(i, 0));
    }

    const auto endRule = stathero_->isChecked() ? kymata::wave::EndRule::Fixed : kymata::wave::EndRule::Free;
    kymata::wave::fillSimpleSolution(state_, endRule);
}

void WaveScreen::CheckRecentSteps()
{
    const kymata::wave::RecentStepsOutcome outcome = kymata::wave::checkRecentSteps(state_, timer1_->interval());
    if (outcome.readoutWrites > 0) {
        text1_->setText(QStringLiteral("u1(0)=") + ui::formatTwoDecimals(state_.waveTable(1, state_.frameIndex))
                        + QStringLiteral("sta=") + ui::formatTruth(stathero_->isChecked()));
    }
}

void WaveScreen::Command1_Click()
{
    ComputeSimpleSolution();
    CheckRecentSteps();
    timer1_->setEnabled(true);
    timer1_->setInterval(timerIntervalMs);
    state_.frameIndex = 0;
}

void WaveScreen::Command2_Click()
{
    timer1_->setEnabled(false);
    navigator_.showElliptic();
}

void WaveScreen::Command3_Click()
{
    navigator_.endProgram();
}

void WaveScreen::Command4_Click()
{
    navigator_.showTwoMedia();
}

void WaveScreen::Command5_Click()
{
    navigator_.showIntroduction();
}

void WaveScreen::Timer1_Timer()
{
    CheckRecentSteps();
    for (int i = 0; i <= state_.nodeCount; ++i) {
        beads_->centre(i, beadSpacing * i, state_.waveTable(i, state_.frameIndex));
    }
    state_.frameIndex = static_cast<std::int16_t>(state_.frameIndex + timer1_->interval());
    if (state_.frameIndex >= lastFrame) {
        timer1_->setEnabled(false);
    }
}

void WaveScreen::lamdaval_Change()
{
    state_.lambda = lamdaval_->value() / 10.0;
}

} // namespace wave
