// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Program.h"
#include "ActiveWindow.h"
#include "CaseName.h"
#include "FindControl.h"
#include "Locales.h"
#include "elliptic/EllipticScreen.h"
#include "intro/IntroScreen.h"
#include "twomedia/TwoMediaScreen.h"
#include "ui/Timer.h"
#include "wave/WaveScreen.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each test gets a fresh shell::Program whose message callback appends every text it is given to
// messages, in order, and ignores the owner widget. Tests can then check what the program
// reported, such as the "157" the elliptic screen sends.
class ProgramTest : public ::testing::Test {
protected:
    // Runs the event loop until the program quits it; false if it did not
    // within a generous bound (a hung test fails rather than hangs).
    static bool eventLoopEnds(const std::function<void()>& action)
    {
        // Only the guard's timeout clears this flag, so a quit that comes from the program itself
        // leaves it true.
        bool quitByProgram = true;
        // A zero-delay single shot queues the action, so it runs inside the loop that exec starts
        // below rather than before that loop exists.
        QTimer::singleShot(0, action);
        QTimer guard;
        // The guard fires once, after 10000 ms. It marks the run as not ended by the program and
        // quits the loop itself, so a program that never quits fails the test instead of blocking
        // it.
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            quitByProgram = false;
            QApplication::quit();
        });
        guard.start(10000);
        // This call blocks until QApplication::quit is called, either by the program's ending, by
        // its last window closing, or by the guard.
        QApplication::exec();
        return quitByProgram;
    }

    // This holds the texts passed to the program's message callback, one entry per call, in call
    // order.
    QStringList messages;
    std::unique_ptr<shell::Program> program =
        std::make_unique<shell::Program>([this](QWidget* /*owner*/, const QString& text) { messages.append(text); });
};

// After start only the wave screen is shown. Nothing has been computed yet, so lastNode, dt and
// the sample cell (54, 50) of the wave table are all still zero.
TEST_F(ProgramTest, StartsOnTheWaveScreenWithEverythingAtZero)
{
    program->start();
    wave::WaveScreen& wave = screenOf<wave::WaveScreen>(*program, "wave");
    EXPECT_TRUE(wave.isVisible());
    EXPECT_EQ(wave.objectName(), "ypervola");
    EXPECT_EQ(wave.width(), 312);
    EXPECT_EQ(program->state().lastNode, 0);
    EXPECT_EQ(program->state().dt, 0.0);
    EXPECT_EQ(program->state().waveTable(54, 50), 0.0);
}

TEST_F(ProgramTest, IntroductionButtonShowsTheIntroduction)
{
    program->start();
    // On the wave screen, Command5 opens the introduction screen.
    findControl<QPushButton>(screenOf<wave::WaveScreen>(*program, "wave"), "Command5").click();
    EXPECT_TRUE(screenOf<intro::IntroScreen>(*program, "intro").isVisible());
    EXPECT_TRUE(screenOf<wave::WaveScreen>(*program, "wave").isVisible()) << "screens never hide one another";
}

TEST_F(ProgramTest, SimpleSolutionFromTheIntroductionBringsTheWaveScreenBackWithAFreshTable)
{
    program->start();
    findControl<QPushButton>(screenOf<wave::WaveScreen>(*program, "wave"), "Command5").click();
    // APLO on the introduction screen brings the wave screen back at the full screen width and
    // recomputes the table. Cell (54, 50) then holds 0.196, compared to within 1e-15.
    findControl<QPushButton>(screenOf<intro::IntroScreen>(*program, "intro"), "APLO").click();

    wave::WaveScreen& wave = screenOf<wave::WaveScreen>(*program, "wave");
    EXPECT_EQ(wave.outerWidthTwips(), wave.screenWidthTwips());
    EXPECT_NEAR(program->state().waveTable(54, 50), 0.196, 1e-15);
    EXPECT_FALSE(wave.runTimer().isTicking()) << "a stopped animation stays stopped";

    // A second APLO click must not start the stopped run timer either.
    findControl<QPushButton>(screenOf<intro::IntroScreen>(*program, "intro"), "APLO").click();
    EXPECT_FALSE(wave.runTimer().isTicking());
}

