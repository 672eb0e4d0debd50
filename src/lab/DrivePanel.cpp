// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/DrivePanel.h"

#include "lab/LabScreenKit.h"
#include "lab/LabSession.h"
#include "lab/ModeTable.h"
#include "ui/NumberFormat.h"
#include "ui/Wording.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <cmath>

namespace lab {
namespace {

using kymata::lab::Drive;

} // namespace

// Builds the laboratory's drive group, moves its values between the widgets and LabSettings, and
// turns the user's edits into the callbacks it was given. The constructor lays the widgets out and
// connects them. An edit of amplitude, duration or frequency, or a switch to the pulse, oscillator
// or hand, calls `changes.live`. Choosing the pluck calls `pluckChosen`, and a new pluck place
// calls `changes.grid` only while the pluck is chosen. The button chooses the pulse before it
// calls `newPulse`. readInto reads the widgets; apply writes them with every signal blocked, so it
// calls no callback.
DrivePanel::DrivePanel(const LabSession& session, SettingChanges changes, std::function<void()> pluckChosen,
                       std::function<void()> newPulse)
    : QGroupBox(ui::greek(KYMATA_TR("lab::LabScreen", "Διέγερση αριστερού άκρου"))), session_(session)
{
    setObjectName(QStringLiteral("driveGroup"));
    drivePulse_ = option("drivePulse", ui::greek(KYMATA_TR("lab::LabScreen", "Παλμός")));
    driveOscillator_ = option("driveOscillator", ui::greek(KYMATA_TR("lab::LabScreen", "Ταλαντωτής")));
    driveManual_ = option("driveManual", ui::greek(KYMATA_TR("lab::LabScreen", "Με το χέρι")));
    // This is checked before any connection below exists, so the starting choice calls no
    // callback.
    drivePulse_->setChecked(true);
    amplitude_ = decimalBox("amplitude");
    duration_ = decimalBox("duration");
    frequency_ = decimalBox("frequency");
    pulseButton_ = button("pulseButton", ui::greek(KYMATA_TR("lab::LabScreen", "Νέος παλμός")));
    frequencyMark_ = readout("frequencyMark",
                             ui::greek(KYMATA_TR("lab::LabScreen", "Συχνότητα ταλαντωτή ως προς τα στάσιμα κύματα")));
    frequencyMark_->setWordWrap(true);

    // The modes in a column, so that Up and Down go from one to the next,
    // beside the values they use.
    auto* layout = new QGridLayout(this);
    int row = 0;
    for (QRadioButton* mode : {drivePulse_, driveOscillator_, driveManual_}) {
        layout->addWidget(mode, row++, 0);
    }
    // setBuddy ties each caption to its box. showPluckChoice relies on this to find the pluck
    // place's caption again, since no pointer to it is kept.
    auto addField = [&](int at, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption);
        label->setBuddy(field);
        layout->addWidget(label, at, 1);
        layout->addWidget(field, at, 2);
    };
    addField(0, ui::greek(KYMATA_TR("lab::LabScreen", "Ύψος / πλάτος")), amplitude_);
    addField(1, ui::greek(KYMATA_TR("lab::LabScreen", "Διάρκεια")), duration_);
    layout->addWidget(pulseButton_, 1, 3);
    addField(2, ui::greek(KYMATA_TR("lab::LabScreen", "Συχνότητα")), frequency_);
    layout->addWidget(frequencyMark_, 3, 0, 1, 4);
    // Column 2 takes the spare width, for the boxes. The empty row 4 takes the spare height, which
    // pushes the pluck's row 5 to the bottom of the group.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(4, 1);

    // The pluck, below the stretch and hidden until it is wanted: its height
    // is the "Ύψος / πλάτος" above.
    drivePluck_ = option("drivePluck", ui::greek(KYMATA_TR("lab::LabScreen", "Νύξη")));
    pluckAt_ = decimalBox("pluck-at");
    layout->addWidget(drivePluck_, 5, 0);
    addField(5, ui::greek(KYMATA_TR("lab::LabScreen", "Σημείο x/L")), pluckAt_);
    // itemAtPosition(5, 1) is the caption that addField has just placed, so this must come after
    // that call. The choice, its box and its caption stay hidden until showPluckChoice.
    for (QWidget* pluck : {static_cast<QWidget*>(drivePluck_), static_cast<QWidget*>(pluckAt_),
                           layout->itemAtPosition(5, 1)->widget()}) {
        pluck->hide();
    }

    // These go straight to `changes.live`, so every change of these values calls it, typed or
    // stepped. apply's blockers keep its own setValue calls out.
    for (QDoubleSpinBox* box : {amplitude_, duration_, frequency_}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, changes.live);
    }
    for (QRadioButton* choice : {drivePulse_, driveOscillator_, driveManual_}) {
        // Switching choices toggles two buttons, the one left and the one chosen; acting only on
        // `checked` calls `live` once per switch. The pluck is not in this list, so choosing it
        // calls `pluckChosen` instead.
        connect(choice, &QRadioButton::toggled, this, [live = changes.live](bool checked) {
            if (checked) {
                live();
            }
        });
    }
    // Checking the pulse here emits its toggled signal first. So `live` runs before `newPulse`,
    // and a readInto made by then already gives Drive::Pulse.
    connect(pulseButton_, &QPushButton::clicked, this, [this, newPulse = std::move(newPulse)] {
        if (!drivePulse_->isChecked()) {
            drivePulse_->setChecked(true);
        }
        newPulse();
    });
    connect(drivePluck_, &QRadioButton::toggled, this, [pluckChosen = std::move(pluckChosen)](bool checked) {
        if (checked) {
            pluckChosen();
        }
    });
    // While another drive is chosen, a new place only stays in its box; the next readInto takes it
    // into the settings without any callback.
    connect(pluckAt_, &QDoubleSpinBox::valueChanged, this, [this, grid = changes.grid] {
        if (drivePluck_->isChecked()) {
            grid();
        }
    });
}

