// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/LabScreenKit.h"

#include <QGroupBox>

class QDoubleSpinBox;
class QLabel;
class QSlider;

namespace lab {

class LabSession;

// The group "Χορδή (L = 1 m)": the tension and the density (which give the
// grid: a change starts a new run), the damping on a logarithmic slider
// beside its exact value (a live change), and the wave speed they give.
// Reads the session's playing state for its read-out.
class StringPanel : public QGroupBox {
public:
    StringPanel(const LabSession& session, SettingChanges changes);

    // Its values into the settings, and its controls set to the settings,
    // silently.
    void readInto(kymata::lab::LabSettings& settings) const;
    void apply(const kymata::lab::LabSettings& settings);

    // c = sqrt(T/mu) of the grid.
    void showSpeed(const kymata::lab::Grid& grid);
    // The read-out's name with its value, as a pause words it.
    void nameReadouts();
    // The descriptions that give a range, in the language spoken.
    void describeRanges();

private:
    const LabSession& session_;
    QDoubleSpinBox* tension_;
    QDoubleSpinBox* density_;
    QSlider* dampingScale_;
    QDoubleSpinBox* damping_;
    QLabel* speedReadout_;
};

} // namespace lab
