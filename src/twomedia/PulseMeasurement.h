// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Table.h"
#include "twomedia/PulseTables.h"
#include "twomedia/TwoMediaString.h"

#include <optional>

namespace kymata::twomedia {

// The rows of a probe bead's column that hold one pulse alone.
struct RowWindow {
    int bead;
    int firstRow;
    int lastRow;
};

// Where and when the three first pulses of a run can be measured, each
// missing when no clean window exists: the pulse is too long for its
// medium, or something reflected reaches the probe bead before the pulse
// has passed it, or the run ends first.
struct MeasurementWindows {
    std::optional<RowWindow> incident;    // A0, in the medium the pulse starts in
    std::optional<RowWindow> reflected;   // A1, back in that medium
    std::optional<RowWindow> transmitted; // B1, beyond the boundary
};

// The measured ratios of the reflected and the transmitted pulse to the
// incident one, where both pulses of a ratio were measured.
struct MeasuredRatios {
    std::optional<double> reflected;   // A1 / A0
    std::optional<double> transmitted; // B1 / A0
};

// A pulse run's first incident, reflected and transmitted pulses, each as
// the signed peak (the value of largest magnitude, with its sign) of its
// probe bead over its window, when there is one.
struct PulseMeasurement {
    MeasurementWindows windows;
    std::optional<double> incident;
    std::optional<double> reflected;
    std::optional<double> transmitted;

    MeasuredRatios ratios() const;
};

// The windows for a run's speeds and width, from the travel times alone.
MeasurementWindows measurementWindows(const PulseInputs& inputs);

// The tables of one pulse run computed away from the screen.
class PulseRun {
public:
    // Computes rows 0..lastRow of the run.
    const Table& compute(const PulseInputs& inputs, int lastRow);
    const Table& displacement() const { return displacement_; }

private:
    Table displacement_{lastBead + 1, lastSourceRow + 1};
    Table slope_{lastBead + 1, lastPulseRow + 1};
    Table velocity_{lastBead + 1, lastPulseRow + 1};
};

// Measures pulse runs. It keeps the run of a string of one medium that the
// reflected pulse is measured against, and reuses it while the source's
// speed, the pulse and the end stay the same (as along a chart's points).
class PulseMeter {
public:
    // Measures a pulse run that computePulseTables filled with these inputs.
    PulseMeasurement measure(const Table& displacement, const PulseInputs& inputs);
    // Computes the run itself, up to the last row a window needs, then
    // measures it.
    PulseMeasurement computeAndMeasure(const PulseInputs& inputs);

private:
    PulseRun uniform_;
    std::optional<PulseInputs> uniformInputs_;
    int uniformLastRow_ = 0;
    PulseRun run_;
};

// The ratios the theory gives where the pulse passes from a medium of speed
// parameter sourceSide into one of endSide:
//   A1/A0 = (sqrt endSide - sqrt sourceSide) / (sqrt endSide + sqrt sourceSide),
//   B1/A0 = 1 + A1/A0.
struct TheoryRatios {
    double reflected;
    double transmitted;
};
TheoryRatios theoryRatios(float endSideSpeed, float sourceSideSpeed);

} // namespace kymata::twomedia
