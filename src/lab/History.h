// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/StringScheme.h"

#include <cstddef>
#include <deque>

namespace kymata::lab {

// One frame of a run: its row (milliseconds of simulated time), the
// scheme's whole state at the last step at or before that time, and the
// largest |y| of this frame and every frame before it in the run, m.
struct Frame {
    int row = 0;
    SchemeState state;
    double reach = 0.0;
};

// The frames of the last 30 simulated seconds of a run, one every
// rowsPerFrame rows, oldest first. Recording past 31 s drops the oldest
// second, so that at most 31 s of frames are ever held.
//
// Its memory is bounded by the frames it may hold: at most
// (31000 / 16) + 1 = 1938 frames of two levels of N + 1 doubles each, that is
// 1938 x 2 x 401 x 8 B = 12.4 MB at N = 400 (see bytes()).
class History {
public:
    static constexpr int rowsPerFrame = 16;
    static constexpr int keptRows = 30000;
    static constexpr int slackRows = 1000;

    // Frames are recorded in order, each rowsPerFrame rows after the last.
    void record(int row, const SchemeState& state);
    // The newest frame's state changed by hand (a pulse started, probes
    // chosen) without a step.
    void amendNewest(const SchemeState& state);
    // Drops every frame after the given row.
    void dropAfter(int row);

    bool empty() const { return frames_.empty(); }
    int oldestRow() const { return frames_.front().row; }
    int newestRow() const { return frames_.back().row; }
    // The latest frame at or before row, the oldest one for a row before it.
    const Frame& at(int row) const;
    const std::deque<Frame>& frames() const { return frames_; }

    // Bytes held by the frames' values.
    std::size_t bytes() const;
    // The most that a history of N segments can hold, bytes.
    static std::size_t boundBytes(int segments);

private:
    std::deque<Frame> frames_;
};

} // namespace kymata::lab