void DrivePanel::readInto(kymata::lab::LabSettings& settings) const
{
    // The order is pulse, oscillator, pluck; with none of these three checked, the drive reads as
    // Manual.
    settings.drive = drivePulse_->isChecked()
                         ? Drive::Pulse
                         : (driveOscillator_->isChecked() ? Drive::Oscillator
                                                          : (drivePluck_->isChecked() ? Drive::Pluck : Drive::Manual));
    settings.pluckAt = pluckAt_->value();
    settings.amplitude = amplitude_->value();
    settings.duration = duration_->value();
    settings.frequency = frequency_->value();
}

void DrivePanel::apply(const kymata::lab::LabSettings& settings)
{
    // Each blocker silences one widget until the function returns, then restores its earlier
    // blocking. So filling in the settings calls neither `live`, `grid` nor `pluckChosen`.
    const QSignalBlocker quiet[] = {QSignalBlocker(amplitude_),       QSignalBlocker(duration_),
                                    QSignalBlocker(frequency_),       QSignalBlocker(drivePulse_),
                                    QSignalBlocker(driveOscillator_), QSignalBlocker(driveManual_),
                                    QSignalBlocker(drivePluck_),      QSignalBlocker(pluckAt_)};
    amplitude_->setValue(settings.amplitude);
    duration_->setValue(settings.duration);
    frequency_->setValue(settings.frequency);
    pluckAt_->setValue(settings.pluckAt);
    // The array is indexed by the Drive's underlying value, so its order must match the enum's:
    // Pulse, Oscillator, Manual, Pluck. at() throws std::out_of_range for any value past 3.
    const std::array<QRadioButton*, 4> drives{drivePulse_, driveOscillator_, driveManual_, drivePluck_};
    drives.at(static_cast<std::size_t>(settings.drive))->setChecked(true);
}

// The amplitude stays enabled for every drive. With the hand, it is the only box enabled.
void DrivePanel::enableChosen()
{
    duration_->setEnabled(drivePulse_->isChecked());
    frequency_->setEnabled(driveOscillator_->isChecked());
    pluckAt_->setEnabled(drivePluck_->isChecked());
}

void DrivePanel::showPluckChoice()
{
    drivePluck_->show();
    pluckAt_->show();
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->buddy() == pluckAt_) {
            label->show();
        }
    }
}

void DrivePanel::markFrequency(const kymata::lab::LabSettings& s)
{
    const bool playing = session_.isPlaying();
    const auto table = kymata::lab::modeTable(kymata::lab::gridOf(s), s.end);
    // Any drive but the oscillator gets an empty read-out; an empty mode table gets the
    // absorbing-end sentence.
    if (s.drive != Drive::Oscillator) {
        showReadout(*frequencyMark_, {}, playing);
    } else if (table.empty()) {
        showReadout(*frequencyMark_,
                    ui::text(KYMATA_TR("lab::LabScreen", "Με απορροφητικό άκρο δεν σχηματίζονται στάσιμα κύματα.")),
                    playing);
    } else {
        // The nearest mode is chosen by absolute distance in Hz to the scheme's frequency, not the
        // theory's. On a tie, min_element keeps the earlier entry of the table.
        const auto nearest = std::min_element(table.begin(), table.end(), [&](const auto& a, const auto& b) {
            return std::fabs(a.scheme - s.frequency) < std::fabs(b.scheme - s.frequency);
        });
        // Take f = 1.98 Hz with the nearest scheme mode at 2.00 Hz: gap = (1.98 − 2.00) / 2.00 =
        // −0.01. That is outside ±0.005, so the read-out says 1.0 % below mode n. At f = 2.005 Hz
        // the gap is 0.0025, and it says resonance.
        const double gap = (s.frequency - nearest->scheme) / nearest->scheme;
        showReadout(
            *frequencyMark_,
            std::fabs(gap) < 0.005
                ? ui::text(KYMATA_TR("lab::LabScreen", "f = %1 Hz: ο %2ος τρόπος του σχήματος (%3 Hz), συντονισμός"))
                      .arg(ui::formatDecimals(s.frequency, 2), QString::number(nearest->n),
                           ui::formatDecimals(nearest->scheme, 2))
                : (gap > 0 ? ui::text(KYMATA_TR("lab::LabScreen", "f = %1 Hz: πάνω %2 % από τον %3ο τρόπο (%4 Hz)"))
                           : ui::text(KYMATA_TR("lab::LabScreen", "f = %1 Hz: κάτω %2 % από τον %3ο τρόπο (%4 Hz)")))
                      .arg(ui::formatDecimals(s.frequency, 2), ui::formatDecimals(std::fabs(gap) * 100, 1),
                           QString::number(nearest->n), ui::formatDecimals(nearest->scheme, 2)),
            playing);
    }
}

void DrivePanel::nameReadouts()
{
    nameReadout(*frequencyMark_);
}

// The keys match those the constructor gave decimalBox. LabScreen::describeRanges calls this, and
// that method is what ui::followLanguage is given to rerun.
void DrivePanel::describeRanges()
{
    amplitude_->setAccessibleDescription(boxDescription("amplitude"));
    duration_->setAccessibleDescription(boxDescription("duration"));
    frequency_->setAccessibleDescription(boxDescription("frequency"));
    pluckAt_->setAccessibleDescription(boxDescription("pluck-at"));
}

} // namespace lab
