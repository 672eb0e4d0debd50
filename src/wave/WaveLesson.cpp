// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave/WaveLesson.h"

#include "ui/LessonPlayback.h"
#include "ui/PlaybackDriver.h"
#include "ui/SettingTable.h"
#include "wave/WaveCsv.h"
#include "wave/WaveScreen.h"
#include "wave/WaveSettings.h"

namespace wave {
namespace {

std::vector<ui::SettingSpec> specs()
{
    return ui::settingSpecs(kymata::wave::waveSettingTable());
}

} // namespace

WaveLesson::WaveLesson(const ui::LessonContext& context)
    : state_(context.state), screen_(std::make_unique<WaveScreen>(context.state, context.navigator))
{
}

WaveLesson::~WaveLesson() = default;

ui::LessonEntry WaveLesson::entry()
{
    return {QStringLiteral("wave"),
            specs(),
            true,
            true,
            1.0,
            {QStringLiteral("wave --end fixed --csv out.csv"),
             QStringLiteral("wave --end free --row 230 --png wave.png --width 1600 --height 1000"),
             QStringLiteral("wave --end free --gif wave.gif --width 800 --height 500 --fps 25")},
            [](const ui::LessonContext& context) { return std::make_unique<WaveLesson>(context); }};
}

QString WaveLesson::id() const
{
    return QStringLiteral("wave");
}

QWidget& WaveLesson::window()
{
    return *screen_;
}

void WaveLesson::open()
{
    screen_->computeRun();
}

ui::SaveOffer WaveLesson::saveOffer()
{
    ui::SaveOffer offer = ui::drawingOffer(*screen_, QStringLiteral("kymata-wave"));
    offer.data = [this] {
        const auto end = screen_->computedEnd();
        if (!end || !screen_->runPlayback().hasRun()) {
            return QByteArray();
        }
        return QByteArray::fromStdString(kymata::wave::waveCsv(state_.waveTable, state_.lastNode, state_.dt,
                                                               *end == kymata::EndRule::Fixed,
                                                               kymata::FrameRows::of(screen_->runPlayback())));
    };
    return offer;
}

std::vector<ui::SettingSpec> WaveLesson::settingSpecs() const
{
    return specs();
}

ui::Settings WaveLesson::settings() const
{
    return ui::valuesOf(kymata::wave::waveSettingTable(), kymata::wave::WaveSettings{screen_->chosenEnd()});
}

void WaveLesson::applySettings(const ui::Settings& settings)
{
    const kymata::wave::WaveSettings chosen{screen_->chosenEnd()};
    screen_->chooseEnd(ui::withValues(kymata::wave::waveSettingTable(), chosen, settings).end);
}

void WaveLesson::startRun()
{
    screen_->startRun();
}

std::optional<ui::RunFrames> WaveLesson::runFrames() const
{
    return ui::runFramesOf(screen_->runDriver());
}

void WaveLesson::holdFrame(int row)
{
    ui::holdFrameOf(screen_->runDriver(), row);
}

void WaveLesson::playToEnd()
{
    ui::playToEndOf(screen_->runDriver());
}

} // namespace wave
