// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/CommandLine.h"

#include "ui/Language.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace shell {

namespace {

const QString helpText =
    QStringLiteral("Usage: kymata                        open the program\n"
                   "       kymata export SCREEN OPTIONS  write a screen's picture or data, with no window\n"
                   "       kymata --help | --version\n"
                   "\n"
                   "--lang CODE before all the rest speaks that language (el, en) for this run; without it\n"
                   "the program speaks the language chosen last in its menu, and an export speaks Greek.\n"
                   "\n"
                   "Screens and their settings (a setting not given keeps the screen's own):\n"
                   "  wave      --end fixed|free     the end of the string (fixed)\n"
                   "            --row N              the frame the picture shows, paused there (the run's end)\n"
                   "            --width N --height N the picture's size in pixels (1280 x 800)\n"
                   "  twomedia  --c1 N --c2 N        the speed settings of the two media, 1-200 (c = N / 100)\n"
                   "            --height N           the pulse's height setting, 10-100 (per cent)\n"
                   "            --width N            the pulse's width setting, 15-45\n"
                   "            --end fixed|free     the end of the string (fixed)\n"
                   "            --row N              the frame the picture shows, paused there (the run's end)\n"
                   "            --size WxH           the picture's size in pixels (1280x800)\n"
                   "  elliptic  --omega W            the over-relaxation factor, 1.00-1.99\n"
                   "            --width N --height N the picture's size in pixels (1280 x 800)\n"
                   "Every screen also takes --size WxH for the picture's size.\n"
                   "\n"
                   "Output (at least one; each file is written whole or not at all):\n"
                   "  --csv FILE   the data as CSV; - writes it to standard output\n"
                   "  --png FILE   the screen as it looks, as PNG\n"
                   "  --svg FILE   the screen as a vector drawing, as SVG\n"
                   "\n"
                   "Examples:\n"
                   "  kymata export wave --end fixed --csv out.csv\n"
                   "  kymata export wave --end free --row 230 --png wave.png --width 1600 --height 1000\n"
                   "  kymata export twomedia --c1 5 --c2 30 --height 40 --width 35 --end free --csv -\n"
                   "  kymata export twomedia --c1 150 --c2 20 --svg pulse.svg --size 1280x800\n"
                   "  kymata export elliptic --omega 1.7 --png bands.png --width 1200\n"
                   "\n"
                   "A command line that cannot be carried out gives one error line and exit status 2;\n"
                   "a file that cannot be written gives exit status 1.\n");

// Carries the first problem found; every check returns false once one is.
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
    std::optional<int> whole(const QString& name, SettingRange range)
    {
        if (!parser_.isSet(name)) {
            return std::nullopt;
        }
        const QString text = parser_.value(name);
        bool ok = false;
        const int value = QLocale::c().toInt(text, &ok);
        if (!ok || value < range.minimum || value > range.maximum) {
            fail(QStringLiteral("--%1 must be a whole number from %2 to %3, not '%4'")
                     .arg(name)
                     .arg(range.minimum)
                     .arg(range.maximum)
                     .arg(text));
            return std::nullopt;
        }
        return value;
    }

    std::optional<bool> fixedEnd()
    {
        if (!parser_.isSet(QStringLiteral("end"))) {
            return std::nullopt;
        }
        const QString text = parser_.value(QStringLiteral("end"));
        if (text != QLatin1String("fixed") && text != QLatin1String("free")) {
            fail(QStringLiteral("--end must be fixed or free, not '%1'").arg(text));
            return std::nullopt;
        }
        return text == QLatin1String("fixed");
    }

    // ω with at most two decimals, as hundredths.
    std::optional<int> omegaHundredths()
    {
        if (!parser_.isSet(QStringLiteral("omega"))) {
            return std::nullopt;
        }
        const QString text = parser_.value(QStringLiteral("omega"));
        static const QRegularExpression twoDecimals(QStringLiteral("^\\d+(\\.\\d{1,2})?$"));
        bool ok = twoDecimals.match(text).hasMatch();
        const double omega = ok ? QLocale::c().toDouble(text, &ok) : 0.0;
        const int hundredths = static_cast<int>(std::lround(omega * 100));
        if (!ok || hundredths < omegaHundredthsRange.minimum || hundredths > omegaHundredthsRange.maximum) {
            fail(QStringLiteral("--omega must be a number from 1.00 to 1.99 with at most two decimals, not '%1'")
                     .arg(text));
            return std::nullopt;
        }
        return hundredths;
    }

