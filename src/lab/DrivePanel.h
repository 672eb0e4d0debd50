// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/LabScreenKit.h"

#include <QGroupBox>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lab {

class LabSession;

// The group "Διέγερση αριστερού άκρου": the pulse, the oscillator and the
// hand, each beside the values it uses, "Νέος παλμός", and the oscillator's
// frequency against the string's modes. Below them, hidden so that the
// screen stays as it was until a pluck is wanted, "Νύξη" and its place.
//
// Asks: `changes` of its values (a pluck's place is a new run), `pluckChosen`
// when the pluck is chosen, and `newPulse` when "Νέος παλμός" is pressed
// (after choosing the pulse). Reads the session's playing state for its
// read-out.
class DrivePanel : public QGroupBox {
public:
    DrivePanel(const LabSession& session, SettingChanges changes, std::function<void()> pluckChosen,
               std::function<void()> newPulse);

    void readInto(kymata::lab::LabSettings& settings) const;
    void apply(const kymata::lab::LabSettings& settings);

    // The values the drive chosen uses are enabled, the others not.
    void enableChosen();
    // "Νύξη" and its place shown.
    void showPluckChoice();
    // The oscillator's frequency against the nearest mode of the scheme.
    void markFrequency(const kymata::lab::LabSettings& settings);
    void nameReadouts();
    void describeRanges();

private:
    const LabSession& session_;
    QRadioButton* drivePulse_;
    QRadioButton* driveOscillator_;
    QRadioButton* driveManual_;
    QDoubleSpinBox* amplitude_;
    QDoubleSpinBox* duration_;
    QDoubleSpinBox* frequency_;
    QPushButton* pulseButton_;
    QLabel* frequencyMark_;
    QRadioButton* drivePluck_;
    QDoubleSpinBox* pluckAt_;
};

} // namespace lab
