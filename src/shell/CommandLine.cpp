// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/CommandLine.h"

#include "shell/CommandLineHelp.h"
#include "shell/GifExport.h"
#include "shell/Lessons.h"
#include "ui/Language.h"
#include "ui/Wording.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace shell {

namespace {

// The rows a --row may name before the run says which it shows.
constexpr kymata::WholeRange rowRange{0, 100000};

// The option names are shared by addOptions, which declares them, and by the readers, which ask
// the parser for them, so one spelling serves both.
const QString rowName = QStringLiteral("row");
const QString widthName = QStringLiteral("width");
const QString heightName = QStringLiteral("height");
const QString sizeName = QStringLiteral("size");
const QString helpName = QStringLiteral("help");

// Collects the id of every lesson in the lessons' order, including those not offered for export,
// so --screen accepts any lesson.
QStringList lessonIds(const std::vector<services::LessonEntry>& lessons)
{
    QStringList ids;
    for (const services::LessonEntry& lesson : lessons) {
        ids.append(lesson.id);
    }
    return ids;
}

// Carries the first problem found; every check returns none once one is.
class Checker {
public:
    // Holds references to the parser and the words, so it must not outlive them; readExport
    // creates it after both and drops it before returning.
    Checker(const QCommandLineParser& parser, const kymata::Translate& words) : parser_(parser), words_(words) {}

    bool failed() const { return error_.has_value(); }
    // Dereferences the optional, so call it only after failed() has returned true.
    const QString& error() const { return *error_; }
    void fail(const QString& text)
    {
        // Only the first message is kept and later ones are dropped, so the reported problem
        // depends on the order in which readSettings and readOutputs run their checks.
        if (!error_) {
            error_ = text;
        }
    }

    // A whole number within the range, or none when the option is absent.
    std::optional<int> whole(const QString& name, kymata::WholeRange range)
    {
        // An absent option is not an error: it returns none so the lesson keeps its own value.
        if (!parser_.isSet(name)) {
            return std::nullopt;
        }
        const QString text = parser_.value(name);
        bool ok = false;
        // The C locale keeps parsing the same whatever the user's locale; "12.5", "abc" and
        // numbers too large for an int all leave ok false.
        const int value = QLocale::c().toInt(text, &ok);
        // For rowRange {0, 100000}, "100001" parses but is outside the range, so it fails with the
        // range's ends in the message.
        if (!ok || !range.contains(value)) {
            fail(say(KYMATA_TR("shell::CommandLine", "το --%1 πρέπει να είναι ακέραιος από %2 έως %3, όχι «%4»"))
                     .arg(name)
                     .arg(range.minimum)
                     .arg(range.maximum)
                     .arg(text));
            return std::nullopt;
        }
        return value;
    }

    // The text must equal one of the choice's names exactly and is returned as given.
    std::optional<QString> choice(const QString& name, const services::Choice& choice)
    {
        if (!parser_.isSet(name)) {
            return std::nullopt;
        }
        const QString text = parser_.value(name);
        if (!choice.names.contains(text)) {
            fail(say(KYMATA_TR("shell::CommandLine", "το --%1 πρέπει να είναι %2, όχι «%3»"))
                     .arg(name, oneOf(choice.names, words_), text));
            return std::nullopt;
        }
        return text;
    }

