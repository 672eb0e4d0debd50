// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/PulseMeasurement.h"

#include "twomedia/Amplitudes.h"
#include "twomedia/TwoMediaString.h"

#include <algorithm>
#include <cmath>

namespace kymata::twomedia {
namespace {

// Positions along the string, in beads: the source at bead 60, the far end
// at bead 0, and the boundary halfway between beads 29 and 30, where the
// two media's beads meet.
constexpr double source = lastBead;
constexpr double boundary = interfaceBead - 0.5;
// The probe beads: the middle of the source's medium sees the incident
// pulse pass and then the reflected one; bead 28, just beyond the
// boundary, sees the transmitted pulse before it has spread on its way and
// long before the far end's reflection returns.
constexpr int sourceSideProbe = 45;
constexpr int endSideProbe = interfaceBead - 2;

// A window holds its pulse with this much room on both sides, a twentieth
// of the pulse's duration plus two rows: the scheme spreads a pulse a
// little, and the rows fall on whole time steps.
constexpr double roomFraction = 0.05;
constexpr double roomRows = 2;

struct Span {
    double from; // time the pulse's front reaches the probe
    double to;   // time its back has passed
};

std::optional<RowWindow> cleanWindow(int bead, Span pulse, double nextArrival, double duration)
{
    const double room = roomFraction * duration + roomRows * timeStep;
    const double from = pulse.from - room;
    const double to = pulse.to + room;
    const int lastRow = static_cast<int>(std::ceil(to / timeStep));
    if (to > nextArrival || lastRow > lastPulseRow) {
        return std::nullopt;
    }
    return RowWindow{bead, std::max(0, static_cast<int>(std::floor(from / timeStep))), lastRow};
}

// The value of largest magnitude, with its sign, of a bead's column less a
// reference column over a window.
std::optional<double> signedPeak(const Table& y, const Table* reference, const std::optional<RowWindow>& window)
{
    if (!window) {
        return std::nullopt;
    }
    double peak = 0.0;
    for (int t = window->firstRow; t <= window->lastRow; ++t) {
        const double height = y(window->bead, t) - (reference != nullptr ? (*reference)(window->bead, t) : 0.0);
        if (std::fabs(height) > std::fabs(peak)) {
            peak = height;
        }
    }
    return peak;
}

} // namespace

MeasurementWindows measurementWindows(const PulseInputs& inputs)
{
    // A speed parameter s moves a pulse sqrt(s) beads per unit of time. The
    // source rises for w rows and falls for w, so every pulse lasts 2 w dt
    // wherever it is; it is as long as its medium's speed times that.
    const double cS = std::sqrt(static_cast<double>(inputs.sourceSideSpeed));
    const double cE = std::sqrt(static_cast<double>(inputs.endSideSpeed));
    const double duration = 2 * inputs.width * timeStep;
    const double toBoundary = (source - boundary) / cS;
    const double boundaryToSourceProbe = (sourceSideProbe - boundary) / cS;
    const double boundaryToEndProbe = (boundary - endSideProbe) / cE;

    // Incident: from the source down to the probe. Next to arrive: its own
    // reflection from the boundary.
    const double incidentFront = (source - sourceSideProbe) / cS;
    const double reflectedFront = toBoundary + boundaryToSourceProbe;
    // Reflected: after it, whichever comes first of the reflected pulse
    // back again from the source's end, and the transmitted pulse back from
    // the far end through the boundary.
    const double backFromSource = toBoundary + 2 * (source - boundary) / cS - boundaryToSourceProbe;
    const double backFromFarEnd = toBoundary + 2 * boundary / cE + boundaryToSourceProbe;
    // Transmitted: through the boundary to the probe beyond it. Next to
    // arrive: its reflection from the far end, or the reflected pulse sent
    // through the boundary again after its return from the source's end.
    const double transmittedFront = toBoundary + boundaryToEndProbe;
    const double farEndEcho = toBoundary + (boundary + endSideProbe) / cE;
    const double secondTransmission = 3 * toBoundary + boundaryToEndProbe;

    MeasurementWindows windows;
    windows.incident =
        cleanWindow(sourceSideProbe, {incidentFront, incidentFront + duration}, reflectedFront, duration);
    if (windows.incident) {
        windows.reflected = cleanWindow(sourceSideProbe, {reflectedFront, reflectedFront + duration},
                                        std::min(backFromSource, backFromFarEnd), duration);
        windows.transmitted = cleanWindow(endSideProbe, {transmittedFront, transmittedFront + duration},
                                          std::min(farEndEcho, secondTransmission), duration);
    }
    return windows;
}

namespace {

// The last row any of the windows reads.
int lastRowRead(const MeasurementWindows& windows)
{
    int last = 0;
    for (const auto& window : {windows.incident, windows.reflected, windows.transmitted}) {
        if (window) {
            last = std::max(last, window->lastRow);
        }
    }
    return last;
}

} // namespace

const Table& PulseRun::compute(const PulseInputs& inputs, int lastRow)
{
    computePulseTables(inputs, {displacement_, slope_, velocity_}, lastRow);
    return displacement_;
}

PulseMeasurement PulseMeter::measure(const Table& displacement, const PulseInputs& inputs)
{
    PulseMeasurement measured;
    measured.windows = measurementWindows(inputs);
    measured.incident = signedPeak(displacement, nullptr, measured.windows.incident);
    measured.transmitted = signedPeak(displacement, nullptr, measured.windows.transmitted);
    if (!measured.windows.reflected) {
        return measured;
    }

    // The reflected pulse is what the boundary adds to the pulse's way
    // through a string of one medium: the same run with the source's medium
    // all along the string is taken away from the measured column. Their
    // difference holds the reflected pulse alone: the incident pulse, the
    // ripple the scheme leaves behind it and the step of one source row
    // that the source leaves (it rises one row longer than it falls) are in
    // both and cancel.
    PulseInputs uniform = inputs;
    uniform.endSideSpeed = inputs.sourceSideSpeed;
    const int lastRow = measured.windows.reflected->lastRow;
    if (!uniformInputs_ || uniformInputs_->sourceSideSpeed != uniform.sourceSideSpeed
        || uniformInputs_->width != uniform.width || uniformInputs_->height != uniform.height
        || uniformInputs_->end != uniform.end || uniformLastRow_ < lastRow) {
        uniform_.compute(uniform, lastRow);
        uniformInputs_ = uniform;
        uniformLastRow_ = lastRow;
    }
    measured.reflected = signedPeak(displacement, &uniform_.displacement(), measured.windows.reflected);
    return measured;
}

PulseMeasurement PulseMeter::computeAndMeasure(const PulseInputs& inputs)
{
    return measure(run_.compute(inputs, lastRowRead(measurementWindows(inputs))), inputs);
}

MeasuredRatios PulseMeasurement::ratios() const
{
    MeasuredRatios result;
    if (!incident || *incident == 0.0) {
        return result;
    }
    if (reflected) {
        result.reflected = *reflected / *incident;
    }
    if (transmitted) {
        result.transmitted = *transmitted / *incident;
    }
    return result;
}

TheoryRatios theoryRatios(float endSideSpeed, float sourceSideSpeed)
{
    const double reflected = reflectionRatio(endSideSpeed, sourceSideSpeed);
    return {reflected, 1 + reflected};
}

} // namespace kymata::twomedia