TEST_F(ProgramTest, SimpleSolutionLeavesARunningAnimationRunning)
{
    program->start();
    wave::WaveScreen& wave = screenOf<wave::WaveScreen>(*program, "wave");
    // Command1 starts the run. After one showNextFrame the playback's next row is 2, and the test
    // checks that going through the introduction and APLO leaves both the timer and that row
    // untouched.
    findControl<QPushButton>(wave, "Command1").click();
    wave.showNextFrame();
    findControl<QPushButton>(wave, "Command5").click();
    findControl<QPushButton>(screenOf<intro::IntroScreen>(*program, "intro"), "APLO").click();
    EXPECT_TRUE(wave.runTimer().isTicking());
    EXPECT_EQ(wave.runPlayback().nextRow(), 2);
}

TEST_F(ProgramTest, EllipticButtonStopsTheWaveAndOpensTheEllipticScreenAtTheTopLeft)
{
    program->start();
    wave::WaveScreen& wave = screenOf<wave::WaveScreen>(*program, "wave");
    findControl<QPushButton>(wave, "Command1").click();
    wave.showNextFrame();
    // Command2 stops the run timer but keeps the playback row. It then opens the elliptic screen
    // at the top-left corner, about two thirds of the screen width wide, within 15 twips.
    findControl<QPushButton>(wave, "Command2").click();

    EXPECT_FALSE(wave.runTimer().isTicking());
    EXPECT_EQ(wave.runPlayback().nextRow(), 2) << "the animation stops where it is";
    elliptic::EllipticScreen& elliptic = screenOf<elliptic::EllipticScreen>(*program, "elliptic");
    EXPECT_TRUE(elliptic.isVisible());
    EXPECT_EQ(elliptic.objectName(), "elliptikh");
    EXPECT_EQ(elliptic.outerLeftTwips(), 0);
    EXPECT_EQ(elliptic.outerTopTwips(), 0);
    EXPECT_NEAR(elliptic.outerWidthTwips(), elliptic.screenWidthTwips() * 2 / 3, 15);

    // The elliptic screen's Command1 reports "157" through the message callback, so messages holds
    // exactly that one text.
    findControl<QPushButton>(elliptic, "Command1").click();
    EXPECT_EQ(messages, QStringList{"157"});
    findControl<QPushButton>(wave, "Command2").click();
    EXPECT_EQ(&screenOf<elliptic::EllipticScreen>(*program, "elliptic"), &elliptic)
        << "the screen is loaded once and kept";
}

TEST_F(ProgramTest, FirstTwoMediaVisitBeforeTheWaveComputationShowsNoAmplitude)
{
    program->start();
    // Command4 opens the two-media screen straight from the wave screen. Because lastNode is still
    // 0, the user width falls back to 10 and every amplitude reads 0.00, while the ratios A1/A0
    // and B1/A0 are already shown.
    findControl<QPushButton>(screenOf<wave::WaveScreen>(*program, "wave"), "Command4").click();

    twomedia::TwoMediaScreen& twoMedia = screenOf<twomedia::TwoMediaScreen>(*program, "twomedia");
    EXPECT_TRUE(twoMedia.isVisible());
    EXPECT_EQ(twoMedia.outerWidthTwips(), twoMedia.screenWidthTwips());
    EXPECT_DOUBLE_EQ(twoMedia.userWidth(), 10) << "lastNode is still 0";
    EXPECT_EQ(findControl<QLabel>(twoMedia, "Label3").text(), localized(QStringLiteral("Πλάτος πρώτου παλμού =0.00")));
    EXPECT_EQ(findControl<QLineEdit>(twoMedia, "Text1").text(),
              localized(QStringLiteral("A1/A0 =-0.42 B1/A0 = 0.58A0 = 0.00A1 =0.00 B1=0.00")));
    EXPECT_EQ(findControl<QLabel>(twoMedia, "Label1").text(), localized(QStringLiteral("c1= 0.05")));
    EXPECT_EQ(program->state().dt, 0.6) << "set by the set-up after the screen loaded";
}

