// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave/WaveLesson.h"

#include "services/LessonPlayback.h"
#include "services/SettingTable.h"
#include "ui/PlaybackDriver.h"
#include "wave/WaveCsv.h"
#include "wave/WaveScreen.h"
#include "wave/WaveSettings.h"

namespace wave {
namespace {

// Derived from the setting table, so the options the lesson registers match what settings() and
// applySettings() read and write.
std::vector<services::SettingSpec> specs()
{
    return services::settingSpecs(kymata::wave::waveSettingTable());
}

} // namespace

// The lesson owns the screen, which works on the same program state the lesson reads when it
// saves.
WaveLesson::WaveLesson(const services::LessonContext& context)
    : state_(context.state), screen_(std::make_unique<WaveScreen>(context.state, context.navigator))
{
}

// Defaulted here, where WaveScreen is a complete type, as the unique_ptr's deleter needs.
WaveLesson::~WaveLesson() = default;

services::LessonEntry WaveLesson::entry()
{
    return {.id = QStringLiteral("wave"),
            .type = services::lessonType<WaveLesson>(),
            .settingSpecs = specs(),
            .helpExamples = {QStringLiteral("wave --end fixed --csv out.csv"),
                             QStringLiteral("wave --end free --row 230 --png wave.png --width 1600 --height 1000"),
                             QStringLiteral("wave --end free --gif wave.gif --width 800 --height 500 --fps 25")}};
}

QWidget& WaveLesson::window()
{
    return *screen_;
}

void WaveLesson::open()
{
    screen_->computeRun();
}

services::SaveOffer WaveLesson::saveOffer()
{
    services::SaveOffer offer = services::drawingOffer(*screen_, QStringLiteral("kymata-wave"));
    // Built only when the data is asked for; empty bytes before the first computation or while the
    // playback has no run.
    offer.data = [this] {
        const auto end = screen_->computedEnd();
        if (!end || !screen_->runPlayback().hasRun()) {
            return QByteArray();
        }
        // Uses the computed end, not the chosen one, so the CSV records the end the table was
        // filled with even if the option has changed since.
        return QByteArray::fromStdString(kymata::wave::waveCsv(state_.waveTable, state_.lastNode, state_.dt,
                                                               *end == kymata::EndRule::Fixed,
                                                               kymata::FrameRows::of(screen_->runPlayback())));
    };
    return offer;
}

services::Settings WaveLesson::settings() const
{
    return services::valuesOf(kymata::wave::waveSettingTable(), kymata::wave::WaveSettings{screen_->chosenEnd()});
}

void WaveLesson::applySettings(const services::Settings& settings)
{
    // The end chosen now is the base that the given settings are applied over.
    const kymata::wave::WaveSettings chosen{screen_->chosenEnd()};
    screen_->chooseEnd(services::withValues(kymata::wave::waveSettingTable(), chosen, settings).end);
}

void WaveLesson::startRun()
{
    screen_->startRun();
}

std::optional<services::RunFrames> WaveLesson::runFrames() const
{
    // These run calls all go through the screen's playback driver, so saving, holding and playing
    // act on the same run the screen shows.
    return services::runFramesOf(screen_->runDriver());
}

void WaveLesson::holdFrame(int row)
{
    services::holdFrameOf(screen_->runDriver(), row);
}

void WaveLesson::playToEnd()
{
    services::playToEndOf(screen_->runDriver());
}

} // namespace wave
