// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/LabLesson.h"

#include "lab/LabCsv.h"
#include "lab/LabRun.h"
#include "lab/LabScreen.h"
#include "ui/PlaybackDriver.h"
#include "ui/WindowFit.h"

#include <array>
#include <string>
#include <utility>

namespace lab {
namespace {

using kymata::lab::LabSettings;
using kymata::lab::Range;

ui::DecimalRange decimals(const Range& range)
{
    return {range.minimum, range.maximum, range.decimals};
}

template <std::size_t Count>
ui::Choice choice(const std::array<std::string_view, Count>& names)
{
    ui::Choice c;
    for (const std::string_view name : names) {
        c.names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    return c;
}

QString text(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::vector<ui::SettingSpec> specs()
{
    using namespace kymata::lab;
    return {
        {QStringLiteral("tension"),
         QStringLiteral("N"),
         {KYMATA_TR("lab::LabLesson", "η τάση της χορδής σε N, 0.1-10 (1)")},
         decimals(tensionRange)},
        {QStringLiteral("density"),
         QStringLiteral("KG_PER_M"),
         {KYMATA_TR("lab::LabLesson", "η γραμμική πυκνότητά της σε kg/m, 0.01-1 (0.25)")},
         decimals(densityRange)},
        {QStringLiteral("damping"),
         QStringLiteral("G"),
         {KYMATA_TR("lab::LabLesson", "η απόσβεση γ σε 1/s, 0-5 (0)")},
         decimals(dampingRange)},
        {QStringLiteral("drive"),
         QStringLiteral("pulse|oscillator|manual"),
         {KYMATA_TR("lab::LabLesson", "τι κινεί το αριστερό άκρο (pulse). Το manual το κρατά ακίνητο")},
         choice(driveNames)},
        {QStringLiteral("amplitude"),
         QStringLiteral("M"),
         {KYMATA_TR("lab::LabLesson", "το ύψος του παλμού ή το πλάτος του ταλαντωτή σε m (0.05)")},
         decimals(amplitudeRange)},
        {QStringLiteral("duration"),
         QStringLiteral("S"),
         {KYMATA_TR("lab::LabLesson", "η διάρκεια του παλμού σε s (0.1)")},
         decimals(durationRange)},
        {QStringLiteral("frequency"),
         QStringLiteral("HZ"),
         {KYMATA_TR("lab::LabLesson", "η συχνότητα του ταλαντωτή σε Hz (2)")},
         decimals(frequencyRange)},
        {QStringLiteral("end"),
         QStringLiteral("fixed|free|absorbing"),
         {KYMATA_TR("lab::LabLesson", "το δεξί άκρο (fixed)")},
         choice(endNames)},
        {QStringLiteral("courant"),
         QStringLiteral("A"),
         {KYMATA_TR("lab::LabLesson", "ο αριθμός Courant α = c dt/dx, 0.1-1.2 (1)")},
         decimals(courantRange)},
        {QStringLiteral("segments"),
         QStringLiteral("N"),
         {KYMATA_TR("lab::LabLesson", "τα τμήματα της χορδής, 20-400 (100)")},
         segmentsRange},
        {QStringLiteral("seconds"),
         QStringLiteral("S"),
         {KYMATA_TR("lab::LabLesson", "η διάρκεια της κίνησης σε s προσομοίωσης (20)")},
         decimals(secondsRange)},
    };
}

} // namespace

LabLesson::LabLesson(const ui::LessonContext& context) : screen_(std::make_unique<LabScreen>(context.navigator)) {}

LabLesson::~LabLesson() = default;

ui::LessonEntry LabLesson::entry()
{
    return {QStringLiteral("lab"),
            specs(),
            true,
            true,
            1.0,
            {QStringLiteral("lab --tension 4 --density 0.25 --end absorbing --seconds 2 --csv out.csv"),
             QStringLiteral("lab --drive oscillator --frequency 1 --damping 0.5 --seconds 10 --png lab.png")},
            [](const ui::LessonContext& context) { return std::make_unique<LabLesson>(context); }};
}

QString LabLesson::id() const
{
    return QStringLiteral("lab");
}

QWidget& LabLesson::window()
{
    return *screen_;
}

std::vector<ui::SettingSpec> LabLesson::settingSpecs() const
{
    return specs();
}

std::optional<ui::RunFrames> LabLesson::runFrames() const
{
    const kymata::lab::LabRun* run = screen_->run();
    if (run == nullptr) {
        return std::nullopt;
    }
    return ui::RunFrames{{run->history().oldestRow(), run->lastRow(), kymata::lab::LabRun::rowsPerFrame},
                         kymata::lab::LabRun::rowsPerFrame};
}

void LabLesson::holdFrame(int row)
{
    screen_->holdFrame(row);
}

void LabLesson::open()
{
    if (!screen_->isVisible()) {
        screen_->arrangeFor(ui::availableClientSize(*screen_).width());
        ui::fillAvailableArea(*screen_);
    }
    screen_->show();
    screen_->raise();
    screen_->activateWindow();
}

void LabLesson::startRun()
{
    playedWhole_ = false;
    screen_->startRun();
}

void LabLesson::playToEnd()
{
    playedWhole_ = screen_->runUntouched();
    screen_->playToEnd();
}

ui::SaveOffer LabLesson::saveOffer()
{
    ui::SaveOffer offer = screen_->saveOffer();
    offer.data = [this, history = offer.data] {
        if (playedWhole_ && screen_->runUntouched()) {
            return QByteArray::fromStdString(kymata::lab::stepsCsv(screen_->run()->scheme().settings()));
        }
        return history();
    };
    return offer;
}

ui::Settings LabLesson::settings() const
{
    const LabSettings s = screen_->settings();
    return {{QStringLiteral("tension"), s.tension},     {QStringLiteral("density"), s.density},
            {QStringLiteral("damping"), s.damping},     {QStringLiteral("drive"), text(kymata::lab::nameOf(s.drive))},
            {QStringLiteral("amplitude"), s.amplitude}, {QStringLiteral("duration"), s.duration},
            {QStringLiteral("frequency"), s.frequency}, {QStringLiteral("end"), text(kymata::lab::nameOf(s.end))},
            {QStringLiteral("courant"), s.courant},     {QStringLiteral("segments"), s.segments},
            {QStringLiteral("seconds"), s.seconds}};
}

void LabLesson::applySettings(const ui::Settings& given)
{
    static constexpr std::array<std::pair<std::string_view, double LabSettings::*>, 8> numbers{{
        {"tension", &LabSettings::tension},
        {"density", &LabSettings::density},
        {"damping", &LabSettings::damping},
        {"amplitude", &LabSettings::amplitude},
        {"duration", &LabSettings::duration},
        {"frequency", &LabSettings::frequency},
        {"courant", &LabSettings::courant},
        {"seconds", &LabSettings::seconds},
    }};
    LabSettings s = screen_->settings();
    for (const auto& [name, value] : given) {
        const std::string key = name.toStdString();
        for (const auto& [numberName, member] : numbers) {
            if (key == numberName && std::holds_alternative<double>(value)) {
                s.*member = std::get<double>(value);
            }
        }
        if (key == "segments" && std::holds_alternative<int>(value)) {
            s.segments = std::get<int>(value);
        } else if (key == "drive" && std::holds_alternative<QString>(value)) {
            s.drive = kymata::lab::driveNamed(std::get<QString>(value).toStdString()).value_or(s.drive);
        } else if (key == "end" && std::holds_alternative<QString>(value)) {
            s.end = kymata::lab::endNamed(std::get<QString>(value).toStdString()).value_or(s.end);
        }
    }
    screen_->applySettings(s);
}

} // namespace lab