TEST_F(ProgramTest, TwoMediaAfterTheWaveComputationShowsTheDefaultAmplitudes)
{
    program->start();
    // Command1 computes the wave before the two-media screen is reached through the introduction's
    // MESADYO. The user width becomes 280, the first pulse amplitude reads 2.52, and the wave run
    // keeps ticking.
    findControl<QPushButton>(screenOf<wave::WaveScreen>(*program, "wave"), "Command1").click();
    findControl<QPushButton>(screenOf<wave::WaveScreen>(*program, "wave"), "Command5").click();
    findControl<QPushButton>(screenOf<intro::IntroScreen>(*program, "intro"), "MESADYO").click();

    twomedia::TwoMediaScreen& twoMedia = screenOf<twomedia::TwoMediaScreen>(*program, "twomedia");
    EXPECT_TRUE(twoMedia.isVisible());
    EXPECT_DOUBLE_EQ(twoMedia.userWidth(), 280);
    EXPECT_EQ(findControl<QLabel>(twoMedia, "Label3").text(), localized(QStringLiteral("Πλάτος πρώτου παλμού =2.52")));
    EXPECT_TRUE(screenOf<wave::WaveScreen>(*program, "wave").runTimer().isTicking())
        << "the wave animation is left running";
}

// A lesson file or `kymata --screen twomedia` opens a prepared class: the
// amplitudes read as after the wave screen's computation, with the
// defaults A0 = dt W P H / 100 = 0.6 x 35 x 40 x 0.3 / 100 = 2.52, though the
// wave screen has never computed and the screen loads with dt still 0.
TEST_F(ProgramTest, APreparedClassSeesTheAmplitudesByLessonFileAndByScreen)
{
    // The temporary folder, and the lesson file written into it, are removed when the test ends.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString defaults = folder.filePath(QStringLiteral("defaults.kymata"));
    QFile file(defaults);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file names the two-media screen and spells out the settings the amplitude formula uses,
    // so both paths below should show the same values.
    file.write(R"({"version": 1, "screen": "twomedia",
                   "settings": {"c1": 5, "c2": 30, "height": 40, "width": 35, "end": "fixed"}})");
    file.close();

    // Each path is given its own fresh Program, whose callback discards messages, so neither path
    // sees the screens or state the other one made.
    const std::vector<std::pair<const char*, std::function<void(shell::Program&)>>> paths{
        {"lesson file", [&](shell::Program& p) { ASSERT_TRUE(p.openLessonFile(defaults)); }},
        {"--screen", [](shell::Program& p) { p.startAt(QStringLiteral("twomedia")); }},
    };
    for (const auto& [name, open] : paths) {
        // SCOPED_TRACE adds the path's name to any failure inside this iteration.
        SCOPED_TRACE(name);
        auto prepared = std::make_unique<shell::Program>([](QWidget*, const QString&) {});
        open(*prepared);
        twomedia::TwoMediaScreen& twoMedia = screenOf<twomedia::TwoMediaScreen>(*prepared, "twomedia");
        EXPECT_TRUE(twoMedia.isVisible());
        EXPECT_EQ(prepared->state().waveTable(54, 50), 0.0) << "the wave screen has not computed";
        EXPECT_EQ(findControl<QLabel>(twoMedia, "Label3").text(),
                  localized(QStringLiteral("Πλάτος πρώτου παλμού =2.52")));
        // With A0 = 2.52 the ratios give A1 = -0.42 x 2.52 = -1.0584, shown as -1.06, and B1 =
        // 0.58 x 2.52 = 1.4616, shown as 1.46.
        EXPECT_EQ(findControl<QLineEdit>(twoMedia, "Text1").text(),
                  localized(QStringLiteral("A1/A0 =-0.42 B1/A0 = 0.58A0 = 2.52A1 =-1.06 B1=1.46")));
    }
}

