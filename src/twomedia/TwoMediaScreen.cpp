// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/TwoMediaScreen.h"

#include "services/Navigator.h"
#include "twomedia/Amplitudes.h"
#include "twomedia/PulseTables.h"
#include "twomedia/Readout.h"
#include "twomedia/ReflectionChartWindow.h"
#include "twomedia/TwoMediaString.h"
#include "twomedia/TwoMediaTable.h"
#include "ui/BeadArray.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/KeyboardAccess.h"
#include "ui/Language.h"
#include "ui/NumberFormat.h"
#include "ui/PlaybackDriver.h"
#include "ui/TimeBar.h"
#include "ui/Timer.h"
#include "ui/Wording.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace twomedia {
namespace {

using kymata::EndRule;
using kymata::twomedia::beadCount;
using kymata::twomedia::interfaceBead;
using kymata::twomedia::lastPulseRow;

constexpr double beadGaps = 62; // beads are userWidth() / 62 apart
constexpr double scaleTop = 0.62;
constexpr double scaleBottom = -0.3;
constexpr int numericalIntervalMs = 5;      // also the rows advanced per tick
constexpr int lastPlayedNumericalRow = 999; // the frame whose advance passes it is the last
constexpr double moveThreshold = 0.0005;
constexpr int referenceLinesEachSide = 50;

// The scroll bar of a setting of the lesson's table, over the table's range
// at the table's first value, with the table's large step.
QScrollBar* addSettingBar(QWidget& form, std::string_view setting, Qt::Orientation orientation, ui::TwipsRect where)
{
    const auto& row = kymata::settingNamed(kymata::twomedia::twoMediaSettingTable(), setting);
    const auto& range = std::get<kymata::WholeRange>(row.facts.domain);
    return ui::addScrollBar(form, barName(setting), orientation,
                            {range.minimum, range.maximum, row.facts.largeStep, std::get<int>(row.defaultValue())},
                            where);
}

// A scroll bar over a range, with its large step and first value.
ui::ScrollRange scrollOver(kymata::WholeRange range, int largeChange, int value)
{
    return {range.minimum, range.maximum, largeChange, value};
}

// Right edge of the scale, 5 (lastNode + 2): 280 once the wave screen has
// computed, 10 before. Worked out in 16-bit integers, as lastNode is.
double scaleRight(std::int16_t lastNode)
{
    return static_cast<std::int16_t>((lastNode + 2) * 5);
}

// A label's Greek words before its number, in the language spoken; the
// label keeps both, so that the screen can say them anew in another.
const char* const wordsProperty = "kymataWords";
const char* const numberProperty = "kymataNumber";

void showWordsAndNumber(QLabel& label, const char* words, const QString& number)
{
    label.setProperty(wordsProperty, QByteArray(words));
    label.setProperty(numberProperty, number);
    label.setText(ui::text("twomedia::TwoMediaScreen", words) + number);
}

} // namespace

QString barName(std::string_view setting)
{
    static constexpr std::pair<std::string_view, const char*> bars[] = {
        {"c1", "cmeso1"}, {"c2", "cmesso2"}, {"height", "platos"}, {"width", "evros"}};
    for (const auto& [name, bar] : bars) {
        if (name == setting) {
            return QString::fromLatin1(bar);
        }
    }
    throw std::out_of_range(std::string(setting));
}

TwoMediaScreen::TwoMediaScreen(kymata::ProgramState& state, services::Navigator& navigator)
    : ui::Form(QStringLiteral("dyomessa"), ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "Δυο μέσα")),
               {60, 345, 4680, 3195}),
      state_(state), navigator_(navigator)
{
    setFont(ui::greekSerif(8.25));
    buildControls();
    loadReadouts();
    describeForAccess();
    ui::wordAll(*this, "twomedia::TwoMediaScreen");
    // The read-outs that hold words say them anew in each language chosen.
    ui::followLanguage(*this, [this] {
        for (QLabel* label : {firstPulseLabel_, widthLabel_}) {
            const QByteArray words = label->property(wordsProperty).toByteArray();
            if (!words.isEmpty()) {
                showWordsAndNumber(*label, words.constData(), label->property(numberProperty).toString());
            }
        }
        if (measuredRow_) {
            measuredStates_.reset();
            showMeasurements(*measuredRow_);
        }
    });
}

