#include "FindControl.h"
#include "RecordingNavigator.h"
#include "ui/BeadArray.h"
#include "ui/Timer.h"
#include "wave/WaveScreen.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class WaveScreenTest : public ::testing::Test {
protected:
    // The program shows the wave screen at start, before any button.
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        screen.show();
    }

    template <typename Control>
    Control& control(const char* name)
    {
        return findControl<Control>(screen, name);
    }

    void clickStart() { control<QPushButton>("Command1").click(); }

    // The height a bead is centred on: Top - Height / 2 with y upwards.
    double beadHeight(int i) { return screen.Shape1().top(i) - screen.Shape1().height(i) / 2; }
    double beadX(int i) { return screen.Shape1().left(i) + screen.Shape1().width(i) / 2; }

    std::unique_ptr<kymata::ProgramState> state = std::make_unique<kymata::ProgramState>();
    RecordingNavigator navigator;
    wave::WaveScreen screen{*state, navigator};
};

TEST_F(WaveScreenTest, WaitsAtItsDesignSizeWithTheDesignTexts)
{
    EXPECT_EQ(screen.objectName(), "ypervola");
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Κυματική εξίσωση"));
    EXPECT_EQ(screen.width(), 312);  // 4680 twips
    EXPECT_EQ(control<QLineEdit>("Text1").text(), "Text1");
    EXPECT_TRUE(control<QRadioButton>("stathero").isChecked());
    EXPECT_FALSE(control<QRadioButton>("elefthero").isChecked());
    EXPECT_FALSE(control<QScrollBar>("lamdaval").isVisibleTo(&screen));
    EXPECT_EQ(screen.Timer1().interval(), 0);
    EXPECT_FALSE(screen.Timer1().isTicking());
    EXPECT_EQ(screen.Shape1().count(), 55);
    EXPECT_EQ(screen.Shape1().at(0).leftTwips, 960);
    EXPECT_EQ(screen.Shape1().at(0).topTwips, 4080);
    EXPECT_EQ(screen.Shape1().at(54).leftTwips, 0);
}

TEST_F(WaveScreenTest, StartFillsTheScreenAndLaysTheBeadsOnTheRestLine)
{
    clickStart();

    EXPECT_EQ(screen.outerWidthTwips(), screen.screenWidthTwips());
    EXPECT_EQ(screen.outerHeightTwips(), screen.screenHeightTwips());
    EXPECT_TRUE(screen.isVisible());
    EXPECT_DOUBLE_EQ(screen.userWidth(), 280);
    EXPECT_DOUBLE_EQ(screen.userHeight(), -0.92);
    for (const int i : {0, 27, 54}) {
        EXPECT_NEAR(beadX(i), 5.0 * i, 1e-9) << "bead " << i;
        EXPECT_NEAR(beadHeight(i), 0.0, 1e-12) << "bead " << i;
    }
    EXPECT_TRUE(screen.Timer1().isTicking());
    EXPECT_EQ(screen.Timer1().interval(), 2);
    EXPECT_EQ(state->frameIndex, 0);
    EXPECT_EQ(control<QLineEdit>("Text1").text(), "Text1") << "the check does nothing at frame 0";
}

TEST_F(WaveScreenTest, TicksShowEverySecondRowAndStopAfterRow498)
{
    clickStart();

    screen.Timer1_Timer();
    for (int i = 0; i < 54; ++i) {
        ASSERT_NEAR(beadHeight(i), 0.0, 1e-12) << "bead " << i;
    }
    EXPECT_NEAR(beadHeight(54), -0.004, 1e-12);
    EXPECT_EQ(state->frameIndex, 2);

    for (int row = 2; row <= 498; row += 2) {
        ASSERT_TRUE(screen.Timer1().isTicking()) << "row " << row;
        screen.Timer1_Timer();
        for (const int i : {0, 1, 27, 53, 54}) {
            ASSERT_NEAR(beadHeight(i), state->waveTable(i, row), 1e-12) << "bead " << i << ", row " << row;
        }
    }
    EXPECT_EQ(state->frameIndex, 500);
    EXPECT_FALSE(screen.Timer1().isEnabled());
    EXPECT_FALSE(screen.Timer1().isTicking());
}

