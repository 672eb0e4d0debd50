// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/CommandLineHelp.h"

#include "shell/ExportRequest.h"

namespace shell {

namespace {

const QString helpHead =
    QStringLiteral("Usage: kymata                        open the program\n"
                   "       kymata FILE.kymata            open the program with a lesson file's screen and settings\n"
                   "       kymata --screen SCREEN        open the program at a screen: %1\n"
                   "       kymata export SCREEN OPTIONS  write a screen's picture or data, with no window\n"
                   "       kymata --help | --version\n"
                   "\n"
                   "Screens and their settings (a setting not given keeps the screen's own):\n");

const QString helpOutputs = QStringLiteral("Every screen also takes --size WxH for the picture's size.\n"
                                           "\n"
                                           "Output (at least one; each file is written whole or not at all):\n"
                                           "  --csv FILE   the data as CSV; - writes it to standard output\n"
                                           "  --png FILE   the screen as it looks, as PNG\n"
                                           "  --svg FILE   the screen as a vector drawing, as SVG\n"
                                           "  --gif FILE   the run as an animated GIF that loops, on a screen with a "
                                           "run\n"
                                           "               (%1), as wide as the picture:\n"
                                           "               --from N --to N  its first and last rows (the whole "
                                           "run)\n"
                                           "               --fps N          frames a second, 1-100 (the run's own "
                                           "pace)\n"
                                           "\n"
                                           "Examples:\n");

const QString helpTail = QStringLiteral("\n"
                                        "A command line that cannot be carried out gives one error line and exit "
                                        "status 2;\n"
                                        "a file that cannot be written gives exit status 1.\n");

// A lesson's lines of --help: its settings, a setting without a summary on
// the line of the one before it, then the row and the picture's size.
QString lessonHelp(const ui::LessonEntry& lesson)
{
    struct Line {
        QString options;
        QString summary;
    };
    std::vector<Line> lines;
    for (const ui::SettingSpec& spec : lesson.settingSpecs) {
        const QString option = QStringLiteral("--%1 %2").arg(spec.name, spec.valueName);
        if (spec.summary.isEmpty() && !lines.empty()) {
            lines.back().options += QLatin1Char(' ') + option;
        } else {
            lines.push_back({option, spec.summary});
        }
    }
    if (lesson.playsRun) {
        lines.push_back(
            {QStringLiteral("--row N"), QStringLiteral("the frame the picture shows, paused there (the run's end)")});
    }
    const QSize picture = ExportRequest{}.pictureSize;
    if (takesPictureSides(lesson)) {
        lines.push_back(
            {QStringLiteral("--width N --height N"),
             QStringLiteral("the picture's size in pixels (%1 x %2)").arg(picture.width()).arg(picture.height())});
    } else {
        lines.push_back(
            {QStringLiteral("--size WxH"),
             QStringLiteral("the picture's size in pixels (%1x%2)").arg(picture.width()).arg(picture.height())});
    }
    QString text;
    for (const Line& line : lines) {
        text += (text.isEmpty() ? QStringLiteral("  ") + lesson.id.leftJustified(10) : QString(12, QLatin1Char(' ')))
                + line.options.leftJustified(20) + QLatin1Char(' ') + line.summary + QLatin1Char('\n');
    }
    return text;
}

} // namespace

QString oneOf(const QStringList& names)
{
    if (names.size() < 2) {
        return names.join(QString());
    }
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + names.last();
}

bool takesPictureSides(const ui::LessonEntry& lesson)
{
    for (const ui::SettingSpec& spec : lesson.settingSpecs) {
        if (spec.name == QLatin1String("width") || spec.name == QLatin1String("height")) {
            return false;
        }
    }
    return true;
}

QString helpText(const std::vector<ui::LessonEntry>& lessons)
{
    QString settings;
    QString examples;
    QStringList ids;
    QStringList withRun;
    for (const ui::LessonEntry& lesson : lessons) {
        ids.append(lesson.id);
        if (!lesson.onCommandLine) {
            continue;
        }
        settings += lessonHelp(lesson);
        for (const QString& example : lesson.helpExamples) {
            examples += QStringLiteral("  kymata export ") + example + QLatin1Char('\n');
        }
        if (lesson.playsRun) {
            withRun.append(lesson.id);
        }
    }
    return helpHead.arg(oneOf(ids)) + settings + helpOutputs.arg(oneOf(withRun)) + examples + helpTail;
}

} // namespace shell