void TwoMediaScreen::buildControls()
{
    connect(ui::addButton(*this, "Command4", ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "ΕΙΣΑΓΩΓΗ")),
                          {4080, 600, 975, 375}),
            &QPushButton::clicked, this, &TwoMediaScreen::openIntroduction);
    widthBar_ = addSettingBar(*this, "width", Qt::Horizontal, {6120, 1320, 2415, 375});
    connect(widthBar_, &QScrollBar::valueChanged, this, &TwoMediaScreen::widthChanged);
    paceBar_ = ui::addScrollBar(*this, "rythmisidt", Qt::Horizontal,
                                scrollOver(kymata::twomedia::paceSettingRange, 0, 1), {2880, 1080, 1455, 255});
    connect(paceBar_, &QScrollBar::valueChanged, this, &TwoMediaScreen::paceChanged);
    connect(ui::addButton(*this, "Command3", ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "ΣΤΟΠ")),
                          {600, 1320, 615, 495}),
            &QPushButton::clicked, this, &TwoMediaScreen::stopPulse);
    connect(ui::addButton(*this, "Command2", ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "ΞΕΚΙΝΑ")),
                          {2880, 600, 1095, 375}),
            &QPushButton::clicked, this, &TwoMediaScreen::startPulse);

    pulsePlayback_ = new ui::PlaybackDriver(QStringLiteral("Timer2"), this, [this](int row) { showPulseRow(row); });

    readoutLine_ = ui::addTextBox(*this, "Text1", QStringLiteral("Text1"), {960, 120, 4215, 375});

    heightBar_ = addSettingBar(*this, "height", Qt::Vertical, {120, 1320, 255, 1575});
    connect(heightBar_, &QScrollBar::valueChanged, this, &TwoMediaScreen::heightChanged);
    speed2Bar_ = addSettingBar(*this, "c2", Qt::Horizontal, {0, 840, 1575, 255});
    connect(speed2Bar_, &QScrollBar::valueChanged, this, &TwoMediaScreen::speed2Changed);
    speed1Bar_ = addSettingBar(*this, "c1", Qt::Horizontal, {0, 480, 1575, 255});
    connect(speed1Bar_, &QScrollBar::valueChanged, this, &TwoMediaScreen::speed1Changed);

    fixedEnd_ = ui::addOptionButton(
        *this, "stathero1", ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "ΣΤΑΘΕΡΟ ΑΚΡΟ")), {5280, 0, 3615, 615});
    fixedEnd_->setFont(ui::greekSerif(15.75));
    fixedEnd_->setChecked(true);
    freeEnd_ = ui::addOptionButton(
        *this, "elefthero1", ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "ΕΛΕΥΘΕΡΟ ΑΚΡΟ")), {5280, 600, 3015, 495});
    freeEnd_->setFont(ui::greekSerif(14.25));

    auto* hiddenStart = ui::addButton(*this, "Command1", ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "ΞΕΚΙΝΑ")),
                                      {120, 0, 855, 375});
    hiddenStart->setVisible(false);
    connect(hiddenStart, &QPushButton::clicked, this, &TwoMediaScreen::startNumericalPlayback);

    numericalPlayback_ =
        new ui::PlaybackDriver(QStringLiteral("Timer1"), this, [this](int row) { showNumericalRow(row); });

    widthLabel_ = ui::addLabel(*this, "Label5", QStringLiteral("Label5"), {8640, 1200, 1455, 615});
    paceLabel_ = ui::addLabel(*this, "Label4", QStringLiteral("Label4"), {4320, 1200, 1335, 495});
    firstPulseLabel_ = ui::addLabel(*this, "Label3", QStringLiteral("Label3"), {360, 2760, 1695, 375});
    speed2Label_ = ui::addLabel(*this, "Label2", QStringLiteral("Label2"), {1680, 840, 855, 375});
    speed1Label_ = ui::addLabel(*this, "Label1", QStringLiteral("Label1"), {1680, 480, 735, 375});
    QPalette speed1Palette = speed1Label_->palette();
    speed1Palette.setColor(QPalette::WindowText, Qt::red);
    speed1Label_->setPalette(speed1Palette);

    // Stacked in the top-left corner until the set-up lays them out.
    beads_ = &createBeads(beadCount);

    buildMeasurementControls();

    pulsePlayback_->onJump([this](int row) { showPulseJump(row); });
    pulseTimeBar_ = new ui::TimeBar(*this, *pulsePlayback_, kymata::twomedia::timeStep);
}

