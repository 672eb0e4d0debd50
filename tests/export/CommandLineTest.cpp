// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/CommandLine.h"
#include "CaseName.h"
#include "shell/Lessons.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

namespace {

using Action = shell::CommandLineOutcome::Action;

// A setting as the command line read it.
services::SettingValue text(const char* value)
{
    // Word-valued settings are expected as a QString inside SettingValue, so an expected {"end",
    // text("fixed")} compares with what the parser stored rather than with a raw char pointer.
    return QString::fromLatin1(value);
}

shell::CommandLineOutcome read(const QStringList& arguments)
{
    // The program name is prepended as the first argument, as a real command line has it. No menu
    // language is passed, unlike the tests that call readCommandLine with a second argument.
    return shell::readCommandLine(QStringList{"kymata"} + arguments);
}

shell::CommandLineOutcome readInEnglish(const QStringList& arguments)
{
    // --lang is only honoured before everything else, so it is put first.
    return read(QStringList{"--lang", "en"} + arguments);
}

// The Latin words of a line of the Greek command line that are not names
// every language keeps: options, their values' names (N, FILE, WxH), the
// screens' and the choices' names, the program's, units and symbols of
// physics, file formats, language codes. A value the user gave, quoted
// «so», is left out.
QStringList englishWords(QString line)
{
    // Built once: fixed names of units, formats, codes and symbols, plus every lesson's id and the
    // names of every Choice setting of every lesson. Words in this list are never reported as
    // English.
    static const QStringList kept = [] {
        QStringList words{"kymata", "export", "el", "en",      "kg",  "m",   "s",   "Hz",
                          "c",      "dt",     "dx", "x",       "Courant", "CSV", "PNG", "SVG", "GIF"};
        for (const services::LessonEntry& lesson : shell::lessonEntries()) {
            words.append(lesson.id);
            for (const services::SettingSpec& spec : lesson.settingSpecs) {
                if (const auto* choice = std::get_if<services::Choice>(&spec.domain)) {
                    words.append(choice->names);
                }
            }
        }
        return words;
    }();
    static const QRegularExpression given(QStringLiteral("«[^»]*»"));
    // The dash must follow the line's start or whitespace, so the range "1-200" is not taken for
    // an option.
    static const QRegularExpression option(QStringLiteral("(^|\\s)--?[a-z][a-z0-9-]*"));
    static const QRegularExpression valueName(QStringLiteral("\\b[A-Z][A-Z_]*(x[A-Z]+)?\\b"));
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]+"));
    // Order matters. Quoted «values» go first, so that a value containing an option-like text
    // cannot leave a fragment behind. Options go next, e.g. " --csv". Last, all-capital value
    // names go: N, FILE, KG_PER_M, and WxH through the optional x-group. A mixed-case word such as
    // "Courant" has no word boundary after its capital, so it is not removed.
    line.remove(given).remove(option).remove(valueName);
    QStringList found;
    // What is left is split into runs of Latin letters. Each run not in kept is returned, so an
    // empty list means the line holds no stray English.
    for (auto match = latinWord.globalMatch(line); match.hasNext();) {
        const QString word = match.next().captured();
        if (!kept.contains(word)) {
            found.append(word);
        }
    }
    return found;
}

// The Greek letters of a text, to tell that it is Greek at all.
qsizetype greekLetters(const QString& text)
{
    // Counts UTF-16 code units in U+0370..U+03FF, the Greek and Coptic block; accented letters
    // like ά fall inside it.
    return std::count_if(text.begin(), text.end(),
                         [](QChar letter) { return letter.unicode() >= 0x0370 && letter.unicode() <= 0x03FF; });
}

// The option names a help names, in order.
QStringList optionsOf(const QString& text)
{
    // The name class has no hyphen, so "--pluck-at" yields "--pluck", and single-dash "-h" is not
    // found. Order and repeats are kept, so comparing two lists checks the same options in the
    // same order.
    static const QRegularExpression optionName(QStringLiteral("--[a-z][a-z0-9]*"));
    QStringList options;
    for (auto match = optionName.globalMatch(text); match.hasNext();) {
        options.append(match.next().captured());
    }
    return options;
}

// The screens as the command line's lines name them: every one (--screen)
// and those that `kymata export` offers. A new lesson is added here, as
// ScreensNamedInTheseLinesAreTheRegisteredOnes checks.
const std::string everyScreen = "wave, twomedia, elliptic, lab or intro";
// "intro" is left out here: it can be opened with --screen but not exported.
const std::string exportedScreens = "wave, twomedia, elliptic or lab";

