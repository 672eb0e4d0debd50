// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The laboratory's screen: its layout at both target sizes, a live run on
// the time bar, the manual drive and the probes from the keyboard, the
// instability stopping the run, and what it saves.

#include "lab/LabScreen.h"
#include "FindControl.h"
#include "LabScreenFixture.h"
#include "lab/LabTools.h"
#include "lab/StringView.h"
#include "services/SaveCommands.h"
#include "ui/Announcer.h"
#include "ui/PlaybackDriver.h"
#include "ui/TimeBar.h"
#include "ui/Timer.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using kymata::lab::LabRun;

// The controls a user works with: every visible child but the group boxes
// and the labels of the form rows.
QList<QWidget*> workingControls(QWidget& screen)
{
    QList<QWidget*> controls;
    for (QWidget* child : screen.findChildren<QWidget*>()) {
        if (child->isVisibleTo(&screen) && child->focusPolicy() != Qt::NoFocus && !child->objectName().isEmpty()
            && !child->objectName().startsWith(QStringLiteral("timeBar")) && child->objectName() != "ruler"
            && child->objectName() != "referenceLine" && child->objectName() != "qt_spinbox_lineedit") {
            controls << child;
        }
    }
    return controls;
}

QRect placeIn(QWidget& screen, const QWidget& control)
{
    return QRect(control.mapTo(&screen, QPoint(0, 0)), control.size());
}

class LabLayout : public LabScreenTest, public ::testing::WithParamInterface<QSize> {};

// At 1280 x 800 and 1920 x 1080 every control lies inside the window,
// whole, apart from the others and from the time bar, and the string
// keeps the middle of the screen at a good size.
TEST_P(LabLayout, IsTidyAtTheTargetSizes)
{
    screen->resize(GetParam());
    QApplication::processEvents();
    const QRect window = screen->rect();
    const QRect bar = placeIn(*screen, control<QWidget>("timeBar"));
    const QList<QWidget*> controls = workingControls(*screen);
    ASSERT_GT(controls.size(), 30);
    for (QWidget* c : controls) {
        const QRect r = placeIn(*screen, *c);
        EXPECT_TRUE(window.contains(r)) << c->objectName().toStdString();
        EXPECT_FALSE(r.intersects(bar)) << c->objectName().toStdString();
        EXPECT_GE(r.width(), c->minimumSizeHint().width() - 1) << c->objectName().toStdString();
        EXPECT_GE(r.height(), std::min(c->minimumSizeHint().height(), 16)) << c->objectName().toStdString();
        for (QWidget* other : controls) {
            if (other != c && !c->isAncestorOf(other) && !other->isAncestorOf(c)) {
                EXPECT_FALSE(r.intersects(placeIn(*screen, *other)))
                    << c->objectName().toStdString() << " and " << other->objectName().toStdString();
            }
        }
    }
    const QRect string = placeIn(*screen, screen->stringView());
    EXPECT_GE(string.height(), 200);
    EXPECT_GE(string.width(), GetParam().width() - 40);
    EXPECT_GT(string.top(), 100);
    EXPECT_LT(string.bottom(), bar.top() - 150);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LabLayout, ::testing::Values(QSize(1280, 800), QSize(1920, 1080)));

// Every control the keyboard reaches has a Greek name; every number a user
// sets names its unit.
TEST_F(LabScreenTest, EveryControlHasAGreekNameAndEveryValueItsUnit)
{
    for (QWidget* c : workingControls(*screen)) {
        QString name = c->accessibleName();
        if (name.isEmpty()) {
            if (auto* button = qobject_cast<QAbstractButton*>(c)) {
                name = button->text();
            }
        }
        EXPECT_TRUE(name.contains(QRegularExpression(QStringLiteral("[\\x{0370}-\\x{03FF}]"))))
            << c->objectName().toStdString() << ": " << name.toStdString();
        if (qobject_cast<QAbstractSpinBox*>(c) != nullptr && !c->objectName().startsWith(QStringLiteral("probe"))) {
            EXPECT_TRUE(name.contains(QStringLiteral(", σε ")) || name.contains(QStringLiteral("χωρίς μονάδα")))
                << c->objectName().toStdString() << ": " << name.toStdString();
        }
    }
}

