// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/LabScreen.h"

#include "lab/LabTools.h"
#include "lab/ModeTable.h"
#include "lab/StringView.h"
#include "ui/Charts.h"
#include "ui/Fonts.h"
#include "ui/Language.h"
#include "ui/Navigator.h"
#include "ui/PlaybackDriver.h"
#include "ui/TimeBar.h"
#include "ui/Wording.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace lab {
namespace {

using kymata::lab::Drive;
using kymata::lab::Frame;
using kymata::lab::LabRun;
using kymata::lab::LabSettings;
using kymata::lab::RightEnd;

// The probes' chart shows the last few seconds and follows a playing run
// at most five times a second (redrawing it costs more than the string).
constexpr double chartSeconds = 5.0;
constexpr qint64 chartPeriodMs = 200;
constexpr int noProbe = -1;
// Node updates a jump of the time bar may compute ahead.
constexpr double jumpWork = 5e7;

QDoubleSpinBox* decimalBox(const char* name, const kymata::lab::Range& range, double value, double step,
                           const QString& suffix)
{
    auto* box = new QDoubleSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(range.decimals);
    box->setRange(range.minimum, range.maximum);
    box->setSingleStep(step);
    box->setValue(value);
    box->setSuffix(suffix);
    box->setKeyboardTracking(false);
    box->setAccelerated(true);
    return box;
}

QRadioButton* option(const char* name, const QString& caption)
{
    auto* button = new QRadioButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QPushButton* button(const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// A read-out's accessible name says what it shows, then its value, so that
// a screen reader reads both when it comes to it.
constexpr const char* readoutNameProperty = "kymataReadoutName";

QLabel* readout(const char* name, const char* greekName)
{
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setProperty(readoutNameProperty, QByteArray(greekName));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

QGroupBox* group(const char* name, const QString& title)
{
    auto* box = new QGroupBox(title);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QSpinBox* probeBox(const char* name)
{
    auto* box = new QSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(noProbe, kymata::lab::segmentsRange.maximum);
    box->setSpecialValueText(QStringLiteral("—"));
    box->setValue(noProbe);
    box->setKeyboardTracking(false);
    return box;
}

QString number(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

} // namespace

LabScreen::LabScreen(ui::Navigator& navigator) : navigator_(navigator)
{
    setObjectName(QStringLiteral("lab"));
    setWindowTitle(QT_TRANSLATE_NOOP("lab::LabScreen", "Εργαστήριο χορδής"));
    setFont(ui::greekSerif(10));
    setAutoFillBackground(true);
    QPalette light = palette();
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(light);
    buildControls();
    connectControls();
    showSchemePanel();
    showDriveControls();
    describeForAccess();
    ui::wordAll(*this, "lab::LabScreen");
    ui::followLanguage(*this, [this] { wordTexts(); });
}

LabScreen::~LabScreen() = default;

void LabScreen::buildControls()
{
    playback_ = new ui::PlaybackDriver(QStringLiteral("labTimer"), this, [this](int row) { showRow(row); });
    playback_->onJump([this](int row) { showJump(row); });
    view_ = new StringView(this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->addWidget(buildStringGroup(), 0, 0);
    grid->addWidget(buildDriveGroup(), 0, 1);
    grid->addWidget(buildEndGroup(), 0, 2);
    grid->addWidget(buildRunGroup(), 0, 3);
    grid->addWidget(view_, 1, 0, 1, 4);
    grid->addWidget(buildSchemeGroup(), 2, 0, 1, 2);
    grid->addWidget(buildToolsGroup(), 2, 2);
    grid->addWidget(buildProbeChart(), 2, 3);
    for (int column = 0; column < 4; ++column) {
        grid->setColumnStretch(column, 1);
    }
    grid->setRowStretch(1, 1);

    // The time bar lies over the bottom strip; this empty row keeps that
    // strip free, so that the bar covers no control.
    timeBar_ = new ui::TimeBar(*this, *playback_, LabRun::secondsPerRow);
    timeBarRoom_ = new QWidget(this);
    timeBarRoom_->setFixedHeight(timeBar_->sizeHint().height());
    grid->addWidget(timeBarRoom_, 3, 0, 1, 4);
}

QGroupBox* LabScreen::buildStringGroup()
{
    const LabSettings defaults;
    auto* box = group("stringGroup", QT_TRANSLATE_NOOP("lab::LabScreen", "Χορδή (L = 1 m)"));
    tension_ = decimalBox("tension", kymata::lab::tensionRange, defaults.tension, 0.1, QStringLiteral(" N"));
    density_ = decimalBox("density", kymata::lab::densityRange, defaults.density, 0.01, QStringLiteral(" kg/m"));
    damping_ = decimalBox("damping", kymata::lab::dampingRange, defaults.damping, 0.001, QStringLiteral(" s⁻¹"));
    dampingScale_ = new QSlider(Qt::Horizontal);
    dampingScale_->setObjectName(QStringLiteral("dampingScale"));
    dampingScale_->setRange(0, kymata::lab::dampingPositions - 1);
    dampingScale_->setPageStep(10);
    dampingScale_->setFocusPolicy(Qt::StrongFocus);
    speedReadout_ = readout("speedReadout", QT_TRANSLATE_NOOP("lab::LabScreen", "Ταχύτητα κύματος c, σε m/s"));

    auto* form = new QFormLayout(box);
    form->addRow(QT_TRANSLATE_NOOP("lab::LabScreen", "Τάση T"), tension_);
    form->addRow(QT_TRANSLATE_NOOP("lab::LabScreen", "Πυκνότητα μ"), density_);
    auto* damping = new QHBoxLayout;
    damping->addWidget(dampingScale_, 1);
    damping->addWidget(damping_);
    form->addRow(QT_TRANSLATE_NOOP("lab::LabScreen", "Απόσβεση γ"), damping);
    form->addRow(speedReadout_);
    return box;
}

QGroupBox* LabScreen::buildDriveGroup()
{
    const LabSettings defaults;
    auto* box = group("driveGroup", QT_TRANSLATE_NOOP("lab::LabScreen", "Διέγερση αριστερού άκρου"));
    drivePulse_ = option("drivePulse", QT_TRANSLATE_NOOP("lab::LabScreen", "Παλμός"));
    driveOscillator_ = option("driveOscillator", QT_TRANSLATE_NOOP("lab::LabScreen", "Ταλαντωτής"));
    driveManual_ = option("driveManual", QT_TRANSLATE_NOOP("lab::LabScreen", "Με το χέρι"));
    drivePulse_->setChecked(true);
    amplitude_ = decimalBox("amplitude", kymata::lab::amplitudeRange, defaults.amplitude, 0.005, QStringLiteral(" m"));
    duration_ = decimalBox("duration", kymata::lab::durationRange, defaults.duration, 0.01, QStringLiteral(" s"));
    frequency_ = decimalBox("frequency", kymata::lab::frequencyRange, defaults.frequency, 0.01, QStringLiteral(" Hz"));
    pulseButton_ = button("pulseButton", QT_TRANSLATE_NOOP("lab::LabScreen", "Νέος παλμός"));
    frequencyMark_ =
        readout("frequencyMark", QT_TRANSLATE_NOOP("lab::LabScreen", "Συχνότητα ταλαντωτή ως προς τα στάσιμα κύματα"));
    frequencyMark_->setWordWrap(true);

    // The modes in a column, so that Up and Down go from one to the next,
    // beside the values they use.
    auto* layout = new QGridLayout(box);
    int row = 0;
    for (QRadioButton* mode : {drivePulse_, driveOscillator_, driveManual_}) {
        layout->addWidget(mode, row++, 0);
    }
    auto addField = [&](int at, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption);
        label->setBuddy(field);
        layout->addWidget(label, at, 1);
        layout->addWidget(field, at, 2);
    };
    addField(0, QT_TRANSLATE_NOOP("lab::LabScreen", "Ύψος / πλάτος"), amplitude_);
    addField(1, QT_TRANSLATE_NOOP("lab::LabScreen", "Διάρκεια"), duration_);
    layout->addWidget(pulseButton_, 1, 3);
    addField(2, QT_TRANSLATE_NOOP("lab::LabScreen", "Συχνότητα"), frequency_);
    layout->addWidget(frequencyMark_, 3, 0, 1, 4);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(4, 1);
    return box;
}

QGroupBox* LabScreen::buildEndGroup()
{
    auto* box = group("endGroup", QT_TRANSLATE_NOOP("lab::LabScreen", "Δεξί άκρο"));
    endFixed_ = option("endFixed", QT_TRANSLATE_NOOP("lab::LabScreen", "Ακλόνητο"));
    endFree_ = option("endFree", QT_TRANSLATE_NOOP("lab::LabScreen", "Ελεύθερο"));
    endAbsorbing_ = option("endAbsorbing", QT_TRANSLATE_NOOP("lab::LabScreen", "Απορροφητικό"));
    endFixed_->setChecked(true);
    auto* column = new QVBoxLayout(box);
    for (QRadioButton* end : {endFixed_, endFree_, endAbsorbing_}) {
        column->addWidget(end);
    }
    column->addStretch(1);
    return box;
}

QGroupBox* LabScreen::buildRunGroup()
{
    const LabSettings defaults;
    auto* box = group("runGroup", QT_TRANSLATE_NOOP("lab::LabScreen", "Εκτέλεση"));
    seconds_ = decimalBox("seconds", kymata::lab::secondsRange, defaults.seconds, 1.0, QStringLiteral(" s"));
    startButton_ = button("startButton", QT_TRANSLATE_NOOP("lab::LabScreen", "Ξεκίνα"));
    introButton_ = button("introButton", QT_TRANSLATE_NOOP("lab::LabScreen", "ΕΙΣΑΓΩΓΗ"));
    auto* form = new QFormLayout(box);
    form->addRow(QT_TRANSLATE_NOOP("lab::LabScreen", "Διάρκεια"), seconds_);
    form->addRow(startButton_);
    form->addRow(introButton_);
    return box;
}

QGroupBox* LabScreen::buildSchemeGroup()
{
    auto* box = group("schemeGroup", QT_TRANSLATE_NOOP("lab::LabScreen", "Αριθμητικό σχήμα"));
    formula_ = readout("formula", nullptr);
    formula_->setTextFormat(Qt::RichText);
    formula_->setText(QStringLiteral(
        "y<sub>j</sub><sup>n+1</sup> = [2y<sub>j</sub><sup>n</sup> − (1 − γΔt/2) y<sub>j</sub><sup>n−1</sup> + "
        "α²(y<sub>j+1</sub><sup>n</sup> − 2y<sub>j</sub><sup>n</sup> + y<sub>j−1</sub><sup>n</sup>)] / (1 + γΔt/2)"));
    courant_ = decimalBox("courant", kymata::lab::courantRange, LabSettings().courant, 0.01, {});
    segments_ = new QSpinBox;
    segments_->setObjectName(QStringLiteral("segments"));
    segments_->setRange(kymata::lab::segmentsRange.minimum, kymata::lab::segmentsRange.maximum);
    segments_->setValue(LabSettings().segments);
    segments_->setKeyboardTracking(false);
    gridReadout_ = readout("gridReadout", QT_TRANSLATE_NOOP("lab::LabScreen", "Δx σε cm, Δt σε ms και α"));
    stabilityWarning_ = readout("stabilityWarning", QT_TRANSLATE_NOOP("lab::LabScreen", "Σταθερότητα του σχήματος"));
    stabilityWarning_->setWordWrap(true);
    QPalette warning = stabilityWarning_->palette();
    warning.setColor(QPalette::WindowText, QColor(190, 0, 0));
    stabilityWarning_->setPalette(warning);

    modeTable_ = new QTableWidget(2, kymata::lab::tabledModes);
    modeTable_->setObjectName(QStringLiteral("modeTable"));
    modeTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table (the arrows go from cell to cell); its corner
    // button, which would select it all, is not a control of its own.
    modeTable_->setTabKeyNavigation(false);
    modeTable_->setCornerButtonEnabled(false);
    QStringList modes;
    for (int n = 1; n <= kymata::lab::tabledModes; ++n) {
        modes << QStringLiteral("n = %1").arg(n);
    }
    modeTable_->setHorizontalHeaderLabels(modes);
    modeTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    modeTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    modeTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    modeTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    modeTable_->setFixedHeight(modeTable_->horizontalHeader()->sizeHint().height()
                               + 2 * modeTable_->verticalHeader()->defaultSectionSize() + 2 * modeTable_->frameWidth());

    auto* layout = new QGridLayout(box);
    layout->addWidget(formula_, 0, 0, 1, 4);
    layout->addWidget(new QLabel(QStringLiteral("α = cΔt/Δx")), 1, 0);
    layout->addWidget(courant_, 1, 1);
    layout->addWidget(new QLabel(QT_TRANSLATE_NOOP("lab::LabScreen", "N (τμήματα)")), 1, 2);
    layout->addWidget(segments_, 1, 3);
    layout->addWidget(gridReadout_, 2, 0, 1, 4);
    layout->addWidget(stabilityWarning_, 3, 0, 1, 4);
    layout->addWidget(modeTable_, 4, 0, 1, 4);
    layout->setRowStretch(5, 1);
    return box;
}

QGroupBox* LabScreen::buildToolsGroup()
{
    auto* box = group("toolsGroup", QT_TRANSLATE_NOOP("lab::LabScreen", "Εργαλεία"));
    rulerShown_ = new QCheckBox(QT_TRANSLATE_NOOP("lab::LabScreen", "Χάρακας (cm)"));
    rulerShown_->setObjectName(QStringLiteral("rulerShown"));
    referenceShown_ = new QCheckBox(QT_TRANSLATE_NOOP("lab::LabScreen", "Γραμμή αναφοράς"));
    referenceShown_->setObjectName(QStringLiteral("referenceShown"));
    stopwatchReadout_ =
        readout("stopwatchReadout", QT_TRANSLATE_NOOP("lab::LabScreen", "Χρονόμετρο, σε δευτερόλεπτα προσομοίωσης"));
    stopwatchStart_ = button("stopwatchStart", QT_TRANSLATE_NOOP("lab::LabScreen", "Έναρξη"));
    stopwatchStop_ = button("stopwatchStop", QT_TRANSLATE_NOOP("lab::LabScreen", "Διακοπή"));
    stopwatchReset_ = button("stopwatchReset", QT_TRANSLATE_NOOP("lab::LabScreen", "Μηδενισμός"));
    probe1_ = probeBox("probe1");
    probe2_ = probeBox("probe2");
    measuredSpeed_ = readout("measuredSpeed", QT_TRANSLATE_NOOP("lab::LabScreen", "Μετρημένη ταχύτητα, σε m/s"));
    measuredSpeed_->setWordWrap(true);

    auto* layout = new QGridLayout(box);
    layout->addWidget(rulerShown_, 0, 0, 1, 2);
    layout->addWidget(referenceShown_, 0, 2, 1, 2);
    layout->addWidget(new QLabel(QT_TRANSLATE_NOOP("lab::LabScreen", "Χρονόμετρο")), 1, 0);
    layout->addWidget(stopwatchReadout_, 1, 1, 1, 3);
    layout->addWidget(stopwatchStart_, 2, 0, 1, 1);
    layout->addWidget(stopwatchStop_, 2, 1, 1, 1);
    layout->addWidget(stopwatchReset_, 2, 2, 1, 2);
    layout->addWidget(new QLabel(QT_TRANSLATE_NOOP("lab::LabScreen", "Αισθητήρες")), 3, 0);
    layout->addWidget(probe1_, 3, 1);
    layout->addWidget(probe2_, 3, 2, 1, 2);
    layout->addWidget(measuredSpeed_, 4, 0, 1, 4);
    layout->setRowStretch(5, 1);
    showStopwatch(0.0);
    return box;
}

QChartView* LabScreen::buildProbeChart()
{
    QChart* chart = ui::charts::newChart({});
    chartTime_ = ui::charts::addValueAxis(*chart, Qt::AlignBottom, QStringLiteral("t (s)"), 0, chartSeconds,
                                          QStringLiteral("%.1f"));
    chartHeight_ =
        ui::charts::addValueAxis(*chart, Qt::AlignLeft, QStringLiteral("y (cm)"), -10, 10, QStringLiteral("%.1f"));
    for (int k = 0; k < 2; ++k) {
        probeSeries_[k] = ui::charts::addLine(*chart, {}, {}, *chartTime_, *chartHeight_,
                                              ui::charts::seriesPen(k, k == 0 ? Qt::SolidLine : Qt::DashLine));
    }
    probeChart_ = ui::charts::newChartView(
        chart, QT_TRANSLATE_NOOP("lab::LabScreen", "Διάγραμμα y(t) των αισθητήρων, y σε cm, t σε s"), this);
    probeChart_->setObjectName(QStringLiteral("probeChart"));
    chart->setMargins(QMargins(2, 2, 2, 2));
    probeChart_->setMinimumSize(300, 250);
    return probeChart_;
}

// A focused read-out keeps its name while the run plays, so that a screen
// reader is not made to speak it at every frame; the pause words it anew.
void LabScreen::showReadout(QLabel& label, const QString& text)
{
    label.setText(text);
    if (label.hasFocus() && playback_->playback().isPlaying()) {
        return;
    }
    const QString name =
        QCoreApplication::translate("lab::LabScreen", label.property(readoutNameProperty).toByteArray().constData());
    const QString spoken = text.isEmpty() ? name : name + QStringLiteral(": ") + text;
    if (label.accessibleName() != spoken) {
        label.setAccessibleName(spoken);
    }
}

// The texts the screen words itself, in the language spoken: the table's
// headings, the chart's names and the read-outs that hold words.
void LabScreen::wordTexts()
{
    modeTable_->setVerticalHeaderLabels({tr("Θεωρία (Hz)"), tr("Σχήμα (Hz)")});
    probeChart_->chart()->setTitle(tr("Αισθητήρες: y(t)"));
    for (int k = 0; k < 2; ++k) {
        probeSeries_[k]->setName(tr("Αισθητήρας %1").arg(k + 1));
    }
    showStabilityWarning();
    markFrequency();
    showStopwatch(timeOnScreen());
    showGridReadouts();
    if (run_) {
        showFrame(run_->history().at(shownRow()));
    } else {
        showReadout(*measuredSpeed_, {});
    }
}

void LabScreen::connectControls()
{
    for (QDoubleSpinBox* box : {tension_, density_, courant_}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, &LabScreen::gridSettingChanged);
    }
    connect(segments_, &QSpinBox::valueChanged, this, &LabScreen::gridSettingChanged);
    connect(dampingScale_, &QSlider::valueChanged, this,
            [this](int position) { damping_->setValue(kymata::lab::dampingAt(position)); });
    connect(damping_, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        const QSignalBlocker quiet(dampingScale_);
        dampingScale_->setValue(kymata::lab::dampingPosition(value));
    });
    for (QDoubleSpinBox* box : {damping_, amplitude_, duration_, frequency_}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, &LabScreen::liveSettingChanged);
    }
    for (QRadioButton* choice : {drivePulse_, driveOscillator_, driveManual_, endFixed_, endFree_, endAbsorbing_}) {
        connect(choice, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                liveSettingChanged();
            }
        });
    }
    connect(pulseButton_, &QPushButton::clicked, this, &LabScreen::newPulse);
    connect(startButton_, &QPushButton::clicked, this, &LabScreen::startRun);
    connect(introButton_, &QPushButton::clicked, this, [this] { navigator_.showIntroduction(); });
    connect(rulerShown_, &QCheckBox::toggled, &view_->ruler(), &QWidget::setVisible);
    connect(referenceShown_, &QCheckBox::toggled, &view_->referenceLine(), &QWidget::setVisible);
    connect(stopwatchStart_, &QPushButton::clicked, this, [this] {
        stopwatch_.start(timeOnScreen());
        showStopwatch(timeOnScreen());
    });
    connect(stopwatchStop_, &QPushButton::clicked, this, [this] {
        stopwatch_.stop(timeOnScreen());
        showStopwatch(timeOnScreen());
    });
    connect(stopwatchReset_, &QPushButton::clicked, this, [this] {
        stopwatch_.reset();
        showStopwatch(0.0);
    });
    for (QSpinBox* probe : {probe1_, probe2_}) {
        connect(probe, &QSpinBox::valueChanged, this, &LabScreen::probesChanged);
    }
    connect(view_, &StringView::probeChosen, this,
            [this](int which, int node) { (which == 1 ? probe1_ : probe2_)->setValue(node); });
    connect(view_, &StringView::manualTargetChanged, this, &LabScreen::manualTargetChanged);
    connect(playback_, &ui::PlaybackDriver::playingChanged, this, &LabScreen::playingChanged);
}