    // A number with at most the range's decimals, within it, as the nearest
    // double to those decimals.
    std::optional<double> decimal(const QString& name, const services::DecimalRange& range)
    {
        if (!parser_.isSet(name)) {
            return std::nullopt;
        }
        const QString text = parser_.value(name);
        // Digits, then optionally a dot and one to `decimals` digits. There is no sign, so "-1"
        // fails here before any range check; with 2 decimals "1.25" matches but "1.255", "1." and
        // ".5" do not.
        const QRegularExpression fewDecimals(QStringLiteral("^\\d+(\\.\\d{1,%1})?$").arg(range.decimals));
        bool ok = fewDecimals.match(text).hasMatch();
        const double value = ok ? QLocale::c().toDouble(text, &ok) : 0.0;
        const double unitsPerOne = std::pow(10.0, range.decimals);
        // The value and the range's ends are compared as rounded whole units, so binary rounding
        // cannot push a value off an end. With 2 decimals, "0.29" gives 28.999999999999996, which
        // rounds to 29 units, the same as a maximum of 0.29.
        const auto units = std::lround(value * unitsPerOne);
        if (!ok || units < std::lround(range.minimum * unitsPerOne)
            || units > std::lround(range.maximum * unitsPerOne)) {
            fail(say(KYMATA_TR("shell::CommandLine",
                               "το --%1 πρέπει να είναι αριθμός από %2 έως %3 με το πολύ %4, όχι «%5»"))
                     .arg(name)
                     .arg(range.minimum, 0, 'f', range.decimals)
                     .arg(range.maximum, 0, 'f', range.decimals)
                     .arg(countedDecimals(range.decimals))
                     .arg(text));
            return std::nullopt;
        }
        // For example, 29 units / 100 gives 0.29, the nearest double to the decimals given.
        return static_cast<double>(units) / unitsPerOne;
    }

    std::optional<QSize> size()
    {
        if (!parser_.isSet(sizeName)) {
            return std::nullopt;
        }
        const QString text = parser_.value(sizeName);
        // Compiled once and shared by every call. It takes one to five digits per side and only a
        // lowercase x, so "640X480" and "640 x 480" are refused.
        static const QRegularExpression widthByHeight(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
        const auto match = widthByHeight.match(text);
        // A text that does not match leaves both sides at 0, below pictureSideRange's minimum of
        // 16, so one range check covers both malformed and out-of-range input; "20000x100" matches
        // but 20000 exceeds 8192.
        const int width = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int height = match.hasMatch() ? match.captured(2).toInt() : 0;
        if (!pictureSideRange.contains(width) || !pictureSideRange.contains(height)) {
            fail(say(KYMATA_TR("shell::CommandLine",
                               "το --size πρέπει να είναι WIDTHxHEIGHT, το καθένα από %1 έως %2 εικονοστοιχεία, "
                               "όχι «%3»"))
                     .arg(pictureSideRange.minimum)
                     .arg(pictureSideRange.maximum)
                     .arg(text));
            return std::nullopt;
        }
        return QSize(width, height);
    }

private:
    // Turns a source text and its context into the spoken language through `words`.
    QString say(const char* context, const char* greek) const { return ui::text(words_, context, greek); }

    // "δύο δεκαδικά ψηφία".
    QString countedDecimals(int decimals) const
    {
        switch (decimals) {
        case 0:
            return say(KYMATA_TR("shell::CommandLine", "κανένα δεκαδικό ψηφίο"));
        case 1:
            return say(KYMATA_TR("shell::CommandLine", "ένα δεκαδικό ψηφίο"));
        case 2:
            return say(KYMATA_TR("shell::CommandLine", "δύο δεκαδικά ψηφία"));
        case 3:
            return say(KYMATA_TR("shell::CommandLine", "τρία δεκαδικά ψηφία"));
        default:
            return say(KYMATA_TR("shell::CommandLine", "%1 δεκαδικά ψηφία")).arg(decimals);
        }
    }

    const QCommandLineParser& parser_;
    const kymata::Translate& words_;
    std::optional<QString> error_;
};

// Every option declared through here takes a value. Its description is left empty because the help
// text is built in CommandLineHelp, not by the parser.
void addOption(QCommandLineParser& parser, const QString& name, const QString& valueName)
{
    parser.addOption(QCommandLineOption(name, QString(), valueName));
}

// Why the parser refused the arguments, as the toolkit's parser says it but
// in the language spoken: a value missing after the last option, or options
// the screen does not have. Every option takes a value, so there is no
// other way to fail.
QString parseProblem(const QCommandLineParser& parser, const QStringList& given, const kymata::Translate& words)
{
    // `given` is the list after the screen name, so `last` is the final option or value the user
    // typed.
    const QString last = given.isEmpty() ? QString() : given.last();
    // Strips "--" or "-" to get the name the parser knows, e.g. "--csv" gives "csv".
    const QString lastName = last.mid(last.startsWith(QLatin1String("--")) ? 2 : 1);
    // This holds when the last argument is a known option that the parser found, written without
    // "=".
    const bool valueMissing = last.startsWith(QLatin1Char('-')) && !last.contains(QLatin1Char('='))
                              && !parser.unknownOptionNames().contains(lastName) && parser.isSet(lastName);
    const QStringList unknown = parser.unknownOptionNames();
    // With no unknown names, a missing value is the only failure left, so that message is also
    // used when valueMissing is false. For example, "--csv" as the last argument gives a line
    // naming "--csv".
    if (valueMissing || unknown.isEmpty()) {
        return ui::text(words, KYMATA_TR("shell::CommandLine", "Λείπει η τιμή μετά το «%1».")).arg(last);
    }
    // One unknown name and several unknown names get different wording; several are joined with
    // commas.
    if (unknown.size() == 1) {
        return ui::text(words, KYMATA_TR("shell::CommandLine", "Άγνωστη επιλογή «%1».")).arg(unknown.first());
    }
    return ui::text(words, KYMATA_TR("shell::CommandLine", "Άγνωστες επιλογές: %1."))
        .arg(unknown.join(QStringLiteral(", ")));
}

// The outputs, the picture's size, the lesson's settings and its export's,
// on a lesson that plays a run the row, and the help.
void addOptions(QCommandLineParser& parser, const services::LessonEntry& lesson)
{
    // Help is the only option that takes no value.
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), helpName}));
    for (const char* output : {"csv", "png", "svg"}) {
        addOption(parser, QString::fromLatin1(output), QStringLiteral("FILE"));
    }
    addOption(parser, sizeName, QStringLiteral("WxH"));
    // --width and --height exist only when the lesson has no setting of its own with those names,
    // so the declared options never clash.
    if (takesPictureSides(lesson)) {
        addOption(parser, widthName, QStringLiteral("N"));
        addOption(parser, heightName, QStringLiteral("N"));
    }
    // Settings first, then export settings, in the order allSettingSpecs gives them.
    for (const services::SettingSpec& spec : allSettingSpecs(lesson)) {
        addOption(parser, spec.name, spec.valueName);
    }
    // --row and the GIF options exist only on lessons that play a run; elsewhere they fail as
    // unknown options.
    if (lesson.type.playsRun) {
        addOption(parser, rowName, QStringLiteral("N"));
        addGifOptions(parser);
    }
    for (const services::OutputSpec& output : lesson.ownOutputs) {
        addOption(parser, output.name, QStringLiteral("FILE"));
    }
}

