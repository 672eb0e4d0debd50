// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/CommandLineHelp.h"

#include "services/Lesson.h"
#include "shell/ExportRequest.h"
#include "ui/Language.h"
#include "ui/Wording.h"

#include <string>

namespace shell {

namespace {

// A column of options and, beside it, what each one does. A description of
// several lines goes on under its first line.
struct Line {
    // Holds one or more options; with several, they share one description.
    QString options;
    QString description;
};

// Pads each line's options to `width` past the indent, so descriptions start in one column.
// Options longer than that are not cut, and the description follows them directly. Every newline
// is followed by indent+width spaces, so with "  " and 13 continued lines start at column 15.
QString columns(const QString& indent, int width, const std::vector<Line>& lines)
{
    QString text;
    for (const Line& line : lines) {
        QString options = indent + line.options;
        // A line with no description gets no padding, so it has no trailing spaces.
        if (!line.description.isEmpty()) {
            options = options.leftJustified(indent.size() + width) + line.description;
        }
        text += options.replace(QLatin1Char('\n'), QLatin1Char('\n') + QString(indent.size() + width, QLatin1Char(' ')))
                + QLatin1Char('\n');
    }
    return text;
}

QString usage(const QString& screens, const kymata::Translate& words)
{
    const QString usageWord = ui::text(words, KYMATA_TR("shell::CommandLineHelp", "Χρήση:")) + QLatin1Char(' ');
    const std::vector<Line> lines{
        {QStringLiteral("kymata"), ui::text(words, KYMATA_TR("shell::CommandLineHelp", "ανοίγει το πρόγραμμα"))},
        {QStringLiteral("kymata FILE.kymata"),
         ui::text(words, KYMATA_TR("shell::CommandLineHelp",
                                   "ανοίγει ένα αρχείο μαθήματος: την οθόνη και τις ρυθμίσεις του"))},
        {QStringLiteral("kymata --screen SCREEN"),
         ui::text(words, KYMATA_TR("shell::CommandLineHelp", "ανοίγει στην οθόνη %1")).arg(screens)},
        {QStringLiteral("kymata export SCREEN OPTIONS"),
         ui::text(words,
                  KYMATA_TR("shell::CommandLineHelp", "γράφει την εικόνα ή τα δεδομένα μιας οθόνης, χωρίς παράθυρο"))},
        {QStringLiteral("kymata export SCREEN --help"),
         ui::text(words, KYMATA_TR("shell::CommandLineHelp", "οι επιλογές και τα παραδείγματα μιας οθόνης"))},
        {QStringLiteral("kymata --help | --version"), QString()},
    };
    // Every line is indented by the length of the usage word, then the first line's indent is
    // swapped for the word itself, so the following lines stand under the first.
    const QString text = columns(QString(usageWord.size(), QLatin1Char(' ')), 30, lines);
    return usageWord + text.mid(usageWord.size());
}

// A setting's summary with its range's ends and its default in place of %1,
// %2 and %3.
QString summary(const services::SettingSpec& spec, const kymata::Translate& words)
{
    // The spec's arguments fill %1 to %3 in order; any that are missing become empty.
    const std::vector<std::string>& arguments = spec.summaryArguments;
    const auto argument = [&arguments](std::size_t i) {
        return i < arguments.size() ? std::string_view(arguments[i]) : std::string_view();
    };
    return QString::fromStdString(
        kymata::fillIn(words(spec.summary.context, spec.summary.greek), {argument(0), argument(1), argument(2)}));
}

// A lesson's lines of --help: its settings, a setting without a summary on
// the line of the one before it, then the row and the picture's size.
QString lessonHelp(const services::LessonEntry& lesson, const kymata::Translate& words)
{
    std::vector<Line> lines;
    for (const services::SettingSpec& spec : allSettingSpecs(lesson)) {
        const QString option = QStringLiteral("--%1 %2").arg(spec.name, spec.valueName);
        // A setting without a summary joins the previous line's options, e.g. "--a N --b N" beside
        // the first one's description.
        if (spec.summary.isEmpty() && !lines.empty()) {
            lines.back().options += QLatin1Char(' ') + option;
        } else {
            lines.push_back({option, summary(spec, words)});
        }
    }
    if (lesson.type.playsRun) {
        lines.push_back(
            {QStringLiteral("--row N"),
             ui::text(words, KYMATA_TR("shell::CommandLineHelp", "το καρέ που δείχνει η εικόνα, σε παύση εκεί "
                                                                 "(το τέλος της κίνησης)"))});
    }
    // A default ExportRequest supplies the picture size the help shows as the default.
    const QSize picture = ExportRequest{}.pictureSize;
    // Shows the same choice of options as addOptions: --width and --height, or --size alone.
    if (takesPictureSides(lesson)) {
        lines.push_back(
            {QStringLiteral("--width N --height N"),
             ui::text(words, KYMATA_TR("shell::CommandLineHelp", "το μέγεθος της εικόνας σε εικονοστοιχεία (%1 x %2)"))
                 .arg(picture.width())
                 .arg(picture.height())});
    } else {
        lines.push_back(
            {QStringLiteral("--size WxH"),
             ui::text(words, KYMATA_TR("shell::CommandLineHelp", "το μέγεθος της εικόνας σε εικονοστοιχεία (%1x%2)"))
                 .arg(picture.width())
                 .arg(picture.height())});
    }
    for (const services::OutputSpec& output : lesson.ownOutputs) {
        lines.push_back({QStringLiteral("--%1 FILE").arg(output.name),
                         ui::text(words, output.summary.context, output.summary.greek)});
    }
    // The lesson's name stands before its first line.
    for (Line& line : lines) {
        // The appended space keeps at least one space between options that fill the whole column
        // and their description.
        line.options += QLatin1Char(' ');
    }
    // A 12-space indent and a 21-wide column put descriptions at column 33.
    QString text = columns(QString(12, QLatin1Char(' ')), 21, lines);
    // Replaces the first line's 12-space indent with two spaces and the lesson id padded to 10. An
    // id longer than 10 pushes that line to the right.
    return text.replace(0, 12, QStringLiteral("  ") + lesson.id.leftJustified(10));
}

// The outputs; --gif on a screen with a run, those of `withRun`.
QString outputs(const QStringList& withRun, const kymata::Translate& words)
{
    const QString largest = QString::number(services::largestStreamedOutput / 1'000'000'000);
    std::vector<Line> lines{
        {QStringLiteral("--csv FILE"),
         ui::text(words, KYMATA_TR("shell::CommandLineHelp",
                                   "τα δεδομένα σε CSV, με - γράφονται στην τυπική έξοδο·\nπάνω από %1 GB "
                                   "απορρίπτονται πριν από κάθε υπολογισμό"))
             .arg(largest)},
        {QStringLiteral("--png FILE"),
         ui::text(words, KYMATA_TR("shell::CommandLineHelp", "η οθόνη όπως φαίνεται, σε PNG"))},
        {QStringLiteral("--svg FILE"),
         ui::text(words, KYMATA_TR("shell::CommandLineHelp", "η οθόνη ως διανυσματικό σχέδιο, σε SVG"))},
    };
    // The GIF block appears only when some listed lesson plays a run.
    if (!withRun.isEmpty()) {
        const std::vector<Line> gifLines{
            {QStringLiteral("--from N --to N"),
             ui::text(words, KYMATA_TR("shell::CommandLineHelp", "η πρώτη και η τελευταία γραμμή του (όλη η κίνηση)"))},
            {QStringLiteral("--fps N"),
             ui::text(words,
                      KYMATA_TR("shell::CommandLineHelp", "καρέ ανά δευτερόλεπτο, 1-100 (ο ρυθμός της κίνησης)"))},
        };
        const QString gif = ui::text(words, KYMATA_TR("shell::CommandLineHelp",
                                                      "η κίνηση ως κινούμενο GIF που επαναλαμβάνεται, σε οθόνη "
                                                      "με κίνηση\n(%1), στο πλάτος της εικόνας:"))
                                .arg(oneOf(withRun, words))
                            + QLatin1Char('\n') + columns(QString(), 17, gifLines).chopped(1);
        lines.push_back({QStringLiteral("--gif FILE"), gif});
    }
    return ui::text(words, KYMATA_TR("shell::CommandLineHelp",
                                     "Κάθε οθόνη δέχεται και το --size WxH για το μέγεθος της εικόνας."))
           + QStringLiteral("\n\n")
           + ui::text(words, KYMATA_TR("shell::CommandLineHelp",
                                       "Έξοδος (μία τουλάχιστον, κάθε αρχείο γράφεται ολόκληρο ή καθόλου):"))
           + QLatin1Char('\n') + columns(QStringLiteral("  "), 13, lines);
}

// Each example becomes its own line, with "  kymata export " prefixed.
QString examplesOf(const services::LessonEntry& lesson)
{
    QString examples;
    for (const QString& example : lesson.helpExamples) {
        examples += QStringLiteral("  kymata export ") + example + QLatin1Char('\n');
    }
    return examples;
}

// A translated line followed by a newline.
QString said(const kymata::Translate& words, const char* context, const char* greek)
{
    return ui::text(words, context, greek) + QLatin1Char('\n');
}

QString examplesAndStatuses(const QString& examples, const kymata::Translate& words)
{
    return said(words, KYMATA_TR("shell::CommandLineHelp", "Παραδείγματα:")) + examples + QLatin1Char('\n')
           + said(words, KYMATA_TR("shell::CommandLineHelp",
                                   "Μια εντολή που δεν μπορεί να εκτελεστεί δίνει μία γραμμή σφάλματος και κατάσταση "
                                   "εξόδου 2,\nενώ ένα αρχείο που δεν μπορεί να γραφτεί δίνει κατάσταση εξόδου 1."));
}

} // namespace

// Zero names give an empty string and one name gives that name. For a, b and c, it gives "a, b"
// and "c" joined by the translated "or" pattern.
QString oneOf(const QStringList& names, const kymata::Translate& words)
{
    if (names.size() < 2) {
        return names.join(QString());
    }
    return ui::text(words, KYMATA_TR("shell::CommandLineHelp", "%1 ή %2"))
        .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last());
}

// True unless the lesson has its own setting named width or height, in which case --size is the
// only way to size the picture.
bool takesPictureSides(const services::LessonEntry& lesson)
{
    for (const services::SettingSpec& spec : lesson.settingSpecs) {
        if (spec.name == QLatin1String("width") || spec.name == QLatin1String("height")) {
            return false;
        }
    }
    return true;
}

// The lesson's settings come first and its export settings after them; options, checks and help
// all follow this order.
std::vector<services::SettingSpec> allSettingSpecs(const services::LessonEntry& lesson)
{
    std::vector<services::SettingSpec> specs = lesson.settingSpecs;
    specs.insert(specs.end(), lesson.exportSpecs.begin(), lesson.exportSpecs.end());
    return specs;
}

// Every lesson's id goes into the list of screens for --screen, but settings, examples and run
// screens come only from lessons offered for export.
QString helpText(const std::vector<services::LessonEntry>& lessons, const kymata::Translate& words)
{
    QString settings;
    QString examples;
    QStringList ids;
    QStringList withRun;
    for (const services::LessonEntry& lesson : lessons) {
        ids.append(lesson.id);
        if (!lesson.onCommandLine) {
            continue;
        }
        settings += lessonHelp(lesson, words);
        examples += examplesOf(lesson);
        if (lesson.type.playsRun) {
            withRun.append(lesson.id);
        }
    }
    return usage(oneOf(ids, words), words) + QLatin1Char('\n')
           + said(words,
                  KYMATA_TR("shell::CommandLineHelp",
                            "Το --lang CODE πριν από όλα τα άλλα ορίζει τη γλώσσα (%1) αυτής της εκτέλεσης. Χωρίς "
                            "αυτό,\nτο πρόγραμμα, αυτή η βοήθεια και τα μηνύματά του είναι στη γλώσσα που "
                            "επιλέχθηκε τελευταία\nστο μενού του, ενώ μια εξαγωγή και τα μηνύματά της είναι στα "
                            "ελληνικά."))
                 .arg(ui::availableLanguages().join(QStringLiteral(", ")))
           + QLatin1Char('\n')
           + said(words, KYMATA_TR("shell::CommandLineHelp",
                                   "Οθόνες και οι ρυθμίσεις τους (μια ρύθμιση που δεν δίνεται κρατά την τιμή της "
                                   "οθόνης):"))
           + settings + outputs(withRun, words) + QLatin1Char('\n') + examplesAndStatuses(examples, words);
}

// Lists --gif only when this lesson plays a run.
QString screenHelpText(const services::LessonEntry& lesson, const kymata::Translate& words)
{
    const QString usageWord = ui::text(words, KYMATA_TR("shell::CommandLineHelp", "Χρήση:"));
    return usageWord + QStringLiteral(" kymata export %1 OPTIONS\n\n").arg(lesson.id)
           + said(words, KYMATA_TR("shell::CommandLineHelp",
                                   "Οι ρυθμίσεις της οθόνης (μια ρύθμιση που δεν δίνεται κρατά την τιμή της "
                                   "οθόνης):"))
           + lessonHelp(lesson, words) + outputs(lesson.type.playsRun ? QStringList{lesson.id} : QStringList{}, words)
           + QLatin1Char('\n') + examplesAndStatuses(examplesOf(lesson), words);
}

} // namespace shell