LabSettings LabScreen::settings() const
{
    LabSettings s;
    s.tension = tension_->value();
    s.density = density_->value();
    s.damping = damping_->value();
    s.drive =
        drivePulse_->isChecked() ? Drive::Pulse : (driveOscillator_->isChecked() ? Drive::Oscillator : Drive::Manual);
    s.amplitude = amplitude_->value();
    s.duration = duration_->value();
    s.frequency = frequency_->value();
    s.end = endFixed_->isChecked() ? RightEnd::Fixed : (endFree_->isChecked() ? RightEnd::Free : RightEnd::Absorbing);
    s.courant = courant_->value();
    s.segments = segments_->value();
    s.seconds = seconds_->value();
    return s;
}

void LabScreen::applySettings(const LabSettings& s)
{
    {
        const QSignalBlocker quiet[] = {
            QSignalBlocker(tension_),     QSignalBlocker(density_),         QSignalBlocker(damping_),
            QSignalBlocker(amplitude_),   QSignalBlocker(duration_),        QSignalBlocker(frequency_),
            QSignalBlocker(courant_),     QSignalBlocker(segments_),        QSignalBlocker(seconds_),
            QSignalBlocker(drivePulse_),  QSignalBlocker(driveOscillator_), QSignalBlocker(driveManual_),
            QSignalBlocker(endFixed_),    QSignalBlocker(endFree_),         QSignalBlocker(endAbsorbing_),
            QSignalBlocker(dampingScale_)};
        tension_->setValue(s.tension);
        density_->setValue(s.density);
        damping_->setValue(s.damping);
        dampingScale_->setValue(kymata::lab::dampingPosition(s.damping));
        amplitude_->setValue(s.amplitude);
        duration_->setValue(s.duration);
        frequency_->setValue(s.frequency);
        courant_->setValue(s.courant);
        segments_->setValue(s.segments);
        seconds_->setValue(s.seconds);
        (s.drive == Drive::Pulse ? drivePulse_ : (s.drive == Drive::Oscillator ? driveOscillator_ : driveManual_))
            ->setChecked(true);
        (s.end == RightEnd::Fixed ? endFixed_ : (s.end == RightEnd::Free ? endFree_ : endAbsorbing_))->setChecked(true);
    }
    showSchemePanel();
    showDriveControls();
}