// x1: one frame of 16 ms of simulated time per tick of 16 ms.
TEST_F(LabScreenTest, PlaysOneSimulatedSecondPerSecondAtItsOwnPace)
{
    control<QPushButton>("startButton").click();
    ASSERT_NE(screen->run(), nullptr);
    EXPECT_TRUE(screen->playback().playback().isPlaying());
    EXPECT_EQ(screen->playback().timer().periodMs(), 16);
    tick(63);
    EXPECT_EQ(screen->shownRow(), 62 * 16);
    EXPECT_NEAR(timeOnScreen(), 62 * 0.016, screen->run()->grid().dt);
}

// Stepping back shows the stored frame; play from there goes on from that
// state and the later frames are gone.
TEST_F(LabScreenTest, PlayingOnFromAnEarlierFrameDropsTheLaterHistory)
{
    control<QPushButton>("startButton").click();
    tick(100);
    const int newest = screen->run()->history().newestRow();
    EXPECT_EQ(newest, 99 * 16);
    screen->playback().step(-10);
    EXPECT_EQ(screen->shownRow(), 89 * 16);
    EXPECT_EQ(screen->run()->history().newestRow(), newest);
    screen->playback().resume();
    EXPECT_EQ(screen->run()->history().newestRow(), 89 * 16);
    tick(1);
    EXPECT_EQ(screen->shownRow(), 90 * 16);
}

// Up and Down on the focused string move the hand 1 cm a press; the end
// bead follows.
TEST_F(LabScreenTest, TheManualDriveWorksFromTheKeyboard)
{
    control<QRadioButton>("driveManual").setChecked(true);
    control<QPushButton>("startButton").click();
    screen->activateWindow();
    screen->stringView().setFocus();
    for (int k = 0; k < 3; ++k) {
        QTest::keyClick(&screen->stringView(), Qt::Key_Up);
    }
    QTest::keyClick(&screen->stringView(), Qt::Key_Down);
    EXPECT_NEAR(screen->stringView().manualTarget(), 0.02, 1e-12);
    tick(30);
    EXPECT_NEAR(screen->run()->history().at(screen->shownRow()).state.now.front(), 0.02, 1e-4);
}

// Probes chosen by keyboard (the boxes) and by a click; the speed they
// measure stands beside sqrt(T/mu).
TEST_F(LabScreenTest, ProbesMeasureTheSpeedBesideTheTheory)
{
    control<QSpinBox>("probe1").setValue(20);
    QTest::mouseClick(&screen->stringView(), Qt::LeftButton, Qt::ShiftModifier,
                      screen->stringView().toPixels(0.6, 0.0).toPoint());
    EXPECT_EQ(control<QSpinBox>("probe2").value(), 60);
    control<QPushButton>("startButton").click();
    tick(60); // 0.96 s: the front has passed both
    const QString text = control<QLabel>("measuredSpeed").text();
    const QString two = QLocale().toString(2.0, 'f', 2);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Μετρημένη ταχύτητα: %1 m/s").arg(two))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("√(T/μ) = %1 m/s").arg(two))) << text.toStdString();
}

// A screen reader that comes to a read-out hears what it shows and its value.
// A focused read-out keeps its name while the run plays, so that the
// reader is not made to speak it at every frame, and says its value at the
// pause.
TEST_F(LabScreenTest, EveryReadoutSpeaksItsValueAndAFocusedOneWaitsForThePause)
{
    const auto spoken = [](const QLabel& label) {
        return QAccessible::queryAccessibleInterface(const_cast<QLabel*>(&label))->text(QAccessible::Name);
    };
    control<QSpinBox>("probe1").setValue(20);
    control<QSpinBox>("probe2").setValue(60);
    control<QPushButton>("startButton").click();
    tick(60);
    for (const char* name : {"speedReadout", "gridReadout", "stabilityWarning", "stopwatchReadout", "measuredSpeed"}) {
        const auto& readout = control<QLabel>(name);
        ASSERT_FALSE(readout.text().isEmpty()) << name;
        EXPECT_TRUE(spoken(readout).endsWith(QStringLiteral(": ") + readout.text())) << spoken(readout).toStdString();
        EXPECT_TRUE(spoken(readout).contains(QRegularExpression(QStringLiteral("^[^:]*[\\x{0370}-\\x{03FF}]"))))
            << spoken(readout).toStdString();
    }
    control<QRadioButton>("driveOscillator").setChecked(true);
    EXPECT_TRUE(spoken(control<QLabel>("frequencyMark")).contains(QStringLiteral("f = ")));

    auto& stopwatch = control<QLabel>("stopwatchReadout");
    QApplication::setActiveWindow(screen.get());
    stopwatch.setFocus();
    ASSERT_TRUE(stopwatch.hasFocus());
    control<QPushButton>("stopwatchStart").click();
    tick(1);
    const QString whilePlaying = spoken(stopwatch);
    const QString shownWhilePlaying = stopwatch.text();
    tick(10);
    EXPECT_NE(stopwatch.text(), shownWhilePlaying) << "the stopwatch runs on screen";
    EXPECT_EQ(spoken(stopwatch), whilePlaying);
    screen->playback().pause();
    EXPECT_TRUE(spoken(stopwatch).endsWith(stopwatch.text())) << spoken(stopwatch).toStdString();
    EXPECT_NE(spoken(stopwatch), whilePlaying);
}

