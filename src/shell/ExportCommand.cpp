// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ExportCommand.h"

#include "services/LessonAnimation.h"
#include "services/SafeSave.h"
#include "shell/GifExport.h"
#include "shell/Lessons.h"
#include "shell/Program.h"
#include "ui/Language.h"
#include "ui/Wording.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace shell {

namespace {

// The headless display's pixels are 15 twips (96 dots per inch), the size
// the screens' layouts are designed in.
constexpr int displayDotsPerInch = 96;

// Plays the lesson's run, set and started, as the request asks: to the row
// asked for, held there, or to its end. False, with the problem said and
// nothing played, when the run never shows that row.
bool playRun(services::LessonWithRun& lesson, const ExportRequest& request, QString& problem)
{
    if (!request.row) {
        lesson.playToEnd();
        return true;
    }
    const std::optional<services::RunFrames> frames = lesson.runFrames();
    if (!frames || !services::showsRow(frames->rows, *request.row)) {
        const kymata::FrameRows rows = frames ? frames->rows : kymata::FrameRows{};
        problem = ui::text(KYMATA_TR("shell::ExportCommand", "το --row πρέπει να είναι γραμμή που δείχνει η κίνηση: "
                                                             "%1, %2, ..., %3"))
                      .arg(rows.first)
                      .arg(rows.first + rows.step)
                      .arg(rows.last);
        return false;
    }
    lesson.holdFrame(*request.row);
    return true;
}

// Why an output computed as it is written is refused: larger than an
// export writes, with the lesson's way to a smaller one.
QString tooLarge(const QString& name, const services::StreamedOutput& output)
{
    const QLocale spoken(ui::currentLanguage());
    return ui::text(KYMATA_TR("shell::ExportCommand", "το --%1 θα έγραφε έως %2 GB, πάνω από το όριο των %3 GB: %4"))
        .arg(name, spoken.toString(static_cast<double>(output.boundBytes) / 1e9, 'f', 1),
             spoken.toString(services::largestStreamedOutput / 1'000'000'000), output.smaller);
}

// A file's bytes made whole, handed over in one piece.
services::ByteWriter wholeBytes(const QByteArray& bytes)
{
    return [bytes](const services::ByteSink& sink) { return sink(bytes); };
}

bool writeToStandardOutput(const services::ByteWriter& write, std::FILE* out)
{
    return write([out](QByteArrayView piece) {
               return std::fwrite(piece.data(), 1, static_cast<std::size_t>(piece.size()), out)
                      == static_cast<std::size_t>(piece.size());
           })
           && std::fflush(out) == 0;
}

// The headless platform's description of one display of that size.
QByteArray displayConfig(QSize display)
{
    const QJsonObject screen{{QStringLiteral("name"), QStringLiteral("export")},
                             {QStringLiteral("x"), 0},
                             {QStringLiteral("y"), 0},
                             {QStringLiteral("width"), display.width()},
                             {QStringLiteral("height"), display.height()},
                             {QStringLiteral("logicalDpi"), displayDotsPerInch},
                             {QStringLiteral("logicalBaseDpi"), displayDotsPerInch},
                             {QStringLiteral("dpr"), 1.0}};
    const QJsonObject config{{QStringLiteral("windowFrameMargins"), false},
                             {QStringLiteral("screens"), QJsonArray{screen}}};
    return QJsonDocument(config).toJson(QJsonDocument::Compact);
}

} // namespace

QSize displaySizeFor(const ExportRequest& request)
{
    const std::vector<services::LessonEntry> lessons = lessonEntries();
    const services::LessonEntry* lesson = findLesson(lessons, request.lesson);
    const double scale = lesson != nullptr ? lesson->exportDisplayScale : 1.0;
    if (scale == 1.0) {
        return request.pictureSize;
    }
    // The display the window fills its share of, rounded as the screen
    // rounds.
    return {static_cast<int>(std::lround(request.pictureSize.width() * scale)),
            static_cast<int>(std::lround(request.pictureSize.height() * scale))};
}

void chooseExportPlatform(const ExportRequest& request, const QString& configPath)
{
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty() && chosen != "offscreen") {
        return;
    }
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    config.write(displayConfig(displaySizeFor(request)));
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configPath));
    qunsetenv("QT_SCALE_FACTOR");
}