void LabScreen::startRun()
{
    run_ = std::make_unique<LabRun>(settings());
    const double target = view_->manualTarget();
    const kymata::lab::Probes chosen = probes();
    run_->change([&](kymata::lab::StringScheme& scheme) {
        scheme.setManualTarget(target);
        if (chosen.first && chosen.second) {
            scheme.watchProbes(*chosen.first, *chosen.second);
        }
    });
    runUntouched_ = true;
    stopwatch_.reset();
    for (QLineSeries* series : probeSeries_) {
        series->clear();
    }
    showSchemePanel();
    playback_->start(0, run_->lastRow(), LabRun::rowsPerFrame, kymata::Playback::StopTiming::WithLastFrame);
}

void LabScreen::playToEnd()
{
    if (!run_) {
        return;
    }
    // From the frame on screen, as play there would go on.
    if (shownRow() < run_->history().newestRow()) {
        run_->continueFrom(shownRow());
        runUntouched_ = false;
    }
    computeFrame(run_->lastRow());
    holdFrame(run_->history().newestRow());
}

void LabScreen::holdFrame(int row)
{
    playback_->pause();
    playback_->seek(row);
}

double LabScreen::timeOnScreen() const
{
    return run_ ? static_cast<double>(run_->history().at(shownRow()).state.step) * run_->grid().dt : 0.0;
}

