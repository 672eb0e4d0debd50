// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/HeightView.h"

#include "lab/ModeTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace kymata::lab {

// Chooses the view's height factor for a reach and, for an oscillator drive, the mode that drive
// pushes hardest. heightFactor takes the first step whose 0.25 m × step holds the reach.
// drivenResonance applies the header's gain formula to each mode of the table. heightViewOf looks
// for a resonance only once the factor has passed 1.
int heightFactor(double reach)
{
    // Past 250 m (a run stops at 10 m) the largest step holds.
    constexpr std::array steps{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};
    // A reach of 0.6 m passes 0.25 m and 0.5 m but not 1.25 m, so the factor is 5.
    const auto holding =
        std::find_if(steps.begin(), steps.end(), [reach](int step) { return reach <= viewHeight * step; });
    return holding == steps.end() ? steps.back() : *holding;
}

std::optional<Resonance> drivenResonance(const LabSettings& settings)
{
    if (settings.drive != Drive::Oscillator) {
        return std::nullopt;
    }
    const Grid grid = gridOf(settings);
    const double w = 2 * std::numbers::pi * settings.frequency;
    std::optional<Resonance> strongest;
    for (const ModeFrequency& mode : modeTable(grid, settings.end)) {
        // k_n L = w_n L / c with the wave equation's w_n = 2 pi f_n.
        const double kL = 2 * std::numbers::pi * mode.theory * stringLength / grid.speed;
        const double wn = 2 * std::numbers::pi * mode.scheme;
        const double mismatch = std::hypot(wn * wn - w * w, settings.damping * w);
        // Zero mismatch, an exact frequency with no damping, gives infinite gain, which beats
        // every finite one.
        const double gain = mismatch > 0 ? 2 / kL * w * w / mismatch : std::numeric_limits<double>::infinity();
        // The strict > keeps the earlier mode of the table when gains are equal.
        if (gain >= resonanceGain && (!strongest || gain > strongest->gain)) {
            strongest = Resonance{mode.n, gain};
        }
    }
    return strongest;
}

HeightView heightViewOf(double reach, const LabSettings& settings)
{
    const int factor = heightFactor(reach);
    return {factor, factor > 1 ? drivenResonance(settings) : std::nullopt};
}

} // namespace kymata::lab
