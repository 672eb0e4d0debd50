// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Playback.h"
#include "core/PlaybackSpeed.h"

#include <QObject>

#include <functional>

namespace ui {

class Timer;

// Plays a kymata::Playback on a Timer: each tick of the timer ticks the
// playback and hands the row it returns to the screen, which moves its beads
// and writes its read-outs. The timer keeps the name the screen gives it, so
// that it can be found among the screen's children.
//
// Rows per tick and the tick period are separate quantities. A run started
// with an interval I advances I rows a tick, one tick every max(I, 16) ms
// at speed 1; a speed s divides that period by s.
//
// Besides the ticks, a row can be reached at once: by a seek, a step or a
// return to the start. Such a jump is shown by the jump handler, which is the
// tick handler unless the screen gives another.
class PlaybackDriver : public QObject {
    Q_OBJECT

public:
    using ShowRow = std::function<void(int row)>;

    PlaybackDriver(const QString& timerName, QObject* parent, ShowRow showRow);

    // Starts a run: rows per tick and the timer's interval are both
    // intervalMs; the first tick shows the run's first row.
    void start(int firstRow, int lastRow, int intervalMs, kymata::Playback::StopTiming stop);

    // Loads a run as start() does, without playing it: the timer gets the
    // run's interval but stays disabled until the run is resumed.
    void load(int firstRow, int lastRow, int intervalMs, kymata::Playback::StopTiming stop);

    // The screen put a row on screen by other means; the next tick's row stays.
    void markShown(int row);

    // A live run forgets its rows before `row` (Playback::dropRowsBefore);
    // playing or paused stays as it was.
    void dropRowsBefore(int row);

    // Stops the ticks; what is on screen stays.
    void pause();

    // Goes on ticking from the next row; at the end of the run, from the
    // first row. Does nothing before the first run.
    void resume();

    // Pauses a playing run, resumes a paused one.
    void togglePlaying();

    // Shows a row of the run at once (clamped to the run); playing or paused
    // stays as it was, and the next tick goes on from that row.
    void seek(int row);

    // Pauses, then shows the frame `ticks` ticks after (before, when
    // negative) the one on screen, staying within the run.
    void step(int ticks);

    // Shows the run's first row; playing or paused stays as it was.
    void goToStart();

    // The speed of the ticks: one of kymata::PlaybackSpeed's choices, by
    // its place in the list; faster and slower move along the list.
    void chooseSpeed(int index);
    void faster() { chooseSpeed(speed_.index() + 1); }
    void slower() { chooseSpeed(speed_.index() - 1); }
    const kymata::PlaybackSpeed& speed() const { return speed_; }

    // How a row reached by a jump is shown.
    void onJump(ShowRow showJump) { showJump_ = std::move(showJump); }

    // Runs the handler of one tick, as the timer does.
    void tick();

    const kymata::Playback& playback() const { return playback_; }
    Timer& timer() { return *timer_; }
    const Timer& timer() const { return *timer_; }

signals:
    // A row was shown, by a tick or a jump.
    void rowShown(int row);
    // The run was started, paused or resumed, or ended.
    void playingChanged(bool playing);
    // A run was started or loaded.
    void runLoaded();
    // The run's first row moved up: its older rows are gone.
    void runShortened();
    // Another speed was chosen.
    void speedChanged(int index);

private:
    void showJump(int row);
    void setPlaying(bool playing);

    kymata::Playback playback_;
    kymata::PlaybackSpeed speed_;
    Timer* timer_;
    ShowRow showRow_;
    ShowRow showJump_;
    bool announcedPlaying_ = false; // as last told by playingChanged
};

} // namespace ui
