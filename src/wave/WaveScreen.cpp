// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave/WaveScreen.h"

#include "services/Navigator.h"
#include "ui/BeadArray.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/NumberFormat.h"
#include "ui/PlaybackDriver.h"
#include "ui/TimeBar.h"
#include "ui/Timer.h"
#include "ui/Wording.h"
#include "wave/RecentStepsCheck.h"
#include "wave/SimpleSolution.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace wave {
namespace {

constexpr int beadCount = kymata::wave::lastNode + 1;
constexpr int rowsPerTick = 2; // also the timer's interval in ms
// The run shows rows 0, 2, ..., 498: the tick that shows row 498 stops it,
// as the next row would reach 500.
constexpr int lastRunRow = 499;

} // namespace

WaveScreen::WaveScreen(kymata::ProgramState& state, services::Navigator& navigator)
    : ui::Form(QStringLiteral("ypervola"), ui::greek(KYMATA_TR("wave::WaveScreen", "Κυματική εξίσωση")),
               {60, 315, 4680, 3225}),
      state_(state), navigator_(navigator)
{
    setFont(ui::greekSerif(8.25));
    buildControls();
    describeForAccess();
    ui::wordAll(*this, "wave::WaveScreen");
}

void WaveScreen::buildControls()
{
    connect(ui::addButton(*this, "Command1", ui::greek(KYMATA_TR("wave::WaveScreen", "Ξεκίνα")), {240, 0, 1215, 495}),
            &QPushButton::clicked, this, &WaveScreen::startRun);
    connect(ui::addButton(*this, "Command2", ui::greek(KYMATA_TR("wave::WaveScreen", "Ελλειπτική διαφορική")),
                          {1440, 0, 1215, 495}),
            &QPushButton::clicked, this, &WaveScreen::openElliptic);
    readout_ = ui::addTextBox(*this, "Text1", QStringLiteral("Text1"), {2880, 0, 1815, 375});

    fixedEnd_ = ui::addOptionButton(*this, "stathero", ui::greek(KYMATA_TR("wave::WaveScreen", "ΣΤΑΘΕΡΟ ΑΚΡΟ")),
                                    {4920, 0, 3615, 615});
    fixedEnd_->setFont(ui::greekSerif(15.75));
    fixedEnd_->setChecked(true);

    connect(
        ui::addButton(*this, "Command5", ui::greek(KYMATA_TR("wave::WaveScreen", "ΕΙΣΑΓΩΓΗ")), {480, 600, 1215, 495}),
        &QPushButton::clicked, this, &WaveScreen::openIntroduction);
    connect(
        ui::addButton(*this, "Command4", ui::greek(KYMATA_TR("wave::WaveScreen", "Δύο μέσα")), {1920, 600, 975, 495}),
        &QPushButton::clicked, this, &WaveScreen::openTwoMedia);
    connect(ui::addButton(*this, "Command3", ui::greek(KYMATA_TR("wave::WaveScreen", "τερματιοσμός")),
                          {2880, 600, 1215, 495}),
            &QPushButton::clicked, this, &WaveScreen::endProgram);

    freeEnd_ = ui::addOptionButton(*this, "elefthero", ui::greek(KYMATA_TR("wave::WaveScreen", "ΕΛΕΥΘΕΡΟ ΑΚΡΟ")),
                                   {4800, 600, 3015, 495});
    freeEnd_->setFont(ui::greekSerif(14.25));

    hiddenLambdaBar_ =
        ui::addScrollBar(*this, "lamdaval", Qt::Horizontal,
                         {kymata::wave::lambdaSettingRange.minimum, kymata::wave::lambdaSettingRange.maximum, 0, 1},
                         {120, 720, 1695, 255});
    hiddenLambdaBar_->setVisible(false);
    connect(hiddenLambdaBar_, &QScrollBar::valueChanged, this, &WaveScreen::setLambdaFromBar);

    runPlayback_ = new ui::PlaybackDriver(QStringLiteral("Timer1"), this, [this](int row) { showRow(row); });
    runPlayback_->onJump([this](int row) { showJump(row); });

    // At design time bead 0 lies below the form's bottom edge and the others
    // are stacked in the top-left corner, until the first computation lays
    // them out along the string.
    createBeads(beadCount).placeTwips(0, 960, 4080);

    timeBar_ = new ui::TimeBar(*this, *runPlayback_, kymata::wave::timeStep);
}

