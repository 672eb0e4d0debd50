// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/CommandLine.h"
#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

using Action = shell::CommandLineOutcome::Action;

// A setting as the command line read it.
ui::SettingValue text(const char* value)
{
    return QString::fromLatin1(value);
}

shell::CommandLineOutcome read(const QStringList& arguments)
{
    return shell::readCommandLine(QStringList{"kymata"} + arguments);
}

// Command lines that cannot be carried out: each gives exit status 2 and
// exactly this one line.
struct BadCase {
    const char* name;
    QStringList arguments;
    const char* message;
};

class BadCommandLineTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLineTest, GivesOneErrorLineAndStatus2)
{
    const shell::CommandLineOutcome outcome = read(GetParam().arguments);
    EXPECT_EQ(outcome.action, Action::Fail);
    EXPECT_EQ(outcome.exitStatus(), 2);
    EXPECT_EQ(outcome.text.toStdString(), GetParam().message);
    EXPECT_FALSE(outcome.text.contains(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, BadCommandLineTest,
    ::testing::Values(
        BadCase{"NoScreen",
                {"export"},
                "kymata export: say what to export: wave, twomedia, elliptic or lab (see kymata --help)"},
        BadCase{"UnknownScreen",
                {"export", "sound", "--csv", "a.csv"},
                "kymata export: unknown screen 'sound'; use wave, twomedia, elliptic or lab"},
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
        BadCase{
            "ScreenNotSaid", {"--screen"}, "kymata --screen: say which screen: wave, twomedia, elliptic, lab or intro"},
        BadCase{"ScreenUnknown",
                {"--screen", "waves"},
                "kymata --screen: unknown screen 'waves'; use wave, twomedia, elliptic, lab or intro"},
        BadCase{"ScreenUnknownJoined",
                {"--screen=lab2"},
                "kymata --screen: unknown screen 'lab2'; use wave, twomedia, elliptic, lab or intro"},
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
                "kymata export wave: --row must be a whole number from 0 to 100000, not 'end'"}),
    CaseName{});

TEST(CommandLine, ABareProgramOrToolkitArgumentsOpenTheProgram)
{
    for (const QStringList& arguments : {QStringList{}, QStringList{"-style", "fusion"}, QStringList{"-reverse"}}) {
        const shell::CommandLineOutcome outcome = read(arguments);
        EXPECT_EQ(outcome.action, Action::OpenProgram) << arguments.join(' ').toStdString();
        EXPECT_EQ(outcome.exitStatus(), 0);
    }
}

TEST(CommandLine, ALessonFileOrAScreenOpensTheProgramThere)
{
    const shell::CommandLineOutcome file = read({"/home/teacher/light-to-heavy.kymata"});
    EXPECT_EQ(file.action, Action::OpenProgram);
    EXPECT_EQ(file.lessonPath, QStringLiteral("/home/teacher/light-to-heavy.kymata"));
    EXPECT_TRUE(file.screen.isEmpty());
    for (const QStringList& arguments : {QStringList{"--screen", "twomedia"}, QStringList{"--screen=twomedia"}}) {
        const shell::CommandLineOutcome screen = read(arguments);
        EXPECT_EQ(screen.action, Action::OpenProgram);
        EXPECT_EQ(screen.exitStatus(), 0);
        EXPECT_EQ(screen.screen, QStringLiteral("twomedia"));
        EXPECT_TRUE(screen.lessonPath.isEmpty());
    }
    EXPECT_EQ(read({"--screen", "intro"}).screen, QStringLiteral("intro"));
}

TEST(CommandLine, GifOfARunWithItsRangeAndPace)
{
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
    EXPECT_EQ(version.text, QStringLiteral("kymata " KYMATA_EXPECTED_VERSION "\n"));
}

// The help is made from the lessons' settings; it reads word for word as
// it always has, with the lesson files, --screen and --gif added.
TEST(CommandLine, HelpIsTheProgramsHelpWordForWord)
{
    const QString expected = QStringLiteral(
        "Usage: kymata                        open the program\n"
        "       kymata FILE.kymata            open the program with a lesson file's screen and "
        "settings\n"
        "       kymata --screen SCREEN        open the program at a screen: wave, twomedia, elliptic, "
        "lab or intro\n"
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
        "  lab       --tension N          the string's tension in newtons, 0.1-10 (1)\n"
        "            --density KG_PER_M   its linear density in kg/m, 0.01-1 (0.25)\n"
        "            --damping G          the damping in 1/s, 0-5 (0)\n"
        "            --drive pulse|oscillator|manual what moves the left end (pulse); manual holds it at "
        "rest\n"
        "            --amplitude M        the pulse's height or the oscillator's amplitude in m (0.05)\n"
        "            --duration S         the pulse's duration in s (0.1)\n"
        "            --frequency HZ       the oscillator's frequency in Hz (2)\n"
        "            --end fixed|free|absorbing the right end (fixed)\n"
        "            --courant A          the Courant number c dt/dx, 0.1-1.2 (1)\n"
        "            --segments N         the string's segments, 20-400 (100)\n"
        "            --seconds S          the run's length in simulated s (20)\n"
        "            --row N              the frame the picture shows, paused there (the run's end)\n"
        "            --width N --height N the picture's size in pixels (1280 x 800)\n"
        "Every screen also takes --size WxH for the picture's size.\n"
        "\n"
        "Output (at least one; each file is written whole or not at all):\n"
        "  --csv FILE   the data as CSV; - writes it to standard output\n"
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
        "\n"
        "A command line that cannot be carried out gives one error line and exit status 2;\n"
        "a file that cannot be written gives exit status 1.\n");
    EXPECT_EQ(read({"--help"}).text.toStdString(), expected.toStdString());
}

TEST(CommandLine, TheWaveExampleAsksForTheFixedEndInCsv)
{
    const shell::CommandLineOutcome outcome = read({"export", "wave", "--end", "fixed", "--csv", "out.csv"});
    ASSERT_EQ(outcome.action, Action::Export);
    EXPECT_EQ(outcome.exitStatus(), 0);
    EXPECT_EQ(outcome.request.lesson, "wave");
    EXPECT_EQ(outcome.request.settings, (ui::Settings{{"end", text("fixed")}}));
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
    EXPECT_EQ(request.settings,
              (ui::Settings{{"c1", 5}, {"c2", 30}, {"height", 40}, {"width", 35}, {"end", text("free")}}));
    EXPECT_EQ(request.csvPath, "-");
    EXPECT_EQ(request.pictureSize, QSize(1280, 800));
}

TEST(CommandLine, TheEllipticExampleSetsOmegaAndThePictureWidth)
{
    const shell::CommandLineOutcome outcome =
        read({"export", "elliptic", "--omega", "1.7", "--png", "bands.png", "--width", "1200"});
    ASSERT_EQ(outcome.action, Action::Export);
    EXPECT_EQ(outcome.request.lesson, "elliptic");
    EXPECT_EQ(outcome.request.settings, (ui::Settings{{"omega", 1.7}}));
    EXPECT_EQ(outcome.request.pngPath, "bands.png");
    EXPECT_EQ(outcome.request.pictureSize, QSize(1200, 800));
}

TEST(CommandLine, SizeRowAndEveryOutputTogether)
{
    const shell::CommandLineOutcome outcome = read({"export", "wave", "--end", "free", "--row", "230", "--size",
                                                    "640x480", "--csv", "w.csv", "--png", "w.png", "--svg", "w.svg"});
    ASSERT_EQ(outcome.action, Action::Export);
    EXPECT_EQ(outcome.request.settings, (ui::Settings{{"end", text("free")}}));
    EXPECT_EQ(outcome.request.row, 230);
    EXPECT_EQ(outcome.request.pictureSize, QSize(640, 480));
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
        EXPECT_EQ(outcome.language, given.arguments.at(0) == "--lang" ? given.arguments.at(1) : "en");
    }
    EXPECT_EQ(read({"export", "wave", "--csv", "-"}).language, QString());
    EXPECT_EQ(read({}).language, QString());
}

TEST(CommandLine, ALanguageWithoutACatalogueIsOneErrorLineAndStatus2)
{
    for (const QStringList& arguments : {QStringList{"--lang", "xx"}, QStringList{"--lang"}, QStringList{"--lang="},
                                         QStringList{"--lang", "de", "export", "wave", "--csv", "-"}}) {
        const shell::CommandLineOutcome outcome = read(arguments);
        EXPECT_EQ(outcome.action, Action::Fail) << arguments.join(' ').toStdString();
        EXPECT_EQ(outcome.exitStatus(), 2);
        EXPECT_TRUE(outcome.text.startsWith("kymata: --lang must be one of el, en, not '"))
            << outcome.text.toStdString();
    }
    // Only before everything: after `export` it is an unknown option there.
    EXPECT_EQ(read({"export", "wave", "--lang", "en", "--csv", "-"}).action, Action::Fail);
}

} // namespace