// Tells which alternative the spec's domain variant holds, so each setting is sent to the matching
// check.
template <typename Domain>
bool holds(const services::SettingSpec& spec)
{
    return std::holds_alternative<Domain>(spec.domain);
}

// The values are checked by kind, in one order whatever the order of the
// options: choices, the row, whole numbers, the picture's sides, decimals,
// the size. The first problem found is the one reported.
void readSettings(Checker& check, const services::LessonEntry& lesson, ExportRequest& request)
{
    // Built once here, since allSettingSpecs returns a fresh copy on each call.
    const std::vector<services::SettingSpec> specs = allSettingSpecs(lesson);
    // Stores a setting only when its check gave a value; insert_or_assign replaces any entry
    // already under that name.
    const auto keep = [&request](const QString& name, const auto& value) {
        if (value) {
            request.settings.insert_or_assign(name, services::SettingValue(*value));
        }
    };
    for (const services::SettingSpec& spec : specs) {
        if (holds<services::Choice>(spec)) {
            keep(spec.name, check.choice(spec.name, std::get<services::Choice>(spec.domain)));
        }
    }
    // request.row stays none when --row is not given.
    if (lesson.type.playsRun) {
        request.row = check.whole(rowName, rowRange);
    }
    for (const services::SettingSpec& spec : specs) {
        if (holds<services::WholeRange>(spec)) {
            keep(spec.name, check.whole(spec.name, std::get<services::WholeRange>(spec.domain)));
        }
    }
    // Each side falls back to the current picture size, so --width 800 alone keeps the default
    // height.
    if (takesPictureSides(lesson)) {
        request.pictureSize.setWidth(check.whole(widthName, pictureSideRange).value_or(request.pictureSize.width()));
        request.pictureSize.setHeight(check.whole(heightName, pictureSideRange).value_or(request.pictureSize.height()));
    }
    for (const services::SettingSpec& spec : specs) {
        if (holds<services::DecimalRange>(spec)) {
            keep(spec.name, check.decimal(spec.name, std::get<services::DecimalRange>(spec.domain)));
        }
    }
    // --size is read last and overrides --width and --height; --width 100 --size 300x200 gives
    // 300x200.
    if (const auto size = check.size()) {
        request.pictureSize = *size;
    }
}