// At alpha = 1.2 the run stops by itself with the warning, on a finite
// frame, and the time bar holds it.
TEST_F(LabScreenTest, AnUnstableRunStopsWithTheWarning)
{
    control<QDoubleSpinBox>("courant").setValue(1.2);
    EXPECT_TRUE(control<QLabel>("stabilityWarning").text().contains(QStringLiteral("ασταθές")));
    control<QPushButton>("startButton").click();
    for (int k = 0; k < 2000 && screen->playback().playback().isPlaying(); ++k) {
        tick(1);
    }
    QApplication::processEvents();
    EXPECT_FALSE(screen->playback().playback().isPlaying());
    ASSERT_TRUE(screen->run()->stopped().has_value());
    EXPECT_TRUE(control<QLabel>("stabilityWarning").text().startsWith(QStringLiteral("Ασταθές σχήμα")));
    EXPECT_EQ(screen->shownRow(), screen->run()->history().newestRow());
    for (const double y : screen->run()->history().at(screen->shownRow()).state.now) {
        ASSERT_TRUE(std::isfinite(y));
    }
}

// The data: the settings, the frames and the probes' columns; the picture
// as PNG and as vector shapes.
TEST_F(LabScreenTest, SavesThePictureAndTheHistory)
{
    services::SaveOffer offer = screen->saveOffer();
    EXPECT_TRUE(offer.data().isEmpty());
    control<QSpinBox>("probe1").setValue(10);
    control<QPushButton>("startButton").click();
    tick(20);
    offer = screen->saveOffer();
    const QString csv = QString::fromUtf8(offer.data());
    EXPECT_TRUE(csv.contains(QStringLiteral("# tension: 1\n")));
    EXPECT_TRUE(csv.contains(QStringLiteral("# probe1: 10\n")));
    EXPECT_TRUE(csv.contains(QStringLiteral("\nt,y0,y1,")));
    EXPECT_TRUE(csv.contains(QStringLiteral(",y100,probe1\n")));
    EXPECT_EQ(csv.count(QLatin1Char('\n')) - csv.count(QStringLiteral("# ")) - 1, 20);
    EXPECT_FALSE(offer.picture().isNull());
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(screen->size());
    {
        QPainter painter(&generator);
        offer.drawing(painter);
    }
    EXPECT_TRUE(svg.contains("<ellipse") || svg.contains("<path")) << svg.left(200).toStdString();
}

// Each frame paints again only the strip the string moved in: what the
// window shows after a run of frames, the pulse going out and back with the
// probes, the tools and the focus frame over it, is exactly the view painted
// whole.
TEST_F(LabScreenTest, FramesPaintedInStripsShowTheWholeViewAsItIs)
{
    for (const kymata::lab::RightEnd end : {kymata::lab::RightEnd::Fixed, kymata::lab::RightEnd::Free}) {
        kymata::lab::LabSettings settings = screen->settings();
        settings.end = end;
        settings.amplitude = 0.2;
        screen->applySettings(settings);
        control<QSpinBox>("probe1").setValue(20);
        control<QSpinBox>("probe2").setValue(60);
        control<QCheckBox>("rulerShown").setChecked(true);
        control<QCheckBox>("referenceShown").setChecked(true);
        control<QPushButton>("startButton").click();
        screen->playback().timer().setEnabled(false);
        screen->activateWindow();
        screen->stringView().setFocus();
        QApplication::processEvents();
        lab::StringView& view = screen->stringView();
        for (int frame = 1; frame <= 150; ++frame) {
            tick(1);
            QCoreApplication::sendPostedEvents(screen.get(), QEvent::UpdateRequest);
            if (frame % 30 != 0) {
                continue;
            }
            const QRect place(view.mapTo(screen.get(), QPoint(0, 0)), view.size());
            const QImage shown = screen->screen()
                                     ->grabWindow(screen->winId(), place.x(), place.y(), place.width(), place.height())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            const QImage whole = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(shown.size(), whole.size());
            EXPECT_TRUE(shown == whole) << "frame " << frame << ", end " << static_cast<int>(end);
        }
    }
}

