// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/LabLesson.h"

#include "lab/LabCsv.h"
#include "lab/LabRun.h"
#include "lab/LabScreen.h"
#include "lab/LabSession.h"
#include "lab/RunSound.h"
#include "ui/PlaybackDriver.h"
#include "ui/WindowFit.h"

#include <QCoreApplication>

#include <array>
#include <string>
#include <utility>

namespace lab {
namespace {

using kymata::lab::LabSettings;
using kymata::lab::Range;

services::DecimalRange decimals(const Range& range)
{
    return {range.minimum, range.maximum, range.decimals};
}

template <std::size_t Count>
services::Choice choice(const std::array<std::string_view, Count>& names)
{
    services::Choice c;
    for (const std::string_view name : names) {
        c.names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    return c;
}

QString text(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::vector<services::SettingSpec> specs()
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
         QStringLiteral("pulse|oscillator|manual|pluck"),
         {KYMATA_TR("lab::LabLesson", "τι κινεί το αριστερό άκρο (pulse). Το manual το κρατά ακίνητο· το pluck "
                                      "το κρατά και αφήνει τη χορδή τραβηγμένη σε τρίγωνο")},
         choice(driveNames)},
        {QStringLiteral("amplitude"),
         QStringLiteral("M"),
         {KYMATA_TR("lab::LabLesson", "το ύψος παλμού ή νύξης ή το πλάτος του ταλαντωτή σε m (0.05)")},
         decimals(amplitudeRange)},
        {QStringLiteral("pluck-at"),
         QStringLiteral("F"),
         {KYMATA_TR("lab::LabLesson", "το σημείο της νύξης ως μέρος του μήκους, 0.01-0.99 (0.25)")},
         decimals(pluckAtRange),
         true},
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

// The export's own settings: which steps its CSV writes.
std::vector<services::SettingSpec> exportSpecs()
{
    return {{QStringLiteral("every"),
             QStringLiteral("K"),
             {KYMATA_TR("lab::LabLesson", "το CSV γράφει κάθε K-οστό χρονικό βήμα, %1-%2 (1)")},
             kymata::lab::everyRange}};
}

// Hands the sink's pieces on as bytes.
kymata::TextSink textSink(const services::ByteSink& sink)
{
    return [&sink](std::string_view piece) {
        return sink(QByteArrayView(piece.data(), static_cast<qsizetype>(piece.size())));
    };
}

} // namespace

LabLesson::LabLesson(const services::LessonContext& context) : screen_(std::make_unique<LabScreen>(context.navigator)) {}

LabLesson::~LabLesson() = default;

services::LessonEntry LabLesson::entry()
{
    return {
        .id = QStringLiteral("lab"),
        .type = services::lessonType<LabLesson>(),
        .settingSpecs = specs(),
        .exportSpecs = exportSpecs(),
        .ownOutputs = {{QStringLiteral("modes"),
                        {KYMATA_TR("lab::LabLesson", "η ενέργεια κάθε τρόπου σε κάθε καρέ της κίνησης, σε CSV")}},
                       {QStringLiteral("wav"),
                        {KYMATA_TR("lab::LabLesson", "ο ήχος της χορδής σε όλη την κίνηση, WAV")}}},
        .helpExamples = {
            QStringLiteral("lab --tension 4 --density 0.25 --end absorbing --seconds 2 --csv out.csv"),
            QStringLiteral("lab --drive oscillator --frequency 1 --damping 0.5 --seconds 10 --png lab.png"),
            QStringLiteral("lab --drive pluck --pluck-at 0.2 --seconds 3 --modes modes.csv --wav pluck.wav")}};
}

QWidget& LabLesson::window()
{
    return *screen_;
}

std::optional<services::RunFrames> LabLesson::runFrames() const
{
    const kymata::lab::LabRun* run = screen_->run();
    if (run == nullptr) {
        return std::nullopt;
    }
    return services::RunFrames{{run->history().oldestRow(), run->lastRow(), kymata::lab::LabRun::rowsPerFrame},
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
    playedWhole_ = screen_->session().untouched();
    screen_->playToEnd();
}

LabLesson::LabData LabLesson::dataOnOffer() const
{
    return playedWhole_ && screen_->session().untouched() ? LabData::Steps : LabData::History;
}

bool LabLesson::writeData(LabData data, const services::ByteSink& sink) const
{
    const LabSession& session = screen_->session();
    if (data == LabData::Steps) {
        return session.writeStepsCsv(every_, textSink(sink));
    }
    return sink(session.historyCsv(screen_->probes()));
}

services::SaveOffer LabLesson::saveOffer()
{
    services::SaveOffer offer = screen_->saveOffer();
    offer.data = [this] {
        QByteArray bytes;
        writeData(dataOnOffer(), [&bytes](QByteArrayView piece) {
            bytes.append(piece);
            return true;
        });
        return bytes;
    };
    return offer;
}

std::optional<services::StreamedOutput> LabLesson::streamedOutput(const QString& output)
{
    if (output == QLatin1String("modes") || output == QLatin1String("wav")) {
        const LabSettings settings = screen_->settings();
        const bool modes = output == QLatin1String("modes");
        return services::StreamedOutput{
            modes ? kymata::lab::modesCsvBound(settings) : kymata::lab::runWavBytes(settings),
            QCoreApplication::translate("lab::LabLesson", "δώστε λιγότερα --seconds"),
            [settings, modes](const services::ByteSink& sink) {
                return modes ? kymata::lab::writeModesCsv(settings, textSink(sink))
                             : kymata::lab::writeRunWav(settings, textSink(sink));
            }};
    }
    if (output != QLatin1String("csv")) {
        return std::nullopt;
    }
    const LabSettings settings = screen_->settings();
    const QString smaller =
        QCoreApplication::translate("lab::LabLesson", "δώστε λιγότερα --segments ή --seconds, ή --every K για να "
                                                      "γραφτεί κάθε K-οστό βήμα (χωράει το --every %1)")
            .arg(kymata::lab::everyWithin(settings, services::largestStreamedOutput));
    return services::StreamedOutput{
        kymata::lab::stepsCsvBound(settings, every_), smaller,
        [this](const services::ByteSink& sink) { return writeData(LabData::Steps, sink); }};
}

services::Settings LabLesson::settings() const
{
    const LabSettings s = screen_->settings();
    return {{QStringLiteral("tension"), s.tension},     {QStringLiteral("density"), s.density},
            {QStringLiteral("damping"), s.damping},     {QStringLiteral("drive"), text(kymata::lab::nameOf(s.drive))},
            {QStringLiteral("amplitude"), s.amplitude}, {QStringLiteral("pluck-at"), s.pluckAt},
            {QStringLiteral("duration"), s.duration},
            {QStringLiteral("frequency"), s.frequency}, {QStringLiteral("end"), text(kymata::lab::nameOf(s.end))},
            {QStringLiteral("courant"), s.courant},     {QStringLiteral("segments"), s.segments},
            {QStringLiteral("seconds"), s.seconds}};
}

void LabLesson::applySettings(const services::Settings& given)
{
    static constexpr std::array<std::pair<std::string_view, double LabSettings::*>, 9> numbers{{
        {"tension", &LabSettings::tension},
        {"density", &LabSettings::density},
        {"damping", &LabSettings::damping},
        {"amplitude", &LabSettings::amplitude},
        {"pluck-at", &LabSettings::pluckAt},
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
        } else if (key == "every" && std::holds_alternative<int>(value)) {
            every_ = std::get<int>(value);
        } else if (key == "drive" && std::holds_alternative<QString>(value)) {
            s.drive = kymata::lab::driveNamed(std::get<QString>(value).toStdString()).value_or(s.drive);
        } else if (key == "end" && std::holds_alternative<QString>(value)) {
            s.end = kymata::lab::endNamed(std::get<QString>(value).toStdString()).value_or(s.end);
        }
    }
    screen_->applySettings(s);
}

} // namespace lab
