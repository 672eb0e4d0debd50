// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/LabLesson.h"

#include "lab/LabCsv.h"
#include "lab/LabRun.h"
#include "lab/LabScreen.h"
#include "lab/LabSession.h"
#include "lab/RunSound.h"
#include "services/SettingTable.h"
#include "ui/PlaybackDriver.h"
#include "ui/WindowFit.h"
#include "ui/Wording.h"

namespace lab {
namespace {

using kymata::lab::LabSettings;

// The lesson's settings come from the same table that settings() and applySettings() read and
// write, so the command line's names and the screen's values stay matched.
std::vector<services::SettingSpec> specs()
{
    return services::settingSpecs(kymata::lab::labSettingTable());
}

// The export's own settings: which steps its CSV writes.
std::vector<services::SettingSpec> exportSpecs()
{
    // Kept apart from specs(): `every` shapes only the exported CSV and is held in csvSettings_,
    // not on the screen.
    return services::settingSpecs(kymata::lab::stepsCsvSettingTable());
}

// Hands the sink's pieces on as bytes.
kymata::TextSink textSink(const services::ByteSink& sink)
{
    // The lambda holds the sink by reference, so the returned TextSink is only good while that
    // ByteSink lives; each use here passes it straight into one write call.
    return [&sink](std::string_view piece) {
        // The piece's bytes are viewed, not copied, and the sink's answer is handed back, so a
        // refused piece stops the writer.
        return sink(QByteArrayView(piece.data(), static_cast<qsizetype>(piece.size())));
    };
}

} // namespace

LabLesson::LabLesson(const services::LessonContext& context) : screen_(std::make_unique<LabScreen>(context.navigator)) {}

LabLesson::~LabLesson() = default;

services::LessonEntry LabLesson::entry()
{
    // The own outputs "modes" and "wav" are the ones streamedOutput answers besides "csv"; any
    // other name gets nullopt there.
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
    // No run has been started yet, so there are no frames to step through.
    if (run == nullptr) {
        return std::nullopt;
    }
    // Frames run from the oldest row still in the history to the run's last row, one every
    // rowsPerFrame rows.
    return services::RunFrames{{run->history().oldestRow(), run->lastRow(), kymata::lab::LabRun::rowsPerFrame},
                         kymata::lab::LabRun::rowsPerFrame};
}

void LabLesson::holdFrame(int row)
{
    screen_->holdFrame(row);
}

void LabLesson::open()
{
    // Sized only on the first opening, or when the window is hidden; later calls only bring it to
    // the front, keeping the size the user gave it.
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
    // A new run offers the history again until playToEnd marks it played whole.
    playedWhole_ = false;
    screen_->startRun();
}

void LabLesson::playToEnd()
{
    // Sampled before playing. dataOnOffer checks untouched() again, so a change made after this
    // still turns the offer back to the history.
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
        // The steps are streamed to the sink in pieces as the run is computed; the history is
        // handed over in one piece.
        return session.writeStepsCsv(csvSettings_.every, textSink(sink));
    }
    return sink(session.historyCsv(screen_->probes()));
}

services::SaveOffer LabLesson::saveOffer()
{
    services::SaveOffer offer = screen_->saveOffer();
    // Gathers every piece into one QByteArray. This sink never refuses, and writeData's result is
    // not looked at.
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
        // The settings are copied into the writer by value, so the stream uses the settings as
        // they were when asked for, whatever the screen does later.
        const LabSettings settings = screen_->settings();
        const bool modes = output == QLatin1String("modes");
        return services::StreamedOutput{modes ? kymata::lab::modesCsvBound(settings)
                                              : kymata::lab::runWavBytes(settings),
                                        ui::text(KYMATA_TR("lab::LabLesson", "δώστε λιγότερα --seconds")),
                                        [settings, modes](const services::ByteSink& sink) {
                                            return modes ? kymata::lab::writeModesCsv(settings, textSink(sink))
                                                         : kymata::lab::writeRunWav(settings, textSink(sink));
                                        }};
    }
    if (output != QLatin1String("csv")) {
        return std::nullopt;
    }
    const LabSettings settings = screen_->settings();
    // The hint names the smallest `--every` whose bound fits within largestStreamedOutput.
    const QString smaller =
        ui::text(KYMATA_TR("lab::LabLesson", "δώστε λιγότερα --segments ή --seconds, ή --every K για να "
                                             "γραφτεί κάθε K-οστό βήμα (χωράει το --every %1)"))
            .arg(kymata::lab::everyWithin(settings, services::largestStreamedOutput));
    // The bound uses the present `every`; the writer captures `this`, so it reads csvSettings_ and
    // the session when it runs.
    return services::StreamedOutput{kymata::lab::stepsCsvBound(settings, csvSettings_.every), smaller,
                                    [this](const services::ByteSink& sink) { return writeData(LabData::Steps, sink); }};
}

services::Settings LabLesson::settings() const
{
    return services::valuesOf(kymata::lab::labSettingTable(), screen_->settings());
}

void LabLesson::applySettings(const services::Settings& given)
{
    // Each table starts from its current values, so a setting that is not given keeps what it had.
    csvSettings_ = services::withValues(kymata::lab::stepsCsvSettingTable(), csvSettings_, given);
    screen_->applySettings(services::withValues(kymata::lab::labSettingTable(), screen_->settings(), given));
}

} // namespace lab
