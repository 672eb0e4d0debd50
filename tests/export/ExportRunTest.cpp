// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "CsvReader.h"
#include "FolderSnapshot.h"
#include "GifFrames.h"
#include "Locales.h"

#include "core/AnimationPlan.h"
#include "core/FrameRows.h"
#include "elliptic/EllipticScreen.h"
#include "lab/History.h"
#include "lab/LabRun.h"
#include "lab/LabScreen.h"
#include "services/GifColours.h"
#include "shell/CommandLine.h"
#include "shell/Lessons.h"
#include "shell/Program.h"
#include "twomedia/TwoMediaScreen.h"
#include "ui/PlaybackDriver.h"
#include "wave/WaveScreen.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <csignal>
#include <functional>
#include <locale>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct ProgramRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The built program run with this environment, the child prepared by
// `prepareChild` (if any) just before it starts.
ProgramRun runKymataIn(const QStringList& arguments, const QProcessEnvironment& environment,
                       const std::function<void()>& prepareChild = {})
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (prepareChild) {
        process.setChildProcessModifier(prepareChild);
    }
    process.start(QStringLiteral(KYMATA_BINARY), arguments);
    if (!process.waitForFinished(60000)) {
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// The built program, run as a script would run it: on the desktop of this
// test, whose screens it is compared with, or under the given locale, in a
// login session's environment.
ProgramRun runKymata(const QStringList& arguments, const QString& locale = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!locale.isEmpty()) {
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANG"), locale);
    }
    // A login session provides the runtime folder.
    static const QTemporaryDir runtimeFolder;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    return runKymataIn(arguments, environment);
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

void click(QWidget& screen, const char* name)
{
    screen.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
}

void setBar(QWidget& screen, const char* name, int value)
{
    screen.findChild<QScrollBar*>(QString::fromLatin1(name))->setValue(value);
}

// The screens driven by hand as a user does it: options, scroll bars, the
// button, then the timer's ticks up to a row, held there by a pause. Their
// pictures and data are what the command line must reproduce.
class ExportRunTest : public ::testing::Test {
protected:
    wave::WaveScreen& freeEndWaveAtRow(int row)
    {
        wave::WaveScreen& wave = screenOf<wave::WaveScreen>(program, "wave");
        click(wave, "elefthero");
        click(wave, "Command1");
        while (wave.runPlayback().shownRow() != row) {
            wave.showNextFrame();
        }
        wave.runDriver().pause();
        return wave;
    }

    twomedia::TwoMediaScreen& twoMediaAtRow(int row)
    {
        program.openLesson(QStringLiteral("twomedia"));
        twomedia::TwoMediaScreen& screen = screenOf<twomedia::TwoMediaScreen>(program, "twomedia");
        setBar(screen, "cmeso1", 150);
        setBar(screen, "cmesso2", 20);
        setBar(screen, "platos", 70);
        click(screen, "elefthero1");
        click(screen, "Command2");
        while (screen.pulsePlayback().shownRow() != row) {
            screen.showNextPulseFrame();
        }
        click(screen, "Command3");
        return screen;
    }

    elliptic::EllipticScreen& ellipticAt(double omega)
    {
        program.openLesson(QStringLiteral("elliptic"));
        elliptic::EllipticScreen& screen = screenOf<elliptic::EllipticScreen>(program, "elliptic");
        screen.setOmega(omega);
        click(screen, "Command1");
        return screen;
    }

    // The rows that the time bar's slider reaches, over every position, and
    // those its step buttons reach from the start, in order.
    static std::vector<int> sliderRows(QWidget& screen, const kymata::Playback& playback)
    {
        auto& slider = *screen.findChild<QSlider*>(QStringLiteral("timeBarScrub"));
        slider.setValue(slider.maximum());
        std::vector<int> rows;
        for (int position = slider.minimum(); position <= slider.maximum(); ++position) {
            slider.setValue(position);
            if (rows.empty() || rows.back() != playback.shownRow().value()) {
                rows.push_back(playback.shownRow().value());
            }
        }
        return rows;
    }
    static std::vector<int> stepRows(QWidget& screen, const kymata::Playback& playback)
    {
        click(screen, "timeBarStart");
        std::vector<int> rows{*playback.shownRow()};
        for (click(screen, "timeBarForward"); *playback.shownRow() != rows.back(); click(screen, "timeBarForward")) {
            rows.push_back(*playback.shownRow());
        }
        return rows;
    }
    // The row column of a screen's saved data.
    std::vector<int> savedRows(QWidget& screen)
    {
        std::vector<int> rows;
        for (const auto& line : readCsv(dataOf(screen).toStdString()).lines) {
            rows.push_back(std::stoi(line.at(0)));
        }
        return rows;
    }

    // What the save commands of the lesson whose screen this is offer.
    services::SaveOffer offerOf(const QWidget& screen)
    {
        for (const char* id : {"wave", "twomedia", "elliptic", "lab"}) {
            services::Lesson& lesson = program.lesson(QString::fromLatin1(id));
            if (&lesson.window() == &screen) {
                return lesson.saveOffer();
            }
        }
        throw std::runtime_error("no lesson has this screen");
    }
    QImage pictureOf(const QWidget& screen) { return offerOf(screen).picture(); }
    QByteArray dataOf(const QWidget& screen) { return offerOf(screen).data(); }

    QTemporaryDir folder;
    shell::Program program{[](QWidget*, const QString&) {}};
};

// The slider, the step buttons and the saved data speak of the same frames:
// every second row of the wave run, every fourth of a pulse run at a pace
// of 4.
TEST_F(ExportRunTest, SliderStepButtonsAndSavedDataHaveTheSameFrames)
{
    wave::WaveScreen& wave = freeEndWaveAtRow(100);
    std::vector<int> everySecond;
    for (int row = 0; row <= 498; row += 2) {
        everySecond.push_back(row);
    }
    EXPECT_EQ(savedRows(wave), everySecond);
    EXPECT_EQ(sliderRows(wave, wave.runPlayback()), everySecond);
    EXPECT_EQ(stepRows(wave, wave.runPlayback()), everySecond);

    program.openLesson(QStringLiteral("twomedia"));
    twomedia::TwoMediaScreen& twoMedia = screenOf<twomedia::TwoMediaScreen>(program, "twomedia");
    setBar(twoMedia, "rythmisidt", 4);
    click(twoMedia, "Command2");
    click(twoMedia, "Command3");
    const std::vector<int> saved = savedRows(twoMedia);
    ASSERT_EQ(saved.size(), 376U) << "rows 0, 4, ..., 1500";
    EXPECT_EQ(saved.back(), 1500);
    EXPECT_EQ(sliderRows(twoMedia, twoMedia.pulsePlayback()), saved);
    EXPECT_EQ(stepRows(twoMedia, twoMedia.pulsePlayback()), saved);
}

TEST_F(ExportRunTest, TheTestDisplayIsTheExportDisplay)
{
    // The command line's display has 96 dots per inch; so must this one,
    // for the same twips to give the same pixels.
    EXPECT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96);
}

