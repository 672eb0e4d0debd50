// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The time bar on the wave screen: what its controls and keys do to the run,
// the beads and the read-out, checked against a run that nobody touched.

#include "FindControl.h"
#include "Locales.h"
#include "RecordingNavigator.h"
#include "core/Playback.h"
#include "ui/BeadArray.h"
#include "ui/PlaybackDriver.h"
#include "ui/Timer.h"
#include "wave/WaveScreen.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// What a person sees of one frame: where every bead is and the read-out.
struct Frame {
    std::vector<double> beadTops;
    QString readout;

    bool operator==(const Frame&) const = default;
};

void PrintTo(const Frame& frame, std::ostream* out)
{
    *out << "read-out \"" << frame.readout.toStdString() << "\", bead 27 at " << frame.beadTops.at(27);
}

class WaveTimeControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen.show();
        control<QPushButton>("Command1").click();
    }

    template <typename Control>
    Control& control(const char* name)
    {
        return findControl<Control>(screen, name);
    }

    ui::PlaybackDriver& driver() { return screen.runDriver(); }
    const kymata::Playback& playback() { return screen.runPlayback(); }

    Frame frame()
    {
        Frame now;
        for (int i = 0; i < screen.beads()->count(); ++i) {
            now.beadTops.push_back(screen.beads()->at(i).topTwips);
        }
        now.readout = control<QLineEdit>("Text1").text();
        return now;
    }

    // Every frame an untouched run shows, tick by tick, from "Ξεκίνα" on.
    std::vector<Frame> uninterruptedRun()
    {
        std::vector<Frame> frames;
        while (playback().isPlaying()) {
            screen.showNextFrame();
            frames.push_back(frame());
        }
        return frames;
    }

    // The read-out of a row: a value that rounds to zero has no sign.
    QString readoutAt(int row)
    {
        const double value = state->waveTable(1, row);
        return localized(QStringLiteral("u1(0)=%1sta=-1").arg(std::abs(value) < 0.005 ? 0.0 : value, 0, 'f', 2));
    }

    double beadHeight(int i) { return screen.beads()->top(i) - screen.beads()->height(i) / 2; }

    // A key pressed while the screen is the active window, delivered to the
    // focused control as the system delivers it: shortcuts first.
    void press(int key, const QString& text = {})
    {
        QApplication::setActiveWindow(&screen);
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &screen;
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &up);
    }

    std::unique_ptr<kymata::ProgramState> state = std::make_unique<kymata::ProgramState>();
    RecordingNavigator navigator;
    wave::WaveScreen screen{*state, navigator};
};

TEST_F(WaveTimeControls, PausingSteppingForwardAndResumingShowsTheUninterruptedRun)
{
    // Every run here starts after a finished one, whose last row the start
    // checks: the untouched run to compare with starts the same way.
    uninterruptedRun();
    control<QPushButton>("Command1").click();
    const std::vector<Frame> untouched = uninterruptedRun();
    ASSERT_EQ(untouched.size(), 250U);

    for (const int pauseAfter : {1, 37, 120}) {
        for (const int steps : {1, 5}) {
            control<QPushButton>("Command1").click();
            std::vector<Frame> shown;
            for (int tick = 0; tick < pauseAfter; ++tick) {
                screen.showNextFrame();
                shown.push_back(frame());
            }
            control<QToolButton>("timeBarPlay").click();
            EXPECT_FALSE(screen.runTimer().isTicking());
            screen.showNextFrame();
            EXPECT_EQ(frame(), shown.back()) << "a paused run shows nothing new";
            for (int step = 0; step < steps; ++step) {
                control<QToolButton>("timeBarForward").click();
                shown.push_back(frame());
            }
            control<QToolButton>("timeBarPlay").click();
            EXPECT_TRUE(screen.runTimer().isTicking());
            const std::vector<Frame> rest = uninterruptedRun();
            shown.insert(shown.end(), rest.begin(), rest.end());
            EXPECT_EQ(shown, untouched) << "paused after " << pauseAfter << " ticks, " << steps << " steps";
        }
    }
}

