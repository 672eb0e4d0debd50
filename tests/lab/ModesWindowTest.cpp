// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The laboratory's window of modes: hidden and idle until F7, the pluck
// among the drives once it is open, its spectrum following the frame on
// screen (play, step, scrub), its words for screen readers, and a sound that
// says so plainly when there is no device to play it.

#include "LabScreenFixture.h"
#include "lab/ModesWindow.h"
#include "lab/SoundPanel.h"
#include "lab/SpectrumPanel.h"
#include "ui/NumberBox.h"
#include "ui/DescribedPicture.h"
#include "ui/PlaybackDriver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ModesWindowTest : public LabScreenTest {
protected:
    void press(const char* action)
    {
        findControl<QAction>(*screen, action).trigger();
        QApplication::processEvents();
    }

    QString description() { return screen->modesWindow().spectrum().description(); }
};

// Unused, the laboratory is as it was: no window of modes, no pluck among
// the drives. F7 opens the window and brings the pluck.
TEST_F(ModesWindowTest, StaysOutOfTheWayUntilF7)
{
    EXPECT_TRUE(screen->findChildren<lab::ModesWindow*>().isEmpty());
    EXPECT_FALSE(control<QRadioButton>("drivePluck").isVisible());
    EXPECT_FALSE(control<ui::DecimalBox>("pluckAt").isVisible());
    control<QPushButton>("startButton").click();
    tick(20);
    EXPECT_TRUE(screen->findChildren<lab::ModesWindow*>().isEmpty());

    EXPECT_EQ(lab::ModesWindow::key(), QKeySequence(Qt::Key_F7));
    press("modesAction");
    EXPECT_TRUE(screen->modesWindow().isVisible());
    EXPECT_TRUE(control<QRadioButton>("drivePluck").isVisible());
    EXPECT_TRUE(control<ui::DecimalBox>("pluckAt").isVisible());
    EXPECT_FALSE(control<ui::DecimalBox>("pluckAt").isEnabled());
}

// Plucked at a quarter, typed with a point or a comma, the string starts
// anew and the spectrum names the fundamental first; the fourth mode, which
// such a pluck lacks, is never among those named.
TEST_F(ModesWindowTest, APluckAtAQuarterShowsItsSpectrum)
{
    press("modesAction");
    control<QRadioButton>("drivePluck").click();
    for (const char* typed : {"0,25", "0.25"}) {
        auto& box = control<ui::DecimalBox>("pluckAt");
        box.setValue(0.5);
        box.selectAll();
        QTest::keyClicks(&box, QString::fromLatin1(typed));
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(box.value(), 0.25) << typed;
    }
    EXPECT_EQ(screen->settings().drive, kymata::lab::Drive::Pluck);
    control<QPushButton>("startButton").click();
    screen->holdFrame(0);
    EXPECT_TRUE(description().startsWith(QStringLiteral("Ισχυρότερος: τρόπος 1 (1"))) << description().toStdString();
    EXPECT_FALSE(description().contains(QStringLiteral("τρόπος 4 "))) << description().toStdString();
    // The string starts in the triangle, its height the "Ύψος / πλάτος".
    const auto& start = screen->run()->history().at(0).state.now;
    EXPECT_NEAR(start[25], screen->settings().amplitude, 1e-12);
}

// Driven at f_2 = 2 Hz, the second mode takes over as the run plays, and a
// step back to the start shows the string at rest again: the spectrum
// follows the frame on screen. The oscillator's frequency is named.
TEST_F(ModesWindowTest, FollowsTheFrameOnScreen)
{
    press("modesAction");
    control<QRadioButton>("driveOscillator").click();
    control<QDoubleSpinBox>("amplitude").setValue(0.005);
    control<QPushButton>("startButton").click();
    tick(400);
    screen->holdFrame(screen->shownRow());
    EXPECT_TRUE(description().startsWith(QStringLiteral("Ισχυρότερος: τρόπος 2 ("))) << description().toStdString();
    EXPECT_TRUE(description().contains(QStringLiteral("Ταλαντωτής: 2"))) << description().toStdString();
    screen->holdFrame(0);
    EXPECT_TRUE(description().startsWith(QStringLiteral("Η χορδή ηρεμεί"))) << description().toStdString();
}

// With an absorbing end the words say the bars are a spatial spectrum.
TEST_F(ModesWindowTest, AnAbsorbingEndGivesASpatialSpectrum)
{
    press("modesAction");
    control<QRadioButton>("endAbsorbing").click();
    control<QPushButton>("startButton").click();
    tick(20);
    screen->holdFrame(screen->shownRow());
    EXPECT_TRUE(description().startsWith(QStringLiteral("Χωρικό φάσμα"))) << description().toStdString();
}

// The window's picture is described for screen readers on F6, as the
// screens' are: its words are the spectrum's.
TEST_F(ModesWindowTest, DescribesItsPictureOnF6)
{
    press("modesAction");
    control<QRadioButton>("drivePluck").click();
    control<QPushButton>("startButton").click();
    screen->holdFrame(0);
    auto* picture = screen->modesWindow().findChild<ui::DescribedPicture*>();
    ASSERT_NE(picture, nullptr);
    picture->refresh();
    EXPECT_EQ(picture->holder().accessibleDescription(), description());
    EXPECT_TRUE(description().contains(QStringLiteral("τρόπος 1")));
}

// With no sound device (a sound server that is not there), "Άκου" turns
// itself off again and says why in plain words; the run goes on.
TEST_F(ModesWindowTest, NoSoundDeviceIsAPlainMessage)
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/kymata-test");
    press("modesAction");
    control<QPushButton>("startButton").click();
    press("listenAction");
    auto& listen = findControl<QCheckBox>(screen->modesWindow(), "listen");
    auto& message = findControl<QLabel>(screen->modesWindow(), "soundMessage");
    if (screen->modesWindow().sound().isOn()) {
        GTEST_SKIP() << "a sound device answered in spite of the missing server";
    }
    EXPECT_FALSE(listen.isChecked());
    EXPECT_TRUE(message.isVisibleTo(&screen->modesWindow()));
    EXPECT_TRUE(message.text().contains(QStringLiteral("ήχο"))) << message.text().toStdString();
    tick(10);
    EXPECT_TRUE(screen->playback().playback().isPlaying());
}

} // namespace