// The picture's description follows the frame on screen.
TEST_F(LabScreenTest, DescribesThePulseOnScreen)
{
    control<QPushButton>("startButton").click();
    tick(20); // 0.304 s: the peak at 50 cm
    screen->playback().pause();
    auto* holder = screen->findChild<QLabel*>(QStringLiteral("pictureDescription"));
    ASSERT_NE(holder, nullptr);
    QTest::qWait(300);
    EXPECT_TRUE(holder->accessibleDescription().contains(QStringLiteral("Παλμός στα 50"))
                || holder->text().contains(QStringLiteral("Παλμός στα 50")))
        << holder->accessibleDescription().toStdString();
}

} // namespace

namespace {

// Past 30 s the oldest frames go, and the time bar cannot reach them
// either: its slider starts at the oldest frame held.
TEST_F(LabScreenTest, TheTimeBarCoversTheHistoryOfALongRun)
{
    control<QDoubleSpinBox>("seconds").setValue(40);
    control<QPushButton>("startButton").click();
    tick(40 * 1000 / 16 + 1);
    const kymata::lab::History& history = screen->run()->history();
    EXPECT_GT(history.oldestRow(), 0);
    EXPECT_LE(history.newestRow() - history.oldestRow(), 31000);
    EXPECT_EQ(screen->playback().playback().run().firstRow, history.oldestRow());
    EXPECT_EQ(control<QSlider>("timeBarScrub").minimum(), history.oldestRow());
    screen->playback().seek(0);
    EXPECT_EQ(screen->shownRow(), history.oldestRow());
}

} // namespace

