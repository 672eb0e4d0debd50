// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/LabScreenKit.h"
#include "lab/StringScheme.h"

#include <QGroupBox>

#include <optional>

class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace lab {

class LabSession;

// The group "Αριθμητικό σχήμα": the scheme's formula, alpha and N (which
// give the grid: a change starts a new run), dx, dt and alpha as read-outs,
// what alpha does to the scheme or why the run stopped, and the table of
// the first modes' frequencies, in theory and in the scheme, with the
// oscillator's marked. Reads the session's playing state for its
// read-outs.
class SchemePanel : public QGroupBox {
public:
    SchemePanel(const LabSession& session, const SettingChanges& changes);

    void readInto(kymata::lab::LabSettings& settings) const;
    void apply(const kymata::lab::LabSettings& settings);

    // The panel for new settings: the grid's read-outs, the warning of
    // alpha (a stop is told no more) and the table.
    void showSettings(const kymata::lab::LabSettings& settings);
    void showGrid(const kymata::lab::Grid& grid);
    // The run stopped by itself at time (s), with its alpha: told until the
    // settings change.
    void showStop(kymata::lab::Stop stop, double time, double courant);
    // The table's column of the oscillator's frequency, when it is a mode's.
    void markModes(const kymata::lab::LabSettings& settings);
    // The texts it words itself, in the language spoken.
    void wordTexts(const kymata::lab::LabSettings& settings);
    void nameReadouts();
    void describeRanges();

private:
    // Why the run stopped, if it did; else what alpha does to the scheme.
    void showStabilityWarning(const kymata::lab::LabSettings& settings);
    void tellStop();

    // Why the run on screen stopped by itself.
    struct StopShown {
        kymata::lab::Stop stop;
        double time;    // s
        double courant; // the run's alpha
    };

    const LabSession& session_;
    std::optional<StopShown> stopShown_;
    QLabel* formula_;
    QDoubleSpinBox* courant_;
    QSpinBox* segments_;
    QLabel* gridReadout_;
    QLabel* stabilityWarning_;
    QTableWidget* modeTable_;
};

} // namespace lab