TEST(CommandLine, ScreensNamedInTheseLinesAreTheRegisteredOnes)
{
    for (const services::LessonEntry& lesson : shell::lessonEntries()) {
        const QString id = lesson.id;
        const auto named = [&id](const std::string& screens) {
            // The pattern ",? (or )?" splits "wave, twomedia, elliptic, lab or intro" into the
            // five ids.
            return QString::fromStdString(screens)
                .split(QRegularExpression(QStringLiteral(",? (or )?")))
                .contains(id);
        };
        EXPECT_TRUE(named(everyScreen)) << id.toStdString();
        // A lesson must be named in the export list exactly when its onCommandLine is true.
        EXPECT_EQ(named(exportedScreens), lesson.onCommandLine) << id.toStdString();
    }
    // The last two screens are joined by "or" instead of a comma, so n commas mean n + 2 names.
    // Here 3 + 2 = 5 must equal the number of registered lessons, so neither list can name a
    // screen no lesson registers.
    EXPECT_EQ(static_cast<std::size_t>(QString::fromStdString(everyScreen).count(QLatin1Char(',')) + 2),
              shell::lessonEntries().size());
}

// Command lines that cannot be carried out: each gives exit status 2 and
// exactly this one line.
struct BadCase {
    const char* name;
    QStringList arguments;
    std::string message;
};

class BadCommandLineTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLineTest, GivesOneErrorLineAndStatus2)
{
    // Read in English so the message can be compared word for word.
    const shell::CommandLineOutcome outcome = readInEnglish(GetParam().arguments);
    EXPECT_EQ(outcome.action, Action::Fail);
    EXPECT_EQ(outcome.exitStatus(), 2);
    EXPECT_EQ(outcome.text.toStdString(), GetParam().message);
    // The one-line rule is checked on its own, since the expected message alone would not catch an
    // extra line after it.
    EXPECT_FALSE(outcome.text.contains(QLatin1Char('\n')));
}

// Without --lang the same command lines fail the same way, in Greek: the
// same status, one line, the same place named before the colon, and no
// English word but the names every language keeps.
TEST_P(BadCommandLineTest, SaysTheSameInGreekWithoutLang)
{
    const shell::CommandLineOutcome outcome = read(GetParam().arguments);
    EXPECT_EQ(outcome.action, Action::Fail);
    EXPECT_EQ(outcome.exitStatus(), 2);
    EXPECT_FALSE(outcome.text.contains(QLatin1Char('\n')));
    // The place is the text before the first ": ", e.g. "kymata export wave". The Greek message
    // must name it identically, and only the part after it is translated.
    const QString where = QString::fromStdString(GetParam().message).section(QStringLiteral(": "), 0, 0);
    EXPECT_EQ(outcome.text.section(QStringLiteral(": "), 0, 0), where);
    QString said = outcome.text.section(QStringLiteral(": "), 1);
    // More than five Greek letters after the place shows the message really is Greek, not an
    // English one that happens to pass englishWords.
    EXPECT_GT(greekLetters(said), 5) << said.toStdString();
    // What the user typed may come back as it was typed (an unknown option's
    // name).
    for (const QString& argument : GetParam().arguments) {
        // Leading dashes are stripped and each argument is removed from the text, e.g. "--omega"
        // becomes "omega". An echoed option name or file name is then not counted as English.
        said.replace(QString(argument).remove(QRegularExpression(QStringLiteral("^-+"))), QString());
    }
    EXPECT_EQ(englishWords(said), QStringList()) << outcome.text.toStdString();
}