    std::optional<QSize> size()
    {
        if (!parser_.isSet(QStringLiteral("size"))) {
            return std::nullopt;
        }
        const QString text = parser_.value(QStringLiteral("size"));
        static const QRegularExpression widthByHeight(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
        const auto match = widthByHeight.match(text);
        const int width = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int height = match.hasMatch() ? match.captured(2).toInt() : 0;
        const auto inRange = [](int side) {
            return side >= pictureSideRange.minimum && side <= pictureSideRange.maximum;
        };
        if (!inRange(width) || !inRange(height)) {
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

std::optional<ExportRequest::Screen> screenNamed(const QString& name)
{
    if (name == QLatin1String("wave")) {
        return ExportRequest::Screen::Wave;
    }
    if (name == QLatin1String("twomedia")) {
        return ExportRequest::Screen::TwoMedia;
    }
    if (name == QLatin1String("elliptic")) {
        return ExportRequest::Screen::Elliptic;
    }
    return std::nullopt;
}

void addOption(QCommandLineParser& parser, const char* name, const char* valueName)
{
    parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QString::fromLatin1(valueName)));
}

// The options each screen takes; --width and --height are the pulse's on
// the two-media screen and the picture's elsewhere.
void addOptions(QCommandLineParser& parser, ExportRequest::Screen screen)
{
    for (const char* output : {"csv", "png", "svg"}) {
        addOption(parser, output, "FILE");
    }
    addOption(parser, "size", "WxH");
    addOption(parser, "width", "N");
    addOption(parser, "height", "N");
    switch (screen) {
    case ExportRequest::Screen::TwoMedia:
        addOption(parser, "c1", "N");
        addOption(parser, "c2", "N");
        [[fallthrough]];
    case ExportRequest::Screen::Wave:
        addOption(parser, "end", "fixed|free");
        addOption(parser, "row", "N");
        break;
    case ExportRequest::Screen::Elliptic:
        addOption(parser, "omega", "W");
        break;
    }
}

void readSettings(Checker& check, ExportRequest& request)
{
    if (request.screen != ExportRequest::Screen::Elliptic) {
        if (const auto end = check.fixedEnd()) {
            request.fixedEnd = *end;
        }
        request.row = check.whole(QStringLiteral("row"), {0, 100000});
    }
    if (request.screen == ExportRequest::Screen::TwoMedia) {
        request.speed1Setting = check.whole(QStringLiteral("c1"), speedSettingRange);
        request.speed2Setting = check.whole(QStringLiteral("c2"), speedSettingRange);
        request.heightSetting = check.whole(QStringLiteral("height"), heightSettingRange);
        request.widthSetting = check.whole(QStringLiteral("width"), widthSettingRange);
    } else {
        request.pictureSize.setWidth(
            check.whole(QStringLiteral("width"), pictureSideRange).value_or(request.pictureSize.width()));
        request.pictureSize.setHeight(
            check.whole(QStringLiteral("height"), pictureSideRange).value_or(request.pictureSize.height()));
    }
    if (request.screen == ExportRequest::Screen::Elliptic) {
        request.omegaHundredths = check.omegaHundredths();
    }
    if (const auto size = check.size()) {
        request.pictureSize = *size;
    }
}

void readOutputs(const QCommandLineParser& parser, Checker& check, ExportRequest& request)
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
    if (request.csvPath.isEmpty() && request.pngPath.isEmpty() && request.svgPath.isEmpty()) {
        check.fail(QStringLiteral("nothing to write: give --csv, --png or --svg"));
    }
}

CommandLineOutcome failure(const QString& where, const QString& text)
{
    return {CommandLineOutcome::Action::Fail, where + QStringLiteral(": ") + text, {}, {}};
}

CommandLineOutcome readExport(const QStringList& arguments)
{
    const QString program = QStringLiteral("kymata export");
    if (arguments.size() < 3) {
        return failure(program, QStringLiteral("say what to export: wave, twomedia or elliptic (see kymata --help)"));
    }
    const QString name = arguments.at(2);
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        return {CommandLineOutcome::Action::Print, helpText, {}, {}};
    }
    const auto screen = screenNamed(name);
    if (!screen) {
        return failure(program, QStringLiteral("unknown screen '%1'; use wave, twomedia or elliptic").arg(name));
    }
    const QString where = program + QLatin1Char(' ') + name;

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addOptions(parser, *screen);
    if (!parser.parse(QStringList{arguments.at(0)} + arguments.mid(3))) {
        return failure(where, parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return failure(where, QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    }

    ExportRequest request;
    request.screen = *screen;
    Checker check(parser);
    readSettings(check, request);
    readOutputs(parser, check, request);
    if (check.failed()) {
        return failure(where, check.error());
    }
    return {CommandLineOutcome::Action::Export, {}, request, {}};
}

// Takes a leading `--lang CODE` or `--lang=CODE` off the arguments into
// `language`; an unknown language is a failure.
std::optional<CommandLineOutcome> takeLanguage(QStringList& arguments, QString& language)
{
    if (arguments.size() < 2 || !arguments.at(1).startsWith(QLatin1String("--lang"))) {
        return std::nullopt;
    }
    const QString option = arguments.at(1);
    if (option.startsWith(QLatin1String("--lang="))) {
        language = option.mid(7);
        arguments.removeAt(1);
    } else if (option == QLatin1String("--lang") && arguments.size() > 2) {
        language = arguments.at(2);
        arguments.remove(1, 2);
    } else if (option != QLatin1String("--lang")) {
        return std::nullopt;
    }
    const QStringList known = ui::availableLanguages();
    if (!known.contains(language)) {
        return failure(
            QStringLiteral("kymata"),
            QStringLiteral("--lang must be one of %1, not '%2'").arg(known.join(QStringLiteral(", ")), language));
    }
    return std::nullopt;
}

CommandLineOutcome readArguments(const QStringList& arguments)
{
    if (arguments.size() < 2) {
        return {};
    }
    const QString& first = arguments.at(1);
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        return {CommandLineOutcome::Action::Print, helpText, {}, {}};
    }
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        return {CommandLineOutcome::Action::Print, QStringLiteral("kymata " KYMATA_VERSION "\n"), {}, {}};
    }
    if (first == QLatin1String("export")) {
        return readExport(arguments);
    }
    return {};
}

} // namespace

CommandLineOutcome readCommandLine(const QStringList& arguments)
{
    QStringList rest = arguments;
    QString language;
    if (auto failed = takeLanguage(rest, language)) {
        return *failed;
    }
    CommandLineOutcome outcome = readArguments(rest);
    outcome.language = language;
    return outcome;
}

} // namespace shell
