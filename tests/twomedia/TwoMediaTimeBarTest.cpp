// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The time bar on the two-media pulse: a row it reaches looks as the
// untouched run looks at that row, beads, lines and read-outs alike.

#include "FindControl.h"
#include "TwoMediaScreenFixture.h"
#include "ui/PlaybackDriver.h"
#include "ui/Timer.h"

#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct PulseFrame {
    std::vector<double> beadTops;
    std::vector<QString> texts;

    bool operator==(const PulseFrame&) const = default;
};

void PrintTo(const PulseFrame& frame, std::ostream* out)
{
    *out << "bead 45 at " << frame.beadTops.at(45) << ", read-outs";
    for (const QString& text : frame.texts) {
        *out << " \"" << text.toStdString() << "\"";
    }
}

class TwoMediaTimeBar : public TwoMediaScreenTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TwoMediaScreenTest::SetUp();
        open();
        screen->setUpTwoMedia();
        bar("rythmisidt").setValue(GetParam());
    }

    PulseFrame frame()
    {
        PulseFrame now;
        for (int i = 0; i < screen->beads().count(); ++i) {
            now.beadTops.push_back(screen->beads().at(i).topTwips);
        }
        // The screen's read-outs; the bar's own read-out follows a playing
        // run only ten times a second and has tests of its own.
        for (const QLabel* label : screen->findChildren<QLabel*>()) {
            if (label->objectName() != QLatin1String("timeBarFrame")) {
                now.texts.push_back(label->objectName() + "=" + label->text());
            }
        }
        for (const QLineEdit* box : screen->findChildren<QLineEdit*>()) {
            now.texts.push_back(box->objectName() + "=" + box->text());
        }
        return now;
    }

    // Every frame of an untouched pulse run, by the row it shows.
    std::vector<std::pair<int, PulseFrame>> untouchedRun()
    {
        findControl<QPushButton>(*screen, "Command2").click();
        std::vector<std::pair<int, PulseFrame>> frames;
        while (screen->pulsePlayback().isPlaying()) {
            screen->showNextPulseFrame();
            if (screen->pulsePlayback().isPlaying()
                || screen->pulsePlayback().shownRow() == 1500 / GetParam() * GetParam()) {
                frames.emplace_back(*screen->pulsePlayback().shownRow(), frame());
            }
        }
        return frames;
    }

    void click(const char* name) { findControl<QToolButton>(*screen, name).click(); }
};

TEST_P(TwoMediaTimeBar, AScrubToAnyFrameShowsWhatTheUntouchedRunShowsThere)
{
    const auto untouched = untouchedRun();
    ASSERT_GT(untouched.size(), 100U);
    QSlider& scrubber = findControl<QSlider>(*screen, "timeBarScrub");
    for (const std::size_t index : {std::size_t{200}, std::size_t{3}, untouched.size() - 1, std::size_t{0},
                                    untouched.size() / 2, std::size_t{1}}) {
        const auto& [row, expected] = untouched.at(std::min(index, untouched.size() - 1));
        scrubber.setValue(row);
        EXPECT_EQ(frame(), expected) << "row " << row;
    }
}

// At a pace of n the run shows every nth row: every position of the slider
// is one of those rows, the nearest, and its arrows walk them one by one.
TEST_P(TwoMediaTimeBar, EveryPositionOfTheSliderIsAFrameOfTheRun)
{
    std::vector<int> frameRows;
    for (const auto& [row, shownFrame] : untouchedRun()) {
        frameRows.push_back(row);
    }
    // The run's last tick, which ends it, leaves its last frame on screen.
    frameRows.erase(std::unique(frameRows.begin(), frameRows.end()), frameRows.end());
    QSlider& scrubber = findControl<QSlider>(*screen, "timeBarScrub");
    EXPECT_EQ(scrubber.minimum(), frameRows.front());
    EXPECT_EQ(scrubber.maximum(), frameRows.back());
    for (int row = scrubber.minimum(); row <= scrubber.maximum(); ++row) {
        scrubber.setValue(row);
        const int shown = screen->pulsePlayback().shownRow().value_or(-1);
        ASSERT_TRUE(std::binary_search(frameRows.begin(), frameRows.end(), shown)) << "row " << row;
        ASSERT_LE(std::abs(shown - row), GetParam() / 2) << "row " << row;
        ASSERT_EQ(scrubber.value(), shown) << "row " << row;
    }

    // The arrow keys' action, from the first frame to the last.
    scrubber.setValue(scrubber.minimum());
    std::vector<int> walked{*screen->pulsePlayback().shownRow()};
    while (scrubber.value() < scrubber.maximum()) {
        scrubber.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        walked.push_back(*screen->pulsePlayback().shownRow());
    }
    EXPECT_EQ(walked, frameRows);
}

TEST_P(TwoMediaTimeBar, PausingSteppingAndResumingShowsTheUntouchedRun)
{
    const auto untouched = untouchedRun();
    findControl<QPushButton>(*screen, "Command2").click();
    std::vector<PulseFrame> shownFrames;
    for (int tick = 0; tick < 90; ++tick) {
        screen->showNextPulseFrame();
        shownFrames.push_back(frame());
    }
    findControl<QPushButton>(*screen, "Command3").click();
    EXPECT_FALSE(screen->pulseTimer().isTicking()) << "ΣΤΟΠ stops the pulse";
    for (int step = 0; step < 7; ++step) {
        click("timeBarForward");
        shownFrames.push_back(frame());
    }
    for (int step = 0; step < 3; ++step) {
        click("timeBarBack");
    }
    for (int step = 0; step < 3; ++step) {
        click("timeBarForward");
    }
    EXPECT_EQ(frame(), shownFrames.back()) << "stepping back and forth returns to the frame";
    click("timeBarPlay");
    EXPECT_TRUE(screen->pulseTimer().isTicking());
    while (screen->pulsePlayback().isPlaying() && shownFrames.size() < untouched.size()) {
        screen->showNextPulseFrame();
        shownFrames.push_back(frame());
    }
    ASSERT_EQ(shownFrames.size(), untouched.size());
    for (std::size_t k = 0; k < untouched.size(); ++k) {
        ASSERT_EQ(shownFrames[k], untouched[k].second) << "frame " << k << ", row " << untouched[k].first;
    }
}

TEST_P(TwoMediaTimeBar, LiesOverTheBottomStripWithoutCoveringAControl)
{
    findControl<QPushButton>(*screen, "Command2").click();
    const QWidget& timeBar = findControl<QWidget>(*screen, "timeBar");
    EXPECT_TRUE(timeBar.isEnabled());
    EXPECT_EQ(timeBar.geometry().bottom(), screen->height() - 1);
    for (const QWidget* control : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != &timeBar && control->isVisibleTo(screen.get())) {
            EXPECT_FALSE(timeBar.geometry().intersects(control->geometry())) << control->objectName().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paces, TwoMediaTimeBar, ::testing::Values(1, 4, 10));

} // namespace