int LabScreen::shownRow() const
{
    return playback_->playback().shownRow().value_or(0);
}

kymata::lab::Probes LabScreen::probes() const
{
    kymata::lab::Probes chosen;
    const int segments = run_ ? run_->grid().segments : segments_->value();
    if (probe1_->value() != noProbe && probe1_->value() <= segments) {
        chosen.first = probe1_->value();
    }
    if (probe2_->value() != noProbe && probe2_->value() <= segments) {
        chosen.second = probe2_->value();
    }
    return chosen;
}

void LabScreen::showRow(int row)
{
    if (!run_) {
        return;
    }
    const Frame& frame = computeFrame(row);
    if (run_->stopped() && frame.row < row) {
        // The run stopped before that row: the time bar holds its last frame.
        playback_->pause();
        runStopped(*run_->stopped(), frame.state.step * run_->grid().dt);
        playback_->seek(frame.row);
        return;
    }
    showFrame(frame);
}

const Frame& LabScreen::computeFrame(int row)
{
    const Frame& frame = run_->frameAt(row);
    // Past 30 s the history forgets its oldest second: so does the time bar.
    playback_->dropRowsBefore(run_->history().oldestRow());
    return frame;
}

// A jump of the time bar (a scrub, a step, End on its slider) computes
// ahead of the history as far as about 50 ms of work takes it: the whole
// run at ordinary settings, a second or so on the largest string. A jump
// further ahead goes as far as that, so that no drag of the slider sets
// minutes of simulation going.
void LabScreen::showJump(int row)
{
    if (run_) {
        const kymata::lab::Grid& grid = run_->grid();
        const double workPerRow = LabRun::secondsPerRow / grid.dt * (grid.segments + 1);
        const int reach = std::max(LabRun::rowsPerFrame, static_cast<int>(jumpWork / workPerRow) / LabRun::rowsPerFrame
                                                             * LabRun::rowsPerFrame);
        const int furthest = run_->history().newestRow() + reach;
        if (row > furthest) {
            playback_->seek(furthest);
            return;
        }
    }
    showRow(row);
}