// Each expected message that names screens is built from everyScreen or exportedScreens, so the
// lists are kept in one place. The cases include --gif on elliptic, which is rejected as an
// unknown option like any other, and "Unknown options: omega, c1.", which collects every unknown
// option in one line. When a value is missing after --csv, that is reported even though an unknown
// option came first.
INSTANTIATE_TEST_SUITE_P(
    Grammar, BadCommandLineTest,
    ::testing::Values(
        BadCase{"NoScreen",
                {"export"},
                "kymata export: say what to export: " + exportedScreens + " (see kymata --help)"},
        BadCase{"UnknownScreen",
                {"export", "noise", "--csv", "a.csv"},
                "kymata export: unknown screen 'noise'; use " + exportedScreens},
        BadCase{"NothingToWrite",
                {"export", "wave", "--end", "free"},
                "kymata export wave: nothing to write: give --csv, --png, --svg or --gif"},
        BadCase{"NothingToWriteWithoutARun",
                {"export", "elliptic", "--omega", "1.5"},
                "kymata export elliptic: nothing to write: give --csv, --png or --svg"},
        BadCase{"GifWithoutARun",
                {"export", "elliptic", "--gif", "bands.gif"},
                "kymata export elliptic: Unknown option 'gif'."},
        BadCase{"GifToStandardOutput",
                {"export", "wave", "--gif", "-"},
                "kymata export wave: --gif cannot write to standard output; only --csv can"},
        BadCase{"FpsAboveRange",
                {"export", "twomedia", "--gif", "pulse.gif", "--fps", "500"},
                "kymata export twomedia: --fps must be a whole number from 1 to 100, not '500'"},
        BadCase{"FromWithoutGif",
                {"export", "wave", "--from", "10", "--png", "a.png"},
                "kymata export wave: --from belongs to --gif, which is not given"},
        BadCase{"ScreenNotSaid", {"--screen"}, "kymata --screen: say which screen: " + everyScreen},
        BadCase{"ScreenUnknown",
                {"--screen", "waves"},
                "kymata --screen: unknown screen 'waves'; use " + everyScreen},
        BadCase{"ScreenUnknownJoined",
                {"--screen=lab2"},
                "kymata --screen: unknown screen 'lab2'; use " + everyScreen},
        BadCase{"ScreenWithMore", {"--screen", "wave", "extra"}, "kymata --screen: unexpected argument 'extra'"},
        BadCase{"EndMisspelt",
                {"export", "wave", "--end", "loose", "--csv", "a.csv"},
                "kymata export wave: --end must be fixed or free, not 'loose'"},
        BadCase{"SpeedBelowRange",
                {"export", "twomedia", "--c1", "0", "--csv", "a.csv"},
                "kymata export twomedia: --c1 must be a whole number from 1 to 200, not '0'"},
        BadCase{"SpeedNotANumber",
                {"export", "twomedia", "--c2", "fast", "--csv", "a.csv"},
                "kymata export twomedia: --c2 must be a whole number from 1 to 200, not 'fast'"},
        BadCase{"SpeedWithDecimals",
                {"export", "twomedia", "--c2", "2.5", "--csv", "a.csv"},
                "kymata export twomedia: --c2 must be a whole number from 1 to 200, not '2.5'"},
        BadCase{"PulseTooHigh",
                {"export", "twomedia", "--height", "101", "--csv", "a.csv"},
                "kymata export twomedia: --height must be a whole number from 10 to 100, not '101'"},
        BadCase{"PulseTooNarrow",
                {"export", "twomedia", "--width", "14", "--csv", "a.csv"},
                "kymata export twomedia: --width must be a whole number from 15 to 45, not '14'"},
        BadCase{
            "OmegaTooLarge",
            {"export", "elliptic", "--omega", "2", "--png", "a.png"},
            "kymata export elliptic: --omega must be a number from 1.00 to 1.99 with at most two decimals, not '2'"},
        BadCase{"OmegaThreeDecimals",
                {"export", "elliptic", "--omega", "1.755", "--png", "a.png"},
                "kymata export elliptic: --omega must be a number from 1.00 to 1.99 with at most two decimals, not "
                "'1.755'"},
        BadCase{"OmegaDecimalComma",
                {"export", "elliptic", "--omega", "1,7", "--png", "a.png"},
                "kymata export elliptic: --omega must be a number from 1.00 to 1.99 with at most two decimals, not "
                "'1,7'"},
        BadCase{"PictureToStandardOutput",
                {"export", "wave", "--png", "-"},
                "kymata export wave: --png cannot write to standard output; only --csv can"},
        BadCase{"MissingValue", {"export", "wave", "--csv"}, "kymata export wave: Missing value after '--csv'."},
        BadCase{"SeveralUnknownOptions",
                {"export", "wave", "--omega", "1.7", "--c1", "5", "--csv", "a.csv"},
                "kymata export wave: Unknown options: omega, c1."},
        BadCase{"MissingValueAfterAnUnknownOption",
                {"export", "wave", "--omega", "1.7", "--csv"},
                "kymata export wave: Missing value after '--csv'."},
        BadCase{"OptionOfAnotherScreen",
                {"export", "wave", "--omega", "1.7", "--csv", "a.csv"},
                "kymata export wave: Unknown option 'omega'."},
        BadCase{"SpeedOnTheEllipticScreen",
                {"export", "elliptic", "--c1", "5", "--png", "a.png"},
                "kymata export elliptic: Unknown option 'c1'."},
        BadCase{"StrayArgument",
                {"export", "wave", "--csv", "a.csv", "b.csv"},
                "kymata export wave: unexpected argument 'b.csv'"},
        BadCase{"PictureTooSmall",
                {"export", "wave", "--size", "10x10", "--png", "a.png"},
                "kymata export wave: --size must be WIDTHxHEIGHT, each from 16 to 8192 pixels, not '10x10'"},
        BadCase{"SizeWithoutHeight",
                {"export", "elliptic", "--size", "800", "--png", "a.png"},
                "kymata export elliptic: --size must be WIDTHxHEIGHT, each from 16 to 8192 pixels, not '800'"},
        BadCase{"WidthNegative",
                {"export", "elliptic", "--width", "-5", "--png", "a.png"},
                "kymata export elliptic: --width must be a whole number from 16 to 8192, not '-5'"},
        BadCase{"RowNotANumber",
                {"export", "wave", "--row", "end", "--png", "a.png"},
                "kymata export wave: --row must be a whole number from 0 to 100000, not 'end'"},
        BadCase{"EveryZero",
                {"export", "lab", "--every", "0", "--csv", "a.csv"},
                "kymata export lab: --every must be a whole number from 1 to 1000000, not '0'"},
        BadCase{"EveryWithDecimals",
                {"export", "lab", "--every", "2.5", "--csv", "a.csv"},
                "kymata export lab: --every must be a whole number from 1 to 1000000, not '2.5'"},
        BadCase{"EveryOnAnotherScreen",
                {"export", "wave", "--every", "2", "--csv", "a.csv"},
                "kymata export wave: Unknown option 'every'."}),
    CaseName{});