// In the free space below the scroll bars, moving none of the controls.
void TwoMediaScreen::buildMeasurementControls()
{
    measuredLabel_ = ui::addLabel(*this, "measuredRatios",
                                  ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "Μετρήσεις: μετά το ΞΕΚΙΝΑ")),
                                  {2160, 1800, 6300, 615});
    measuredLabel_->setWordWrap(true);
    // No name of its own: screen readers read its text, the measured ratios.
    measuredLabel_->setAccessibleDescription(ui::greek(KYMATA_TR(
        "twomedia::TwoMediaScreen", "Μετρημένοι λόγοι A1/A0 και B1/A0 του παλμού που παίζει, δίπλα στη θεωρία")));
    chartButton_ = ui::addButton(*this, "chartButton", ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "ΔΙΑΓΡΑΜΜΑ")),
                                 {8640, 1860, 1455, 375});
    connect(chartButton_, &QPushButton::clicked, this, &TwoMediaScreen::openChart);
    auto* chartKey = new QShortcut(QKeySequence(Qt::Key_F7), this);
    connect(chartKey, &QShortcut::activated, this, &TwoMediaScreen::openChart);

    for (QScrollBar* bar : {speed1Bar_, speed2Bar_, heightBar_, widthBar_}) {
        connect(bar, &QScrollBar::valueChanged, this, &TwoMediaScreen::settingChanged);
    }
    connect(freeEnd_, &QRadioButton::toggled, this, &TwoMediaScreen::settingChanged);
}

void TwoMediaScreen::loadReadouts()
{
    setUserScale(0, scaleTop, scaleRight(state_.lastNode), scaleBottom);

    // Medium 1, beads 0..29, is red like the label of its speed; medium 2,
    // beads 30..60, black.
    for (int i = 0; i < beadCount; ++i) {
        beads_->setFillColor(i, i < interfaceBead ? QColor(Qt::red) : QColor(Qt::black));
    }

    // The remaining read-outs are exactly what the moves of the amplitude,
    // interval and width scroll bars write.
    heightChanged();
    paceChanged();
    widthChanged();
}

TwoMediaScreen::Readouts TwoMediaScreen::readouts() const
{
    namespace tm = kymata::twomedia;
    const float h = tm::heightScale(userTop(), userHeight());
    const int w = widthBar_->value();
    const float c1 = tm::speedFromScroll(speed1Bar_->value());
    const float c2 = tm::speedFromScroll(speed2Bar_->value());
    const int p = heightBar_->value();
    return {c1, c2, tm::firstPulseAmplitude(state_.dt, w, tm::pulseHeight(h, p)), tm::reflectionRatio(c1, c2)};
}

void TwoMediaScreen::showReadoutLine(double r, double a0)
{
    readoutLine_->setText(
        QString::fromStdString(kymata::twomedia::readoutLine(r, a0, ui::decimalSeparator().toStdString())));
}

void TwoMediaScreen::setUpTwoMedia()
{
    namespace tm = kymata::twomedia;
    state_.dx = tm::beadSpacing;
    state_.dt = tm::timeStep;
    state_.lastNode2 = tm::lastBead;
    state_.c2 = tm::speedFromScroll(speed2Bar_->value());
    state_.c1 = tm::speedFromScroll(speed1Bar_->value());

    fillScreen();
    setUserScale(0, scaleTop, scaleRight(state_.lastNode), scaleBottom);
    showInFront();

    speed2Label_->setText(QStringLiteral("c2= ") + ui::formatTwoDecimals(state_.c2));
    speed1Label_->setText(QStringLiteral("c1= ") + ui::formatTwoDecimals(state_.c1));

    // The beads go on the zero line, where the string rests before the
    // drive, evenly over the width whatever the scale's right edge; their
    // borders mark the medium of each node.
    for (int i = 0; i <= state_.lastNode2; ++i) {
        beads_->setLeft(i, i == 0 ? 0.0 : beads_->left(i - 1) + userWidth() / beadGaps);
        beads_->setTop(i, beads_->height(i) / 2);
        beads_->setBorderColor(i, i < interfaceBead ? QColor(Qt::red)
                                                    : (i == interfaceBead ? QColor(Qt::green) : QColor(Qt::black)));
    }

    const float lowerExtent = tm::heightScale(userTop(), userHeight());
    const EndRule endRule = fixedEnd_->isChecked() ? EndRule::Fixed : EndRule::Free;
    tm::fillTwoMediaTable({state_.c2, state_.c1, tm::pulseHeight(lowerExtent, heightBar_->value()), endRule},
                          state_.twoMediaTable);
}