void LabScreen::showFrame(const Frame& frame)
{
    const double now = frame.state.step * run_->grid().dt;
    view_->showString(frame.state.now);
    const std::optional<double> measured = frame.state.meter.speed(run_->grid().dx);
    const QString theory = number(run_->grid().speed, 2);
    if (!frame.state.meter.isWatching()) {
        showReadout(*measuredSpeed_, tr("Ταχύτητα: διαλέξτε δύο αισθητήρες· √(T/μ) = %1 m/s").arg(theory));
    } else if (measured) {
        showReadout(*measuredSpeed_,
                    tr("Μετρημένη ταχύτητα: %1 m/s· √(T/μ) = %2 m/s").arg(number(*measured, 2), theory));
    } else {
        showReadout(*measuredSpeed_,
                    tr("Μετρημένη ταχύτητα: όταν ο παλμός περάσει και τους δύο· √(T/μ) = %1 m/s").arg(theory));
    }
    showStopwatch(now);
    updateProbeChart(now);
}

void LabScreen::playingChanged(bool playing)
{
    if (!run_) {
        return;
    }
    if (playing && shownRow() < run_->history().newestRow()) {
        run_->continueFrom(shownRow());
        runUntouched_ = false;
    }
    if (!playing) {
        // Paused: the chart shows the frame on screen exactly, and the
        // read-outs' names their values.
        lastChartUpdate_ = 0;
        wordTexts();
    }
}

