// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/History.h"
#include "lab/StringScheme.h"

#include <functional>
#include <optional>

namespace kymata::lab {

// A live run of the laboratory: the scheme, computed frame by frame as the
// time bar asks for rows, and the history of its last 30 s.
//
// Rows are milliseconds of simulated time and a frame lies every 16 rows, so
// a playback that advances 16 rows every 16 ms plays one simulated second in
// one second. A frame asked for ahead of the history is computed first; one
// within it is shown from the history. Going on from an earlier frame
// restores its state and drops the later frames.
class LabRun {
public:
    static constexpr int rowsPerFrame = History::rowsPerFrame;
    static constexpr double secondsPerRow = 0.001;

    explicit LabRun(const LabSettings& settings);

    const StringScheme& scheme() const { return scheme_; }
    const History& history() const { return history_; }
    const Grid& grid() const { return scheme_.grid(); }

    // The run's last frame: its length in seconds, on the frames' grid.
    int lastRow() const;

    // The frame of a row, computed first when it lies ahead of the history
    // (the newest one when the run stopped before that row).
    const Frame& frameAt(int row);
    // Goes on from the frame at row: the scheme takes its state and the
    // later frames are dropped.
    void continueFrom(int row);

    // A change at the newest frame: a pulse, a manual target, probes, the
    // settings that leave the grid alone.
    void change(const std::function<void(StringScheme&)>& changeScheme);

    std::optional<Stop> stopped() const { return scheme_.stopped(); }

private:
    StringScheme scheme_;
    History history_;
};

// A stopwatch that reads simulated time: start, stop and reset as a
// student's, read at the time on screen.
class Stopwatch {
public:
    void start(double t)
    {
        if (!startedAt_) {
            startedAt_ = t;
        }
    }
    void stop(double t)
    {
        accumulated_ = reading(t);
        startedAt_.reset();
    }
    void reset() { *this = Stopwatch(); }
    bool isRunning() const { return startedAt_.has_value(); }
    // The time run so far, never below what it had before the start.
    double reading(double t) const { return accumulated_ + (startedAt_ && t > *startedAt_ ? t - *startedAt_ : 0.0); }

private:
    double accumulated_ = 0.0;
    std::optional<double> startedAt_;
};

} // namespace kymata::lab