void readOutputs(const QCommandLineParser& parser, const services::LessonEntry& lesson, Checker& check,
                 ExportRequest& request, const kymata::Translate& words)
{
    // value() of an option that was not given is empty, and empty paths count as "no output"
    // further down.
    request.csvPath = parser.value(QStringLiteral("csv"));
    request.pngPath = parser.value(QStringLiteral("png"));
    request.svgPath = parser.value(QStringLiteral("svg"));
    // "-" means standard output, which only the CSV can be written to.
    for (const char* picture : {"png", "svg"}) {
        if (parser.isSet(QString::fromLatin1(picture)) && parser.value(QString::fromLatin1(picture)) == "-") {
            check.fail(ui::text(words, KYMATA_TR("shell::CommandLine",
                                                 "το --%1 δεν μπορεί να γράψει στην τυπική έξοδο, μόνο το "
                                                 "--csv μπορεί"))
                           .arg(QString::fromLatin1(picture)));
        }
    }
    for (const char* output : {"csv", "png", "svg"}) {
        // Catches an option given with an empty value, such as "--png=".
        if (parser.isSet(QString::fromLatin1(output)) && parser.value(QString::fromLatin1(output)).isEmpty()) {
            check.fail(ui::text(words, KYMATA_TR("shell::CommandLine", "το --%1 θέλει όνομα αρχείου"))
                           .arg(QString::fromLatin1(output)));
        }
    }
    if (lesson.type.playsRun) {
        // Parses the GIF options into request.gif; a returned text is the problem found there.
        if (const auto problem = readGifOptions(parser, request.gif, words)) {
            check.fail(*problem);
        }
    }
    // The lesson's own files are of the whole run, which a held row is not.
    for (const services::OutputSpec& output : lesson.ownOutputs) {
        if (!parser.isSet(output.name)) {
            continue;
        }
        // The path is stored even when a check fails here; a recorded failure makes readExport
        // return Fail, so the request is then discarded.
        if (parser.value(output.name).isEmpty()) {
            check.fail(
                ui::text(words, KYMATA_TR("shell::CommandLine", "το --%1 θέλει όνομα αρχείου")).arg(output.name));
        } else if (parser.isSet(rowName)) {
            check.fail(
                ui::text(words, KYMATA_TR("shell::CommandLine", "το --%1 γράφει όλη την κίνηση και δεν δέχεται --row"))
                    .arg(output.name));
        }
        request.ownOutputs.insert_or_assign(output.name, parser.value(output.name));
    }
    // At least one output is required; the message lists --gif only on lessons that play a run.
    if (request.csvPath.isEmpty() && request.pngPath.isEmpty() && request.svgPath.isEmpty()
        && request.gif.path.isEmpty() && request.ownOutputs.empty()) {
        check.fail(lesson.type.playsRun ? ui::text(
                       words, KYMATA_TR("shell::CommandLine", "δεν δόθηκε έξοδος: δώστε --csv, --png, --svg ή --gif"))
                                        : ui::text(words, KYMATA_TR("shell::CommandLine",
                                                                    "δεν δόθηκε έξοδος: δώστε --csv, --png ή --svg")));
    }
}

// The message is prefixed with the command, e.g. "kymata export NAME: ...", and the request is
// left empty.
CommandLineOutcome failure(const QString& where, const QString& text)
{
    return {CommandLineOutcome::Action::Fail, where + QStringLiteral(": ") + text, {}};
}

QString unknownScreen(const QString& name, const QStringList& known, const kymata::Translate& words)
{
    return ui::text(words, KYMATA_TR("shell::CommandLine", "άγνωστη οθόνη «%1», δώστε %2"))
        .arg(name, oneOf(known, words));
}

