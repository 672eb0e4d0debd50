// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Playback.h"

#include <algorithm>

namespace kymata {

void Playback::start(const Run& run)
{
    load(run);
    playing_ = true;
}

void Playback::load(const Run& run)
{
    run_ = run;
    run_.rowsPerTick = std::max(1, run.rowsPerTick);
    loaded_ = true;
    playing_ = false;
    next_ = run_.firstRow;
}

void Playback::markShown(int row)
{
    shown_ = std::clamp(row, run_.firstRow, std::max(run_.firstRow, run_.lastRow));
}

void Playback::dropRowsBefore(int row)
{
    if (!loaded_ || row <= run_.firstRow) {
        return;
    }
    const int first =
        std::min(run_.firstRow + (row - run_.firstRow) / run_.rowsPerTick * run_.rowsPerTick, lastFrame());
    run_.firstRow = first;
    next_ = std::max(next_, first);
    if (shown_ && *shown_ < first) {
        shown_ = first;
        next_ = std::max(next_, first + run_.rowsPerTick);
    }
}

void Playback::resume()
{
    if (!loaded_) {
        return;
    }
    if (isAtEnd()) {
        next_ = run_.firstRow;
    }
    playing_ = true;
}

std::optional<int> Playback::tick()
{
    if (!playing_) {
        return std::nullopt;
    }
    if (next_ > run_.lastRow) {
        playing_ = false;
        return std::nullopt;
    }
    const int row = next_;
    next_ += run_.rowsPerTick;
    shown_ = row;
    if (run_.stop == StopTiming::WithLastFrame && next_ > run_.lastRow) {
        playing_ = false;
    }
    return row;
}

int Playback::lastFrame() const
{
    if (run_.lastRow < run_.firstRow) {
        return run_.firstRow;
    }
    return run_.firstRow + (run_.lastRow - run_.firstRow) / run_.rowsPerTick * run_.rowsPerTick;
}

int Playback::nearestFrame(int row) const
{
    const int step = run_.rowsPerTick;
    const int offset = std::clamp(row, run_.firstRow, lastFrame()) - run_.firstRow;
    return run_.firstRow + (offset + step / 2) / step * step;
}

int Playback::show(int row)
{
    shown_ = row;
    next_ = row + run_.rowsPerTick;
    return row;
}

int Playback::seek(int row)
{
    return show(std::clamp(row, run_.firstRow, std::max(run_.firstRow, run_.lastRow)));
}

int Playback::step(int ticks)
{
    const int from = shown_.value_or(run_.firstRow - run_.rowsPerTick);
    // Stepping moves between the frames of the run's grid, even after a
    // seek to a row between two of them.
    // From a row between two frames, a step back lands on the frame below
    // it and a step forward on the frame above it.
    const int offset = from - run_.firstRow;
    int frame = offset >= 0 ? offset / run_.rowsPerTick : -1;
    if (offset >= 0 && offset % run_.rowsPerTick != 0 && ticks < 0) {
        ++frame;
    }
    const int target = std::clamp(frame + ticks, 0, (lastFrame() - run_.firstRow) / run_.rowsPerTick);
    return show(run_.firstRow + target * run_.rowsPerTick);
}

} // namespace kymata