TEST_F(WaveScreenTest, ReadOutShowsNodeOneAndTheEndChoiceFromTheSecondTick)
{
    clickStart();
    screen.Timer1_Timer();
    EXPECT_EQ(control<QLineEdit>("Text1").text(), "Text1");

    screen.Timer1_Timer();
    const QString expected = QStringLiteral("u1(0)=%1sta=-1").arg(state->waveTable(1, 2), 0, 'f', 2);
    EXPECT_EQ(control<QLineEdit>("Text1").text(), expected);

    // The other end, chosen while the animation runs, shows in the read-out
    // at the next tick, while the beads stay on the table already computed.
    control<QRadioButton>("elefthero").click();
    EXPECT_FALSE(control<QRadioButton>("stathero").isChecked());
    screen.Timer1_Timer();
    EXPECT_TRUE(control<QLineEdit>("Text1").text().endsWith("sta=0"));
    EXPECT_EQ(state->waveTable(0, 300), 0.0) << "the fixed-end table stays until the next start";
}

TEST_F(WaveScreenTest, StartAfterAFinishedRunShowsTheReadOutForRow500AtOnce)
{
    clickStart();
    while (screen.Timer1().isTicking()) {
        screen.Timer1_Timer();
    }
    control<QLineEdit>("Text1").setText("Text1");

    clickStart();

    // The check ran on the new table with frameIndex still at 500; at
    // frame 0 it would have left "Text1".
    const double nodeOneAt500 = state->waveTable(1, 500);
    EXPECT_EQ(control<QLineEdit>("Text1").text(),
              QStringLiteral("u1(0)=%1sta=-1").arg(nodeOneAt500, 0, 'f', 2));
    EXPECT_EQ(state->frameIndex, 0);
    EXPECT_TRUE(screen.Timer1().isTicking());
}

TEST_F(WaveScreenTest, FreeEndChosenBeforeStartMovesNodeZero)
{
    control<QRadioButton>("elefthero").click();
    clickStart();
    EXPECT_NEAR(state->waveTable(0, 234), 0.37, 0.01);
}

TEST_F(WaveScreenTest, HiddenLambdaBarSetsTheCourantNumberWhichStartResets)
{
    control<QScrollBar>("lamdaval").setValue(7);
    EXPECT_DOUBLE_EQ(state->lambda, 0.7);
    clickStart();
    EXPECT_DOUBLE_EQ(state->lambda, 0.3);
}

struct NavigationCase {
    const char* button;
    const char* call;
};

class WaveNavigation : public WaveScreenTest, public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(WaveNavigation, ButtonAsksTheProgram)
{
    control<QPushButton>(GetParam().button).click();
    ASSERT_EQ(navigator.calls.size(), 1U);
    EXPECT_EQ(navigator.calls.front(), GetParam().call);
}

INSTANTIATE_TEST_SUITE_P(Buttons, WaveNavigation,
                         ::testing::Values(NavigationCase{"Command2", "showElliptic"},
                                           NavigationCase{"Command3", "endProgram"},
                                           NavigationCase{"Command4", "showTwoMedia"},
                                           NavigationCase{"Command5", "showIntroduction"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(WaveScreenTest, EllipticButtonStopsTheAnimationWhereItIs)
{
    clickStart();
    screen.Timer1_Timer();
    control<QPushButton>("Command2").click();
    EXPECT_FALSE(screen.Timer1().isTicking());
    EXPECT_EQ(state->frameIndex, 2);
}

TEST_F(WaveScreenTest, OtherButtonsLeaveTheAnimationRunning)
{
    clickStart();
    for (const char* button : {"Command4", "Command5"}) {
        control<QPushButton>(button).click();
        EXPECT_TRUE(screen.Timer1().isTicking()) << button;
    }
}

} // namespace