QString unexpectedArgument(const QString& argument, const kymata::Translate& words)
{
    return ui::text(words, KYMATA_TR("shell::CommandLine", "απρόσμενο όρισμα «%1»")).arg(argument);
}

// The arguments are the program, "export", the screen name, then its options.
CommandLineOutcome readExport(const QStringList& arguments, const std::vector<services::LessonEntry>& lessons,
                              const kymata::Translate& words)
{
    const QString program = QStringLiteral("kymata export");
    // Only lessons marked onCommandLine can be exported, and they are listed in the lessons'
    // order.
    QStringList offered;
    for (const services::LessonEntry& lesson : lessons) {
        if (lesson.onCommandLine) {
            offered.append(lesson.id);
        }
    }
    // Without a screen name, the message lists the screens that can be exported.
    if (arguments.size() < 3) {
        return failure(program, ui::text(words, KYMATA_TR("shell::CommandLine", "πείτε τι θα εξαχθεί: %1 (δείτε kymata "
                                                                                "--help)"))
                                    .arg(oneOf(offered, words)));
    }
    const QString name = arguments.at(2);
    // --help given in place of a screen name prints the general help.
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        return {CommandLineOutcome::Action::Print, helpText(lessons, words), {}};
    }
    // findLesson is asked only about offered names, so an existing lesson that is not on the
    // command line is reported as unknown.
    const services::LessonEntry* lesson = offered.contains(name) ? findLesson(lessons, name) : nullptr;
    if (lesson == nullptr) {
        return failure(program, unknownScreen(name, offered, words));
    }
    const QString where = program + QLatin1Char(' ') + name;

    QCommandLineParser parser;
    // Makes "-csv" mean "--csv" instead of a run of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addOptions(parser, *lesson);
    const QStringList options = arguments.mid(3);
    // The program name goes first because the parser treats the first element as the program.
    // "export" and the screen name are left out so they are not taken as positional arguments.
    const bool parsed = parser.parse(QStringList{arguments.at(0)} + options);
    // Checked before the parse result, so --help answers even when other options are wrong.
    if (parser.isSet(helpName)) {
        return {CommandLineOutcome::Action::Print, screenHelpText(*lesson, words), {}};
    }
    if (!parsed) {
        return failure(where, parseProblem(parser, options, words));
    }
    // No positional arguments are accepted; only the first one is named in the message.
    if (!parser.positionalArguments().isEmpty()) {
        return failure(where, unexpectedArgument(parser.positionalArguments().first(), words));
    }

    ExportRequest request;
    request.lesson = lesson->id;
    Checker check(parser, words);
    // Settings are checked before outputs, so a bad setting is reported ahead of a missing output.
    readSettings(check, *lesson, request);
    readOutputs(parser, *lesson, check, request, words);
    if (check.failed()) {
        return failure(where, check.error());
    }
    return {CommandLineOutcome::Action::Export, {}, request};
}

// Takes a leading `--lang CODE` or `--lang=CODE` off the arguments: the
// code, as given (an empty one when none follows), or none without --lang.
std::optional<QString> takeLanguage(QStringList& arguments)
{
    // --lang is recognised only right after the program name; anywhere later it reaches the other
    // readers as an ordinary argument.
    if (arguments.size() < 2 || !arguments.at(1).startsWith(QLatin1String("--lang"))) {
        return std::nullopt;
    }
    const QString option = arguments.at(1);
    if (option.startsWith(QLatin1String("--lang="))) {
        arguments.removeAt(1);
        // Skips the seven characters of "--lang=": "--lang=en" gives "en", and "--lang=" gives an
        // empty code.
        return option.mid(7);
    }
    // Something like "--language" starts with "--lang" but is not the option, so it is left in
    // place.
    if (option != QLatin1String("--lang")) {
        return std::nullopt;
    }
    const QString code = arguments.size() > 2 ? arguments.at(2) : QString();
    // Removes the option and its code, or only the option when it is the last argument.
    arguments.remove(1, arguments.size() > 2 ? 2 : 1);
    return code;
}