TEST_F(ExportRunTest, AWavePictureEqualsTheScreenPixelForPixel)
{
    const QImage screen = pictureOf(freeEndWaveAtRow(230));
    const QString png = folder.filePath("wave.png");
    const ProgramRun run =
        runKymata({"export", "wave", "--end", "free", "--row", "230", "--size", sizeText(screen.size()), "--png", png});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QImage written(png);
    ASSERT_EQ(written.size(), screen.size());
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), screen.convertToFormat(QImage::Format_RGB32));
}

TEST_F(ExportRunTest, ATwoMediaPictureAndItsDataEqualTheScreens)
{
    twomedia::TwoMediaScreen& screen = twoMediaAtRow(200);
    const QImage picture = pictureOf(screen);
    const QString png = folder.filePath("pulse.png");
    const QStringList settings{"export", "twomedia", "--c1", "150", "--c2", "20", "--height", "70", "--end", "free"};
    const ProgramRun pictureRun =
        runKymata(settings + QStringList{"--row", "200", "--size", sizeText(picture.size()), "--png", png});
    ASSERT_EQ(pictureRun.status, 0) << pictureRun.err.toStdString();
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));

    // The data covers the whole run, whichever frame the picture shows.
    while (screen.pulsePlayback().isPlaying()) {
        screen.showNextPulseFrame();
    }
    const ProgramRun dataRun = runKymata(settings + QStringList{"--csv", "-"});
    ASSERT_EQ(dataRun.status, 0) << dataRun.err.toStdString();
    EXPECT_EQ(dataRun.out, dataOf(screen));
    EXPECT_EQ(readCsv(dataRun.out.toStdString()).settings.at("c1"), "1.5");
}