// The run shows every second row, so a scrub lands on the nearer of the two
// frames around a row (of two as near, the later one), and the slider, the
// read-outs and the beads show that frame as the untouched run shows it.
TEST_F(WaveTimeControls, AScrubLandsOnTheNearestFrameOfTheRun)
{
    const std::vector<Frame> untouched = uninterruptedRun();
    control<QPushButton>("Command1").click();
    QSlider& scrubber = control<QSlider>("timeBarScrub");
    for (const auto& [row, frameRow] :
         std::vector<std::pair<int, int>>{{250, 250}, {251, 252}, {3, 4}, {498, 498}, {403, 404}, {2, 2}, {1, 2}}) {
        scrubber.setValue(row);
        EXPECT_EQ(playback().shownRow(), frameRow) << "row " << row;
        EXPECT_EQ(scrubber.value(), frameRow) << "row " << row;
        EXPECT_EQ(control<QLineEdit>("Text1").text(), readoutAt(frameRow)) << "row " << row;
        for (const int i : {0, 27, 53, 54}) {
            EXPECT_NEAR(beadHeight(i), state->waveTable(i, frameRow), 1e-12) << "bead " << i << ", row " << row;
        }
        EXPECT_EQ(frame(), untouched.at(static_cast<std::size_t>(frameRow / 2))) << "row " << row;
        EXPECT_EQ(control<QLabel>("timeBarFrame").text(),
                  localized(QStringLiteral("Γραμμή %1, χρόνος %2").arg(frameRow).arg(frameRow * 0.6, 0, 'f', 2)));
    }
}

// The slider and read-out follow a playing run at most ten times a second,
// and show the row on screen exactly once the run pauses.
TEST_F(WaveTimeControls, TheBarFollowsAPlayingRunWithinATenthOfASecond)
{
    const QLabel& readout = control<QLabel>("timeBarFrame");
    screen.runTimer().setEnabled(false); // only the test ticks
    for (int tick = 0; tick < 6; ++tick) {
        screen.showNextFrame();
    }
    EXPECT_EQ(readout.text(), localized(QStringLiteral("Γραμμή 0, χρόνος 0.00"))) << "the first tick is shown at once";
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 150) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    const int shown = *playback().shownRow();
    ASSERT_EQ(shown, 10);
    EXPECT_EQ(readout.text(), localized(QStringLiteral("Γραμμή %1, χρόνος %2").arg(shown).arg(shown * 0.6, 0, 'f', 2)));
    EXPECT_EQ(control<QSlider>("timeBarScrub").value(), shown);

    screen.showNextFrame();
    control<QToolButton>("timeBarPlay").click();
    EXPECT_EQ(control<QSlider>("timeBarScrub").value(), shown + 2) << "a pause shows the row at once";
}

TEST_F(WaveTimeControls, TheStartShowsTheFirstRowWithTheReadOutTheRunStartedWith)
{
    const std::vector<Frame> untouched = uninterruptedRun();
    control<QPushButton>("Command1").click();
    const QString atStart = control<QLineEdit>("Text1").text();
    EXPECT_EQ(atStart, readoutAt(500)) << "the second start checks from row 500";
    for (int tick = 0; tick < 40; ++tick) {
        screen.showNextFrame();
    }
    control<QToolButton>("timeBarStart").click();
    EXPECT_EQ(playback().shownRow(), 0);
    EXPECT_EQ(frame().readout, atStart);
    EXPECT_EQ(frame().beadTops, untouched.front().beadTops);
    EXPECT_TRUE(screen.runTimer().isTicking()) << "going to the start keeps playing";
    screen.showNextFrame();
    EXPECT_EQ(playback().shownRow(), 2) << "and goes on from the start";
}

TEST_F(WaveTimeControls, SteppingBackThenForwardReturnsToTheSameFrame)
{
    for (int tick = 0; tick < 60; ++tick) {
        screen.showNextFrame();
    }
    control<QToolButton>("timeBarPlay").click();
    const Frame before = frame();
    for (const int back : {1, 3, 59}) {
        for (int step = 0; step < back; ++step) {
            control<QToolButton>("timeBarBack").click();
        }
        EXPECT_NE(frame(), before);
        for (int step = 0; step < back; ++step) {
            control<QToolButton>("timeBarForward").click();
        }
        EXPECT_EQ(frame(), before) << back << " steps back and forth";
    }
}

