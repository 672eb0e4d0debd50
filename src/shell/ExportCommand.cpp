// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ExportCommand.h"

#include "core/FrameRows.h"
#include "elliptic/EllipticScreen.h"
#include "shell/Program.h"
#include "twomedia/TwoMediaScreen.h"
#include "ui/PlaybackDriver.h"
#include "ui/SafeSave.h"
#include "wave/WaveScreen.h"

#include <QAbstractButton>
#include <QFile>
#include <QScrollBar>

#include <cmath>
#include <optional>

namespace shell {

namespace {

// The headless display's pixels are 15 twips (96 dots per inch), the size
// the screens' layouts are designed in.
constexpr int displayDotsPerInch = 96;

const char* screenName(ExportRequest::Screen screen)
{
    switch (screen) {
    case ExportRequest::Screen::Wave:
        return "wave";
    case ExportRequest::Screen::TwoMedia:
        return "twomedia";
    case ExportRequest::Screen::Elliptic:
        return "elliptic";
    }
    return "";
}

void click(QWidget& screen, const char* buttonName)
{
    screen.findChild<QAbstractButton*>(QString::fromLatin1(buttonName))->click();
}

void check(QWidget& screen, const char* optionName)
{
    screen.findChild<QAbstractButton*>(QString::fromLatin1(optionName))->setChecked(true);
}

void setBar(QWidget& screen, const char* scrollBarName, std::optional<int> value)
{
    if (value) {
        screen.findChild<QScrollBar*>(QString::fromLatin1(scrollBarName))->setValue(*value);
    }
}

// Ticks a playback as its timer would until its frame shows `row`, or to
// its end when no row is asked for. False, with nothing ticked and the
// problem said, when the run never shows that row.
template <typename Tick>
bool playTo(const kymata::Playback& playback, std::optional<int> row, Tick tick, QString& problem)
{
    const kymata::FrameRows frames = kymata::FrameRows::of(playback);
    if (row && (*row < frames.first || *row > frames.last || (*row - frames.first) % frames.step != 0)) {
        problem = QStringLiteral("--row must be a row the run shows: %1, %2, ..., %3")
                      .arg(frames.first)
                      .arg(frames.first + frames.step)
                      .arg(frames.last);
        return false;
    }
    while (playback.isPlaying() && (!row || playback.shownRow() != row)) {
        tick();
    }
    return true;
}

// Brings the requested screen to the state the request describes, as a
// user would, and returns it; none when --row is not a row of the run.
QWidget* prepareScreen(Program& program, const ExportRequest& request, QString& problem)
{
    switch (request.screen) {
    case ExportRequest::Screen::Wave: {
        wave::WaveScreen& screen = program.waveScreen();
        check(screen, request.fixedEnd ? "stathero" : "elefthero");
        click(screen, "Command1");
        const bool played = playTo(
            screen.runPlayback(), request.row, [&screen] { screen.showNextFrame(); }, problem);
        // A frame inside the run is held as the time bar's pause holds it,
        // so that the bar reads that very row.
        if (played && request.row) {
            screen.runDriver().pause();
        }
        return played ? &screen : nullptr;
    }
    case ExportRequest::Screen::TwoMedia: {
        program.showTwoMedia();
        twomedia::TwoMediaScreen& screen = program.twoMediaScreen();
        setBar(screen, "cmeso1", request.speed1Setting);
        setBar(screen, "cmesso2", request.speed2Setting);
        setBar(screen, "platos", request.heightSetting);
        setBar(screen, "evros", request.widthSetting);
        check(screen, request.fixedEnd ? "stathero1" : "elefthero1");
        click(screen, "Command2");
        const bool played = playTo(
            screen.pulsePlayback(), request.row, [&screen] { screen.showNextPulseFrame(); }, problem);
        // A frame inside the run is held as "ΣΤΟΠ" holds it.
        if (played && request.row) {
            click(screen, "Command3");
        }
        return played ? &screen : nullptr;
    }
    case ExportRequest::Screen::Elliptic: {
        program.showElliptic();
        elliptic::EllipticScreen& screen = program.ellipticScreen();
        if (request.omegaHundredths) {
            screen.setOmega(*request.omegaHundredths / 100.0);
        }
        click(screen, "Command1");
        return &screen;
    }
    }
    return nullptr;
}

bool writeToStandardOutput(const QByteArray& bytes, std::FILE* out)
{
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out)
               == static_cast<std::size_t>(bytes.size())
           && std::fflush(out) == 0;
}

} // namespace

QSize displaySizeFor(const ExportRequest& request)
{
    if (request.screen != ExportRequest::Screen::Elliptic) {
        return request.pictureSize;
    }
    // Two thirds of a display 3/2 as large, rounded as the screen rounds.
    return {static_cast<int>(std::lround(request.pictureSize.width() * 1.5)),
            static_cast<int>(std::lround(request.pictureSize.height() * 1.5))};
}

void chooseExportPlatform(const ExportRequest& request, const QString& configPath)
{
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty() && chosen != "offscreen") {
        return;
    }
    const QSize display = displaySizeFor(request);
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    config.write(
        QStringLiteral("{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"export\", \"x\": 0, \"y\": 0, "
                       "\"width\": %1, \"height\": %2, \"logicalDpi\": %3, \"logicalBaseDpi\": %3, "
                       "\"dpr\": 1.0}]}")
            .arg(display.width())
            .arg(display.height())
            .arg(displayDotsPerInch)
            .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configPath));
    qunsetenv("QT_SCALE_FACTOR");
}

int runExport(const ExportRequest& request, std::FILE* out, std::FILE* err)
{
    const QString where = QStringLiteral("kymata export ") + QString::fromLatin1(screenName(request.screen));
    // The elliptic screen's sweep count is not shown: there is no window.
    Program program([](QWidget*, const QString&) {});
    QString problem;
    QWidget* screen = prepareScreen(program, request, problem);
    if (screen == nullptr) {
        std::fprintf(err, "%s: %s\n", qPrintable(where), qPrintable(problem));
        return 2;
    }

    // Everything is made before anything is written.
    const ui::SaveOffer& offer = program.saveOffer(*screen);
    const QByteArray csv = request.csvPath.isEmpty() ? QByteArray() : offer.data();
    const QImage picture = offer.picture();
    const QByteArray png = request.pngPath.isEmpty() ? QByteArray() : ui::pngBytes(picture);
    const QByteArray svg = request.svgPath.isEmpty()
                               ? QByteArray()
                               : ui::svgBytes(picture.deviceIndependentSize().toSize(), offer.fileStem, offer.drawing);

    struct Output {
        const QString& path;
        const QByteArray& bytes;
    };
    for (const Output& output :
         {Output{request.csvPath, csv}, Output{request.pngPath, png}, Output{request.svgPath, svg}}) {
        if (output.path.isEmpty()) {
            continue;
        }
        if (output.path == QLatin1String("-")) {
            if (!writeToStandardOutput(output.bytes, out)) {
                std::fprintf(err, "%s: cannot write to standard output\n", qPrintable(where));
                return 1;
            }
        } else if (const auto error = ui::writeFileSafely(output.path, output.bytes)) {
            std::fprintf(err, "%s: %s\n", qPrintable(where), qPrintable(*error));
            return 1;
        }
    }
    return 0;
}

} // namespace shell
