// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NamedRows.h"
#include "TwoMediaScreenFixture.h"

#include "ui/Timer.h"

#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <map>
#include <string>

namespace {

// The read-out line of the default controls once dt is 0.6.
const QString defaultLine = QStringLiteral("A1/A0 =-0.42 B1/A0 = 0.58A0 = 2.52A1 =-1.06 B1=1.46");

struct Placement {
    const char* name;
    int left;
    int top;
    int width;
    int height;
};

class TwoMediaLayout : public TwoMediaScreenTest, public ::testing::WithParamInterface<Placement> {};

// Layouts are in twips, 15 to a pixel.
TEST_P(TwoMediaLayout, PlacesTheControlAtItsTwips)
{
    open();
    const Placement& p = GetParam();
    const auto* control = screen->findChild<QWidget*>(QString::fromLatin1(p.name));
    ASSERT_NE(control, nullptr);
    // Each twips figure becomes pixels by integer division by 15, so Command4 at 4080, 600, 975,
    // 375 is expected at 272, 40, 65, 25, and any remainder would be dropped rather than rounded.
    EXPECT_EQ(control->geometry(), QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, TwoMediaLayout,
    ::testing::Values(Placement{"Command4", 4080, 600, 975, 375}, Placement{"evros", 6120, 1320, 2415, 375},
                      Placement{"rythmisidt", 2880, 1080, 1455, 255}, Placement{"Command3", 600, 1320, 615, 495},
                      Placement{"Command2", 2880, 600, 1095, 375}, Placement{"Text1", 960, 120, 4215, 375},
                      Placement{"platos", 120, 1320, 255, 1575}, Placement{"cmesso2", 0, 840, 1575, 255},
                      Placement{"cmeso1", 0, 480, 1575, 255}, Placement{"stathero1", 5280, 0, 3615, 615},
                      Placement{"elefthero1", 5280, 600, 3015, 495}, Placement{"Command1", 120, 0, 855, 375},
                      Placement{"Label5", 8640, 1200, 1455, 615}, Placement{"Label4", 4320, 1200, 1335, 495},
                      Placement{"Label3", 360, 2760, 1695, 375}, Placement{"Label2", 1680, 840, 855, 375},
                      Placement{"Label1", 1680, 480, 735, 375}),
    CaseName{});

// One scroll bar's expected orientation, range, page step and value right after the screen loads.
struct ScrollSetting {
    const char* name;
    Qt::Orientation orientation;
    int min;
    int max;
    // The page step a freshly built QScrollBar has; it is compared with a new QScrollBar, not with
    // a fixed number.
    int largeChange; // 0: the toolkit's default
    int value;
};

class TwoMediaScrollBars : public TwoMediaScreenTest, public ::testing::WithParamInterface<ScrollSetting> {};

TEST_P(TwoMediaScrollBars, HaveTheirRangeAndDefault)
{
    open();
    const ScrollSetting& s = GetParam();
    const QScrollBar& scroll = bar(QString::fromLatin1(s.name));
    EXPECT_EQ(scroll.orientation(), s.orientation);
    EXPECT_EQ(scroll.minimum(), s.min);
    EXPECT_EQ(scroll.maximum(), s.max);
    // rythmisidt is the only row with 0, so its page step must match whatever the toolkit's
    // default is.
    EXPECT_EQ(scroll.pageStep(), s.largeChange > 0 ? s.largeChange : QScrollBar().pageStep());
    EXPECT_EQ(scroll.value(), s.value);
}

INSTANTIATE_TEST_SUITE_P(Controls, TwoMediaScrollBars,
                         ::testing::Values(ScrollSetting{"evros", Qt::Horizontal, 15, 45, 5, 35},
                                           ScrollSetting{"rythmisidt", Qt::Horizontal, 1, 10, 0, 1},
                                           ScrollSetting{"platos", Qt::Vertical, 10, 100, 20, 40},
                                           ScrollSetting{"cmesso2", Qt::Horizontal, 1, 200, 10, 30},
                                           ScrollSetting{"cmeso1", Qt::Horizontal, 1, 200, 10, 5}),
                         CaseName{});

// Checks the screen's identity once it is built but not yet set up, including that neither timer
// ticks before any start button is used.
TEST_F(TwoMediaScreenTest, HasItsNameCaptionButtonsAndTimers)
{
    open();
    EXPECT_EQ(screen->objectName(), QStringLiteral("dyomessa"));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Δυο μέσα"));
    EXPECT_DOUBLE_EQ(screen->font().pointSizeF(), 8.25);

    const std::map<QString, QString> captions{
        {"Command1", "ΞΕΚΙΝΑ"}, {"Command2", "ΞΕΚΙΝΑ"}, {"Command3", "ΣΤΟΠ"}, {"Command4", "ΕΙΣΑΓΩΓΗ"}};
    for (const auto& [name, caption] : captions) {
        const auto* button = screen->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        EXPECT_EQ(button->text(), caption) << name.toStdString();
    }
    // isVisibleTo(screen) is relative to the screen, so this holds although the screen itself has
    // not been shown yet.
    EXPECT_FALSE(screen->findChild<QPushButton*>("Command1")->isVisibleTo(screen.get()));

    const auto* fixedEnd = screen->findChild<QRadioButton*>("stathero1");
    const auto* freeEnd = screen->findChild<QRadioButton*>("elefthero1");
    EXPECT_EQ(fixedEnd->text(), QStringLiteral("ΣΤΑΘΕΡΟ ΑΚΡΟ"));
    EXPECT_TRUE(fixedEnd->isChecked());
    EXPECT_DOUBLE_EQ(fixedEnd->font().pointSizeF(), 15.75);
    EXPECT_EQ(freeEnd->text(), QStringLiteral("ΕΛΕΥΘΕΡΟ ΑΚΡΟ"));
    EXPECT_FALSE(freeEnd->isChecked());
    EXPECT_DOUBLE_EQ(freeEnd->font().pointSizeF(), 14.25);

    EXPECT_EQ(screen->numericalTimer().objectName(), QStringLiteral("Timer1"));
    EXPECT_EQ(screen->pulseTimer().objectName(), QStringLiteral("Timer2"));
    EXPECT_FALSE(screen->numericalTimer().isTicking());
    EXPECT_FALSE(screen->pulseTimer().isTicking());
    EXPECT_EQ(screen->beads().objectName(), QStringLiteral("Shape1"));
    // 61 beads, one for each node 0 to 60, matching the lastNode2 of 60 that the set-up writes.
    EXPECT_EQ(screen->beads().count(), 61);
}

TEST_F(TwoMediaScreenTest, ShowsTheFirstSpeedInRed)
{
    open();
    EXPECT_EQ(screen->findChild<QLabel*>("Label1")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(TwoMediaScreenTest, LoadingAfterTheWaveComputationWritesTheReadouts)
{
    open();
    // With the fixture's dt of 0.6, the defaults give A0 = 0.6 * 35 * 0.12 = 2.52, written while
    // the screen loads, before any set-up.
    EXPECT_EQ(shown("Label3"), localized(QStringLiteral("Πλάτος πρώτου παλμού =2.52")));
    EXPECT_EQ(shown("Text1"), localized(defaultLine));
    EXPECT_EQ(shown("Label4"), QStringLiteral("TIMER INT = 1"));
    EXPECT_EQ(shown("Label5"), QStringLiteral("ΕΥΡΟΣ ΠΑΛΜΟΥ=35"));
    // The speed labels are the set-up's to write.
    EXPECT_EQ(shown("Label1"), QStringLiteral("Label1"));
    EXPECT_EQ(shown("Label2"), QStringLiteral("Label2"));
    // 280 with lastNode 54 and dt 0.6; with dt still 0 at load the width is 10 (see the next
    // test).
    EXPECT_NEAR(screen->userWidth(), 280.0, 1e-9);
}

// Before the wave screen has computed, dt is 0 while the screen loads: the
// amplitudes read 0 and the scale's right edge is 10. The set-up then sets
// dt, so the next move of platos shows the proper amplitude, and a move of
// a speed corrects the read-out line but not Label3.
TEST_F(TwoMediaScreenTest, FirstVisitBeforeTheWaveComputationCorrectsItselfOnMoves)
{
    // Without the wave computation dt stays 0, so every amplitude in Label3 and Text1 is 0 while
    // the ratios, which need only the speeds, already read -0.42 and 0.58.
    open(false);
    EXPECT_EQ(shown("Label3"), localized(QStringLiteral("Πλάτος πρώτου παλμού =0.00")));
    EXPECT_EQ(shown("Text1"), localized(QStringLiteral("A1/A0 =-0.42 B1/A0 = 0.58A0 = 0.00A1 =0.00 B1=0.00")));
    EXPECT_NEAR(screen->userWidth(), 10.0, 1e-12);

    screen->setUpTwoMedia();
    // The set-up has set dt to 0.6 by now, yet the scale width fixed at load stays 10.
    EXPECT_NEAR(screen->userWidth(), 10.0, 1e-12);
    // A speed change rebuilds the whole read-out line from the current dt, but leaves Label3,
    // which only heightChanged rewrites.
    screen->speed2Changed();
    EXPECT_EQ(shown("Text1"), localized(defaultLine));
    EXPECT_EQ(shown("Label3"), localized(QStringLiteral("Πλάτος πρώτου παλμού =0.00")));
    screen->heightChanged();
    EXPECT_EQ(shown("Label3"), localized(QStringLiteral("Πλάτος πρώτου παλμού =2.52")));
}

struct Move {
    const char* name;
    const char* scrollBar;
    int value;
    // Texts are written with decimal points and passed through localized() before comparing.
    std::map<QString, QString> changed; // every other read-out keeps its text
};

class TwoMediaMove : public TwoMediaScreenTest, public ::testing::WithParamInterface<Move> {};

// Every read-out is recorded after the set-up and only the listed ones are overwritten, so a move
// that also rewrites some other label fails here.
TEST_P(TwoMediaMove, RewritesOnlyItsOwnReadouts)
{
    open();
    screen->setUpTwoMedia();
    const QStringList readouts{"Label1", "Label2", "Label3", "Label4", "Label5", "Text1"};
    std::map<QString, QString> expected;
    for (const QString& name : readouts) {
        expected[name] = shown(name);
    }
    for (const auto& [name, text] : GetParam().changed) {
        expected[name] = localized(text);
    }

    // A scroll bar reports a change only when its value differs, so each row moves its bar away
    // from its default: cmeso1 5 to 6, cmesso2 30 to 5, platos 40 to 10, evros 35 to 15,
    // rythmisidt 1 to 10.
    bar(QString::fromLatin1(GetParam().scrollBar)).setValue(GetParam().value);

    for (const QString& name : readouts) {
        EXPECT_EQ(shown(name), expected[name]) << name.toStdString();
    }
}

// r for speeds 0.06 and 0.30 is (1 - sqrt 5) / (1 + sqrt 5) = -0.382; for
// platos 10, A0 = 0.6 * 35 * 0.03 = 0.63.
INSTANTIATE_TEST_SUITE_P(
    ScrollBars, TwoMediaMove,
    ::testing::Values(Move{"FirstSpeed",
                           "cmeso1",
                           6,
                           {{"Label1", "c1 = 0.06"}, {"Text1", "A1/A0 =-0.38 B1/A0 = 0.62A0 = 2.52A1 =-0.96 B1=1.56"}}},
                      Move{"SecondSpeedEqualToTheFirst",
                           "cmesso2",
                           5,
                           {{"Label2", "c2 = 0.05"}, {"Text1", "A1/A0 =0.00 B1/A0 = 1.00A0 = 2.52A1 =0.00 B1=2.52"}}},
                      Move{"Amplitude",
                           "platos",
                           10,
                           {{"Label3", "Πλάτος πρώτου παλμού =0.63"},
                            {"Text1", "A1/A0 =-0.42 B1/A0 = 0.58A0 = 0.63A1 =-0.26 B1=0.37"}}},
                      Move{"WidthKeepsTheOldAmplitude", "evros", 15, {{"Label5", "ΕΥΡΟΣ ΠΑΛΜΟΥ=15"}}},
                      Move{"TimerInterval", "rythmisidt", 10, {{"Label4", "TIMER INT = 10"}}}),
    CaseName{});

struct Extreme {
    const char* name;
    int width;
    int amplitude;
    const char* label3;
};

// Only the two ends of the ranges of evros and platos together; the middle values are covered by
// the read-out rows.
class TwoMediaExtremes : public TwoMediaScreenTest, public ::testing::WithParamInterface<Extreme> {};

// The width only reaches Label3 when platos moves after it.
TEST_P(TwoMediaExtremes, ShowTheFirstPulseAmplitude)
{
    open();
    // evros must move before platos: the platos move is what recomputes Label3 with the new width,
    // while evros alone only rewrites Label5.
    bar("evros").setValue(GetParam().width);
    bar("platos").setValue(GetParam().amplitude);
    EXPECT_EQ(shown("Label3"), localized(QString::fromUtf8(GetParam().label3)));
}

INSTANTIATE_TEST_SUITE_P(Controls, TwoMediaExtremes,
                         ::testing::Values(Extreme{"NarrowAndLow", 15, 10, "Πλάτος πρώτου παλμού =0.27"},
                                           Extreme{"WideAndHigh", 45, 100, "Πλάτος πρώτου παλμού =8.10"}),
                         CaseName{});

TEST_F(TwoMediaScreenTest, SetUpFillsTheScreenAndShowsTheSpeeds)
{
    open();
    screen->setUpTwoMedia();
    EXPECT_TRUE(screen->isVisible());
    // 15 twips is one pixel, so the window may differ from the screen's size by at most a pixel
    // from rounding.
    EXPECT_NEAR(screen->outerWidthTwips(), screen->screenWidthTwips(), 15);
    EXPECT_NEAR(screen->outerHeightTwips(), screen->screenHeightTwips(), 15);
    EXPECT_EQ(screen->outerLeftTwips(), 0);
    EXPECT_EQ(screen->outerTopTwips(), 0);
    // The set-up writes the speeds as "c1= 0.05", with no space before the sign, unlike the "c1 =
    // 0.06" that a move of cmeso1 writes.
    EXPECT_EQ(shown("Label1"), localized(QStringLiteral("c1= 0.05")));
    EXPECT_EQ(shown("Label2"), localized(QStringLiteral("c2= 0.30")));
    EXPECT_EQ(state->lastNode2, 60);
    EXPECT_EQ(state->dx, 1);
    EXPECT_DOUBLE_EQ(state->dt, 0.6);
    // Exact float comparison: the scroll values 5 and 30 must turn into the same single-precision
    // numbers as the literals 0.05F and 0.30F.
    EXPECT_EQ(state->c1, 0.05F);
    EXPECT_EQ(state->c2, 0.30F);
    // The drive of 40 per cent of 0.3 starts at -0.12 / 50.
    EXPECT_NEAR(state->twoMediaTable(60, 0), -0.0024, 1e-9);
}

// On a Greek desktop the C library's locale is Greek as well as the
// toolkit's: every number keeps all its digits and takes a decimal comma,
// in the labels, the read-out line, the measurement and the frame read-out.
TEST_F(TwoMediaScreenTest, AGreekDesktopShowsEveryDigitWithADecimalComma)
{
    const GreekDesktop greek;
    // If the locale is missing the test fails with a message naming it rather than passing on the
    // toolkit's locale alone.
    ASSERT_TRUE(greek.installed()) << greekLocaleName << " is not installed; scripts/setup.sh makes it";
    open();
    screen->setUpTwoMedia();
    EXPECT_EQ(shown("Label2"), QStringLiteral("c2= 0,30"));
    EXPECT_EQ(shown("Label5"), QStringLiteral("ΕΥΡΟΣ ΠΑΛΜΟΥ=35"));
    EXPECT_EQ(shown("Label3"), QStringLiteral("Πλάτος πρώτου παλμού =2,52"));
    EXPECT_EQ(shown("Text1"), QStringLiteral("A1/A0 =-0,42 B1/A0 = 0,58A0 = 2,52A1 =-1,06 B1=1,46"));

    screen->startPulse();
    // The pulse timer turns itself off after the last computed row, so this runs the whole
    // playback and the measurement is in place.
    while (screen->pulseTimer().isEnabled()) {
        screen->showNextPulseFrame();
    }
    const QStringList measured = shown("measuredRatios").split(QLatin1Char('\n'));
    ASSERT_EQ(measured.size(), 2);
    // Any two digits are accepted for the measured value and the difference may take either sign;
    // only the theory values and the comma are fixed.
    static const QRegularExpression reflected(
        QStringLiteral("^Μέτρηση A1/A0 = -0,\\d\\d · θεωρία -0,42 · διαφορά -?\\d+,\\d\\d % του A0$"));
    static const QRegularExpression transmitted(
        QStringLiteral("^Μέτρηση B1/A0 = 0,\\d\\d · θεωρία 0,58 · διαφορά -?\\d+,\\d\\d % του A0$"));
    EXPECT_TRUE(reflected.match(measured[0]).hasMatch()) << measured[0].toStdString();
    EXPECT_TRUE(transmitted.match(measured[1]).hasMatch()) << measured[1].toStdString();
    // Row × 0.6 in tenths is row × 6.
    const int row = screen->pulsePlayback().shownRow().value_or(-1);
    ASSERT_GT(row, 0);
    // The time has two decimals: for row 1501 the integer part is 9006 / 10 = 900, the tenth is
    // 9006 % 10 = 6, and the appended '0' gives "900,60".
    EXPECT_EQ(screen->findChild<QLabel*>("timeBarFrame")->text(),
              QStringLiteral("Γραμμή %1, χρόνος %2,%3").arg(row).arg(row * 6 / 10).arg(row * 6 % 10)
                  + QLatin1Char('0'));
}

// Row 0 of node 60 holds -A/50 once the drive is written, but the beads
// were laid out before it, all on the zero line, ScaleWidth / 62 apart.
TEST_F(TwoMediaScreenTest, SetUpLaysTheBeadsOutEvenlyOnTheZeroLine)
{
    open();
    screen->setUpTwoMedia();
    const ui::BeadArray& beads = screen->beads();
    // Sixty-two gaps across the width, though only sixty lie between beads 0 and 60; the last
    // bead's left edge is at 60/62 of the width.
    const double gap = screen->userWidth() / 62;
    EXPECT_EQ(beads.left(0), 0.0);
    for (int i = 0; i <= 60; ++i) {
        // Every centre is 0, bead 60 included, because the beads are placed before the drive's
        // -A/50 is written into row 0.
        EXPECT_NEAR(centreOf(i), 0.0, 1e-12) << "bead " << i;
        if (i > 0) {
            EXPECT_NEAR(beads.left(i) - beads.left(i - 1), gap, 1e-9) << "bead " << i;
        }
    }
    EXPECT_NEAR(beads.left(60), screen->userWidth() * 60 / 62, 1e-9);
}

// The right edge is 10 instead of 280 before the wave screen has computed;
// the spacing is a fraction of the width, so the beads land alike.
TEST_F(TwoMediaScreenTest, BeadsLandAlikeWhateverTheScaleRightEdge)
{
    // This screen has dt 0 at load and so a width of 10; the other is built from a state with
    // lastNode 54 set and is set up the same way.
    open(false);
    screen->setUpTwoMedia();
    kymata::ProgramState otherState;
    otherState.lastNode = 54;
    twomedia::TwoMediaScreen other(otherState, navigator);
    other.setUpTwoMedia();
    for (int i = 0; i <= 60; ++i) {
        const QRectF here = screen->beads().pixelRect(i);
        const QRectF there = other.beads().pixelRect(i);
        // Positions are compared in pixels, within 1e-6, since the user-unit positions differ with
        // the width while the pixel ones must not.
        EXPECT_NEAR(here.left(), there.left(), 1e-6) << "bead " << i;
        EXPECT_NEAR(here.top(), there.top(), 1e-6) << "bead " << i;
    }
}

struct BeadColours {
    int bead;
    QColor fill;
    QColor border;
};

class TwoMediaBeadColours : public TwoMediaScreenTest, public ::testing::WithParamInterface<BeadColours> {};

// Fill by the medium the pulse animation gives the bead; border by the
// medium of the numerical run, with the joining bead green.
TEST_P(TwoMediaBeadColours, MarkTheMedia)
{
    open();
    screen->setUpTwoMedia();
    // The bead's colours are read from its record as the set-up left them, not from a painted
    // picture.
    const ui::Bead& bead = screen->beads().at(GetParam().bead);
    EXPECT_TRUE(bead.filled);
    EXPECT_EQ(bead.fillColor, GetParam().fill);
    EXPECT_EQ(bead.borderColor, GetParam().border);
}

const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor black(0, 0, 0);

// Beads 0 to 29 are red all over, bead 30 has a black fill with a green border, and beads 31 to 60
// are black; the case names are built from the bead number, such as Bead30.
INSTANTIATE_TEST_SUITE_P(Beads, TwoMediaBeadColours,
                         ::testing::Values(BeadColours{0, red, red}, BeadColours{29, red, red},
                                           BeadColours{30, black, green}, BeadColours{31, black, black},
                                           BeadColours{60, black, black}),
                         [](const auto& colours) { return "Bead" + std::to_string(colours.param.bead); });

TEST_F(TwoMediaScreenTest, IntroductionButtonShowsTheIntroductionAndHidesTheScreen)
{
    open();
    screen->setUpTwoMedia();
    screen->startPulse();
    screen->findChild<QPushButton*>("Command4")->click();
    // The button asks the navigator for the introduction lesson exactly once and nothing else.
    EXPECT_EQ(navigator.calls, std::vector<std::string>{"openLesson intro"});
    EXPECT_FALSE(screen->isVisible());
    // Hiding the screen does not stop the pulse started before the click; its timer keeps ticking.
    EXPECT_TRUE(screen->pulseTimer().isTicking());
}

} // namespace
