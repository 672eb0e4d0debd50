// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/CommandLine.h"

#include "shell/CommandLineHelp.h"
#include "shell/GifExport.h"
#include "shell/Lessons.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace shell {

namespace {

// The rows a --row may name before the run says which it shows.
constexpr kymata::WholeRange rowRange{0, 100000};

const QString rowName = QStringLiteral("row");
const QString widthName = QStringLiteral("width");
const QString heightName = QStringLiteral("height");
const QString sizeName = QStringLiteral("size");

QStringList lessonIds(const std::vector<ui::LessonEntry>& lessons)
{
    QStringList ids;
    for (const ui::LessonEntry& lesson : lessons) {
        ids.append(lesson.id);
    }
    return ids;
}

// Carries the first problem found; every check returns none once one is.
class Checker {
public:
    explicit Checker(const QCommandLineParser& parser) : parser_(parser) {}

    bool failed() const { return error_.has_value(); }
    const QString& error() const { return *error_; }
    void fail(const QString& text)
    {
        if (!error_) {
            error_ = text;
        }
    }

    // A whole number within the range, or none when the option is absent.
    std::optional<int> whole(const QString& name, kymata::WholeRange range)
    {
        if (!parser_.isSet(name)) {
            return std::nullopt;
        }
        const QString text = parser_.value(name);
        bool ok = false;
        const int value = QLocale::c().toInt(text, &ok);
        if (!ok || !range.contains(value)) {
            fail(QStringLiteral("--%1 must be a whole number from %2 to %3, not '%4'")
                     .arg(name)
                     .arg(range.minimum)
                     .arg(range.maximum)
                     .arg(text));
            return std::nullopt;
        }
        return value;
    }

    std::optional<QString> choice(const QString& name, const ui::Choice& choice)
    {
        if (!parser_.isSet(name)) {
            return std::nullopt;
        }
        const QString text = parser_.value(name);
        if (!choice.names.contains(text)) {
            fail(QStringLiteral("--%1 must be %2, not '%3'").arg(name, oneOf(choice.names), text));
            return std::nullopt;
        }
        return text;
    }

    // A number with at most the range's decimals, within it, as the nearest
    // double to those decimals.
    std::optional<double> decimal(const QString& name, const ui::DecimalRange& range)
    {
        if (!parser_.isSet(name)) {
            return std::nullopt;
        }
        const QString text = parser_.value(name);
        const QRegularExpression fewDecimals(QStringLiteral("^\\d+(\\.\\d{1,%1})?$").arg(range.decimals));
        bool ok = fewDecimals.match(text).hasMatch();
        const double value = ok ? QLocale::c().toDouble(text, &ok) : 0.0;
        const double unitsPerOne = std::pow(10.0, range.decimals);
        const auto units = std::lround(value * unitsPerOne);
        if (!ok || units < std::lround(range.minimum * unitsPerOne)
            || units > std::lround(range.maximum * unitsPerOne)) {
            static const QStringList counted{QStringLiteral("no decimals"), QStringLiteral("one decimal"),
                                             QStringLiteral("two decimals"), QStringLiteral("three decimals")};
            fail(QStringLiteral("--%1 must be a number from %2 to %3 with at most %4, not '%5'")
                     .arg(name)
                     .arg(range.minimum, 0, 'f', range.decimals)
                     .arg(range.maximum, 0, 'f', range.decimals)
                     .arg(range.decimals < counted.size() ? counted.at(range.decimals)
                                                          : QStringLiteral("%1 decimals").arg(range.decimals))
                     .arg(text));
            return std::nullopt;
        }
        return static_cast<double>(units) / unitsPerOne;
    }

