// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Words.h"
#include "lab/LabSettings.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kymata::lab {

// The laboratory's string at the frame on screen.
struct LabPicture {
    LabSettings settings;
    double time = 0.0;              // s
    std::span<const double> now;    // y at nodes 0..N, m
    std::span<const double> before; // the same a frame earlier
    // The frames of the last second or more up to now, for the envelope of
    // a standing wave.
    std::vector<std::span<const double>> recent;
};

// What a standing wave's envelope shows: nodes (the ends among them) and
// antinodes, and its largest amplitude, m.
struct StandingWave {
    int nodes = 0;
    int antinodes = 0;
    double largestAmplitude = 0.0;
};

// The recent frames (a second or more, 30 frames at least) show a standing
// wave when the whole string moves in step: one shape times a factor of time
// carries 95 % of the frames' sum of squares. A travelling pulse, or a wave
// leaving through an absorbing end, does not. Its nodes are where that shape
// changes sign and the ends where it stays near zero; its antinodes are the
// lobes between them.
std::optional<StandingWave> findStandingWave(const std::vector<std::span<const double>>& recent);

// The picture in words: the drive and the ends, then, for a standing wave,
// how many nodes and antinodes it has and its largest amplitude, or else
// where each pulse is, how high, to which side and which way it moves. The
// words are Greek, or what `words` makes of them.
std::string describeLabPicture(const LabPicture& picture, std::string_view decimalSeparator,
                               const Translate& words = {});

} // namespace kymata::lab
