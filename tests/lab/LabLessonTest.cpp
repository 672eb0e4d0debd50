// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The laboratory as a lesson: its settings by the command line's names, its
// run's frames, a held frame and a run played to its end.

#include "lab/LabLesson.h"
#include "RecordingNavigator.h"
#include "core/ProgramState.h"
#include "lab/LabRun.h"
#include "lab/LabScreen.h"
#include "ui/PlaybackDriver.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A lesson made as the program makes it, with a navigator that records.
struct MadeLesson {
    RecordingNavigator navigator;
    std::unique_ptr<kymata::ProgramState> state = std::make_unique<kymata::ProgramState>();
    lab::LabLesson lesson{ui::LessonContext{*state, navigator, [](QWidget*, const QString&) {}, {}}};
};

TEST(LabLesson, SettingsCarryTheCommandLinesNamesAndRoundTrip)
{
    MadeLesson made;
    lab::LabLesson& lesson = made.lesson;
    EXPECT_EQ(lesson.id(), QStringLiteral("lab"));
    QStringList names;
    for (const ui::SettingSpec& spec : lesson.settingSpecs()) {
        names << spec.name;
    }
    EXPECT_EQ(names, QStringList({"tension", "density", "damping", "drive", "amplitude", "duration", "frequency", "end",
                                  "courant", "segments", "seconds"}));

    const ui::Settings wanted{{"tension", 4.5},    {"density", 0.125}, {"damping", 0.25},   {"drive", "oscillator"},
                              {"amplitude", 0.02}, {"duration", 0.3},  {"frequency", 3.21}, {"end", "absorbing"},
                              {"courant", 0.75},   {"segments", 240},  {"seconds", 12.5}};
    lesson.applySettings(wanted);
    EXPECT_EQ(lesson.settings(), wanted);
    EXPECT_FALSE(lesson.runFrames().has_value()); // setting them starts nothing
    const kymata::lab::LabSettings s = lesson.screen().settings();
    EXPECT_EQ(s.end, kymata::lab::RightEnd::Absorbing);
    EXPECT_EQ(s.segments, 240);
}

TEST(LabLesson, RunsHoldsAFrameAndPlaysToTheEnd)
{
    MadeLesson made;
    lab::LabLesson& lesson = made.lesson;
    lesson.applySettings({{"seconds", 2.0}, {"end", "free"}});
    lesson.startRun();
    const auto frames = lesson.runFrames();
    ASSERT_TRUE(frames.has_value());
    EXPECT_EQ(frames->rows.first, 0);
    EXPECT_EQ(frames->rows.last, 2000);
    EXPECT_EQ(frames->rows.step, 16);
    EXPECT_EQ(frames->periodMs, 16);

    lesson.holdFrame(480);
    EXPECT_FALSE(lesson.screen().playback().playback().isPlaying());
    EXPECT_EQ(lesson.screen().shownRow(), 480);

    // Held, the data is the history's frames, one every 16 ms.
    const QString held = QString::fromUtf8(lesson.saveOffer().data());
    EXPECT_TRUE(held.contains(QStringLiteral("# end: free\n")));
    EXPECT_EQ(held.count(QLatin1Char('\n')) - held.count(QStringLiteral("# ")) - 1, 480 / 16 + 1);

    // Played to its end untouched, as the command line plays it: one line
    // per time step (dt = 5 ms) from 0 to 2 s.
    lesson.playToEnd();
    EXPECT_EQ(lesson.screen().shownRow(), 2000);
    EXPECT_EQ(lesson.screen().run()->history().newestRow(), 2000);
    const QString steps = QString::fromUtf8(lesson.saveOffer().data());
    EXPECT_TRUE(steps.contains(QStringLiteral("# end: free\n")));
    EXPECT_TRUE(steps.contains(QStringLiteral("\nt,y0,y1,")));
    EXPECT_EQ(steps.count(QLatin1Char('\n')) - steps.count(QStringLiteral("# ")) - 1, 401);

    // A run the student changed on the way writes its frames.
    lesson.startRun();
    lesson.holdFrame(320);
    lesson.screen().findChild<QPushButton*>(QStringLiteral("pulseButton"))->click();
    lesson.playToEnd();
    const QString changed = QString::fromUtf8(lesson.saveOffer().data());
    EXPECT_EQ(changed.count(QLatin1Char('\n')) - changed.count(QStringLiteral("# ")) - 1, 2000 / 16 + 1);
}

TEST(LabLesson, IntroductionButtonAsksForTheIntroduction)
{
    MadeLesson made;
    lab::LabLesson& lesson = made.lesson;
    lesson.open();
    EXPECT_TRUE(lesson.window().isVisible());
    EXPECT_LE(lesson.window().width(), 1280);
    lesson.window().findChild<QPushButton*>(QStringLiteral("introButton"))->click();
    EXPECT_EQ(made.navigator.calls, std::vector<std::string>{"showIntroduction"});
}

} // namespace
