// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/TwoMediaLesson.h"

#include "services/LessonPlayback.h"
#include "twomedia/Amplitudes.h"
#include "twomedia/PulseCsv.h"
#include "twomedia/PulseTables.h"
#include "twomedia/TwoMediaScreen.h"
#include "ui/PlaybackDriver.h"

namespace twomedia {
namespace {

namespace tm = kymata::twomedia;

const QString speed1Name = QStringLiteral("c1");
const QString speed2Name = QStringLiteral("c2");
const QString heightName = QStringLiteral("height");
const QString widthName = QStringLiteral("width");
const QString endName = QStringLiteral("end");
const QString fixedName = QStringLiteral("fixed");
const QString freeName = QStringLiteral("free");

std::vector<services::SettingSpec> specs()
{
    const services::WholeRange speed = tm::speedSettingRange;
    const services::WholeRange height = tm::heightSettingRange;
    const services::WholeRange width = tm::widthSettingRange;
    return {
        {speed1Name,
         QStringLiteral("N"),
         {KYMATA_TR("twomedia::TwoMediaLesson", "οι ρυθμίσεις ταχύτητας των δύο μέσων, %1-%2 (c = N / 100)")},
         speed},
        {speed2Name, QStringLiteral("N"), {}, speed},
        {heightName,
         QStringLiteral("N"),
         {KYMATA_TR("twomedia::TwoMediaLesson", "η ρύθμιση του ύψους του παλμού, %1-%2 (τοις εκατό)")},
         height},
        {widthName,
         QStringLiteral("N"),
         {KYMATA_TR("twomedia::TwoMediaLesson", "η ρύθμιση του εύρους του παλμού, %1-%2")},
         width},
        {endName,
         QStringLiteral("fixed|free"),
         {KYMATA_TR("twomedia::TwoMediaLesson", "το άκρο της χορδής (fixed)")},
         services::Choice{{fixedName, freeName}}},
    };
}

void readWhole(const services::Settings& settings, const QString& name, int& value)
{
    if (const auto found = settings.find(name); found != settings.end()) {
        value = std::get<int>(found->second);
    }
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
    const TwoMediaScreen::PulseControls controls = screen_->pulseControls();
    return {{speed1Name, controls.speed1},
            {speed2Name, controls.speed2},
            {heightName, controls.height},
            {widthName, controls.width},
            {endName, controls.end == kymata::EndRule::Fixed ? fixedName : freeName}};
}

void TwoMediaLesson::applySettings(const services::Settings& settings)
{
    TwoMediaScreen::PulseControls controls = screen_->pulseControls();
    readWhole(settings, speed1Name, controls.speed1);
    readWhole(settings, speed2Name, controls.speed2);
    readWhole(settings, heightName, controls.height);
    readWhole(settings, widthName, controls.width);
    if (const auto end = settings.find(endName); end != settings.end()) {
        controls.end = std::get<QString>(end->second) == fixedName ? kymata::EndRule::Fixed : kymata::EndRule::Free;
    }
    screen_->setPulseControls(controls);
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
