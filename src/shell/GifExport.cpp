// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/GifExport.h"

#include "services/AnimationJob.h"
#include "services/LessonAnimation.h"
#include "ui/Language.h"
#include "ui/Wording.h"

#include <QCommandLineParser>
#include <QLocale>

namespace shell {

namespace {

// Returns nothing when the option is absent or an earlier option already failed, so only the first
// malformed option's problem is kept. The text is read in the C locale, so digits mean the same in
// every language. Both bounds are inclusive: with the --fps bounds of 1 and 100, "0" or "12a" sets
// the problem and returns nothing.
std::optional<int> wholeOption(const QCommandLineParser& parser, const char* name, int minimum, int maximum,
                               std::optional<QString>& problem, const kymata::Translate& words)
{
    const QString option = QString::fromLatin1(name);
    if (!parser.isSet(option) || problem) {
        return std::nullopt;
    }
    const QString text = parser.value(option);
    bool ok = false;
    const int value = QLocale::c().toInt(text, &ok);
    if (!ok || value < minimum || value > maximum) {
        problem =
            ui::text(words, KYMATA_TR("shell::GifExport", "το --%1 πρέπει να είναι ακέραιος από %2 έως %3, όχι «%4»"))
                .arg(option)
                .arg(minimum)
                .arg(maximum)
                .arg(text);
        return std::nullopt;
    }
    return value;
}

// The run's first two rows and its last, as in the problems about --from and --to: first 0, step
// 5, last 100 gives "0, 5, ..., 100".
QString rowsText(const kymata::FrameRows& rows)
{
    return QStringLiteral("%1, %2, ..., %3").arg(rows.first).arg(rows.first + rows.step).arg(rows.last);
}

} // namespace

void addGifOptions(QCommandLineParser& parser)
{
    // The options get no description of their own; FILE and N are the value names the usage shows.
    for (const auto& [name, valueName] : {std::pair{"gif", "FILE"}, {"from", "N"}, {"to", "N"}, {"fps", "N"}}) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QString::fromLatin1(valueName)));
    }
}

std::optional<QString> readGifOptions(const QCommandLineParser& parser, GifRequest& request,
                                      const kymata::Translate& words)
{
    std::optional<QString> problem;
    request.path = parser.value(QStringLiteral("gif"));
    // Only an option given with an empty value is refused here, since an absent --gif also reads
    // as empty.
    if (parser.isSet(QStringLiteral("gif")) && request.path.isEmpty()) {
        return ui::text(words, KYMATA_TR("shell::GifExport", "το --gif θέλει όνομα αρχείου"));
    }
    if (request.path == QLatin1String("-")) {
        return ui::text(words, KYMATA_TR("shell::GifExport",
                                         "το --gif δεν μπορεί να γράψει στην τυπική έξοδο, μόνο το --csv μπορεί"));
    }
    // The rows are only bounded here; runGif checks them against the rows the run actually shows.
    request.fromRow = wholeOption(parser, "from", 0, 100000, problem, words);
    request.toRow = wholeOption(parser, "to", 0, 100000, problem, words);
    request.framesPerSecond =
        wholeOption(parser, "fps", slowestFramesPerSecond, fastestFramesPerSecond, problem, words);
    // Checked only after every value parsed, so a malformed value is reported before --from, --to
    // or --fps being given without --gif.
    if (!problem && request.path.isEmpty()) {
        for (const char* name : {"from", "to", "fps"}) {
            if (parser.isSet(QString::fromLatin1(name))) {
                return ui::text(words, KYMATA_TR("shell::GifExport", "το --%1 ανήκει στο --gif, που δεν δόθηκε"))
                    .arg(QString::fromLatin1(name));
            }
        }
    }
    return problem;
}

std::optional<QByteArray> runGif(services::LessonWithRun& lesson, const GifRequest& request, int width, QString& problem)
{
    // The problems are worded in the spoken language, not the command line's words.
    const kymata::Translate words = ui::spokenWords();
    const std::optional<services::RunFrames> run = lesson.runFrames();
    if (!run) {
        problem = ui::text(words, KYMATA_TR("shell::GifExport", "το --gif θέλει κίνηση, και αυτή η οθόνη δεν έχει"));
        return std::nullopt;
    }
    // A missing --from or --to means the run's first or last row, so a bare --gif covers the whole
    // run.
    const int from = request.fromRow.value_or(run->rows.first);
    const int to = request.toRow.value_or(run->rows.last);
    // --from is checked first, so it is the one named when both are off the run.
    for (const auto& [name, row] : {std::pair{"from", from}, {"to", to}}) {
        if (!services::showsRow(run->rows, row)) {
            problem = ui::text(words,
                               KYMATA_TR("shell::GifExport", "το --%1 πρέπει να είναι γραμμή που δείχνει η κίνηση: %2"))
                          .arg(QString::fromLatin1(name), rowsText(run->rows));
            return std::nullopt;
        }
    }
    // Equal rows pass and give a GIF of a single frame.
    if (from > to) {
        problem =
            ui::text(words, KYMATA_TR("shell::GifExport", "το --from %1 είναι μετά το --to %2")).arg(from).arg(to);
        return std::nullopt;
    }
    // An --fps of 25 gives 40 ms a frame; without it the frames keep the run's own pace.
    const double periodMs = request.framesPerSecond ? 1000.0 / *request.framesPerSecond : run->periodMs;
    return services::makeAnimation(services::runAnimationPlan(*run, from, to, periodMs), width,
                             services::lessonFrames(lesson, services::AnimationView::WholeScreen));
}

} // namespace shell