TEST(CommandLine, ABareProgramOrToolkitArgumentsOpenTheProgram)
{
    // Single-dash toolkit options such as "-style fusion" and "-reverse" are not rejected; they
    // open the program like a bare command line.
    for (const QStringList& arguments : {QStringList{}, QStringList{"-style", "fusion"}, QStringList{"-reverse"}}) {
        const shell::CommandLineOutcome outcome = read(arguments);
        EXPECT_EQ(outcome.action, Action::OpenProgram) << arguments.join(' ').toStdString();
        EXPECT_EQ(outcome.exitStatus(), 0);
    }
}

TEST(CommandLine, ALessonFileOrAScreenOpensTheProgramThere)
{
    // An argument without a leading dash is taken as a lesson file. Its path is kept as given, and
    // no screen is set.
    const shell::CommandLineOutcome file = read({"/home/teacher/light-to-heavy.kymata"});
    EXPECT_EQ(file.action, Action::OpenProgram);
    EXPECT_EQ(file.lessonPath, QStringLiteral("/home/teacher/light-to-heavy.kymata"));
    EXPECT_TRUE(file.screen.isEmpty());
    // The separated and the joined "=" forms must give the same screen.
    for (const QStringList& arguments : {QStringList{"--screen", "twomedia"}, QStringList{"--screen=twomedia"}}) {
        const shell::CommandLineOutcome screen = read(arguments);
        EXPECT_EQ(screen.action, Action::OpenProgram);
        EXPECT_EQ(screen.exitStatus(), 0);
        EXPECT_EQ(screen.screen, QStringLiteral("twomedia"));
        EXPECT_TRUE(screen.lessonPath.isEmpty());
    }
    // intro is accepted by --screen even though export does not offer it.
    EXPECT_EQ(read({"--screen", "intro"}).screen, QStringLiteral("intro"));
}

TEST(CommandLine, GifOfARunWithItsRangeAndPace)
{
    // --from, --to and --fps are stored with the GIF's path, and --size sets the picture, which
    // the GIF's width follows. A GIF alone leaves the PNG path empty.
    const shell::CommandLineOutcome outcome =
        read({"export", "twomedia", "--c1", "36", "--c2", "196", "--gif", "pulse.gif", "--from", "100", "--to", "400",
              "--fps", "20", "--size", "800x500"});
    ASSERT_EQ(outcome.action, Action::Export) << outcome.text.toStdString();
    EXPECT_EQ(outcome.request.gif.path, QStringLiteral("pulse.gif"));
    EXPECT_EQ(outcome.request.gif.fromRow, 100);
    EXPECT_EQ(outcome.request.gif.toRow, 400);
    EXPECT_EQ(outcome.request.gif.framesPerSecond, 20);
    EXPECT_EQ(outcome.request.pictureSize, QSize(800, 500));
    EXPECT_TRUE(outcome.request.pngPath.isEmpty());
}

TEST(CommandLine, HelpNamesEveryScreenWithAnExampleAndVersionGivesTheProjectVersion)
{
    // The general help is printed for --help, -h and "export --help" alike, and each must contain
    // the three example command lines.
    for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"export", "--help"}}) {
        const shell::CommandLineOutcome help = read(arguments);
        EXPECT_EQ(help.action, Action::Print);
        EXPECT_EQ(help.exitStatus(), 0);
        for (const char* example :
             {"kymata export wave --end fixed --csv out.csv", "kymata export elliptic --omega 1.7 --png bands.png",
              "kymata export twomedia --c1 5 --c2 30 --height 40 --width 35 --end free --csv -"}) {
            EXPECT_TRUE(help.text.contains(QLatin1String(example))) << example;
        }
    }
    const shell::CommandLineOutcome version = read({"--version"});
    EXPECT_EQ(version.action, Action::Print);
    // KYMATA_EXPECTED_VERSION is a string literal joined to the others at compile time. The output
    // ends with a newline.
    EXPECT_EQ(version.text, QStringLiteral("kymata " KYMATA_EXPECTED_VERSION "\n"));
}