void TwoMediaScreen::computePulses()
{
    namespace tm = kymata::twomedia;
    state_.dx = tm::beadSpacing;
    state_.dt = tm::timeStep;
    const tm::PulseInputs inputs = pulseInputs();
    tm::computePulseTables(inputs, {state_.pulseTable, state_.slopeTable, state_.velocityTable});
    pulseRunSettings_ = pulseControls();
    measurement_ = meter_.measure(state_.pulseTable, inputs);
    theory_ = tm::theoryRatios(inputs.endSideSpeed, inputs.sourceSideSpeed);
    measuredStates_.reset();
    // Only the fixed end writes the read-out line.
    if (inputs.end == EndRule::Fixed) {
        showReadoutLine(tm::reflectionRatio(inputs.endSideSpeed, inputs.sourceSideSpeed),
                        tm::firstPulseAmplitude(tm::timeStep, inputs.width, inputs.height));
    }
}

kymata::twomedia::PulseInputs TwoMediaScreen::pulseInputs() const
{
    namespace tm = kymata::twomedia;
    return {tm::speedFromScroll(speed1Bar_->value()), tm::speedFromScroll(speed2Bar_->value()), widthBar_->value(),
            tm::pulseHeight(tm::heightScale(userTop(), userHeight()), heightBar_->value()),
            freeEnd_->isChecked() ? EndRule::Free : EndRule::Fixed};
}

kymata::twomedia::TwoMediaSettings TwoMediaScreen::pulseControls() const
{
    return {speed1Bar_->value(), speed2Bar_->value(), heightBar_->value(), widthBar_->value(),
            fixedEnd_->isChecked() ? EndRule::Fixed : EndRule::Free};
}

void TwoMediaScreen::setPulseControls(const kymata::twomedia::TwoMediaSettings& controls)
{
    speed1Bar_->setValue(controls.speed1);
    speed2Bar_->setValue(controls.speed2);
    heightBar_->setValue(controls.height);
    widthBar_->setValue(controls.width);
    (controls.end == EndRule::Fixed ? fixedEnd_ : freeEnd_)->setChecked(true);
}

ui::Timer& TwoMediaScreen::numericalTimer()
{
    return numericalPlayback_->timer();
}

ui::Timer& TwoMediaScreen::pulseTimer()
{
    return pulsePlayback_->timer();
}

const kymata::Playback& TwoMediaScreen::numericalPlayback() const
{
    return numericalPlayback_->playback();
}

const kymata::Playback& TwoMediaScreen::pulsePlayback() const
{
    return pulsePlayback_->playback();
}

// Every fifth row from row 0; the frame whose advance passes row 999 is the
// last one shown.
void TwoMediaScreen::startNumericalPlayback()
{
    setUpTwoMedia();
    numericalPlayback_->start(0, lastPlayedNumericalRow, numericalIntervalMs,
                              kymata::Playback::StopTiming::WithLastFrame);
}

// From row 0 with new tables, as many rows a tick as the pace bar says; the
// tick after the frame of row 1501 ends the run.
void TwoMediaScreen::startPulse()
{
    computePulses();
    pulsePlayback_->start(0, lastPulseRow, paceBar_->value(), kymata::Playback::StopTiming::OnTickAfterLastFrame);
}

// Only stops the ticks: the beads stay, and only "ΞΕΚΙΝΑ" plays again.
void TwoMediaScreen::stopPulse()
{
    pulsePlayback_->pause();
}

void TwoMediaScreen::openIntroduction()
{
    navigator_.openLesson(QStringLiteral("intro"));
    hide();
}

void TwoMediaScreen::openChart()
{
    if (chart_ == nullptr) {
        chart_ = new ReflectionChartWindow(this);
        ui::addOpenedWindowKeys(*chart_, *this);
    }
    chart_->showSetting(pulseInputs(), speed1Bar_->value(), speed2Bar_->value());
    chart_->show();
    chart_->raise();
    chart_->activateWindow();
}

void TwoMediaScreen::settingChanged()
{
    if (chart_ != nullptr && chart_->isVisible()) {
        chart_->showSetting(pulseInputs(), speed1Bar_->value(), speed2Bar_->value());
    }
}

void TwoMediaScreen::showMeasurements(int row)
{
    namespace tm = kymata::twomedia;
    if (!measurement_) {
        return;
    }
    measuredRow_ = row;
    const tm::MeasuredRatios ratios = measurement_->ratios();
    const auto known = [row](const std::optional<tm::RowWindow>& window, const std::optional<double>& ratio) {
        if (!ratio) {
            return tm::MeasuredState::Unmeasurable;
        }
        return row >= window->lastRow ? tm::MeasuredState::Measured : tm::MeasuredState::Waiting;
    };
    const MeasuredStates states{known(measurement_->windows.reflected, ratios.reflected),
                                known(measurement_->windows.transmitted, ratios.transmitted)};
    // The lines change only when a ratio's state does: a tick in between
    // writes nothing.
    if (measuredStates_ == states) {
        return;
    }
    measuredStates_ = states;
    const std::string separator = ui::decimalSeparator().toStdString();
    const auto line = [&](const char* name, tm::MeasuredState state, const std::optional<double>& ratio,
                          double theory) {
        return tm::measuredRatioLine(name, state, ratio.value_or(0.0), theory, separator, ui::spokenWords());
    };
    const QString text =
        QString::fromStdString(line("A1/A0", states.reflected, ratios.reflected, theory_.reflected) + "\n"
                               + line("B1/A0", states.transmitted, ratios.transmitted, theory_.transmitted));
    if (measuredLabel_->text() != text) {
        measuredLabel_->setText(text);
    }
}

