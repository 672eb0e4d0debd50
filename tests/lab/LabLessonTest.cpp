// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The laboratory as a lesson: its settings by the command line's names, its
// run's frames, a held frame and a run played to its end.

#include "lab/LabLesson.h"
#include "RecordingNavigator.h"
#include "core/ProgramState.h"
#include "lab/LabRun.h"
#include "lab/LabScreen.h"
#include "lab/ModeSpectrum.h"
#include "services/LessonFile.h"
#include "ui/PlaybackDriver.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A lesson made as the program makes it, with a navigator that records.
struct MadeLesson {
    RecordingNavigator navigator;
    std::unique_ptr<kymata::ProgramState> state = std::make_unique<kymata::ProgramState>();
    lab::LabLesson lesson{services::LessonContext{*state, navigator, [](QWidget*, const QString&) {}, {}}};
};

TEST(LabLesson, SettingsCarryTheCommandLinesNamesAndRoundTrip)
{
    MadeLesson made;
    lab::LabLesson& lesson = made.lesson;
    EXPECT_EQ(lab::LabLesson::entry().id, QStringLiteral("lab"));
    QStringList names;
    for (const services::SettingSpec& spec : lab::LabLesson::entry().settingSpecs) {
        names << spec.name;
    }
    EXPECT_EQ(names, QStringList({"tension", "density", "damping", "drive", "amplitude", "pluck-at", "duration",
                                  "frequency", "end", "courant", "segments", "seconds"}));

    const services::Settings wanted{{"tension", 4.5},    {"density", 0.125}, {"damping", 0.25},   {"drive", "oscillator"},
                              {"amplitude", 0.02}, {"pluck-at", 0.4},  {"duration", 0.3},   {"frequency", 3.21},
                              {"end", "absorbing"}, {"courant", 0.75}, {"segments", 240},   {"seconds", 12.5}};
    lesson.applySettings(wanted);
    EXPECT_EQ(lesson.settings(), wanted);
    EXPECT_FALSE(lesson.runFrames().has_value()); // setting them starts nothing
    const kymata::lab::LabSettings s = lesson.screen().settings();
    EXPECT_EQ(s.end, kymata::lab::RightEnd::Absorbing);
    EXPECT_EQ(s.segments, 240);
}

// A pluck, as a lesson file or the command line gives it, starts from its
// triangle: the height at the pluck point, zero at both ends.
TEST(LabLesson, APluckStartsFromItsTriangle)
{
    MadeLesson made;
    made.lesson.applySettings({{"drive", "pluck"}, {"pluck-at", 0.2}, {"amplitude", 0.03}});
    EXPECT_EQ(made.lesson.settings().at("drive"), services::SettingValue(QStringLiteral("pluck")));
    made.lesson.startRun();
    const std::vector<double>& start = made.lesson.screen().run()->history().at(0).state.now;
    EXPECT_NEAR(start[20], 0.03, 1e-12);
    EXPECT_EQ(start.front(), 0.0);
    EXPECT_EQ(start.back(), 0.0);
}

// The laboratory's example lessons show what they are for: the pluck at a
// quarter lacks the modes 4, 8 and 12 to its end, and the oscillator at f_3
// gathers nearly all the string's energy in the third mode.
TEST(LabLesson, ExampleLessonsShowTheirModes)
{
    struct Example {
        const char* file;
        int strongest;
        std::vector<int> empty;
    };
    for (const Example& example : {Example{"pluck-quarter.kymata", 1, {4, 8, 12}}, Example{"third-mode.kymata", 3, {}}}) {
        MadeLesson made;
        const QString path = QStringLiteral(KYMATA_SOURCE_DIR "/examples/") + QString::fromLatin1(example.file);
        const services::LessonFileReading reading = services::readLessonFile(path, [&](const QString&) {
            return std::optional(lab::LabLesson::entry().settingSpecs);
        });
        ASSERT_TRUE(reading.content.has_value()) << reading.problem.toStdString();
        made.lesson.applySettings(reading.content->settings);
        made.lesson.startRun();
        made.lesson.playToEnd();
        const kymata::lab::LabRun& run = *made.lesson.screen().run();
        const kymata::lab::Spectrum spectrum = kymata::lab::ModeSpectrum(run.grid(), run.scheme().settings().end)
                                                   .of(run.scheme().state(), run.scheme().settings());
        EXPECT_EQ(spectrum.strongest(1).front(), example.strongest) << example.file;
        const double total = spectrum.modesTotal() + spectrum.leftEnd;
        if (example.empty.empty()) {
            EXPECT_GT(spectrum.energies[2], 0.95 * total) << example.file;
        }
        for (const int n : example.empty) {
            EXPECT_LT(spectrum.energies[static_cast<std::size_t>(n - 1)], 1e-20 * total) << example.file << " mode " << n;
        }
    }
}

// A lesson file saved before the pluck (without "pluck-at") still opens, and
// the pluck's point stays the screen's own.
TEST(LabLesson, AFileFromBeforeThePluckOpens)
{
    MadeLesson made;
    const QByteArray before = R"({"screen": "lab", "version": 1, "settings": {"amplitude": 0.05, "courant": 1,
        "damping": 0, "density": 0.25, "drive": "pulse", "duration": 0.1, "end": "free", "frequency": 2,
        "seconds": 20, "segments": 100, "tension": 1}})";
    const services::LessonFileReading reading = services::readLessonBytes(
        before, [&](const QString&) { return std::optional(lab::LabLesson::entry().settingSpecs); });
    ASSERT_TRUE(reading.content.has_value()) << reading.problem.toStdString();
    EXPECT_FALSE(reading.content->settings.contains(QStringLiteral("pluck-at")));
    made.lesson.applySettings(reading.content->settings);
    EXPECT_EQ(made.lesson.settings().at("end"), services::SettingValue(QStringLiteral("free")));
    EXPECT_EQ(made.lesson.settings().at("pluck-at"), services::SettingValue(0.25));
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
    EXPECT_EQ(made.navigator.calls, std::vector<std::string>{"openLesson intro"});
}

} // namespace
