// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace kymata {

// The playback of a table that was computed in full before it is shown: which
// row is on screen, which row the next tick shows, how many rows a tick
// advances, and whether ticks are running. It knows nothing of timers or
// widgets; a driver calls tick() at the pace it chooses and shows the row
// that tick() returns.
//
// The rows a run shows are first, first + step, first + 2 step, ... up to
// the last row. When a running playback stops is part of the run:
// - WithLastFrame: the tick that shows the last frame stops it (the next
//   row would lie past the last row);
// - OnTickAfterLastFrame: the tick after the last frame stops it and shows
//   nothing.
class Playback {
public:
    enum class StopTiming { WithLastFrame, OnTickAfterLastFrame };

    struct Run {
        int firstRow = 0;
        int lastRow = 0;     // no row beyond it is ever shown
        int rowsPerTick = 1; // at least 1
        StopTiming stop = StopTiming::WithLastFrame;
    };

    // Loads a run and plays it from its first row. Nothing is shown until
    // the first tick.
    void start(const Run& run);

    // Loads a run without playing it: the next tick of a resumed playback
    // shows its first row.
    void load(const Run& run);

    // The screen has put a row on screen by other means (a recomputation
    // lays the beads on row 0): the row on screen changes, the row the next
    // tick shows stays. Clamped to the run.
    void markShown(int row);

    // A run computed as it plays that keeps only its latest rows forgets the
    // rows before `row`: its first row moves up to the frame at or below it,
    // and the row on screen and the next row move up with it when they lay
    // before it. Nothing happens for a row at or before the first row.
    void dropRowsBefore(int row);

    // Stops the ticks; the row on screen and the next row stay.
    void pause() { playing_ = false; }

    // Resumes from the next row. At the end of the run, restarts from the
    // first row.
    void resume();

    // One tick: the row to show now, or nothing when the playback is paused
    // or the tick ends the run.
    std::optional<int> tick();

    // Shows the given row at once (clamped to the run); the next tick goes
    // on from it. Returns the row to show.
    int seek(int row);

    // Shows the frame `ticks` ticks after (or before, when negative) the row
    // on screen, staying within the run's first and last frame. Returns the
    // row to show.
    int step(int ticks);

    bool isPlaying() const { return playing_; }
    bool hasRun() const { return loaded_; }
    const Run& run() const { return run_; }
    int rowsPerTick() const { return loaded_ ? run_.rowsPerTick : 0; }

    // The row the next tick shows; 0 before the first run.
    int nextRow() const { return next_; }

    // The row on screen, once a tick, seek or step has shown one.
    std::optional<int> shownRow() const { return shown_; }

    // The last row that the run's ticks reach: the last of first + k step
    // that does not pass the last row.
    int lastFrame() const;

    // The frame of the run nearest to a row (of two as near, the later one),
    // within the first and the last frame.
    int nearestFrame(int row) const;

    // True once the ticks have gone past the last frame.
    bool isAtEnd() const { return loaded_ && next_ > lastFrame(); }

private:
    int show(int row);

    Run run_;
    bool loaded_ = false;
    bool playing_ = false;
    int next_ = 0;
    std::optional<int> shown_;
};

} // namespace kymata
