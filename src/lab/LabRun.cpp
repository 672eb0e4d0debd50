// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/LabRun.h"

#include <cmath>

namespace kymata::lab {

LabRun::LabRun(const LabSettings& settings) : scheme_(settings)
{
    // Row 0 is recorded at once, so the history is never empty and a frame exists before any
    // frameAt.
    history_.record(0, scheme_.state());
}

int LabRun::lastRow() const
{
    const auto rows = static_cast<int>(std::lround(scheme_.settings().seconds / secondsPerRow));
    // Example: 2.5 s is 2500 rows, cut down to 2496, a multiple of 16; 0.005 s rounds to 5 rows
    // and then 0, raised to 16.
    return std::max(rowsPerFrame, rows / rowsPerFrame * rowsPerFrame);
}

const Frame& LabRun::frameAt(int row)
{
    // The loop ends early when the scheme stops or cannot advance, leaving frames past that point
    // uncomputed.
    for (int next = history_.newestRow() + rowsPerFrame; next <= row && !scheme_.stopped(); next += rowsPerFrame) {
        if (!scheme_.advanceTo(next * secondsPerRow)) {
            break;
        }
        history_.record(next, scheme_.state());
    }
    return history_.at(row);
}

void LabRun::continueFrom(int row)
{
    const Frame& frame = history_.at(row);
    const int kept = frame.row;
    scheme_.restore(frame.state);
    history_.dropAfter(kept);
}

void LabRun::change(const std::function<void(StringScheme&)>& changeScheme)
{
    changeScheme(scheme_);
    history_.amendNewest(scheme_.state());
}

} // namespace kymata::lab