    std::optional<QSize> size()
    {
        if (!parser_.isSet(sizeName)) {
            return std::nullopt;
        }
        const QString text = parser_.value(sizeName);
        static const QRegularExpression widthByHeight(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
        const auto match = widthByHeight.match(text);
        const int width = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int height = match.hasMatch() ? match.captured(2).toInt() : 0;
        if (!pictureSideRange.contains(width) || !pictureSideRange.contains(height)) {
            fail(QStringLiteral("--size must be WIDTHxHEIGHT, each from %1 to %2 pixels, not '%3'")
                     .arg(pictureSideRange.minimum)
                     .arg(pictureSideRange.maximum)
                     .arg(text));
            return std::nullopt;
        }
        return QSize(width, height);
    }

private:
    const QCommandLineParser& parser_;
    std::optional<QString> error_;
};

void addOption(QCommandLineParser& parser, const QString& name, const QString& valueName)
{
    parser.addOption(QCommandLineOption(name, QString(), valueName));
}

// The outputs, the picture's size, the lesson's settings and, on a lesson
// that plays a run, the row.
void addOptions(QCommandLineParser& parser, const ui::LessonEntry& lesson)
{
    for (const char* output : {"csv", "png", "svg"}) {
        addOption(parser, QString::fromLatin1(output), QStringLiteral("FILE"));
    }
    addOption(parser, sizeName, QStringLiteral("WxH"));
    if (takesPictureSides(lesson)) {
        addOption(parser, widthName, QStringLiteral("N"));
        addOption(parser, heightName, QStringLiteral("N"));
    }
    for (const ui::SettingSpec& spec : lesson.settingSpecs) {
        addOption(parser, spec.name, spec.valueName);
    }
    if (lesson.playsRun) {
        addOption(parser, rowName, QStringLiteral("N"));
        addGifOptions(parser);
    }
}

template <typename Domain>
bool holds(const ui::SettingSpec& spec)
{
    return std::holds_alternative<Domain>(spec.domain);
}

// The values are checked by kind, in one order whatever the order of the
// options: choices, the row, whole numbers, the picture's sides, decimals,
// the size. The first problem found is the one reported.
void readSettings(Checker& check, const ui::LessonEntry& lesson, ExportRequest& request)
{
    const auto keep = [&request](const QString& name, const auto& value) {
        if (value) {
            request.settings.insert_or_assign(name, ui::SettingValue(*value));
        }
    };
    for (const ui::SettingSpec& spec : lesson.settingSpecs) {
        if (holds<ui::Choice>(spec)) {
            keep(spec.name, check.choice(spec.name, std::get<ui::Choice>(spec.domain)));
        }
    }
    if (lesson.playsRun) {
        request.row = check.whole(rowName, rowRange);
    }
    for (const ui::SettingSpec& spec : lesson.settingSpecs) {
        if (holds<ui::WholeRange>(spec)) {
            keep(spec.name, check.whole(spec.name, std::get<ui::WholeRange>(spec.domain)));
        }
    }
    if (takesPictureSides(lesson)) {
        request.pictureSize.setWidth(check.whole(widthName, pictureSideRange).value_or(request.pictureSize.width()));
        request.pictureSize.setHeight(check.whole(heightName, pictureSideRange).value_or(request.pictureSize.height()));
    }
    for (const ui::SettingSpec& spec : lesson.settingSpecs) {
        if (holds<ui::DecimalRange>(spec)) {
            keep(spec.name, check.decimal(spec.name, std::get<ui::DecimalRange>(spec.domain)));
        }
    }
    if (const auto size = check.size()) {
        request.pictureSize = *size;
    }
}

void readOutputs(const QCommandLineParser& parser, const ui::LessonEntry& lesson, Checker& check,
                 ExportRequest& request)
{
    request.csvPath = parser.value(QStringLiteral("csv"));
    request.pngPath = parser.value(QStringLiteral("png"));
    request.svgPath = parser.value(QStringLiteral("svg"));
    for (const char* picture : {"png", "svg"}) {
        if (parser.isSet(QString::fromLatin1(picture)) && parser.value(QString::fromLatin1(picture)) == "-") {
            check.fail(QStringLiteral("--%1 cannot write to standard output; only --csv can").arg(picture));
        }
    }
    for (const char* output : {"csv", "png", "svg"}) {
        if (parser.isSet(QString::fromLatin1(output)) && parser.value(QString::fromLatin1(output)).isEmpty()) {
            check.fail(QStringLiteral("--%1 needs a file name").arg(output));
        }
    }
    if (lesson.playsRun) {
        if (const auto problem = readGifOptions(parser, request.gif)) {
            check.fail(*problem);
        }
    }
    if (request.csvPath.isEmpty() && request.pngPath.isEmpty() && request.svgPath.isEmpty()
        && request.gif.path.isEmpty()) {
        check.fail(lesson.playsRun ? QStringLiteral("nothing to write: give --csv, --png, --svg or --gif")
                                   : QStringLiteral("nothing to write: give --csv, --png or --svg"));
    }
}

CommandLineOutcome failure(const QString& where, const QString& text)
{
    return {CommandLineOutcome::Action::Fail, where + QStringLiteral(": ") + text, {}};
}

CommandLineOutcome readExport(const QStringList& arguments, const std::vector<ui::LessonEntry>& lessons)
{
    const QString program = QStringLiteral("kymata export");
    QStringList offered;
    for (const ui::LessonEntry& lesson : lessons) {
        if (lesson.onCommandLine) {
            offered.append(lesson.id);
        }
    }
    if (arguments.size() < 3) {
        return failure(program, QStringLiteral("say what to export: %1 (see kymata --help)").arg(oneOf(offered)));
    }
    const QString name = arguments.at(2);
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        return {CommandLineOutcome::Action::Print, helpText(lessons), {}};
    }
    const ui::LessonEntry* lesson = offered.contains(name) ? findLesson(lessons, name) : nullptr;
    if (lesson == nullptr) {
        return failure(program, QStringLiteral("unknown screen '%1'; use %2").arg(name, oneOf(offered)));
    }
    const QString where = program + QLatin1Char(' ') + name;

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addOptions(parser, *lesson);
    if (!parser.parse(QStringList{arguments.at(0)} + arguments.mid(3))) {
        return failure(where, parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return failure(where, QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    }

    ExportRequest request;
    request.lesson = lesson->id;
    Checker check(parser);
    readSettings(check, *lesson, request);
    readOutputs(parser, *lesson, check, request);
    if (check.failed()) {
        return failure(where, check.error());
    }
    return {CommandLineOutcome::Action::Export, {}, request};
}

// `kymata --screen NAME` (or --screen=NAME): the program opened at that
// lesson's screen.
CommandLineOutcome readScreen(const QStringList& arguments, const std::vector<ui::LessonEntry>& lessons)
{
    const QString program = QStringLiteral("kymata --screen");
    const QString& first = arguments.at(1);
    const bool joined = first.contains(QLatin1Char('='));
    const QStringList ids = lessonIds(lessons);
    if (!joined && arguments.size() < 3) {
        return failure(program, QStringLiteral("say which screen: %1").arg(oneOf(ids)));
    }
    const QString name = joined ? first.section(QLatin1Char('='), 1) : arguments.at(2);
    if (findLesson(lessons, name) == nullptr) {
        return failure(program, QStringLiteral("unknown screen '%1'; use %2").arg(name, oneOf(ids)));
    }
    const int rest = joined ? 2 : 3;
    if (arguments.size() > rest) {
        return failure(program, QStringLiteral("unexpected argument '%1'").arg(arguments.at(rest)));
    }
    CommandLineOutcome outcome;
    outcome.screen = name;
    return outcome;
}

} // namespace

CommandLineOutcome readCommandLine(const QStringList& arguments)
{
    return readCommandLine(arguments, lessonEntries());
}

CommandLineOutcome readCommandLine(const QStringList& arguments, const std::vector<ui::LessonEntry>& lessons)
{
    if (arguments.size() < 2) {
        return {};
    }
    const QString& first = arguments.at(1);
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        return {CommandLineOutcome::Action::Print, helpText(lessons), {}};
    }
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        return {CommandLineOutcome::Action::Print, QStringLiteral("kymata " KYMATA_VERSION "\n"), {}};
    }
    if (first == QLatin1String("export")) {
        return readExport(arguments, lessons);
    }
    if (first == QLatin1String("--screen") || first.startsWith(QLatin1String("--screen="))) {
        return readScreen(arguments, lessons);
    }
    if (!first.startsWith(QLatin1Char('-')) && first.endsWith(QLatin1String(".kymata"), Qt::CaseInsensitive)) {
        CommandLineOutcome outcome;
        outcome.lessonPath = first;
        return outcome;
    }
    return {};
}

} // namespace shell
