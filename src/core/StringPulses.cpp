// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/StringPulses.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kymata {
namespace {

// A pulse counts when its beads stand out by this share of the string's
// largest displacement.
constexpr double shareOfLargest = 0.25;

// The travel sum must reach this share of the sum of its absolute terms to
// give a direction: 1 for a pulse that travels without changing its shape,
// near 0 for one that grows or shrinks in place.
constexpr double travelShare = 0.3;

// The beads either side of a pulse whose motion still counts: its front and
// back edges move the most while they are barely displaced.
constexpr int edgeBeads = 2;

int sign(double value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

Travel travelOf(std::span<const double> now, std::span<const double> before, int first, int last)
{
    const int lastIndex = static_cast<int>(now.size()) - 1;
    double sum = 0.0;
    double absoluteSum = 0.0;
    for (int i = std::max(first - edgeBeads, 0); i <= std::min(last + edgeBeads, lastIndex); ++i) {
        // Central difference along the string, one-sided at its ends.
        const double slope = (now[static_cast<std::size_t>(std::min(i + 1, lastIndex))]
                              - now[static_cast<std::size_t>(std::max(i - 1, 0))])
                             / 2.0;
        const double change = now[static_cast<std::size_t>(i)] - before[static_cast<std::size_t>(i)];
        sum += change * slope;
        absoluteSum += std::fabs(change * slope);
    }
    if (absoluteSum == 0.0 || std::fabs(sum) < travelShare * absoluteSum) {
        return Travel::Still;
    }
    return sum < 0 ? Travel::TowardsHigherBeads : Travel::TowardsLowerBeads;
}

} // namespace

std::vector<Pulse> findPulses(std::span<const double> now, std::span<const double> before, double restLevel)
{
    std::vector<Pulse> pulses;
    double largest = 0.0;
    for (const double u : now) {
        largest = std::max(largest, std::fabs(u));
    }
    const double level = std::max(restLevel, shareOfLargest * largest);

    const int count = static_cast<int>(std::min(now.size(), before.size()));
    int i = 0;
    while (i < count) {
        const double u = now[static_cast<std::size_t>(i)];
        if (std::fabs(u) <= level) {
            ++i;
            continue;
        }
        Pulse pulse{i, i, i, u, Travel::Still};
        while (i + 1 < count && std::fabs(now[static_cast<std::size_t>(i + 1)]) > level
               && sign(now[static_cast<std::size_t>(i + 1)]) == sign(u)) {
            ++i;
            if (std::fabs(now[static_cast<std::size_t>(i)]) > std::fabs(pulse.height)) {
                pulse.peakBead = i;
                pulse.height = now[static_cast<std::size_t>(i)];
            }
        }
        pulse.lastBead = i;
        pulse.travel = travelOf(now.first(static_cast<std::size_t>(count)), before, pulse.firstBead, pulse.lastBead);
        pulses.push_back(pulse);
        ++i;
    }
    return pulses;
}

} // namespace kymata