TEST_F(ProgramTest, TwoMediaIntroductionButtonHidesItWithItsTimersRunning)
{
    program->start();
    findControl<QPushButton>(screenOf<wave::WaveScreen>(*program, "wave"), "Command4").click();
    twomedia::TwoMediaScreen& twoMedia = screenOf<twomedia::TwoMediaScreen>(*program, "twomedia");
    // Command2 starts the pulse timer and Command4 then opens the introduction. The two-media
    // screen is hidden, but its pulse timer keeps ticking.
    findControl<QPushButton>(twoMedia, "Command2").click();
    findControl<QPushButton>(twoMedia, "Command4").click();

    EXPECT_TRUE(screenOf<intro::IntroScreen>(*program, "intro").isVisible());
    EXPECT_FALSE(twoMedia.isVisible());
    EXPECT_TRUE(twoMedia.pulseTimer().isTicking());

    // MESADYO shows the same hidden two-media object again rather than loading a new one.
    findControl<QPushButton>(screenOf<intro::IntroScreen>(*program, "intro"), "MESADYO").click();
    EXPECT_TRUE(twoMedia.isVisible());
    EXPECT_EQ(&screenOf<twomedia::TwoMediaScreen>(*program, "twomedia"), &twoMedia)
        << "the screen is loaded once and kept";
}

// The ways a user ends the program, each from a state of its own. Every way
// ends the event loop and leaves no window of the program on the screen; a
// way that runs the program's ending (the ending buttons, Ctrl+Q) also stops
// every timer of every screen, hidden ones included.
struct EndingWay {
    // This name labels the instantiated case.
    const char* name;
    std::function<void(shell::Program&)> prepare;
    std::function<void(shell::Program&)> end; // runs inside the event loop
    // When this is true, hasEnded must become true and every timer of every top-level window must
    // be stopped. When it is false, hasEnded must stay false and timers are not checked.
    bool runsTheEnding;
};

// The wave run playing, and the two-media screen hidden behind the
// introduction with both of its playbacks running.
void everyTimerRunning(shell::Program& program)
{
    // The steps must run in this order. The run starts on the wave screen, the numerical playback
    // and the pulse timer start on the two-media screen, and only then does Command4 hide that
    // screen behind the introduction.
    program.start();
    findControl<QPushButton>(screenOf<wave::WaveScreen>(program, "wave"), "Command1").click();
    findControl<QPushButton>(screenOf<wave::WaveScreen>(program, "wave"), "Command4").click();
    twomedia::TwoMediaScreen& twoMedia = screenOf<twomedia::TwoMediaScreen>(program, "twomedia");
    twoMedia.startNumericalPlayback();
    findControl<QPushButton>(twoMedia, "Command2").click();
    findControl<QPushButton>(twoMedia, "Command4").click();
    EXPECT_TRUE(screenOf<wave::WaveScreen>(program, "wave").runTimer().isTicking());
    EXPECT_TRUE(twoMedia.numericalTimer().isTicking());
    EXPECT_TRUE(twoMedia.pulseTimer().isTicking());
    EXPECT_FALSE(twoMedia.isVisible());
}

void waveRunPlaying(shell::Program& program)
{
    program.start();
    findControl<QPushButton>(screenOf<wave::WaveScreen>(program, "wave"), "Command1").click();
    EXPECT_TRUE(screenOf<wave::WaveScreen>(program, "wave").runTimer().isTicking());
}

void introductionShown(shell::Program& program)
{
    program.start();
    findControl<QPushButton>(screenOf<wave::WaveScreen>(program, "wave"), "Command5").click();
}

void ellipticShown(shell::Program& program)
{
    program.start();
    findControl<QPushButton>(screenOf<wave::WaveScreen>(program, "wave"), "Command2").click();
}

// An ASSERT failure here returns from this helper only, so the calling test goes on and reports
// its own checks as well.
void pressOn(QWidget& window, Qt::Key key)
{
    // The window must be made active first so that it receives the Ctrl+key click.
    ASSERT_TRUE(makeActive(window));
    QTest::keyClick(&window, key, Qt::ControlModifier);
}

class EndingTheProgram : public ProgramTest, public ::testing::WithParamInterface<EndingWay> {};