void LabScreen::runStopped(kymata::lab::Stop stop, double time)
{
    stopShown_ = StopShown{stop, time, run_->grid().courant};
    showStabilityWarning();
}

// Why the run stopped, if it did; else what alpha does to the scheme.
void LabScreen::showStabilityWarning()
{
    const double courant = kymata::lab::gridOf(settings()).courant;
    if (stopShown_ && stopShown_->stop == kymata::lab::Stop::Unstable) {
        showReadout(*stabilityWarning_,
                    tr("Ασταθές σχήμα: με α = %1 > 1 τα πιο κοντά κύματα μεγαλώνουν σε κάθε βήμα. Η "
                       "προσομοίωση σταμάτησε στα t = %2 s, πριν ξεπεράσει κάποια τιμή τα 10 m.")
                        .arg(number(stopShown_->courant, 2), number(stopShown_->time, 3)));
    } else if (stopShown_) {
        showReadout(*stabilityWarning_,
                    tr("Η χορδή ξέφυγε από την εικόνα (πάνω από 10 m, συντονισμός χωρίς απόσβεση). Η "
                       "προσομοίωση σταμάτησε στα t = %1 s.")
                        .arg(number(stopShown_->time, 3)));
    } else if (courant > 1.0) {
        showReadout(*stabilityWarning_,
                    tr("Προσοχή: α > 1, το σχήμα είναι ασταθές· η προσομοίωση θα σταματήσει μόλις οι "
                       "τιμές αρχίσουν να εκρήγνυνται."));
    } else if (courant < 1.0) {
        showReadout(*stabilityWarning_,
                    tr("α < 1: τα κοντά κύματα τρέχουν πιο αργά, ο παλμός απλώνει και αφήνει κυματάκια πίσω του."));
    } else {
        showReadout(*stabilityWarning_, tr("α = 1: το σχήμα είναι ακριβές για την εξίσωση χωρίς απόσβεση."));
    }
}