namespace {

// The ruler and the reference line move with the arrow keys, 1 cm a press
// (1 mm with Shift), and say where they are.
TEST_F(LabScreenTest, TheToolsMoveFromTheKeyboardAndSayWhereTheyAre)
{
    control<QCheckBox>("rulerShown").setChecked(true);
    control<QCheckBox>("referenceShown").setChecked(true);
    QWidget& ruler = control<QWidget>("ruler");
    QWidget& line = control<QWidget>("referenceLine");
    const QPoint rulerAt = ruler.pos();
    QTest::keyClick(&ruler, Qt::Key_Right);
    QTest::keyClick(&ruler, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(ruler.accessibleName().contains(QLocale().toString(11.1, 'f', 1) + QStringLiteral(" cm")))
        << ruler.accessibleName().toStdString();
    EXPECT_NEAR(ruler.x() - rulerAt.x(), 0.011 * screen->stringView().pixelsPerMetreX(), 1.0);

    const int lineAt = line.y();
    QTest::keyClick(&line, Qt::Key_Up);
    EXPECT_TRUE(line.accessibleName().endsWith(QLocale().toString(6.0, 'f', 1) + QStringLiteral(" cm")))
        << line.accessibleName().toStdString();
    EXPECT_NEAR(lineAt - line.y(), 0.01 * screen->stringView().pixelsPerMetreY(), 1.0);
    EXPECT_GE(line.height(), 10);
}

} // namespace

namespace {

// A step forward from the newest frame goes on with the run, and a jump
// ahead computes as far as about 50 ms of work goes: the whole of an
// ordinary run, about a second of the largest string.
TEST_F(LabScreenTest, JumpsComputeAheadWithinABudget)
{
    control<QDoubleSpinBox>("seconds").setValue(600);
    control<QPushButton>("startButton").click();
    tick(10);
    screen->playback().pause();
    screen->playback().step(1);
    EXPECT_EQ(screen->shownRow(), 160);
    EXPECT_EQ(screen->run()->history().newestRow(), 160);
    screen->playback().seek(40 * 1000); // N = 100, c = 2 m/s: 8000 steps
    EXPECT_EQ(screen->shownRow(), 40 * 1000);

    control<QDoubleSpinBox>("tension").setValue(10);
    control<QDoubleSpinBox>("density").setValue(0.01);
    control<QSpinBox>("segments").setValue(400);
    control<QDoubleSpinBox>("courant").setValue(0.1);
    screen->playback().pause();
    screen->playback().seek(500 * 1000);
    EXPECT_GT(screen->shownRow(), 0);
    EXPECT_LT(screen->shownRow(), 2000);
    EXPECT_EQ(screen->shownRow(), screen->run()->history().newestRow());
    EXPECT_EQ(control<QSlider>("timeBarScrub").value(), screen->shownRow());
}

} // namespace

namespace {

// The time bar's read-out has room for the last row of a long run.
TEST_F(LabScreenTest, TheTimeBarReadsOutTheLastRowOfALongRunWhole)
{
    control<QDoubleSpinBox>("seconds").setValue(600);
    control<QPushButton>("startButton").click();
    QApplication::processEvents();
    auto& readout = control<QLabel>("timeBarFrame");
    const auto& bar = static_cast<const ui::TimeBar&>(control<QWidget>("timeBar"));
    EXPECT_GE(readout.width(), readout.fontMetrics().horizontalAdvance(bar.frameText(600000)));
}

} // namespace

namespace {

// Every bead of the frame on screen lies within the view's heights.
bool stringInView(lab::LabScreen& screen)
{
    const double shown = screen.stringView().heightShown();
    for (const double y : screen.run()->history().at(screen.shownRow()).state.now) {
        if (std::fabs(y) > shown) {
            return false;
        }
    }
    return true;
}

// The oscillator at 2 Hz, the second standing wave of the default string,
// without damping: the string outgrows the view's +-25 cm within 3 s. The
// view follows it in readable steps, prints the scale and says in its top
// strip, to the eye and to a screen reader, that this is resonance without
// damping. A new run starts at +-25 cm again, without the notice.
TEST_F(LabScreenTest, AnUndampedResonanceGrowsTheViewAndSaysWhy)
{
    QApplication::setActiveWindow(screen.get());
    control<QRadioButton>("driveOscillator").setChecked(true);
    control<QPushButton>("startButton").click();
    auto& notice = control<QLabel>("heightNotice");
    auto* announcer = screen->findChild<ui::Announcer*>();
    ASSERT_NE(announcer, nullptr);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(screen->stringView().heightShown(), 0.25);
    int factor = 1;
    for (int k = 0; k < 3000 / 16; ++k) {
        tick(1);
        ASSERT_TRUE(stringInView(*screen)) << screen->shownRow();
        const int now = static_cast<int>(std::lround(screen->stringView().heightShown() / 0.25));
        ASSERT_GE(now, factor) << "the view never shrinks during a run";
        factor = now;
    }
    EXPECT_GE(factor, 2);
    EXPECT_TRUE(notice.isVisible());
    EXPECT_TRUE(notice.text().startsWith(QStringLiteral("Συντονισμός χωρίς απόσβεση (2ος τρόπος)")))
        << notice.text().toStdString();
    EXPECT_TRUE(notice.text().contains(QStringLiteral("×%1").arg(factor))) << notice.text().toStdString();
    EXPECT_EQ(announcer->accessibleName(), notice.text()) << "a screen reader is told as the scale grows";
    EXPECT_FALSE(notice.geometry().intersects(
        QRect(screen->stringView().toPixels(0, 0.25).toPoint(), screen->stringView().toPixels(1, -0.25).toPoint())))
        << "the notice stands above the string's heights";
    screen->playback().pause();
    const QString spoken = QAccessible::queryAccessibleInterface(&notice)->text(QAccessible::Name);
    EXPECT_EQ(spoken, QStringLiteral("Κλίμακα ύψους της χορδής: ") + notice.text());

    // The reference line reaches the heights shown, and comes back within
    // +-25 cm with a new run.
    lab::ReferenceLine& line = screen->stringView().referenceLine();
    line.setLevel(0.5);
    EXPECT_EQ(line.level(), 0.5);

    control<QRadioButton>("drivePulse").setChecked(true);
    control<QPushButton>("startButton").click();
    tick(200);
    EXPECT_EQ(screen->stringView().heightShown(), 0.25);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(line.level(), 0.25);
    EXPECT_TRUE(line.accessibleName().endsWith(QLocale().toString(25.0, 'f', 1) + QStringLiteral(" cm")))
        << line.accessibleName().toStdString();
}

// With damping enough to hold the resonance inside +-25 cm (the second
// mode settles at 2 A c / (gamma L) = 10 cm at gamma = 2 1/s), the view
// keeps its scale and says nothing.
TEST_F(LabScreenTest, ADampedResonanceStaysInTheViewWithoutANotice)
{
    control<QRadioButton>("driveOscillator").setChecked(true);
    control<QDoubleSpinBox>("damping").setValue(2.0);
    control<QPushButton>("startButton").click();
    for (int k = 0; k < 10000 / 16; ++k) {
        tick(1);
    }
    EXPECT_EQ(screen->stringView().heightShown(), 0.25);
    EXPECT_FALSE(control<QLabel>("heightNotice").isVisible());
}

// The stopwatch says "(μετρά)" only while the run plays: a pause, a frame
// chosen back on the time bar and the run's end leave it still.
TEST_F(LabScreenTest, TheStopwatchCountsOnlyWhileTheRunPlays)
{
    control<QDoubleSpinBox>("seconds").setValue(2);
    control<QPushButton>("startButton").click();
    tick(10);
    control<QPushButton>("stopwatchStart").click(); // at 0,14 s, the step of 5 ms before 0,144 s
    tick(20);
    auto& stopwatch = control<QLabel>("stopwatchReadout");
    const QString counting = QStringLiteral(" s (μετρά)");
    const QString waiting = QStringLiteral(" s (σε παύση)");
    EXPECT_TRUE(stopwatch.text().endsWith(counting)) << stopwatch.text().toStdString();

    struct Moment {
        const char* what;
        std::function<void()> act;
        QString ending;
        double reading; // s
    };
    const Moment moments[] = {{"pause", [this] { screen->playback().pause(); }, waiting, 0.46 - 0.14},
                              {"scrub back", [this] { screen->playback().seek(240); }, waiting, 0.24 - 0.14},
                              {"play on",
                               [this] {
                                   screen->playback().resume();
                                   tick(5);
                               },
                               counting, 0.32 - 0.14},
                              {"end",
                               [this] {
                                   while (screen->playback().playback().isPlaying()) {
                                       tick(1);
                                   }
                               },
                               QStringLiteral(" s"), 2.0 - 0.14}};
    for (const Moment& m : moments) {
        m.act();
        EXPECT_TRUE(stopwatch.text().endsWith(m.ending)) << m.what << ": " << stopwatch.text().toStdString();
        EXPECT_TRUE(stopwatch.text().startsWith(QLocale().toString(m.reading, 'f', 3) + QStringLiteral(" s")))
            << m.what << ": " << stopwatch.text().toStdString();
    }
}

// Probes chosen after the pulse's front has passed them say plainly that
// they wait for a new pulse, and "Νέος παλμός" gets one that they time at
// c = sqrt(T/mu) = 2 m/s.
TEST_F(LabScreenTest, ProbesChosenAfterThePulseAskForANewOne)
{
    control<QRadioButton>("endAbsorbing").setChecked(true);
    control<QPushButton>("startButton").click();
    tick(60); // 0.96 s: the pulse has left the string
    control<QSpinBox>("probe1").setValue(20);
    control<QSpinBox>("probe2").setValue(60);
    auto& speed = control<QLabel>("measuredSpeed");
    EXPECT_TRUE(speed.text().contains(QStringLiteral("«Νέος παλμός»"))) << speed.text().toStdString();
    tick(60);
    EXPECT_TRUE(speed.text().contains(QStringLiteral("«Νέος παλμός»"))) << speed.text().toStdString();
    control<QPushButton>("pulseButton").click();
    tick(60);
    const QString two = QLocale().toString(2.0, 'f', 2);
    EXPECT_TRUE(speed.text().startsWith(QStringLiteral("Μετρημένη ταχύτητα: %1 m/s").arg(two)))
        << speed.text().toStdString();
}

} // namespace
