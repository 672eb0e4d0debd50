// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/LabSettings.h"

#include <algorithm>
#include <cmath>

namespace kymata::lab {
namespace {

template <typename Enum, std::size_t Count>
std::optional<Enum> named(const std::array<std::string_view, Count>& names, std::string_view name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        return std::nullopt;
    }
    return static_cast<Enum>(found - names.begin());
}

} // namespace

std::string_view nameOf(Drive drive)
{
    return driveNames.at(static_cast<std::size_t>(drive));
}

std::string_view nameOf(RightEnd end)
{
    return endNames.at(static_cast<std::size_t>(end));
}

std::optional<Drive> driveNamed(std::string_view name)
{
    return named<Drive>(driveNames, name);
}

std::optional<RightEnd> endNamed(std::string_view name)
{
    return named<RightEnd>(endNames, name);
}

double waveSpeed(const LabSettings& settings)
{
    return std::sqrt(settings.tension / settings.density);
}

Grid gridOf(const LabSettings& settings)
{
    const double c = waveSpeed(settings);
    const double dx = stringLength / settings.segments;
    return {settings.segments, dx, settings.courant * dx / c, settings.courant, c};
}

// gamma(p) = g0 (gmax / g0)^((p - 1) / (P - 2)) for p = 1 .. P - 1.
double dampingAt(int position)
{
    if (position <= 0) {
        return 0.0;
    }
    const double fraction = static_cast<double>(std::min(position, dampingPositions - 1) - 1) / (dampingPositions - 2);
    return smallestDamping * std::pow(dampingRange.maximum / smallestDamping, fraction);
}

int dampingPosition(double damping)
{
    if (damping <= 0.0) {
        return 0;
    }
    // Below the smallest damping, the nearer of 0 and the first position.
    if (damping < smallestDamping) {
        return damping < smallestDamping / 2 ? 0 : 1;
    }
    const double fraction = std::log(damping / smallestDamping) / std::log(dampingRange.maximum / smallestDamping);
    return std::clamp(1 + static_cast<int>(std::lround(fraction * (dampingPositions - 2))), 1, dampingPositions - 1);
}

} // namespace kymata::lab
