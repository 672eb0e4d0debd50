// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace kymata {

// The speeds a playback can run at, slowest first: 1/8, 1/4, 1/2, 1 and 2
// times its own pace. A speed divides the period between ticks and never
// changes the rows a tick advances.
class PlaybackSpeed {
public:
    struct Choice {
        double factor;
        std::string_view label; // "×1/8" ... "×2"
    };
    static constexpr std::array<Choice, 5> choices{
        {{0.125, "×1/8"}, {0.25, "×1/4"}, {0.5, "×1/2"}, {1.0, "×1"}, {2.0, "×2"}}};
    static constexpr int ownPace = 3;

    int index() const { return index_; }
    double factor() const { return choices[static_cast<std::size_t>(index_)].factor; }

    // Chooses a speed by its place in the list, clamped to the list.
    void choose(int index) { index_ = std::clamp(index, 0, static_cast<int>(choices.size()) - 1); }
    // One step faster or slower; stays at the fastest or slowest.
    void faster() { choose(index_ + 1); }
    void slower() { choose(index_ - 1); }

private:
    int index_ = ownPace;
};

} // namespace kymata
