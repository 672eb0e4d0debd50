#pragma once

#include "core/Playback.h"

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
// with an interval I advances I rows a tick, one tick every max(I, 16) ms.
class PlaybackDriver : public QObject {
    Q_OBJECT

public:
    using ShowRow = std::function<void(int row)>;

    PlaybackDriver(const QString& timerName, QObject* parent, ShowRow showRow);

    // Starts a run: rows per tick and the timer's interval are both
    // intervalMs; the first tick shows the run's first row.
    void start(int firstRow, int lastRow, int intervalMs, kymata::Playback::StopTiming stop);

    // Stops the ticks; what is on screen stays.
    void pause();

    // Runs the handler of one tick, as the timer does.
    void tick();

    const kymata::Playback& playback() const { return playback_; }
    Timer& timer() { return *timer_; }
    const Timer& timer() const { return *timer_; }

private:
    kymata::Playback playback_;
    Timer* timer_;
    ShowRow showRow_;
};

} // namespace ui