TEST_F(ExportRunTest, AnEllipticPictureAndItsDataEqualTheScreens)
{
    elliptic::EllipticScreen& screen = ellipticAt(1.7);
    const QImage picture = pictureOf(screen);
    const QString png = folder.filePath("bands.png");
    const QString csv = folder.filePath("bands.csv");
    const ProgramRun run =
        runKymata({"export", "elliptic", "--omega", "1.7", "--width", QString::number(picture.width()), "--height",
                   QString::number(picture.height()), "--png", png, "--csv", csv});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
    QFile written(csv);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), dataOf(screen));
}

// The laboratory driven by hand (T = 4 N, an absorbing end, a run of 2 s,
// held at 0.48 s) and by the command line: the same picture, and data with
// one line per time step in which every frame the screen computed is found
// exactly.
TEST_F(ExportRunTest, ALabPictureAndItsStepsEqualTheScreens)
{
    program.openLesson(QStringLiteral("lab"));
    auto& screen = screenOf<lab::LabScreen>(program, "lab");
    screen.findChild<QDoubleSpinBox*>(QStringLiteral("tension"))->setValue(4);
    screen.findChild<QDoubleSpinBox*>(QStringLiteral("seconds"))->setValue(2);
    click(screen, "endAbsorbing");
    click(screen, "startButton");
    while (screen.shownRow() < 480) {
        screen.playback().tick();
    }
    screen.playback().pause();
    const QStringList settings{"export", "lab", "--tension", "4", "--end", "absorbing", "--seconds", "2"};
    const QImage picture = pictureOf(screen);
    const QString png = folder.filePath("lab.png");
    const ProgramRun pictureRun =
        runKymata(settings + QStringList{"--row", "480", "--size", sizeText(picture.size()), "--png", png});
    ASSERT_EQ(pictureRun.status, 0) << pictureRun.err.toStdString();
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));

    screen.playback().resume();
    while (screen.playback().playback().isPlaying()) {
        screen.playback().tick();
    }
    const ProgramRun dataRun = runKymata(settings + QStringList{"--csv", "-"});
    ASSERT_EQ(dataRun.status, 0) << dataRun.err.toStdString();
    const ReadCsv csv = readCsv(dataRun.out.toStdString());
    const double dt = screen.run()->grid().dt;
    EXPECT_EQ(numberIn(csv.settings.at("dt")), dt);
    ASSERT_EQ(csv.lines.size(), static_cast<std::size_t>(std::floor(2.0 / dt + 1e-9)) + 1);
    for (const kymata::lab::Frame& frame : screen.run()->history().frames()) {
        const auto& line = csv.lines.at(static_cast<std::size_t>(frame.state.step));
        ASSERT_EQ(line.size(), frame.state.now.size() + 1);
        for (std::size_t j = 0; j < frame.state.now.size(); ++j) {
            ASSERT_EQ(numberIn(line[j + 1]), frame.state.now[j]) << "step " << frame.state.step << ", node " << j;
        }
    }
}