TEST_F(WaveTimeControls, StepsStayInsideTheRunAndPlayingAtTheEndRestarts)
{
    control<QToolButton>("timeBarBack").click();
    EXPECT_EQ(playback().shownRow(), 0) << "before the first frame stays on it";
    EXPECT_FALSE(playback().isPlaying()) << "a step pauses";

    control<QSlider>("timeBarScrub").setValue(496);
    for (int step = 0; step < 4; ++step) {
        control<QToolButton>("timeBarForward").click();
    }
    EXPECT_EQ(playback().shownRow(), 498) << "past the end stays on the last frame";

    control<QToolButton>("timeBarPlay").click();
    EXPECT_TRUE(screen.runTimer().isTicking());
    screen.showNextFrame();
    EXPECT_EQ(playback().shownRow(), 0) << "playing at the end starts again";
}

TEST_F(WaveTimeControls, AHiddenScreenKeepsPlayingOrKeepsItsPause)
{
    screen.hide();
    EXPECT_TRUE(screen.runTimer().isTicking());
    screen.show();
    control<QToolButton>("timeBarPlay").click();
    screen.hide();
    EXPECT_FALSE(screen.runTimer().isTicking());
    screen.show();
    EXPECT_FALSE(screen.runTimer().isTicking());
}

TEST_F(WaveTimeControls, EllipticPausesTheRunWhichTheBarResumes)
{
    for (int tick = 0; tick < 3; ++tick) {
        screen.showNextFrame();
    }
    control<QPushButton>("Command2").click();
    EXPECT_FALSE(screen.runTimer().isTicking());
    control<QToolButton>("timeBarPlay").click();
    screen.showNextFrame();
    EXPECT_EQ(playback().shownRow(), 6);
}

struct SpeedCase {
    const char* name;
    int pluses;
    int minuses;
    int periodMs;
};

class WaveSpeeds : public WaveTimeControls, public ::testing::WithParamInterface<SpeedCase> {};

// The speed divides the period between ticks (16 ms at x1, for the 2 ms
// interval) and never the two rows a tick advances.
TEST_P(WaveSpeeds, ChangeOnlyThePeriodOfTheTicks)
{
    for (int n = 0; n < GetParam().pluses; ++n) {
        press(Qt::Key_Plus, QStringLiteral("+"));
    }
    for (int n = 0; n < GetParam().minuses; ++n) {
        press(Qt::Key_Minus, QStringLiteral("-"));
    }
    EXPECT_EQ(screen.runTimer().periodMs(), GetParam().periodMs);
    EXPECT_EQ(screen.runTimer().interval(), 2);
    screen.showNextFrame();
    screen.showNextFrame();
    EXPECT_EQ(playback().shownRow(), 2);
    EXPECT_EQ(control<QComboBox>("timeBarSpeed").currentIndex(), driver().speed().index());
}

