#include "ui/PlaybackDriver.h"

#include "ui/Timer.h"

#include <utility>

namespace ui {

PlaybackDriver::PlaybackDriver(const QString& timerName, QObject* parent, ShowRow showRow)
    : QObject(parent), timer_(new Timer(timerName, parent)), showRow_(std::move(showRow))
{
    timer_->onTick([this] { tick(); });
}

void PlaybackDriver::start(int firstRow, int lastRow, int intervalMs, kymata::Playback::StopTiming stop)
{
    playback_.start({firstRow, lastRow, intervalMs, stop});
    timer_->setEnabled(true);
    timer_->setInterval(intervalMs);
}

void PlaybackDriver::pause()
{
    playback_.pause();
    timer_->setEnabled(false);
}

void PlaybackDriver::tick()
{
    const std::optional<int> row = playback_.tick();
    if (!playback_.isPlaying()) {
        timer_->setEnabled(false);
    }
    if (row) {
        showRow_(*row);
    }
}

} // namespace ui