// The help is made from the lessons' settings; it reads word for word as
// it always has, with the lesson files, --screen, --gif, a screen's own help
// and the laboratory's --every added.
TEST(CommandLine, HelpIsTheProgramsHelpWordForWord)
{
    // The whole English help, word for word. Any change to a setting's description, range or
    // default in a lesson changes this text and must be repeated here.
    const QString expected = QStringLiteral(
        "Usage: kymata                        open the program\n"
        "       kymata FILE.kymata            open the program with a lesson file's screen and "
        "settings\n"
        "       kymata --screen SCREEN        open the program at a screen: wave, twomedia, elliptic, "
        "lab or intro\n"
        "       kymata export SCREEN OPTIONS  write a screen's picture or data, with no window\n"
        "       kymata export SCREEN --help   a screen's options and examples\n"
        "       kymata --help | --version\n"
        "\n"
        "--lang CODE before all the rest speaks that language (el, en) for this run; without it\n"
        "the program, this help and its messages speak the language chosen last in its menu,\n"
        "and an export and its messages speak Greek.\n"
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
        "  lab       --tension N          the string's tension in newtons, 0.1-10 (1)\n"
        "            --density KG_PER_M   its linear density in kg/m, 0.01-1 (0.25)\n"
        "            --damping G          the damping in 1/s, 0-5 (0)\n"
        "            --drive pulse|oscillator|manual|pluck what moves the left end (pulse); manual holds it at "
        "rest; pluck holds it and releases the string pulled into a triangle\n"
        "            --amplitude M        the pulse's or the pluck's height, or the oscillator's amplitude in m (0.05)\n"
        "            --pluck-at F         the pluck's point as a fraction of the length, 0.01-0.99 (0.25)\n"
        "            --duration S         the pulse's duration in s (0.1)\n"
        "            --frequency HZ       the oscillator's frequency in Hz (2)\n"
        "            --end fixed|free|absorbing the right end (fixed)\n"
        "            --courant A          the Courant number c dt/dx, 0.1-1.2 (1)\n"
        "            --segments N         the string's segments, 20-400 (100)\n"
        "            --seconds S          the run's length in simulated s (20)\n"
        "            --every K            the CSV writes every K-th time step, 1-1000000 (1)\n"
        "            --row N              the frame the picture shows, paused there (the run's end)\n"
        "            --width N --height N the picture's size in pixels (1280 x 800)\n"
        "            --modes FILE         the energy of each mode at every frame of the run, as CSV\n"
        "            --wav FILE           the sound of the string over the whole run, WAV\n"
        "Every screen also takes --size WxH for the picture's size.\n"
        "\n"
        "Output (at least one; each file is written whole or not at all):\n"
        "  --csv FILE   the data as CSV; - writes it to standard output;\n"
        "               over 4 GB it is refused before anything is computed\n"
        "  --png FILE   the screen as it looks, as PNG\n"
        "  --svg FILE   the screen as a vector drawing, as SVG\n"
        "  --gif FILE   the run as an animated GIF that loops, on a screen with a run\n"
        "               (wave, twomedia or lab), as wide as the picture:\n"
        "               --from N --to N  its first and last rows (the whole run)\n"
        "               --fps N          frames a second, 1-100 (the run's own pace)\n"
        "\n"
        "Examples:\n"
        "  kymata export wave --end fixed --csv out.csv\n"
        "  kymata export wave --end free --row 230 --png wave.png --width 1600 --height 1000\n"
        "  kymata export wave --end free --gif wave.gif --width 800 --height 500 --fps 25\n"
        "  kymata export twomedia --c1 5 --c2 30 --height 40 --width 35 --end free --csv -\n"
        "  kymata export twomedia --c1 150 --c2 20 --svg pulse.svg --size 1280x800\n"
        "  kymata export elliptic --omega 1.7 --png bands.png --width 1200\n"
        "  kymata export lab --tension 4 --density 0.25 --end absorbing --seconds 2 --csv out.csv\n"
        "  kymata export lab --drive oscillator --frequency 1 --damping 0.5 --seconds 10 --png lab.png\n"
        "  kymata export lab --drive pluck --pluck-at 0.2 --seconds 3 --modes modes.csv --wav pluck.wav\n"
        "\n"
        "A command line that cannot be carried out gives one error line and exit status 2;\n"
        "a file that cannot be written gives exit status 1.\n");
    // Compared as std::string so a failure prints both texts in full.
    EXPECT_EQ(readInEnglish({"--help"}).text.toStdString(), expected.toStdString());
}

TEST(CommandLine, TheWaveExampleAsksForTheFixedEndInCsv)
{
    const shell::CommandLineOutcome outcome = read({"export", "wave", "--end", "fixed", "--csv", "out.csv"});
    ASSERT_EQ(outcome.action, Action::Export);
    EXPECT_EQ(outcome.exitStatus(), 0);
    EXPECT_EQ(outcome.request.lesson, "wave");
    // Only the settings given appear: no defaults are filled in, and row is left unset.
    EXPECT_EQ(outcome.request.settings, (services::Settings{{"end", text("fixed")}}));
    EXPECT_EQ(outcome.request.csvPath, "out.csv");
    EXPECT_TRUE(outcome.request.pngPath.isEmpty());
    EXPECT_FALSE(outcome.request.row.has_value());
}

