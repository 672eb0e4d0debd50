// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The laboratory's controls: how each is made, and where it stands in its
// titled group.

#include "lab/LabScreen.h"

#include "lab/LabScreenKit.h"
#include "lab/ModeTable.h"
#include "lab/StringView.h"
#include "ui/Charts.h"
#include "ui/Fonts.h"
#include "ui/NumberBox.h"
#include "ui/PlaybackDriver.h"
#include "ui/TimeBar.h"
#include "ui/WindowFit.h"
#include "ui/Zoom.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace lab {
namespace {

using kymata::lab::LabRun;
using kymata::lab::LabSettings;

// Builds a ui::DecimalBox. The decimals are set before the range, because a QDoubleSpinBox rounds
// its bounds and value to its decimals. The value is set last, so it is clamped into bounds that
// already exist. With keyboard tracking off, valueChanged fires when an edit is finished or an
// arrow steps, not at each typed key. Acceleration speeds up the steps while an arrow is held.
QDoubleSpinBox* decimalBox(const char* name, const kymata::lab::Range& range, double value, double step,
                           const QString& suffix)
{
    auto* box = new ui::DecimalBox;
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
    // Qt makes radio buttons with the same parent exclusive. So the options of one group box
    // exclude each other, and those of different groups do not.
    auto* button = new QRadioButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QPushButton* button(const char* name, const QString& caption)
{
    // The object name is the only identity given here; the caption may be translated.
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// A label the keyboard reaches and whose text can be selected. `greekName`
// says what it shows, for its accessible name; a text that never changes
// (the formula) has none here and is named with the other controls.
QLabel* readout(const char* name, const char* greekName)
{
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    // Stored as a dynamic property under readoutNameProperty. A null `greekName` gives an empty
    // QByteArray.
    label->setProperty(readoutNameProperty, QByteArray(greekName));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A QLabel takes no focus by default; StrongFocus lets both Tab and a click reach it.
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

QGroupBox* group(const char* name, const QString& title)
{
    auto* box = new QGroupBox(title);
    // Every control made here gets an object name from a fixed Latin-1 string, so it can be found
    // whatever language the captions are in.
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QSpinBox* probeBox(const char* name)
{
    auto* box = new ui::WholeBox;
    box->setObjectName(QString::fromLatin1(name));
    // The minimum, noProbe, shows as the dash, because a spin box shows its special-value text at
    // its minimum. Above it, a probe can be set to any point up to the largest N that
    // segmentsRange allows.
    box->setRange(noProbe, kymata::lab::segmentsRange.maximum);
    box->setSpecialValueText(QStringLiteral("—"));
    box->setValue(noProbe);
    box->setKeyboardTracking(false);
    return box;
}

} // namespace

void LabScreen::buildControls()
{
    // The driver calls showRow for each row it plays and showJump when the position jumps. It must
    // exist before the time bar, which is given a reference to it.
    playback_ = new ui::PlaybackDriver(QStringLiteral("labTimer"), this, [this](int row) { showRow(row); });
    playback_->onJump([this](int row) { showJump(row); });
    view_ = new StringView(this);
    // The notice is built here and handed to the string view. setAutoFillBackground is what makes
    // the palette's Window colour get painted behind its text.
    heightNotice_ = readout("heightNotice", QT_TRANSLATE_NOOP("lab::LabScreen", "Κλίμακα ύψους της χορδής"));
    heightNotice_->setFont(ui::plainSans(10));
    heightNotice_->setAutoFillBackground(true);
    heightNotice_->setIndent(6);
    QPalette notice = heightNotice_->palette();
    notice.setColor(QPalette::Window, QColor(255, 236, 150));
    notice.setColor(QPalette::WindowText, QColor(150, 0, 0));
    heightNotice_->setPalette(notice);
    view_->holdNotice(*heightNotice_);

    // The rows of the grid are: 0, the four setting groups; 1, the string view; 2, the scheme
    // group with the tools and the chart; 3, the room kept for the time bar.
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(8, 6, 8, 0);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(6);
    grid_->addWidget(buildStringGroup(), 0, 0);
    grid_->addWidget(buildDriveGroup(), 0, 1);
    grid_->addWidget(buildEndGroup(), 0, 2);
    grid_->addWidget(buildRunGroup(), 0, 3);
    grid_->addWidget(buildSchemeGroup(), 2, 0, 1, 2);
    // The tools group, the string view and the chart are not placed here. arrange removes and
    // re-adds them, so they are held in members. It starts with the chart below the string.
    toolsGroup_ = buildToolsGroup();
    buildProbeChart();
    arrange(false);
    // The four columns share extra width equally.
    for (int column = 0; column < 4; ++column) {
        grid_->setColumnStretch(column, 1);
    }
    // Only row 1, the string's row, takes spare height.
    grid_->setRowStretch(1, 1);

    // The time bar lies over the bottom strip; this empty row keeps that
    // strip free, so that the bar covers no control.
    timeBar_ = new ui::TimeBar(*this, *playback_, LabRun::secondsPerRow);
    // Its height follows the bar's size hint, and it spans all four columns.
    timeBarRoom_ = new QWidget(this);
    timeBarRoom_->setFixedHeight(timeBar_->sizeHint().height());
    grid_->addWidget(timeBarRoom_, 3, 0, 1, 4);
}

// The chart's smallest size below the string, and its smallest width
// beside it, where it shares the string's row.
constexpr QSize chartBelowMinimum{300, 250};
// Beside the string, the chart keeps the 250 px height of chartBelowMinimum only when not zoomed.
constexpr int chartBesideMinimumWidth = 200;

void LabScreen::arrange(bool beside)
{
    // All three are taken out first, so that each ends up in exactly one cell of the grid after it
    // is re-added.
    for (QWidget* moved : {static_cast<QWidget*>(view_), static_cast<QWidget*>(toolsGroup_),
                           static_cast<QWidget*>(probeChart_)}) {
        grid_->removeWidget(moved);
    }
    // The zoomed layout applies only when both beside is asked for and the zoom is above 1.0.
    // Unzoomed, beside, the view spans columns 0–2 and the chart has column 3 alone.
    if (beside && ui::zoomOf(*this) > 1.0) {
        // Zoomed: the string beside the chart, the scheme below the one and
        // the tools below the other; the chart adds no height to the
        // string's row, as the larger text needs all the height there is.
        grid_->addWidget(view_, 1, 0, 1, 2);
        grid_->addWidget(probeChart_, 1, 2, 1, 2);
        grid_->addWidget(toolsGroup_, 2, 2, 1, 2);
        // The chart's minimum height is taken from the view's, so the chart never makes row 1
        // taller than the string needs.
        probeChart_->setMinimumSize(chartBesideMinimumWidth, view_->minimumSizeHint().height());
        // Its legend beside the plot, which is wider than it is high.
        probeChart_->chart()->legend()->setAlignment(Qt::AlignRight);
        return;
    }
    // The legend is reset here, because an earlier zoomed arrangement may have moved it to the
    // right.
    probeChart_->chart()->legend()->setAlignment(Qt::AlignBottom);
    if (beside) {
        grid_->addWidget(view_, 1, 0, 1, 3);
        grid_->addWidget(probeChart_, 1, 3);
        grid_->addWidget(toolsGroup_, 2, 2, 1, 2);
        probeChart_->setMinimumSize(chartBesideMinimumWidth, chartBelowMinimum.height());
    } else {
        grid_->addWidget(view_, 1, 0, 1, 4);
        grid_->addWidget(toolsGroup_, 2, 2);
        grid_->addWidget(probeChart_, 2, 3);
        // Below the string, the chart sits in column 3 of row 2, beside the tools, at its full 300
        // × 250 minimum.
        probeChart_->setMinimumSize(chartBelowMinimum);
    }
}

void LabScreen::arrangeFor(int width)
{
    // The below arrangement is tried first, so grid_->minimumSize() measures that layout. For
    // example, if the window offers 900 px and the grid then needs 950 px, it switches to beside,
    // where the chart's column needs only 200 px instead of 300. A zoom above 1.0 always leads to
    // beside.
    arrange(false);
    if (ui::zoomOf(*this) > 1.0 || grid_->minimumSize().width() > width) {
        arrange(true);
    }
}

void LabScreen::changeEvent(QEvent* event)
{
    // A font change can arrive before buildControls has made grid_. The null check skips the event
    // until then.
    if (event->type() == QEvent::FontChange && grid_ != nullptr) {
        arrangeFor(ui::availableClientSize(*this).width());
        // The chart's view asks for the size it was last given: it asks
        // for its smallest again, so that the rows share the window as at
        // first and not as at the zoom before.
        probeChart_->setSceneRect(QRectF(QPointF(), probeChart_->minimumSize()));
        // updateGeometry makes the layout read the chart's size hint again after the scene rect
        // changes.
        probeChart_->updateGeometry();
    }
    QWidget::changeEvent(event);
}

QGroupBox* LabScreen::buildStringGroup()
{
    // A default-built LabSettings gives the starting values, so these boxes open at the model's
    // defaults.
    const LabSettings defaults;
    auto* box = group("stringGroup", QT_TRANSLATE_NOOP("lab::LabScreen", "Χορδή (L = 1 m)"));
    tension_ = decimalBox("tension", kymata::lab::tensionRange, defaults.tension, 0.1, QStringLiteral(" N"));
    density_ = decimalBox("density", kymata::lab::densityRange, defaults.density, 0.01, QStringLiteral(" kg/m"));
    damping_ = decimalBox("damping", kymata::lab::dampingRange, defaults.damping, 0.001, QStringLiteral(" s⁻¹"));
    dampingScale_ = new QSlider(Qt::Horizontal);
    dampingScale_->setObjectName(QStringLiteral("dampingScale"));
    // The slider has dampingPositions steps, from 0 up to dampingPositions − 1. It moves 10
    // positions per page.
    dampingScale_->setRange(0, kymata::lab::dampingPositions - 1);
    dampingScale_->setPageStep(10);
    // StrongFocus lets Tab and a click give the slider keyboard focus.
    dampingScale_->setFocusPolicy(Qt::StrongFocus);
    speedReadout_ = readout("speedReadout", QT_TRANSLATE_NOOP("lab::LabScreen", "Ταχύτητα κύματος c, σε m/s"));

    auto* form = new QFormLayout(box);
    form->addRow(QT_TRANSLATE_NOOP("lab::LabScreen", "Τάση T"), tension_);
    form->addRow(QT_TRANSLATE_NOOP("lab::LabScreen", "Πυκνότητα μ"), density_);
    // Slider and box share one form row. The slider takes the spare width.
    auto* damping = new QHBoxLayout;
    damping->addWidget(dampingScale_, 1);
    damping->addWidget(damping_);
    form->addRow(QT_TRANSLATE_NOOP("lab::LabScreen", "Απόσβεση γ"), damping);
    // A row with no caption spans both form columns.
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
    // The pulse is the mode checked at start. The pluck option, added below, shares this group, so
    // it is exclusive with these three.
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
    // Rows 0, 1 and 2 of column 0 hold the three modes, top to bottom.
    int row = 0;
    for (QRadioButton* mode : {drivePulse_, driveOscillator_, driveManual_}) {
        layout->addWidget(mode, row++, 0);
    }
    // Puts a caption in column 1 and its field in column 2 of the given row. setBuddy ties the
    // caption to the field.
    auto addField = [&](int at, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption);
        label->setBuddy(field);
        layout->addWidget(label, at, 1);
        layout->addWidget(field, at, 2);
    };
    addField(0, QT_TRANSLATE_NOOP("lab::LabScreen", "Ύψος / πλάτος"), amplitude_);
    addField(1, QT_TRANSLATE_NOOP("lab::LabScreen", "Διάρκεια"), duration_);
    // The pulse button sits in column 3, on the duration's row.
    layout->addWidget(pulseButton_, 1, 3);
    addField(2, QT_TRANSLATE_NOOP("lab::LabScreen", "Συχνότητα"), frequency_);
    layout->addWidget(frequencyMark_, 3, 0, 1, 4);
    // Only the field column widens. The stretch in row 4 pushes row 5 to the bottom of the box.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(4, 1);

    // The pluck, below the stretch and hidden until it is wanted: its height
    // is the "Ύψος / πλάτος" above.
    drivePluck_ = option("drivePluck", QT_TRANSLATE_NOOP("lab::LabScreen", "Νύξη"));
    // No suffix is given, because the value is a fraction of L.
    pluckAt_ = decimalBox("pluckAt", kymata::lab::pluckAtRange, defaults.pluckAt, 0.01, {});
    layout->addWidget(drivePluck_, 5, 0);
    addField(5, QT_TRANSLATE_NOOP("lab::LabScreen", "Σημείο x/L"), pluckAt_);
    // itemAtPosition(5, 1) is the caption that addField just placed. It is hidden with its field
    // and option, and hidden widgets take no room in the layout.
    for (QWidget* pluck : {static_cast<QWidget*>(drivePluck_), static_cast<QWidget*>(pluckAt_),
                           layout->itemAtPosition(5, 1)->widget()}) {
        pluck->hide();
    }
    return box;
}

QGroupBox* LabScreen::buildEndGroup()
{
    auto* box = group("endGroup", QT_TRANSLATE_NOOP("lab::LabScreen", "Δεξί άκρο"));
    endFixed_ = option("endFixed", QT_TRANSLATE_NOOP("lab::LabScreen", "Ακλόνητο"));
    endFree_ = option("endFree", QT_TRANSLATE_NOOP("lab::LabScreen", "Ελεύθερο"));
    endAbsorbing_ = option("endAbsorbing", QT_TRANSLATE_NOOP("lab::LabScreen", "Απορροφητικό"));
    // The fixed end is checked at start. The stretch keeps the three options at the top when the
    // box is taller than they need.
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
    // The run length steps by whole seconds; its bounds come from secondsRange.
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
    // A null `greekName` leaves the property empty.
    formula_ = readout("formula", nullptr);
    // Rich text is what renders the sub and sup tags of the scheme as indices.
    formula_->setTextFormat(Qt::RichText);
    formula_->setText(QStringLiteral(
        "y<sub>j</sub><sup>n+1</sup> = [2y<sub>j</sub><sup>n</sup> − (1 − γΔt/2) y<sub>j</sub><sup>n−1</sup> + "
        "α²(y<sub>j+1</sub><sup>n</sup> − 2y<sub>j</sub><sup>n</sup> + y<sub>j−1</sub><sup>n</sup>)] / (1 + γΔt/2)"));
    courant_ = decimalBox("courant", kymata::lab::courantRange, LabSettings().courant, 0.01, {});
    // A ui::WholeBox bounded by segmentsRange. Keyboard tracking is off, as for the decimal boxes,
    // so N changes only when an edit is finished.
    segments_ = new ui::WholeBox;
    segments_->setObjectName(QStringLiteral("segments"));
    segments_->setRange(kymata::lab::segmentsRange.minimum, kymata::lab::segmentsRange.maximum);
    segments_->setValue(LabSettings().segments);
    segments_->setKeyboardTracking(false);
    gridReadout_ = readout("gridReadout", QT_TRANSLATE_NOOP("lab::LabScreen", "Δx σε cm, Δt σε ms και α"));
    stabilityWarning_ = readout("stabilityWarning", QT_TRANSLATE_NOOP("lab::LabScreen", "Σταθερότητα του σχήματος"));
    stabilityWarning_->setWordWrap(true);
    // Only the text colour is set; there is no filled background, unlike the height notice.
    QPalette warning = stabilityWarning_->palette();
    warning.setColor(QPalette::WindowText, QColor(190, 0, 0));
    stabilityWarning_->setPalette(warning);

    // Two rows and tabledModes columns. No edit trigger is set, so the cells can be read but not
    // edited.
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
    // The rows keep their default height, which the fixed table height below relies on.
    modeTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    modeTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    modeTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is the header, two default rows and the frame on both sides. With the scroll bars
    // off, exactly the two rows show.
    modeTable_->setFixedHeight(modeTable_->horizontalHeader()->sizeHint().height()
                               + 2 * modeTable_->verticalHeader()->defaultSectionSize() + 2 * modeTable_->frameWidth());

    auto* layout = new QGridLayout(box);
    layout->addWidget(formula_, 0, 0, 1, 4);
    // This caption is a formula and is not marked for translation.
    layout->addWidget(new QLabel(QStringLiteral("α = cΔt/Δx")), 1, 0);
    layout->addWidget(courant_, 1, 1);
    layout->addWidget(new QLabel(QT_TRANSLATE_NOOP("lab::LabScreen", "N (τμήματα)")), 1, 2);
    layout->addWidget(segments_, 1, 3);
    layout->addWidget(gridReadout_, 2, 0, 1, 4);
    layout->addWidget(stabilityWarning_, 3, 0, 1, 4);
    layout->addWidget(modeTable_, 4, 0, 1, 4);
    // An empty row 5 takes the spare height, keeping the rows above together at the top.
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
    // The readout spans columns 1–3 beside its caption. The three buttons sit below it, and the
    // reset button takes the last two columns.
    layout->addWidget(stopwatchReadout_, 1, 1, 1, 3);
    layout->addWidget(stopwatchStart_, 2, 0, 1, 1);
    layout->addWidget(stopwatchStop_, 2, 1, 1, 1);
    layout->addWidget(stopwatchReset_, 2, 2, 1, 2);
    layout->addWidget(new QLabel(QT_TRANSLATE_NOOP("lab::LabScreen", "Αισθητήρες")), 3, 0);
    layout->addWidget(probe1_, 3, 1);
    // Probe 2 spans two columns so that the boxes line up with the buttons above.
    layout->addWidget(probe2_, 3, 2, 1, 2);
    layout->addWidget(measuredSpeed_, 4, 0, 1, 4);
    layout->setRowStretch(5, 1);
    // This is called only after stopwatchReadout_ exists, with a time of 0.0.
    showStopwatch(0.0);
    return box;
}

QChartView* LabScreen::buildProbeChart()
{
    QChart* chart = ui::charts::newChart({});
    // The time axis spans 0 to chartSeconds, and the height axis starts at ±10 cm. Both label with
    // one decimal.
    chartTime_ = ui::charts::addValueAxis(*chart, Qt::AlignBottom, QStringLiteral("t (s)"), 0, chartSeconds,
                                          QStringLiteral("%.1f"));
    chartHeight_ =
        ui::charts::addValueAxis(*chart, Qt::AlignLeft, QStringLiteral("y (cm)"), -10, 10, QStringLiteral("%.1f"));
    for (int k = 0; k < 2; ++k) {
        // Two series share the same axes: probe 1 solid and probe 2 dashed, each with its own pen
        // index k.
        probeSeries_[k] = ui::charts::addLine(*chart, {}, {}, *chartTime_, *chartHeight_,
                                              ui::charts::seriesPen(k, k == 0 ? Qt::SolidLine : Qt::DashLine));
    }
    // The view is parented to the screen and stored in probeChart_, which arrange moves.
    // buildControls does not use the returned pointer.
    probeChart_ = ui::charts::newChartView(
        chart, QT_TRANSLATE_NOOP("lab::LabScreen", "Διάγραμμα y(t) των αισθητήρων, y σε cm, t σε s"), this);
    probeChart_->setObjectName(QStringLiteral("probeChart"));
    chart->setMargins(QMargins(2, 2, 2, 2));
    return probeChart_;
}

} // namespace lab