void LabScreen::liveSettingChanged()
{
    showDriveControls();
    showSchemePanel();
    if (!run_) {
        return;
    }
    const int row = shownRow();
    run_->continueFrom(row);
    runUntouched_ = false;
    const LabSettings now = settings();
    run_->change([&](kymata::lab::StringScheme& scheme) { scheme.changeSettings(now); });
    showFrame(run_->history().at(row));
}

void LabScreen::gridSettingChanged()
{
    showSchemePanel();
    if (!run_) {
        return;
    }
    const bool playing = playback_->playback().isPlaying();
    startRun();
    if (!playing) {
        playback_->pause();
        playback_->seek(0);
    }
}

void LabScreen::newPulse()
{
    if (!drivePulse_->isChecked()) {
        drivePulse_->setChecked(true);
    }
    if (!run_) {
        startRun();
        return;
    }
    run_->continueFrom(shownRow());
    runUntouched_ = false;
    run_->change([](kymata::lab::StringScheme& scheme) { scheme.startPulse(); });
    if (!playback_->playback().isPlaying()) {
        playback_->resume();
    }
}

void LabScreen::manualTargetChanged(double height)
{
    if (run_) {
        run_->change([height](kymata::lab::StringScheme& scheme) { scheme.setManualTarget(height); });
        runUntouched_ = false;
    }
}

void LabScreen::probesChanged()
{
    const kymata::lab::Probes chosen = probes();
    view_->setProbes(chosen.first, chosen.second);
    for (QLineSeries* series : probeSeries_) {
        series->clear();
    }
    if (!run_) {
        return;
    }
    const int row = shownRow();
    run_->continueFrom(row);
    run_->change([&](kymata::lab::StringScheme& scheme) {
        if (chosen.first && chosen.second) {
            scheme.watchProbes(*chosen.first, *chosen.second);
        } else {
            scheme.stopWatching();
        }
    });
    lastChartUpdate_ = 0;
    showFrame(run_->history().at(row));
}

// The probes' y over the last chartSeconds up to the frame on screen, in cm.
void LabScreen::updateProbeChart(double now)
{
    const qint64 clock = QDateTime::currentMSecsSinceEpoch();
    if (playback_->playback().isPlaying() && clock - lastChartUpdate_ < chartPeriodMs) {
        return;
    }
    lastChartUpdate_ = clock;
    const kymata::lab::Probes chosen = probes();
    const std::optional<int> nodes[2] = {chosen.first, chosen.second};
    const double from = std::max(0.0, now - chartSeconds);
    double largest = 0.01;
    const double dt = run_->grid().dt;
    for (int k = 0; k < 2; ++k) {
        QList<QPointF> points;
        if (nodes[k]) {
            for (const Frame& frame : run_->history().frames()) {
                const double t = frame.state.step * dt;
                if (t >= from && t <= now) {
                    const double y = frame.state.now[static_cast<std::size_t>(*nodes[k])];
                    points.append({t, y * 100});
                    largest = std::max(largest, std::fabs(y));
                }
            }
        }
        probeSeries_[k]->replace(points);
    }
    chartTime_->setRange(from, std::max(from + chartSeconds, now));
    const double reach = std::ceil(largest * 1.2 * 100);
    chartHeight_->setRange(-reach, reach);
}

void LabScreen::showStopwatch(double now)
{
    const QString reading = number(stopwatch_.reading(now), 3);
    showReadout(*stopwatchReadout_,
                stopwatch_.isRunning() ? tr("%1 s (μετρά)").arg(reading) : QStringLiteral("%1 s").arg(reading));
}