TEST_P(EndingTheProgram, EndsTheEventLoopWithNoWindowLeft)
{
    // The preparation runs before the event loop. Only the ending step runs inside it, through
    // eventLoopEnds.
    GetParam().prepare(*program);
    EXPECT_TRUE(eventLoopEnds([&] { GetParam().end(*program); }));
    // Closing windows still ends the loop, but only the ending buttons and Ctrl+Q run the
    // program's ending, so hasEnded must match runsTheEnding exactly.
    EXPECT_EQ(program->hasEnded(), GetParam().runsTheEnding);
    // topLevelWidgets includes hidden windows, so the hidden two-media screen and its timers are
    // checked too.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
        if (GetParam().runsTheEnding) {
            for (const ui::Timer* timer : window->findChildren<ui::Timer*>()) {
                EXPECT_FALSE(timer->isTicking()) << window->objectName().toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndingTheProgram,
    ::testing::Values(
        EndingWay{"WaveEndingButtonWhileTheRunPlays", waveRunPlaying,
                  [](shell::Program& p) {
                      findControl<QPushButton>(screenOf<wave::WaveScreen>(p, "wave"), "Command3").click();
                  },
                  true},
        EndingWay{"IntroductionEndingButton", introductionShown,
                  [](shell::Program& p) {
                      findControl<QPushButton>(screenOf<intro::IntroScreen>(p, "intro"), "Command1").click();
                  },
                  true},
        EndingWay{"IntroductionEndingButtonWithEveryTimerRunning", everyTimerRunning,
                  [](shell::Program& p) {
                      findControl<QPushButton>(screenOf<intro::IntroScreen>(p, "intro"), "Command1").click();
                  },
                  true},
        EndingWay{"ClosingTheLastVisibleWindow", introductionShown,
                  [](shell::Program& p) {
                      // In this state only the wave and introduction screens were ever opened, so
                      // closing these two closes the last visible window.
                      screenOf<wave::WaveScreen>(p, "wave").close();
                      screenOf<intro::IntroScreen>(p, "intro").close();
                  },
                  false},
        EndingWay{"ClosingEveryVisibleWindowWhileTheHiddenTwoMediaScreenTicks", everyTimerRunning,
                  [](shell::Program& p) {
                      // The two-media screen is hidden, so closing the two visible windows still
                      // ends the loop, even though that screen's timers keep ticking.
                      screenOf<wave::WaveScreen>(p, "wave").close();
                      screenOf<intro::IntroScreen>(p, "intro").close();
                  },
                  false},
        EndingWay{"CtrlQOnTheWaveScreenWhileTheRunPlays", waveRunPlaying,
                  [](shell::Program& p) { pressOn(screenOf<wave::WaveScreen>(p, "wave"), Qt::Key_Q); }, true},
        EndingWay{"CtrlQOnTheEllipticScreen", ellipticShown,
                  [](shell::Program& p) { pressOn(screenOf<elliptic::EllipticScreen>(p, "elliptic"), Qt::Key_Q); },
                  true},
        EndingWay{"CtrlWOnEveryVisibleWindow", introductionShown,
                  [](shell::Program& p) {
                      // Ctrl+W closes each visible window as its close box would. The loop ends
                      // once both are closed, without running the program's ending.
                      pressOn(screenOf<intro::IntroScreen>(p, "intro"), Qt::Key_W);
                      pressOn(screenOf<wave::WaveScreen>(p, "wave"), Qt::Key_W);
                  },
                  false}),
    CaseName{});

TEST_F(ProgramTest, CtrlWClosesOnlyTheActiveScreenAsItsCloseBoxDoes)
{
    ellipticShown(*program);
    // Ctrl+W on the elliptic screen hides only that screen. The wave screen stays visible and the
    // program has not ended.
    pressOn(screenOf<elliptic::EllipticScreen>(*program, "elliptic"), Qt::Key_W);
    EXPECT_FALSE(screenOf<elliptic::EllipticScreen>(*program, "elliptic").isVisible());
    EXPECT_TRUE(screenOf<wave::WaveScreen>(*program, "wave").isVisible());
    EXPECT_FALSE(program->hasEnded());
}

} // namespace
