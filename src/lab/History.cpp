// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/History.h"

#include <algorithm>
#include <cmath>

namespace kymata::lab {

namespace {

// Holds a run's frames oldest first, trimmed from the front as recording goes on. record carries
// the largest |y| forward from the newest frame, so each reach covers the whole run so far. at
// maps a row to a deque index by dividing by rowsPerFrame, so it relies on frames lying exactly
// that far apart.
double largestOf(const std::vector<double>& y)
{
    double largest = 0.0;
    for (const double v : y) {
        largest = std::max(largest, std::fabs(v));
    }
    return largest;
}

} // namespace

void History::record(int row, const SchemeState& state)
{
    const double before = frames_.empty() ? 0.0 : frames_.back().reach;
    frames_.push_back({row, state, std::max(before, largestOf(state.now))});
    // Trimming waits until the span passes 31000 rows, then drops about a second at once. With the
    // newest at 31016 and the oldest at 0, frames are dropped until the oldest is 1016.
    if (frames_.back().row - frames_.front().row > keptRows + slackRows) {
        const int oldestKept = frames_.back().row - keptRows;
        while (frames_.front().row < oldestKept) {
            frames_.pop_front();
        }
    }
}

void History::amendNewest(const SchemeState& state)
{
    frames_.back().state = state;
    frames_.back().reach = std::max(frames_.back().reach, largestOf(state.now));
}

void History::dropAfter(int row)
{
    // At least one frame is kept, so oldestRow and newestRow stay valid.
    while (frames_.size() > 1 && frames_.back().row > row) {
        frames_.pop_back();
    }
}

const Frame& History::at(int row) const
{
    // With the oldest frame at 1008, row 1050 gives offset 42 and index 2, which is the frame at
    // 1040. A row before 1008 clamps to the oldest frame. The history must not be empty.
    const int offset = std::clamp(row, oldestRow(), newestRow()) - oldestRow();
    return frames_[static_cast<std::size_t>(offset / rowsPerFrame)];
}

std::size_t History::bytes() const
{
    std::size_t total = 0;
    for (const Frame& frame : frames_) {
        total += sizeof(Frame) + (frame.state.now.capacity() + frame.state.before.capacity()) * sizeof(double);
    }
    return total;
}

std::size_t History::boundBytes(int segments)
{
    const auto frames = static_cast<std::size_t>((keptRows + slackRows) / rowsPerFrame + 1);
    return frames * (sizeof(Frame) + 2 * static_cast<std::size_t>(segments + 1) * sizeof(double));
}

} // namespace kymata::lab