void LabScreen::showDriveControls()
{
    const bool pulse = drivePulse_->isChecked();
    const bool oscillator = driveOscillator_->isChecked();
    duration_->setEnabled(pulse);
    frequency_->setEnabled(oscillator);
    view_->setManualDrive(driveManual_->isChecked());
    markFrequency();
}

// The panel of the scheme: c, dx, dt, alpha, the warning above alpha = 1,
// the table of frequencies and the oscillator's frequency against it.
void LabScreen::showSchemePanel()
{
    const LabSettings s = settings();
    const kymata::lab::Grid grid = kymata::lab::gridOf(s);
    showGridReadouts();
    stopShown_.reset();
    showStabilityWarning();
    // A probe stands on a bead of this string: 0..N.
    for (QSpinBox* probe : {probe1_, probe2_}) {
        probe->setMaximum(s.segments);
    }
    const auto table = kymata::lab::modeTable(grid, s.end);
    for (int n = 0; n < kymata::lab::tabledModes; ++n) {
        const bool has = static_cast<std::size_t>(n) < table.size();
        const auto row = has ? table[static_cast<std::size_t>(n)] : kymata::lab::ModeFrequency{n + 1, 0, 0};
        for (int r = 0; r < 2; ++r) {
            const double value = r == 0 ? row.theory : row.scheme;
            auto* item = new QTableWidgetItem(has ? number(value, 2) : QStringLiteral("—"));
            item->setTextAlignment(Qt::AlignCenter);
            modeTable_->setItem(r, n, item);
        }
    }
    markFrequency();
}

void LabScreen::showGridReadouts()
{
    const kymata::lab::Grid grid = kymata::lab::gridOf(settings());
    showReadout(*speedReadout_, QStringLiteral("c = √(T/μ) = %1 m/s").arg(number(grid.speed, 2)));
    showReadout(*gridReadout_, QStringLiteral("Δx = L/N = %1 cm,  Δt = αΔx/c = %2 ms,  α = %3")
                                   .arg(number(grid.dx * 100, 2), number(grid.dt * 1000, 3), number(grid.courant, 2)));
}

void LabScreen::markFrequency()
{
    const LabSettings s = settings();
    const auto table = kymata::lab::modeTable(kymata::lab::gridOf(s), s.end);
    if (s.drive != Drive::Oscillator) {
        showReadout(*frequencyMark_, {});
    } else if (table.empty()) {
        showReadout(*frequencyMark_, tr("Με απορροφητικό άκρο δεν σχηματίζονται στάσιμα κύματα."));
    } else {
        const auto nearest = std::min_element(table.begin(), table.end(), [&](const auto& a, const auto& b) {
            return std::fabs(a.scheme - s.frequency) < std::fabs(b.scheme - s.frequency);
        });
        const double gap = (s.frequency - nearest->scheme) / nearest->scheme;
        showReadout(*frequencyMark_,
                    std::fabs(gap) < 0.005
                        ? tr("f = %1 Hz: ο %2ος τρόπος του σχήματος (%3 Hz), συντονισμός")
                              .arg(number(s.frequency, 2), QString::number(nearest->n), number(nearest->scheme, 2))
                        : (gap > 0 ? tr("f = %1 Hz: πάνω %2 % από τον %3ο τρόπο (%4 Hz)")
                                   : tr("f = %1 Hz: κάτω %2 % από τον %3ο τρόπο (%4 Hz)"))
                              .arg(number(s.frequency, 2), number(std::fabs(gap) * 100, 1), QString::number(nearest->n),
                                   number(nearest->scheme, 2)));
    }
    for (int n = 0; n < kymata::lab::tabledModes; ++n) {
        for (int r = 0; r < 2; ++r) {
            if (QTableWidgetItem* item = modeTable_->item(r, n)) {
                const bool marked = s.drive == Drive::Oscillator && static_cast<std::size_t>(n) < table.size()
                                    && std::fabs(s.frequency - table[static_cast<std::size_t>(n)].scheme)
                                           < 0.005 * table[static_cast<std::size_t>(n)].scheme;
                item->setBackground(marked ? QColor(255, 220, 120) : QColor(Qt::white));
            }
        }
    }
}

ui::SaveOffer LabScreen::saveOffer()
{
    ui::SaveOffer offer;
    offer.fileStem = QStringLiteral("kymata-lab");
    offer.picture = [this] { return grab().toImage(); };
    offer.drawing = [this](QPainter& painter) { render(&painter); };
    offer.data = [this] {
        if (!run_) {
            return QByteArray();
        }
        return QByteArray::fromStdString(kymata::lab::historyCsv(run_->scheme().settings(), run_->history(), probes()));
    };
    return offer;
}

} // namespace lab