void provideRuntimeFolder(const QString& folder)
{
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && !folder.isEmpty()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }
}

void dropHeadlessNotices()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        static const QRegularExpression notice(QStringLiteral("^This plugin does not support \\w+\\(\\)$"));
        if (type == QtWarningMsg && notice.match(message).hasMatch()) {
            return;
        }
        qt_message_output(type, context, message);
    });
}

int runExport(const ExportRequest& request, std::FILE* out, std::FILE* err)
{
    const QString where = QStringLiteral("kymata export ") + request.lesson;
    const auto fail = [&where, err](int status, const QString& problem) {
        std::fprintf(err, "%s: %s\n", qPrintable(where), qPrintable(problem));
        return status;
    };
    // A lesson's messages (the elliptic sweep count) are not shown: there is
    // no window.
    Program program([](QWidget*, const QString&) {});
    services::Lesson& lesson = program.lesson(request.lesson);
    // Only a lesson that plays a run is held at a row, makes a GIF and has
    // outputs computed as they are written.
    services::LessonWithRun* run = services::runOf(lesson);
    lesson.open();
    lesson.applySettings(request.settings);

    // The files asked for, by their options' names. An output the lesson
    // computes as it is written is one of the whole run, so none when the
    // run is held at a row; it is checked before the run starts.
    std::vector<std::pair<QString, QString>> asked{{QStringLiteral("csv"), request.csvPath},
                                                   {QStringLiteral("png"), request.pngPath},
                                                   {QStringLiteral("svg"), request.svgPath},
                                                   {QStringLiteral("gif"), request.gif.path}};
    asked.insert(asked.end(), request.ownOutputs.begin(), request.ownOutputs.end());
    std::map<QString, services::ByteWriter> writers;
    for (const auto& [name, path] : asked) {
        const std::optional<services::StreamedOutput> streamed =
            path.isEmpty() || request.row || run == nullptr ? std::nullopt : run->streamedOutput(name);
        if (streamed && streamed->boundBytes > services::largestStreamedOutput) {
            return fail(2, tooLarge(name, *streamed));
        }
        if (streamed) {
            writers.emplace(name, streamed->write);
        }
    }
    QString problem;
    lesson.startRun();
    if (run != nullptr && !playRun(*run, request, problem)) {
        return fail(2, problem);
    }

    // The other outputs are made whole before anything is written.
    const services::SaveOffer offer = lesson.saveOffer();
    const QImage picture = offer.picture();
    const auto make = [&writers](const QString& name, const QString& path, const std::function<QByteArray()>& bytes) {
        if (!path.isEmpty() && !writers.contains(name)) {
            writers.emplace(name, wholeBytes(bytes()));
        }
    };
    make(QStringLiteral("csv"), request.csvPath, offer.data);
    make(QStringLiteral("png"), request.pngPath, [&picture] { return services::pngBytes(picture); });
    make(QStringLiteral("svg"), request.svgPath, [&picture, &offer] {
        return services::svgBytes(picture.deviceIndependentSize().toSize(), offer.fileStem, offer.drawing);
    });

    // The GIF last, as it holds the run at each of its frames in turn; a
    // range the run does not show stops the export before anything is
    // written.
    if (run != nullptr && !request.gif.path.isEmpty()) {
        const auto made =
            runGif(*run, request.gif, static_cast<int>(picture.deviceIndependentSize().width()), problem);
        if (!made) {
            return fail(2, problem);
        }
        if (made->isEmpty()) {
            return fail(1, ui::text(KYMATA_TR("shell::ExportCommand",
                                              "το GIF δεν μπόρεσε να κωδικοποιηθεί, δεν γράφτηκε τίποτα")));
        }
        make(QStringLiteral("gif"), request.gif.path, [&made] { return *made; });
    }

    for (const auto& [name, path] : asked) {
        if (path.isEmpty()) {
            continue;
        }
        const services::ByteWriter& write = writers.at(name);
        if (path == QLatin1String("-")) {
            if (!writeToStandardOutput(write, out)) {
                return fail(1, ui::text(KYMATA_TR("shell::ExportCommand", "δεν μπορεί να γραφτεί στην τυπική έξοδο")));
            }
        } else if (const auto error = services::writeFileSafely(path, write)) {
            return fail(1, *error);
        }
    }
    return 0;
}

} // namespace shell