void TwoMediaScreen::showNextNumericalFrame()
{
    numericalPlayback_->tick();
}

void TwoMediaScreen::showNextPulseFrame()
{
    pulsePlayback_->tick();
}

void TwoMediaScreen::showNumericalRow(int row)
{
    const ui::BeadArray::Batch batch(*beads_);
    for (int i = 0; i <= state_.lastNode2; ++i) {
        beads_->setTop(i, state_.twoMediaTable(i, row) + beads_->height(i) / 2);
    }
}

void TwoMediaScreen::showPulseRow(int row)
{
    // A bead moves only when its height changed by at least 0.0005 since
    // the row before, or on the first row.
    const kymata::Table& y = state_.pulseTable;
    const ui::BeadArray::Batch batch(*beads_);
    for (int i = 0; i <= state_.lastNode2; ++i) {
        if (row > 0 && std::fabs(y(i, row) - y(i, row - 1)) < moveThreshold) {
            continue;
        }
        beads_->setTop(i, y(i, row) + beads_->height(i) / 2);
    }
    drawReferenceLines();
    showMeasurements(row);
}

void TwoMediaScreen::showPulseJump(int row)
{
    // A tick at row T moves a bead only when it changed by at least the
    // threshold since row T - 1; otherwise the bead stays where an earlier
    // tick, pace rows before, left it. Going back along the ticks through
    // this row finds that tick; the first tick of the run places every bead.
    const kymata::Table& y = state_.pulseTable;
    const int pace = pulsePlayback_->playback().rowsPerTick();
    const ui::BeadArray::Batch batch(*beads_);
    for (int i = 0; i <= state_.lastNode2; ++i) {
        int placedAt = row;
        while (placedAt >= pace && std::fabs(y(i, placedAt) - y(i, placedAt - 1)) < moveThreshold) {
            placedAt -= pace;
        }
        beads_->setTop(i, y(i, placedAt) + beads_->height(i) / 2);
    }
    drawReferenceLines();
    showMeasurements(row);
}

// Reference lines every 1/50 of the height, 50 above and 50 below the rest
// line, drawn again at every tick.
void TwoMediaScreen::drawReferenceLines()
{
    const double left = userLeft();
    const double right = userLeft() + userWidth();
    for (int k = 1; k <= referenceLinesEachSide; ++k) {
        const double above = k * (-userHeight()) / 50;
        drawLine(left, above, right, above, Qt::black);
        const double below = k * userHeight() / 50;
        drawLine(left, below, right, below, Qt::black);
    }
}

void TwoMediaScreen::speed1Changed()
{
    const Readouts now = readouts();
    showReadoutLine(now.r, now.a0);
    speed1Label_->setText(QStringLiteral("c1 = ") + ui::formatTwoDecimals(now.c1));
}

void TwoMediaScreen::speed2Changed()
{
    const Readouts now = readouts();
    showReadoutLine(now.r, now.a0);
    speed2Label_->setText(QStringLiteral("c2 = ") + ui::formatTwoDecimals(now.c2));
}

void TwoMediaScreen::heightChanged()
{
    showAmplitudes();
}

void TwoMediaScreen::showAmplitudes()
{
    const Readouts now = readouts();
    showWordsAndNumber(*firstPulseLabel_, ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "Πλάτος πρώτου παλμού =")),
                       ui::formatTwoDecimals(now.a0));
    showReadoutLine(now.r, now.a0);
}

void TwoMediaScreen::widthChanged()
{
    showWordsAndNumber(*widthLabel_, ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "ΕΥΡΟΣ ΠΑΛΜΟΥ=")),
                       ui::formatWhole(widthBar_->value()));
}

void TwoMediaScreen::paceChanged()
{
    paceLabel_->setText(QStringLiteral("TIMER INT = ") + ui::formatWhole(paceBar_->value()));
}

} // namespace twomedia
