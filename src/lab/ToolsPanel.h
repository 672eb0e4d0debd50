// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/LabCsv.h"
#include "lab/LabRun.h"

#include <QGroupBox>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace lab {

class LabSession;
class StringView;

// The group "Εργαλεία": the ruler and the reference line over the string
// shown or hidden, a stopwatch of simulated time, the two probes (a box
// each, or a click on a bead of the string) and the speed they measure
// beside the theory's.
//
// Reads the session: the time on screen, whether it plays, whether its
// frame is the run's last, and the run's grid. Asks `probesChanged` when a
// probe moves.
class ToolsPanel : public QGroupBox {
public:
    ToolsPanel(const LabSession& session, StringView& view, const std::function<void()>& probesChanged);

    // The probes that stand on a bead of a string of that many segments.
    kymata::lab::Probes probes(int segments) const;
    // A probe stands on a bead of this string: 0..N.
    void fitProbes(int segments);

    // A started stopwatch counts while the run plays; on a pause or a frame
    // chosen on the time bar it waits with the run. A new run resets it, and
    // the run's end, or its stop by itself at time (s), stops it.
    void resetStopwatch();
    void stopStopwatch(double time);
    void showStopwatch(double now);

    // The speed measured at the frame (or none before a run), and the
    // stopwatch at its time.
    void showFrame(const kymata::lab::Frame& frame);
    void showNoSpeed();
    QString measuredSpeed() const;
    void nameReadouts();

private:
    const LabSession& session_;
    kymata::lab::Stopwatch stopwatch_;
    QCheckBox* rulerShown_;
    QCheckBox* referenceShown_;
    QLabel* stopwatchReadout_;
    QPushButton* stopwatchStart_;
    QPushButton* stopwatchStop_;
    QPushButton* stopwatchReset_;
    QSpinBox* probe1_;
    QSpinBox* probe2_;
    QLabel* measuredSpeed_;
};

} // namespace lab