TEST(CommandLine, TheTwoMediaExampleSetsEveryBarAndWritesToStandardOutput)
{
    const shell::CommandLineOutcome outcome = read({"export", "twomedia", "--c1", "5", "--c2", "30", "--height", "40",
                                                    "--width", "35", "--end", "free", "--csv", "-"});
    ASSERT_EQ(outcome.action, Action::Export);
    const shell::ExportRequest& request = outcome.request;
    EXPECT_EQ(request.lesson, "twomedia");
    // Numeric settings are stored as whole numbers, e.g. {"c1", 5}, not as text. Without --size
    // the picture keeps 1280 × 800.
    EXPECT_EQ(request.settings,
              (services::Settings{{"c1", 5}, {"c2", 30}, {"height", 40}, {"width", 35}, {"end", text("free")}}));
    EXPECT_EQ(request.csvPath, "-");
    EXPECT_EQ(request.pictureSize, QSize(1280, 800));
}

TEST(CommandLine, TheEllipticExampleSetsOmegaAndThePictureWidth)
{
    const shell::CommandLineOutcome outcome =
        read({"export", "elliptic", "--omega", "1.7", "--png", "bands.png", "--width", "1200"});
    ASSERT_EQ(outcome.action, Action::Export);
    EXPECT_EQ(outcome.request.lesson, "elliptic");
    EXPECT_EQ(outcome.request.settings, (services::Settings{{"omega", 1.7}}));
    EXPECT_EQ(outcome.request.pngPath, "bands.png");
    // --width alone changes only the width, so 1200 × 800.
    EXPECT_EQ(outcome.request.pictureSize, QSize(1200, 800));
}

TEST(CommandLine, SizeRowAndEveryOutputTogether)
{
    const shell::CommandLineOutcome outcome = read({"export", "wave", "--end", "free", "--row", "230", "--size",
                                                    "640x480", "--csv", "w.csv", "--png", "w.png", "--svg", "w.svg"});
    ASSERT_EQ(outcome.action, Action::Export);
    EXPECT_EQ(outcome.request.settings, (services::Settings{{"end", text("free")}}));
    EXPECT_EQ(outcome.request.row, 230);
    EXPECT_EQ(outcome.request.pictureSize, QSize(640, 480));
    // The three paths are joined and compared once, so a path put in the wrong field fails too.
    EXPECT_EQ(outcome.request.csvPath + outcome.request.pngPath + outcome.request.svgPath, "w.csvw.pngw.svg");
}

TEST(CommandLine, LangBeforeEverythingChoosesTheLanguageOfTheRun)
{
    struct LangCase {
        QStringList arguments;
        Action action;
    };
    for (const LangCase& given :
         {LangCase{{"--lang", "en"}, Action::OpenProgram}, LangCase{{"--lang=en"}, Action::OpenProgram},
          LangCase{{"--lang", "el", "--help"}, Action::Print},
          LangCase{{"--lang", "en", "export", "wave", "--csv", "-"}, Action::Export}}) {
        const shell::CommandLineOutcome outcome = read(given.arguments);
        EXPECT_EQ(outcome.action, given.action) << given.arguments.join(' ').toStdString();
        // For "--lang=en" the first argument is not "--lang" itself, so the expected code falls
        // back to "en", the only code the joined case uses.
        EXPECT_EQ(outcome.language, given.arguments.at(0) == "--lang" ? given.arguments.at(1) : "en");
    }
    // Without --lang the outcome's language stays empty; the run then follows the menu or Greek.
    EXPECT_EQ(read({"export", "wave", "--csv", "-"}).language, QString());
    EXPECT_EQ(read({}).language, QString());
}

TEST(CommandLine, ALanguageWithoutACatalogueIsOneErrorLineAndStatus2)
{
    // Said in the language of the run it would have been: the menu's for
    // the program, Greek for an export.
    struct LangCase {
        QStringList arguments;
        const char* start;
    };
    for (const LangCase& given : {LangCase{{"--lang", "xx"}, "kymata: --lang must be one of el, en, not 'xx'"},
                                  LangCase{{"--lang"}, "kymata: --lang must be one of el, en, not ''"},
                                  LangCase{{"--lang="}, "kymata: --lang must be one of el, en, not ''"},
                                  LangCase{{"--lang", "de", "export", "wave", "--csv", "-"},
                                           "kymata: το --lang πρέπει να είναι ένα από τα el, en, όχι «de»"}}) {
        // The menu language is "en", so errors for the program come in English. The export case
        // comes in Greek, since an export speaks Greek whatever the menu says. A bare "--lang" and
        // "--lang=" both report an empty value ''.
        const shell::CommandLineOutcome outcome =
            shell::readCommandLine(QStringList{"kymata"} + given.arguments, QStringLiteral("en"));
        EXPECT_EQ(outcome.action, Action::Fail) << given.arguments.join(' ').toStdString();
        EXPECT_EQ(outcome.exitStatus(), 2);
        EXPECT_EQ(outcome.text.toStdString(), given.start);
    }
    // With no menu language given, the same error comes in Greek, with the «» quotes.
    EXPECT_EQ(read({"--lang", "xx"}).text.toStdString(),
              "kymata: το --lang πρέπει να είναι ένα από τα el, en, όχι «xx»");
    // Only before everything: after `export` it is an unknown option there.
    EXPECT_EQ(read({"export", "wave", "--lang", "en", "--csv", "-"}).action, Action::Fail);
}

