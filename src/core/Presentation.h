// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>

namespace kymata {

// How the screens are shown to a class: how much larger than designed
// (their zoom, in per cent) and whether in the projector's colours.
struct Presentation {
    // The zooms offered, from the designed size up.
    static constexpr std::array<int, 7> zoomSteps{100, 125, 150, 175, 200, 250, 300};

    int zoomPercent = zoomSteps.front();
    bool projector = false;

    double zoom() const { return zoomPercent / 100.0; }

    // The next step above the zoom (the largest stays), and the one below
    // (the designed size stays).
    static int largerZoom(int percent)
    {
        const auto* next = std::upper_bound(zoomSteps.begin(), zoomSteps.end(), percent);
        return next != zoomSteps.end() ? *next : zoomSteps.back();
    }
    static int smallerZoom(int percent)
    {
        const auto* below = std::lower_bound(zoomSteps.begin(), zoomSteps.end(), percent);
        return below != zoomSteps.begin() ? *(below - 1) : zoomSteps.front();
    }
    // A zoom read back from a file: the step at or below it, within the steps.
    static int offeredZoom(int percent)
    {
        const auto* above = std::upper_bound(zoomSteps.begin(), zoomSteps.end(), percent);
        return above != zoomSteps.begin() ? *(above - 1) : zoomSteps.front();
    }
};

} // namespace kymata
