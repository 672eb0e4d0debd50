// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/TwoMediaLesson.h"

#include "services/LessonPlayback.h"
#include "services/SettingTable.h"
#include "twomedia/PulseCsv.h"
#include "twomedia/TwoMediaScreen.h"
#include "ui/PlaybackDriver.h"

namespace twomedia {
namespace {

namespace tm = kymata::twomedia;

std::vector<services::SettingSpec> specs()
{
    return services::settingSpecs(tm::twoMediaSettingTable());
}

} // namespace

TwoMediaLesson::TwoMediaLesson(const services::LessonContext& context)
    : state_(context.state), screen_(std::make_unique<TwoMediaScreen>(context.state, context.navigator))
{
}

TwoMediaLesson::~TwoMediaLesson() = default;

services::LessonEntry TwoMediaLesson::entry()
{
    return {.id = QStringLiteral("twomedia"),
            .type = services::lessonType<TwoMediaLesson>(),
            .settingSpecs = specs(),
            .helpExamples = {QStringLiteral("twomedia --c1 5 --c2 30 --height 40 --width 35 --end free --csv -"),
                             QStringLiteral("twomedia --c1 150 --c2 20 --svg pulse.svg --size 1280x800")}};
}

QWidget& TwoMediaLesson::window()
{
    return *screen_;
}

void TwoMediaLesson::open()
{
    // The set-up shows the screen and brings it to the front itself.
    screen_->setUpTwoMedia();
}

void TwoMediaLesson::openPrepared()
{
    // A first visit shows the amplitudes of a time step that only the wave
    // screen's computation or this set-up gives: zero before either has
    // run. The set-up has given it now, so they are shown afresh.
    screen_->setUpTwoMedia();
    screen_->showAmplitudes();
}

services::SaveOffer TwoMediaLesson::saveOffer()
{
    services::SaveOffer offer = services::drawingOffer(*screen_, QStringLiteral("kymata-two-media"));
    offer.data = [this] {
        const auto& settings = screen_->pulseRunSettings();
        if (!settings || !screen_->pulsePlayback().hasRun()) {
            return QByteArray();
        }
        return QByteArray::fromStdString(tm::pulseCsv(state_.pulseTable, state_.lastNode2, state_.dt, *settings,
                                                      kymata::FrameRows::of(screen_->pulsePlayback())));
    };
    return offer;
}

services::Settings TwoMediaLesson::settings() const
{
    return services::valuesOf(tm::twoMediaSettingTable(), screen_->pulseControls());
}

void TwoMediaLesson::applySettings(const services::Settings& settings)
{
    screen_->setPulseControls(services::withValues(tm::twoMediaSettingTable(), screen_->pulseControls(), settings));
}

void TwoMediaLesson::startRun()
{
    screen_->startPulse();
}

std::optional<services::RunFrames> TwoMediaLesson::runFrames() const
{
    return services::runFramesOf(screen_->pulseDriver());
}

void TwoMediaLesson::holdFrame(int row)
{
    services::holdFrameOf(screen_->pulseDriver(), row);
}

void TwoMediaLesson::playToEnd()
{
    services::playToEndOf(screen_->pulseDriver());
}

} // namespace twomedia