// `kymata --screen NAME` (or --screen=NAME): the program opened at that
// lesson's screen.
CommandLineOutcome readScreen(const QStringList& arguments, const std::vector<services::LessonEntry>& lessons,
                              const kymata::Translate& words)
{
    const QString program = QStringLiteral("kymata --screen");
    const QString& first = arguments.at(1);
    // "--screen=NAME" carries the name in the same argument; "--screen NAME" carries it in the
    // next one.
    const bool joined = first.contains(QLatin1Char('='));
    const QStringList ids = lessonIds(lessons);
    if (!joined && arguments.size() < 3) {
        return failure(program,
                       ui::text(words, KYMATA_TR("shell::CommandLine", "πείτε ποια οθόνη: %1")).arg(oneOf(ids, words)));
    }
    // section() with no end takes everything after the first "=", so "--screen=a=b" names "a=b".
    const QString name = joined ? first.section(QLatin1Char('='), 1) : arguments.at(2);
    if (findLesson(lessons, name) == nullptr) {
        return failure(program, unknownScreen(name, ids, words));
    }
    // The index of the first argument after the name: 2 in the joined form, 3 in the separate
    // form.
    const int rest = joined ? 2 : 3;
    if (arguments.size() > rest) {
        return failure(program, unexpectedArgument(arguments.at(rest), words));
    }
    // The default action is OpenProgram, now with the screen to open at.
    CommandLineOutcome outcome;
    outcome.screen = name;
    return outcome;
}

CommandLineOutcome readArguments(const QStringList& arguments, const std::vector<services::LessonEntry>& lessons,
                                 const kymata::Translate& words)
{
    // Only the program name: the program opens as usual.
    if (arguments.size() < 2) {
        return {};
    }
    const QString& first = arguments.at(1);
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        return {CommandLineOutcome::Action::Print, helpText(lessons, words), {}};
    }
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        return {CommandLineOutcome::Action::Print, QStringLiteral("kymata " KYMATA_VERSION "\n"), {}};
    }
    if (first == QLatin1String("export")) {
        return readExport(arguments, lessons, words);
    }
    if (first == QLatin1String("--screen") || first.startsWith(QLatin1String("--screen="))) {
        return readScreen(arguments, lessons, words);
    }
    // A first argument that does not start with "-" and ends in ".kymata" in any letter case is
    // taken as a lesson file.
    if (!first.startsWith(QLatin1Char('-')) && first.endsWith(QLatin1String(".kymata"), Qt::CaseInsensitive)) {
        CommandLineOutcome outcome;
        outcome.lessonPath = first;
        return outcome;
    }
    // Any other arguments are not handled here, and the program opens as usual.
    return {};
}

} // namespace

CommandLineOutcome readCommandLine(const QStringList& arguments, const QString& menuLanguage)
{
    return readCommandLine(arguments, lessonEntries(), menuLanguage);
}

CommandLineOutcome readCommandLine(const QStringList& arguments, const std::vector<services::LessonEntry>& lessons,
                                   const QString& menuLanguage)
{
    // Works on a copy because takeLanguage removes --lang and its code.
    QStringList rest = arguments;
    const std::optional<QString> asked = takeLanguage(rest);
    const QStringList known = ui::availableLanguages();
    // Checked after --lang is removed, so "kymata --lang en export ..." is still seen as an
    // export.
    const bool exporting = rest.size() > 1 && rest.at(1) == QLatin1String("export");
    // A known --lang wins; otherwise an export speaks the source language and anything else speaks
    // menuLanguage. An unknown --lang is therefore reported in one of those two.
    const QString spoken = asked && known.contains(*asked) ? *asked : exporting ? ui::sourceLanguage : menuLanguage;
    const kymata::Translate words = ui::catalogueWords(spoken);
    // Reported before any other argument is looked at.
    if (asked && !known.contains(*asked)) {
        return failure(
            QStringLiteral("kymata"),
            ui::text(words, KYMATA_TR("shell::CommandLine", "το --lang πρέπει να είναι ένα από τα %1, όχι «%2»"))
                .arg(known.join(QStringLiteral(", ")), *asked));
    }
    CommandLineOutcome outcome = readArguments(rest, lessons, words);
    // Set on every outcome, including Print and Fail.
    outcome.language = asked.value_or(QString());
    return outcome;
}

} // namespace shell
