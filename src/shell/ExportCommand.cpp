// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ExportCommand.h"

#include "shell/GifExport.h"
#include "shell/Lessons.h"
#include "shell/Program.h"
#include "ui/LessonAnimation.h"
#include "ui/SafeSave.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <optional>

namespace shell {

namespace {

// The headless display's pixels are 15 twips (96 dots per inch), the size
// the screens' layouts are designed in.
constexpr int displayDotsPerInch = 96;

// Brings the lesson to the state the request describes, as a user would:
// opens its screen, sets its settings, starts its run and plays it to the
// row asked for, held there, or to its end. False, with the problem said and
// nothing played, when the run never shows that row.
bool prepareLesson(ui::Lesson& lesson, const ExportRequest& request, QString& problem)
{
    lesson.open();
    lesson.applySettings(request.settings);
    lesson.startRun();
    if (!request.row) {
        lesson.playToEnd();
        return true;
    }
    const std::optional<ui::RunFrames> frames = lesson.runFrames();
    if (!frames || !ui::showsRow(frames->rows, *request.row)) {
        const kymata::FrameRows rows = frames ? frames->rows : kymata::FrameRows{};
        problem =
            QCoreApplication::translate("shell::ExportCommand", "το --row πρέπει να είναι γραμμή που δείχνει η κίνηση: "
                                                                "%1, %2, ..., %3")
                .arg(rows.first)
                .arg(rows.first + rows.step)
                .arg(rows.last);
        return false;
    }
    lesson.holdFrame(*request.row);
    return true;
}

bool writeToStandardOutput(const QByteArray& bytes, std::FILE* out)
{
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out)
               == static_cast<std::size_t>(bytes.size())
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
    const std::vector<ui::LessonEntry> lessons = lessonEntries();
    const ui::LessonEntry* lesson = findLesson(lessons, request.lesson);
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

int runExport(const ExportRequest& request, std::FILE* out, std::FILE* err)
{
    const QString where = QStringLiteral("kymata export ") + request.lesson;
    // A lesson's messages (the elliptic sweep count) are not shown: there is
    // no window.
    Program program([](QWidget*, const QString&) {});
    ui::Lesson& lesson = program.lesson(request.lesson);
    QString problem;
    if (!prepareLesson(lesson, request, problem)) {
        std::fprintf(err, "%s: %s\n", qPrintable(where), qPrintable(problem));
        return 2;
    }

    // Everything is made before anything is written.
    const ui::SaveOffer offer = lesson.saveOffer();
    const QByteArray csv = request.csvPath.isEmpty() ? QByteArray() : offer.data();
    const QImage picture = offer.picture();
    const QByteArray png = request.pngPath.isEmpty() ? QByteArray() : ui::pngBytes(picture);
    const QByteArray svg = request.svgPath.isEmpty()
                               ? QByteArray()
                               : ui::svgBytes(picture.deviceIndependentSize().toSize(), offer.fileStem, offer.drawing);

    // The GIF last, as it holds the run at each of its frames in turn; a
    // range the run does not show stops the export before anything is
    // written.
    QByteArray gif;
    if (!request.gif.path.isEmpty()) {
        const auto made =
            runGif(lesson, request.gif, static_cast<int>(picture.deviceIndependentSize().width()), problem);
        if (!made) {
            std::fprintf(err, "%s: %s\n", qPrintable(where), qPrintable(problem));
            return 2;
        }
        if (made->isEmpty()) {
            std::fprintf(err, "%s: %s\n", qPrintable(where),
                         qPrintable(QCoreApplication::translate("shell::ExportCommand",
                                                                "το GIF δεν μπόρεσε να κωδικοποιηθεί, δεν γράφτηκε "
                                                                "τίποτα")));
            return 1;
        }
        gif = *made;
    }

    struct Output {
        const QString& path;
        const QByteArray& bytes;
    };
    for (const Output& output : {Output{request.csvPath, csv}, Output{request.pngPath, png},
                                 Output{request.svgPath, svg}, Output{request.gif.path, gif}}) {
        if (output.path.isEmpty()) {
            continue;
        }
        if (output.path == QLatin1String("-")) {
            if (!writeToStandardOutput(output.bytes, out)) {
                std::fprintf(err, "%s: %s\n", qPrintable(where),
                             qPrintable(QCoreApplication::translate("shell::ExportCommand",
                                                                    "δεν μπορεί να γραφτεί στην τυπική έξοδο")));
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