// Without --lang the help is Greek: every option, every screen and every
// example as in English, and no English word around them.
TEST(CommandLine, HelpWithoutLangIsGreekWithTheSameOptionsAndExamples)
{
    const QString greek = read({"--help"}).text;
    const QString english = readInEnglish({"--help"}).text;
    // Greek and English must differ, yet name the same options in the same order, and every
    // English example line must appear unchanged among the Greek lines.
    ASSERT_NE(greek, english);
    EXPECT_EQ(optionsOf(greek), optionsOf(english));
    const QStringList greekLines = greek.split(QLatin1Char('\n'));
    for (const QString& line : english.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("  kymata export "))) {
            EXPECT_TRUE(greekLines.contains(line)) << line.toStdString();
        }
    }
    for (const QString& line : greekLines) {
        if (line.startsWith(QLatin1String("  kymata export "))) {
            continue;
        }
        EXPECT_EQ(englishWords(line), QStringList()) << line.toStdString();
        // A tidy terminal of 100 columns takes every line but the long
        // option names'.
        if (!line.contains(QLatin1String("pulse|oscillator|manual"))) {
            // The drive line carries the long list pulse|oscillator|manual|pluck and is the one
            // line allowed past 100 columns.
            EXPECT_LE(line.size(), 100) << line.toStdString();
        }
    }
    // Over 1000 Greek letters shows the help as a whole is translated, not only a few lines.
    EXPECT_GT(greekLetters(greek), 1000);
}

// `kymata export SCREEN --help`, or -h, among other options too, gives that
// screen's help alone: its usage, its options and outputs, and its
// examples, none of another screen's. In Greek it has the same options and
// examples, and no English word around them.
struct ScreenHelpCase {
    // The screen's name, the options its help must name, and options of other screens it must not
    // name.
    const char* name;
    QStringList options;
    QStringList notOptions;
};

class ScreenHelpTest : public ::testing::TestWithParam<ScreenHelpCase> {};

TEST_P(ScreenHelpTest, GivesTheScreensOwnOptionsAndExamplesInBothLanguages)
{
    const QString screen = QString::fromLatin1(GetParam().name);
    // The usage line names the screen and OPTIONS in place of SCREEN.
    const QString usage = QStringLiteral("Usage: kymata export %1 OPTIONS\n").arg(screen);
    const QString examplePrefix = QStringLiteral("  kymata export ");
    QStringList examples;
    QStringList otherExamples;
    // Examples are taken from the general English help and sorted by the prefix "  kymata export
    // SCREEN ". The trailing space keeps one screen's name from matching another that starts with
    // it.
    for (const QString& line : readInEnglish({"--help"}).text.split(QLatin1Char('\n'))) {
        if (line.startsWith(examplePrefix)) {
            (line.startsWith(examplePrefix + screen + QLatin1Char(' ')) ? examples : otherExamples).append(line);
        }
    }
    ASSERT_FALSE(examples.isEmpty());

    for (const QStringList& asked :
         {QStringList{"--help"}, QStringList{"-h"}, QStringList{"--csv", "out.csv", "--help"}}) {
        const QStringList arguments = QStringList{"export", screen} + asked;
        const shell::CommandLineOutcome english = readInEnglish(arguments);
        ASSERT_EQ(english.action, Action::Print) << asked.join(' ').toStdString();
        EXPECT_EQ(english.exitStatus(), 0);
        EXPECT_TRUE(english.text.startsWith(usage)) << english.text.toStdString();
        for (const QString& option : GetParam().options) {
            EXPECT_TRUE(optionsOf(english.text).contains(option)) << option.toStdString();
        }
        for (const QString& option : GetParam().notOptions) {
            EXPECT_FALSE(optionsOf(english.text).contains(option)) << option.toStdString();
        }
        const QStringList lines = english.text.split(QLatin1Char('\n'));
        for (const QString& example : examples) {
            EXPECT_TRUE(lines.contains(example)) << example.toStdString();
        }
        for (const QString& example : otherExamples) {
            EXPECT_FALSE(lines.contains(example)) << example.toStdString();
        }
        // Each screen's help ends with the same exit-status line as the general help.
        EXPECT_TRUE(english.text.endsWith(QStringLiteral("a file that cannot be written gives exit status 1.\n")));

        const shell::CommandLineOutcome greek = read(arguments);
        ASSERT_EQ(greek.action, Action::Print);
        EXPECT_EQ(optionsOf(greek.text), optionsOf(english.text));
        for (const QString& line : greek.text.split(QLatin1Char('\n'))) {
            if (line.startsWith(examplePrefix)) {
                // Greek example lines must be exactly the English ones; every other Greek line
                // must pass englishWords.
                EXPECT_TRUE(lines.contains(line)) << line.toStdString();
            } else {
                EXPECT_EQ(englishWords(line), QStringList()) << line.toStdString();
            }
        }
        // A screen's help is shorter than the general help, so its threshold of Greek letters is
        // lower: 300 against 1000.
        EXPECT_GT(greekLetters(greek.text), 300);
    }
}