TEST_F(ExportRunTest, TheWaveDataIsEveryFrameOfTheRunWithTheEnd)
{
    wave::WaveScreen& wave = freeEndWaveAtRow(0);
    while (wave.runPlayback().isPlaying()) {
        wave.showNextFrame();
    }
    const ProgramRun run = runKymata({"export", "wave", "--end", "free", "--csv", "-"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, dataOf(wave));
    const ReadCsv csv = readCsv(run.out.toStdString());
    EXPECT_EQ(csv.settings.at("end"), "free");
    const kymata::FrameRows frames = kymata::FrameRows::of(wave.runPlayback());
    EXPECT_EQ(csv.lines.size(), static_cast<std::size_t>((frames.last - frames.first) / frames.step + 1));
}

TEST_F(ExportRunTest, TheCommandLineChecksTheSameRangesAsTheScrollBars)
{
    program.openLesson(QStringLiteral("twomedia"));
    services::LessonWithRun& lesson = *services::runOf(program.lesson(QStringLiteral("twomedia")));
    const std::map<QString, const char*> barOf{
        {"c1", "cmeso1"}, {"c2", "cmesso2"}, {"height", "platos"}, {"width", "evros"}};
    int wholeSettings = 0;
    const std::vector<services::LessonEntry> entries = shell::lessonEntries();
    for (const services::SettingSpec& spec : shell::findLesson(entries, QStringLiteral("twomedia"))->settingSpecs) {
        if (const auto* range = std::get_if<services::WholeRange>(&spec.domain)) {
            ++wholeSettings;
            const auto* scrollBar = lesson.window().findChild<QScrollBar*>(QString::fromLatin1(barOf.at(spec.name)));
            EXPECT_EQ(scrollBar->minimum(), range->minimum) << spec.name.toStdString();
            EXPECT_EQ(scrollBar->maximum(), range->maximum) << spec.name.toStdString();
        }
    }
    EXPECT_EQ(wholeSettings, 4);
}

// Command lines that fail: the exit status, one line on standard error, and
// a folder left exactly as it was.
struct FailingRun {
    const char* name;
    QStringList arguments; // "%1" stands for the test's folder
    int status;
    const char* messageStart;
};

class FailingRunTest : public ::testing::TestWithParam<FailingRun> {};

TEST_P(FailingRunTest, GivesOneLineAndLeavesTheFolderAsItWas)
{
    const QTemporaryDir folder;
    QFile kept(QDir(folder.path()).filePath("kept.csv"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("kept\n");
    kept.close();
    const QStringList before = folderEntries(folder.path());
    QStringList arguments;
    for (const QString& argument : GetParam().arguments) {
        arguments.append(argument.contains("%1") ? argument.arg(folder.path()) : argument);
    }

    const ProgramRun run = runKymata(arguments);

    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.startsWith(GetParam().messageStart)) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_EQ(folderEntries(folder.path()), before);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("kept\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FailingRunTest,
    ::testing::Values(
        FailingRun{"MalformedValue",
                   {"--lang", "en", "export", "wave", "--end", "loose", "--csv", "%1/wave.csv"},
                   2,
                   "kymata export wave: --end must be fixed or free"},
        FailingRun{"RowTheRunNeverShows",
                   {"--lang", "en", "export", "wave", "--row", "3", "--csv", "%1/wave.csv"},
                   2,
                   "kymata export wave: --row must be a row the run shows: 0, 2, ..., 498"},
        FailingRun{
            "FolderIsGone", {"export", "wave", "--csv", "%1/gone/wave.csv"}, 1, "kymata export wave: Το αρχείο «"},
        FailingRun{"TargetIsAFolder", {"export", "elliptic", "--png", "%1"}, 1, "kymata export elliptic: Το αρχείο «"},
        FailingRun{"LabCsvOverTheLimit",
                   {"--lang", "en", "export", "lab", "--segments", "400", "--tension", "10", "--density", "0.01",
                    "--seconds", "600", "--csv", "%1/out.csv"},
                   2,
                   "kymata export lab: --csv would write up to 76.3 GB, over the limit of 4 GB; give fewer --segments "
                   "or --seconds, or --every K to write every K-th step (--every 20 fits)\n"},
        FailingRun{"LabCsvOverTheLimitWithAPicture",
                   {"--lang", "en", "export", "lab", "--segments", "400", "--tension", "10", "--density", "0.01",
                    "--seconds", "600", "--every", "19", "--png", "%1/lab.png", "--csv", "%1/out.csv"},
                   2,
                   "kymata export lab: --csv would write up to "},
        FailingRun{"LabCsvOverTheLimitInGreek",
                   {"export", "lab", "--segments", "400", "--tension", "10", "--density", "0.01", "--seconds", "600",
                    "--csv", "%1/out.csv"},
                   2,
                   "kymata export lab: το --csv θα έγραφε έως 76,3 GB, πάνω από το όριο των 4 GB: δώστε λιγότερα "
                   "--segments ή --seconds, ή --every K για να γραφτεί κάθε K-οστό βήμα (χωράει το --every 20)\n"},
        FailingRun{"RowTheRunNeverShowsInGreek",
                   {"export", "wave", "--row", "3", "--csv", "%1/wave.csv"},
                   2,
                   "kymata export wave: το --row πρέπει να είναι γραμμή που δείχνει η κίνηση: 0, 2, ..., 498"}),
    CaseName{});

// Under a Greek locale, whose decimal separator is the comma, the command
// line still reads ω with a point, and the CSV keeps the dot: the same bytes
// as under the C locale.
class ExportLocale : public ::testing::TestWithParam<std::vector<const char*>> {};

TEST_P(ExportLocale, GreekLocaleKeepsTheDotOnTheCommandLine)
{
    QStringList arguments;
    for (const char* argument : GetParam()) {
        arguments.append(QString::fromUtf8(argument));
    }
    const ProgramRun greek = runKymata(arguments, QString::fromLatin1(greekLocaleName));
    const ProgramRun plain = runKymata(arguments, QStringLiteral("C.UTF-8"));
    ASSERT_EQ(greek.status, 0) << greek.err.toStdString();
    EXPECT_EQ(greek.out, plain.out);
    const ReadCsv csv = readCsv(greek.out.toStdString());
    ASSERT_FALSE(csv.lines.empty());
    for (const auto& line : csv.lines) {
        ASSERT_EQ(line.size(), csv.header.size());
        for (const std::string& cell : line) {
            if (!cell.empty()) {
                ASSERT_FALSE(std::isnan(numberIn(cell))) << cell;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ExportLocale,
                         ::testing::Values(std::vector<const char*>{"export", "twomedia", "--c1", "33", "--csv", "-"},
                                           std::vector<const char*>{"export", "elliptic", "--omega", "1.75", "--csv",
                                                                    "-"}),
                         [](const auto& info) { return std::string(info.param.at(1)); });

TEST_F(ExportRunTest, GreekLocaleKeepsTheDotInTheScreensData)
{
    wave::WaveScreen& wave = freeEndWaveAtRow(100);
    const QByteArray plain = dataOf(wave);

    QString decimalPoint;
    QByteArray greek;
    {
        const GreekDesktop desktop;
        ASSERT_TRUE(desktop.installed()) << greekLocaleName << " is not installed; scripts/setup.sh makes it";
        decimalPoint = QLocale().decimalPoint();
        greek = dataOf(wave);
    }

    EXPECT_EQ(decimalPoint, QStringLiteral(","));
    EXPECT_EQ(greek, plain);
    EXPECT_TRUE(greek.contains("0."));
}

// A lesson's run played on screen, the frames a GIF of `rows` must show:
// the screen's picture held at the first, middle and last of them, reduced
// to the palette of those three, as the GIF is made.
std::vector<QImage> expectedFrames(services::LessonWithRun& lesson, const std::vector<int>& rows)
{
    std::vector<QImage> pictures;
    for (const int row : {rows.front(), rows[rows.size() / 2], rows.back()}) {
        lesson.holdFrame(row);
        const QImage picture = lesson.saveOffer().picture();
        pictures.push_back(services::animationPicture(picture, static_cast<int>(picture.deviceIndependentSize().width())));
    }
    const QList<QRgb> palette = services::screenPalette(pictures);
    std::vector<QImage> expected;
    for (const QImage& picture : pictures) {
        expected.push_back(services::reducedColours(picture, palette).convertToFormat(QImage::Format_RGB32));
    }
    return expected;
}

// The GIF of the command line, decoded as a viewer decodes it, is the screen
// at each frame: its first, middle and last frames are the screen's
// pictures held at those rows after the same colour reduction; it has a
// frame for each row of the range at the pace asked for, and loops.
TEST_F(ExportRunTest, AWaveGifIsTheScreenAtEachFrameAtThePaceAskedFor)
{
    services::LessonWithRun& lesson = *services::runOf(program.lesson(QStringLiteral("wave")));
    lesson.applySettings({{QStringLiteral("end"), QStringLiteral("free")}});
    lesson.startRun();
    lesson.playToEnd();
    const QImage screen = lesson.saveOffer().picture();
    const QString path = folder.filePath("wave.gif");
    const ProgramRun run = runKymata({"export", "wave", "--end", "free", "--gif", path, "--from", "100", "--to", "300",
                                      "--fps", "25", "--size", sizeText(screen.size())});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

    const GifFrames gif = readGif(path);
    ASSERT_EQ(gif.frames.size(), 101U) << "rows 100, 102, ..., 300";
    EXPECT_EQ(gif.loopCount, -1) << "loops for ever";
    for (const int delay : gif.delaysMs) {
        EXPECT_EQ(delay, 40);
    }
    std::vector<int> rows;
    for (int row = 100; row <= 300; row += 2) {
        rows.push_back(row);
    }
    const std::vector<QImage> expected = expectedFrames(lesson, rows);
    const std::vector<std::size_t> shown{0, rows.size() / 2, rows.size() - 1};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(gif.frames[shown[i]].size(), screen.size());
        EXPECT_EQ(gif.frames[shown[i]], expected[i]) << "row " << rows[shown[i]];
    }
    // The frames between differ from each other: the pulse moves.
    EXPECT_NE(gif.frames[10], gif.frames[11]);
}

// Without --from, --to and --fps: the whole run at the run's own pace, the
// time bar's at its first speed.
TEST_F(ExportRunTest, AWaveGifIsTheWholeRunAtItsOwnPace)
{
    services::LessonWithRun& lesson = *services::runOf(program.lesson(QStringLiteral("wave")));
    lesson.startRun();
    const services::RunFrames run = lesson.runFrames().value();
    lesson.playToEnd();
    const QImage screen = lesson.saveOffer().picture();
    const QString path = folder.filePath("wave.gif");
    const ProgramRun written = runKymata({"export", "wave", "--gif", path, "--size", sizeText(screen.size())});
    ASSERT_EQ(written.status, 0) << written.err.toStdString();

    const kymata::AnimationPlan plan = kymata::planAnimation(run.rows, run.periodMs);
    const GifFrames gif = readGif(path);
    ASSERT_EQ(gif.frames.size(), plan.rows.size());
    EXPECT_EQ(plan.rows.front(), run.rows.first);
    EXPECT_EQ(plan.rows.back(), run.rows.last);
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        EXPECT_EQ(gif.delaysMs[i], plan.delaysCs[i] * 10) << "frame " << i;
    }
    const std::vector<QImage> expected = expectedFrames(lesson, plan.rows);
    EXPECT_EQ(gif.frames.front(), expected[0]);
    EXPECT_EQ(gif.frames[plan.rows.size() / 2], expected[1]);
    EXPECT_EQ(gif.frames.back(), expected[2]);
}

TEST_F(ExportRunTest, ATwoMediaGifIsTheScreenAtEachFrame)
{
    services::LessonWithRun& lesson = *services::runOf(program.lesson(QStringLiteral("twomedia")));
    lesson.open();
    lesson.applySettings({{QStringLiteral("c1"), 36}, {QStringLiteral("c2"), 196}, {QStringLiteral("width"), 15}});
    lesson.startRun();
    lesson.playToEnd();
    const QImage screen = lesson.saveOffer().picture();
    const QString path = folder.filePath("pulse.gif");
    const ProgramRun written =
        runKymata({"export", "twomedia", "--c1", "36", "--c2", "196", "--width", "15", "--gif", path, "--from", "600",
                   "--to", "700", "--fps", "20", "--size", sizeText(screen.size())});
    ASSERT_EQ(written.status, 0) << written.err.toStdString();

    const GifFrames gif = readGif(path);
    ASSERT_EQ(gif.frames.size(), 101U) << "rows 600, 601, ..., 700";
    for (const int delay : gif.delaysMs) {
        EXPECT_EQ(delay, 50);
    }
    std::vector<int> rows;
    for (int row = 600; row <= 700; ++row) {
        rows.push_back(row);
    }
    const std::vector<QImage> expected = expectedFrames(lesson, rows);
    EXPECT_EQ(gif.frames.front(), expected[0]);
    EXPECT_EQ(gif.frames[50], expected[1]);
    EXPECT_EQ(gif.frames.back(), expected[2]);
}

// A range the run does not show, or one the wrong way round, exits 2 with
// one line and writes nothing, the other outputs included.
TEST_F(ExportRunTest, ABadGifRangeExits2AndWritesNothing)
{
    const QString gif = folder.filePath("wave.gif");
    const QString png = folder.filePath("wave.png");
    const std::vector<std::pair<QStringList, QByteArray>> cases{
        {{"--from", "101"}, "kymata export wave: --from must be a row the run shows: 0, 2, ..., 498\n"},
        {{"--to", "500"}, "kymata export wave: --to must be a row the run shows: 0, 2, ..., 498\n"},
        {{"--from", "300", "--to", "100"}, "kymata export wave: --from 300 comes after --to 100\n"},
        {{"--fps", "0"}, "kymata export wave: --fps must be a whole number from 1 to 100, not '0'\n"},
    };
    for (const auto& [range, error] : cases) {
        const ProgramRun run =
            runKymata(QStringList{"--lang", "en", "export", "wave", "--png", png, "--gif", gif} + range);
        EXPECT_EQ(run.status, 2) << range.join(' ').toStdString();
        EXPECT_EQ(run.err, error);
        EXPECT_TRUE(folderEntries(folder.path()).isEmpty()) << folderEntries(folder.path()).join(' ').toStdString();
    }
}

// The whole run's CSV is written as it is computed: with --every K, steps
// 0, K, 2K, ... of the run, exactly those lines of the file of every step.
TEST(LabStreamedCsv, EveryKthStepIsThoseLinesOfTheWholeRun)
{
    const QStringList settings{"export", "lab", "--tension", "4", "--end", "free", "--seconds", "3", "--csv", "-"};
    const ProgramRun all = runKymata(settings);
    const ProgramRun some = runKymata(settings + QStringList{"--every", "7"});
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    ASSERT_EQ(some.status, 0) << some.err.toStdString();
    const ReadCsv allCsv = readCsv(all.out.toStdString());
    const ReadCsv someCsv = readCsv(some.out.toStdString());
    EXPECT_EQ(someCsv.settings.at("every"), "7");
    // dt = alpha dx / c = 0.01 m / 4 m/s; 3 s are 1200 steps.
    ASSERT_EQ(allCsv.lines.size(), 1201U);
    ASSERT_EQ(someCsv.lines.size(), 1200U / 7 + 1);
    for (std::size_t k = 0; k < someCsv.lines.size(); ++k) {
        ASSERT_EQ(someCsv.lines[k], allCsv.lines[7 * k]) << "line " << k;
    }
}

// A disk that fills while the CSV streams to it (a file-size limit makes the
// kernel refuse the writes, as a full disk does): exit 1, one line, and the
// file that was there is kept with no temporary file left beside it.
TEST(LabStreamedCsv, AFullDiskKeepsTheOldFile)
{
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("out.csv"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\n");
    old.close();
    const ProgramRun run = runKymataIn({"export", "lab", "--segments", "400", "--seconds", "20", "--csv", path},
                                       QProcessEnvironment::systemEnvironment(), [] {
                                           std::signal(SIGXFSZ, SIG_IGN);
                                           const rlimit oneMegabyte{1 << 20, 1 << 20};
                                           setrlimit(RLIMIT_FSIZE, &oneMegabyte);
                                       });
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith("kymata export lab: Το αρχείο «")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("ίσως ο δίσκος είναι γεμάτος")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1);
    EXPECT_EQ(folderEntries(folder.path()), QStringList{"out.csv"});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old\n"));
}

// Exports run where no login session gave a runtime folder (from cron, over
// ssh): standard error holds the program's own messages only, so none on
// success, whatever the screen and its outputs.
class QuietExport : public ::testing::TestWithParam<std::vector<const char*>> {};

TEST_P(QuietExport, WritesNothingOnStandardErrorWithoutASession)
{
    const QTemporaryDir folder;
    QStringList arguments;
    for (const char* argument : GetParam()) {
        arguments.append(QString::fromUtf8(argument).replace(QLatin1String("%1"), folder.path()));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    const ProgramRun run = runKymataIn(arguments, environment);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err.toStdString(), "");
    EXPECT_FALSE(folderEntries(folder.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, QuietExport,
    ::testing::Values(std::vector<const char*>{"export", "wave", "--csv", "%1/w.csv", "--png", "%1/w.png", "--svg",
                                               "%1/w.svg"},
                      std::vector<const char*>{"export", "twomedia", "--csv", "%1/t.csv", "--gif", "%1/t.gif", "--from",
                                               "0", "--to", "100", "--size", "320x200"},
                      std::vector<const char*>{"export", "elliptic", "--csv", "%1/e.csv", "--png", "%1/e.png"},
                      std::vector<const char*>{"export", "lab", "--seconds", "1", "--csv", "%1/l.csv", "--png",
                                               "%1/l.png", "--gif", "%1/l.gif", "--size", "320x200"}),
    [](const auto& info) { return std::string(info.param.at(1)); });

// A screen's help from the program itself, in both languages: on standard
// output, exit 0, nothing on standard error.
TEST(ScreenHelp, TheProgramPrintsItInBothLanguages)
{
    for (const QStringList& language : {QStringList{}, QStringList{"--lang", "en"}}) {
        const QStringList arguments = language + QStringList{"export", "lab", "--help"};
        const ProgramRun run = runKymata(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(QString::fromUtf8(run.out), shell::readCommandLine(QStringList{"kymata"} + arguments).text);
        EXPECT_TRUE(run.out.contains("--every K")) << run.out.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

} // namespace

// The modes' energies of a whole plucked run, frame by frame: plucked at a
// quarter, modes 4, 8 and 12 stay empty; every line adds up to the energy of
// the string at that frame, which for a string released from rest is the
// work of pulling it aside, T h^2 L / (2 x_p (L - x_p)) (1 % on 100 segments).
TEST(LabModesExport, APluckAtAQuarterKeepsItsEnergyOutOfEveryFourthMode)
{
    const ProgramRun run = runKymata(
        {"export", "lab", "--drive", "pluck", "--pluck-at", "0.25", "--amplitude", "0.04", "--seconds", "2", "--modes", "-"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const ReadCsv csv = readCsv(run.out.toStdString());
    EXPECT_EQ(csv.settings.at("spectrum"), "modes");
    EXPECT_EQ(csv.settings.at("pluck-at"), "0.25");
    ASSERT_EQ(csv.header.size(), 100U); // t and the 99 modes of 100 segments with a fixed end
    EXPECT_EQ(csv.header[1], "E1");
    EXPECT_EQ(csv.header.back(), "E99");
    ASSERT_EQ(csv.lines.size(), 2000U / 16 + 1); // a line every frame of 16 ms
    const double work = 1.0 * 0.04 * 0.04 / (2 * 0.25 * 0.75);
    for (std::size_t k = 0; k < csv.lines.size(); ++k) {
        const std::vector<std::string>& line = csv.lines[k];
        // The frame's time, at its last step (dt = 5 ms).
        EXPECT_NEAR(numberIn(line[0]), 0.016 * static_cast<double>(k), 0.005);
        double total = 0.0;
        for (std::size_t n = 1; n < line.size(); ++n) {
            total += numberIn(line[n]);
        }
        EXPECT_NEAR(total, work, 0.015 * work) << "line " << k;
        for (const std::size_t n : {4U, 8U, 12U}) {
            EXPECT_LT(numberIn(line[n]), 1e-20 * work) << "line " << k << ", mode " << n;
        }
    }
}

// The sound of a whole run as WAV: 48 kHz mono, 16 ms of sound a frame; a
// string plucked in its middle sounds at 220 Hz and its odd multiples (the
// even modes are missing), its second mode's 440 Hz silent.
TEST(LabModesExport, APluckInTheMiddleSoundsItsOddHarmonics)
{
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("pluck.wav"));
    const ProgramRun run =
        runKymata({"export", "lab", "--drive", "pluck", "--pluck-at", "0.5", "--seconds", "1", "--wav", path});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const int frames = 1000 / 16 + 1;
    ASSERT_EQ(bytes.size(), 44 + 2 * frames * 768);
    EXPECT_EQ(bytes.mid(0, 4), "RIFF");
    EXPECT_EQ(bytes.mid(36, 4), "data");
    // The last half second, by the discrete Fourier transform at f: 2 |sum x e^(-2 pi i f t)| / count.
    std::vector<double> samples;
    for (qsizetype at = bytes.size() - 2 * 24000; at < bytes.size(); at += 2) {
        const auto low = static_cast<unsigned char>(bytes[at]);
        const auto high = static_cast<unsigned char>(bytes[at + 1]);
        samples.push_back(static_cast<std::int16_t>(low | (high << 8)) / 32767.0);
    }
    const auto level = [&samples](double f) {
        double re = 0.0;
        double im = 0.0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            re += samples[i] * std::cos(2 * std::numbers::pi * f * static_cast<double>(i) / 48000);
            im -= samples[i] * std::sin(2 * std::numbers::pi * f * static_cast<double>(i) / 48000);
        }
        return 2 * std::hypot(re, im) / static_cast<double>(samples.size());
    };
    const double fundamental = level(220);
    EXPECT_GT(fundamental, 0.1);
    EXPECT_NEAR(level(660) / fundamental, 1.0 / 9, 0.01); // A_n ~ 1/n^2
    EXPECT_LT(level(440), 1e-3 * fundamental);
    EXPECT_LT(level(880), 1e-3 * fundamental);
}

// The modes and the sound are of the whole run: with --row nothing is
// written and the command line says why.
TEST(LabModesExport, ARowIsRefused)
{
    const QTemporaryDir folder;
    const ProgramRun run = runKymata({"--lang", "en", "export", "lab", "--row", "160", "--modes",
                                      QDir(folder.path()).filePath(QStringLiteral("m.csv"))});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.toStdString(), "kymata export lab: --modes writes the whole run and takes no --row\n");
    EXPECT_TRUE(folderEntries(folder.path()).isEmpty());
}