kymata::EndRule WaveScreen::chosenEnd() const
{
    return fixedEnd_->isChecked() ? kymata::EndRule::Fixed : kymata::EndRule::Free;
}

void WaveScreen::chooseEnd(kymata::EndRule end)
{
    (end == kymata::EndRule::Fixed ? fixedEnd_ : freeEnd_)->setChecked(true);
}

ui::Timer& WaveScreen::runTimer()
{
    return runPlayback_->timer();
}

const kymata::Playback& WaveScreen::runPlayback() const
{
    return runPlayback_->playback();
}

void WaveScreen::computeRun()
{
    state_.dx = kymata::wave::spaceStep;
    state_.dt = kymata::wave::timeStep;

    fillScreen();

    state_.lastNode = kymata::wave::lastNode;
    state_.lambda = kymata::wave::courantNumber;
    // x from 0 to the spacing times (lastNode + 2) = 280, so that the
    // string sits between two empty spacings; y upwards from -0.3 to 0.62.
    setUserScale(0, 0.62, beadSpacing * (state_.lastNode + 2), -0.3);
    showInFront();

    kymata::wave::restString(state_.waveTable, state_.lastNode);
    for (int i = 0; i <= state_.lastNode; ++i) {
        beads()->centre(i, beadSpacing * i, state_.waveTable(i, 0));
    }

    computedEnd_ = chosenEnd();
    kymata::wave::fillSimpleSolution(state_.waveTable, state_.lastNode, state_.lambda, *computedEnd_);

    // The time bar can show the table from now on. A first computation
    // loads the run without playing it; a later one keeps the row the next
    // tick shows, so that a running run goes on over the new table.
    if (!runPlayback().hasRun()) {
        runPlayback_->load(0, lastRunRow, rowsPerTick, kymata::Playback::StopTiming::WithLastFrame);
        startReadout_ = readout_->text();
    }
    runPlayback_->markShown(0);
}

void WaveScreen::checkRecentSteps(int row, int rowsPerTickNow)
{
    const kymata::wave::RecentStepsOutcome outcome =
        kymata::wave::checkRecentSteps(state_.waveTable, {row, rowsPerTickNow, state_.lastNode, state_.lambda});
    if (outcome.readoutWrites > 0) {
        const ReadoutValues values{state_.waveTable(1, row), fixedEnd_->isChecked(), ui::decimalSeparator()};
        // Worded again only for other values: a run often holds u1 for
        // many ticks.
        if (values != readoutValues_) {
            readoutValues_ = values;
            readoutText_ = QStringLiteral("u1(0)=") + ui::formatTwoDecimals(values.u1) + QStringLiteral("sta=")
                           + ui::formatTruth(values.fixedEnd);
        }
        // The same text written again changes nothing on screen, but would
        // send screen readers two text changes a tick.
        if (readout_->text() != readoutText_) {
            readout_->setText(readoutText_);
        }
    }
}

void WaveScreen::startRun()
{
    computeRun();
    // The check looks back from the row the previous run would have shown
    // next, over the previous run's rows per tick (none before the first run).
    checkRecentSteps(runPlayback().nextRow(), runPlayback().rowsPerTick());
    runPlayback_->start(0, lastRunRow, rowsPerTick, kymata::Playback::StopTiming::WithLastFrame);
    startReadout_ = readout_->text();
}

void WaveScreen::openElliptic()
{
    runPlayback_->pause();
    navigator_.openLesson(QStringLiteral("elliptic"));
}

void WaveScreen::endProgram()
{
    navigator_.endProgram();
}

void WaveScreen::openTwoMedia()
{
    navigator_.openLesson(QStringLiteral("twomedia"));
}

void WaveScreen::openIntroduction()
{
    navigator_.openLesson(QStringLiteral("intro"));
}

void WaveScreen::showNextFrame()
{
    runPlayback_->tick();
}

void WaveScreen::showRow(int row)
{
    checkRecentSteps(row, runPlayback().rowsPerTick());
    const ui::BeadArray::Batch batch(*beads());
    for (int i = 0; i <= state_.lastNode; ++i) {
        beads()->centre(i, beadSpacing * i, state_.waveTable(i, row));
    }
}

void WaveScreen::showJump(int row)
{
    showRow(row);
    if (row == runPlayback().run().firstRow) {
        readout_->setText(startReadout_);
    }
}

void WaveScreen::setLambdaFromBar()
{
    state_.lambda = hiddenLambdaBar_->value() / 10.0;
}

} // namespace wave