// elliptic's help must not offer --gif, --row, --every or --end, which lab's offers; twomedia's
// must offer --gif and --fps but not --omega.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenHelpTest,
    ::testing::Values(
        ScreenHelpCase{"lab",
                       {"--tension",   "--density", "--damping", "--drive",    "--amplitude", "--duration",
                        "--frequency", "--end",     "--courant", "--segments", "--seconds",   "--every",
                        "--row",       "--width",   "--height",  "--size",     "--csv",       "--png",
                        "--svg",       "--gif",     "--from",    "--to",       "--fps"},
                       {"--omega", "--c1", "--c2"}},
        ScreenHelpCase{"elliptic",
                       {"--omega", "--width", "--height", "--size", "--csv", "--png", "--svg"},
                       {"--gif", "--row", "--every", "--end", "--tension"}},
        ScreenHelpCase{"twomedia",
                       {"--c1", "--c2", "--height", "--width", "--end", "--row", "--size", "--gif", "--fps"},
                       {"--omega", "--every", "--tension"}}),
    CaseName{});

// The help and the errors speak what the run would: the menu's language for
// the program, Greek for an export, --lang's above both.
TEST(CommandLine, WithoutLangTheProgramSpeaksTheMenusLanguageAndAnExportGreek)
{
    // The second argument of readCommandLine is the menu language; the program uses it only when
    // --lang is absent.
    const auto readWithMenu = [](const QStringList& arguments, const char* menu) {
        return shell::readCommandLine(QStringList{"kymata"} + arguments, QString::fromLatin1(menu)).text;
    };
    const QString english = readInEnglish({"--help"}).text;
    const QString greek = read({"--help"}).text;
    EXPECT_EQ(readWithMenu({"--help"}, "en"), english);
    EXPECT_EQ(readWithMenu({"--help"}, "el"), greek);
    EXPECT_EQ(readWithMenu({"--lang", "el", "--help"}, "en"), greek);
    // An export's help stays Greek under an English menu, and --lang en above an el menu gives
    // English.
    EXPECT_EQ(readWithMenu({"export", "--help"}, "en"), greek);
    EXPECT_EQ(readWithMenu({"--lang", "en", "export", "--help"}, "el"), english);
    EXPECT_EQ(readWithMenu({"--screen", "waves"}, "en").toStdString(),
              "kymata --screen: unknown screen 'waves'; use " + everyScreen);
    // A --screen error follows the English menu, but an export error under the same menu is Greek.
    EXPECT_EQ(readWithMenu({"export", "wave", "--omega", "1.7", "--csv", "a.csv"}, "en").toStdString(),
              "kymata export wave: Άγνωστη επιλογή «omega».");
    EXPECT_EQ(readWithMenu({"export", "wave", "--csv"}, "en").toStdString(),
              "kymata export wave: Λείπει η τιμή μετά το «--csv».");
}

// The program itself reads the menu's language from the user's settings
// before it answers.
TEST(CommandLine, TheProgramAnswersInTheLanguageChosenInItsMenu)
{
    const QTemporaryDir config;
    QDir(config.path()).mkpath(QStringLiteral("kymata"));
    QFile settings(QDir(config.path()).filePath(QStringLiteral("kymata/kymata.conf")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // The settings file holds language code=en, as the menu would save it.
    settings.write("[language]\ncode=en\n");
    settings.close();
    const auto run = [&config](const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The test relies on the built program, KYMATA_BINARY, reading its settings file under
        // XDG_CONFIG_HOME, which points at the temporary directory.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KYMATA_BINARY), arguments);
        // Waits up to 60000 ms. Standard output and standard error are joined, so the text is
        // checked wherever the program writes it.
        EXPECT_TRUE(process.waitForFinished(60000));
        return std::pair{process.exitCode(),
                         QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
    };
    const auto [helpStatus, help] = run({"--help"});
    EXPECT_EQ(helpStatus, 0);
    // The menu's en gives the English help, exactly as readCommandLine builds it.
    EXPECT_EQ(help, readInEnglish({"--help"}).text);
    const auto [exportStatus, exportError] = run({"export", "wave", "--omega", "1.7", "--csv", "a.csv"});
    EXPECT_EQ(exportStatus, 2);
    // The export error is still Greek under an English menu; the program adds a trailing newline
    // and exits with status 2.
    EXPECT_EQ(exportError.toStdString(), "kymata export wave: Άγνωστη επιλογή «omega».\n");
    const auto [screenStatus, screenError] = run({"--screen", "waves"});
    EXPECT_EQ(screenStatus, 2);
    // The --screen error is English, following the menu, with status 2.
    EXPECT_EQ(screenError.toStdString(), "kymata --screen: unknown screen 'waves'; use " + everyScreen + "\n");
}

} // namespace