INSTANTIATE_TEST_SUITE_P(Keys, WaveSpeeds,
                         ::testing::Values(SpeedCase{"OwnPace", 0, 0, 16}, SpeedCase{"Double", 1, 0, 8},
                                           SpeedCase{"DoubleIsTheFastest", 3, 0, 8}, SpeedCase{"Half", 0, 1, 32},
                                           SpeedCase{"Quarter", 0, 2, 64}, SpeedCase{"Eighth", 0, 3, 128},
                                           SpeedCase{"EighthIsTheSlowest", 0, 7, 128},
                                           SpeedCase{"BackToOwnPace", 1, 1, 16}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(WaveTimeControls, KeysPlayPauseStepAndGoToTheStart)
{
    screen.setFocus();
    for (int tick = 0; tick < 10; ++tick) {
        screen.showNextFrame();
    }
    press(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_FALSE(playback().isPlaying());
    press(Qt::Key_Right);
    EXPECT_EQ(playback().shownRow(), 20);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    EXPECT_EQ(playback().shownRow(), 16);
    press(Qt::Key_Home);
    EXPECT_EQ(playback().shownRow(), 0);
    press(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(playback().isPlaying());
}

TEST_F(WaveTimeControls, AFocusedControlKeepsItsOwnKeys)
{
    for (int tick = 0; tick < 10; ++tick) {
        screen.showNextFrame();
    }
    // A button keeps Space: it presses the button, here "Ελλειπτική
    // διαφορική", which pauses the run and opens its screen.
    control<QPushButton>("Command2").setFocus();
    press(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_FALSE(playback().isPlaying());
    EXPECT_EQ(navigator.calls.back(), "openLesson elliptic");
    press(Qt::Key_Right);
    EXPECT_EQ(playback().shownRow(), 20) << "a button leaves the arrows to the bar";

    // The scrubber keeps its arrows: one frame at a time, as the bar's step.
    control<QSlider>("timeBarScrub").setFocus();
    press(Qt::Key_Right);
    EXPECT_EQ(playback().shownRow(), 22);

    // An option button keeps its arrows too, and the text box its keys.
    control<QRadioButton>("stathero").setFocus();
    press(Qt::Key_Left);
    EXPECT_EQ(playback().shownRow(), 22);
    control<QLineEdit>("Text1").setFocus();
    press(Qt::Key_Home);
    EXPECT_EQ(playback().shownRow(), 22);
}

TEST_F(WaveTimeControls, ControlsAreReachableByTabWithGreekNamesAndTipsNamingTheirKeys)
{
    struct Expected {
        const char* name;
        const char* key;
    };
    for (const Expected& expected : {Expected{"timeBarStart", "Home"}, Expected{"timeBarBack", "Αριστερό βέλος"},
                                     Expected{"timeBarPlay", "Διάστημα"}, Expected{"timeBarForward", "Δεξί βέλος"},
                                     Expected{"timeBarSpeed", "+"}}) {
        QWidget& widget = control<QWidget>(expected.name);
        EXPECT_TRUE(widget.toolTip().contains(QString::fromUtf8(expected.key))) << expected.name;
        EXPECT_FALSE(widget.accessibleName().isEmpty()) << expected.name;
        EXPECT_TRUE(widget.focusPolicy() & Qt::TabFocus) << expected.name;
    }
    EXPECT_TRUE(control<QSlider>("timeBarScrub").focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(control<QToolButton>("timeBarPlay").accessibleName(), QStringLiteral("Παύση")) << "while playing";
    control<QToolButton>("timeBarPlay").click();
    EXPECT_EQ(control<QToolButton>("timeBarPlay").accessibleName(), QStringLiteral("Αναπαραγωγή"));
}

// The bar lies over the bottom strip: the client area, and with it the
// user scale, stay what they are without it, and no control is covered.
TEST_F(WaveTimeControls, TheBarOverlaysTheBottomEdgeWithoutMovingAnything)
{
    const QWidget& bar = control<QWidget>("timeBar");
    EXPECT_EQ(bar.geometry().bottom(), screen.height() - 1);
    EXPECT_EQ(bar.width(), screen.width());
    EXPECT_LT(bar.height(), 48);
    EXPECT_DOUBLE_EQ(screen.userHeight(), -0.92);
    EXPECT_DOUBLE_EQ(screen.userWidth(), 280);
    EXPECT_NEAR(screen.pixelsFromUser(280, -0.3).y(), screen.height(), 1e-9);
    EXPECT_NEAR(screen.pixelsFromUser(280, -0.3).x(), screen.width(), 1e-9);
    for (const char* name :
         {"Command1", "Command2", "Command3", "Command4", "Command5", "Text1", "stathero", "elefthero"}) {
        EXPECT_FALSE(bar.geometry().intersects(control<QWidget>(name).geometry())) << name;
    }
    const QRectF lowestBead = screen.beads()->pixelRect(27);
    EXPECT_LT(lowestBead.bottom(), bar.geometry().top());
}

// Before any run the bar has nothing to show; its keys do nothing either.
TEST(WaveTimeBar, IsDisabledUntilARunHasBeenComputed)
{
    auto state = std::make_unique<kymata::ProgramState>();
    RecordingNavigator navigator;
    wave::WaveScreen screen{*state, navigator};
    screen.show();
    EXPECT_FALSE(findControl<QWidget>(screen, "timeBar").isEnabled());
    screen.computeRun();
    EXPECT_TRUE(findControl<QWidget>(screen, "timeBar").isEnabled());
    EXPECT_FALSE(screen.runTimer().isTicking()) << "a computation alone starts nothing";
}

} // namespace
