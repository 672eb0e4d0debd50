// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextsTooWide.h"
#include "WidgetTests.h"
#include "lab/StringView.h"
#include "services/PresentationCommands.h"
#include "services/UserSettings.h"
#include "shell/Lessons.h"
#include "shell/Program.h"
#include "ui/BeadArray.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/Language.h"
#include "ui/Zoom.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace {

shell::Program quietProgram()
{
    return shell::Program([](QWidget*, const QString&) {},
                          [](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
}

class Presentation : public ::testing::Test {
protected:
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
    void TearDown() override { ui::chooseLanguage(ui::sourceLanguage); }

    void present(int percent, bool projector = false)
    {
        program.present({percent, projector});
        QCoreApplication::processEvents();
    }

    // Every lesson's window, each opened, its run played to its end.
    std::vector<QWidget*> openEveryLesson()
    {
        std::vector<QWidget*> windows;
        for (const services::LessonEntry& entry : shell::lessonEntries()) {
            windows.push_back(&playedToItsEnd(program, entry.id).window());
        }
        QCoreApplication::processEvents();
        return windows;
    }

    shell::Program program = quietProgram();
};

// The capitals of each caption and label, by the control's name.
std::map<QString, int> capitalHeights(const QWidget& window)
{
    std::map<QString, int> heights;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isVisible() && !control->objectName().isEmpty()
            && (qobject_cast<const QLabel*>(control) != nullptr
                || qobject_cast<const QAbstractButton*>(control) != nullptr)) {
            heights[control->objectName()] = QFontMetrics(control->font()).capHeight();
        }
    }
    return heights;
}

// At 200 % on a 1920 x 1080 screen every caption's capitals are at least
// twice as high as designed, and every window lies within the screen.
TEST_F(Presentation, AtTwiceTheSizeEveryCaptionIsTwiceAsHighAndEveryWindowFits)
{
    const std::vector<QWidget*> windows = openEveryLesson();
    std::map<const QWidget*, std::map<QString, int>> designed;
    for (const QWidget* window : windows) {
        designed[window] = capitalHeights(*window);
    }
    present(200);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    for (const QWidget* window : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_DOUBLE_EQ(ui::zoomOf(*window), 2.0);
        EXPECT_TRUE(screen.contains(window->frameGeometry())) << "the window lies off the screen";
        for (const auto& [name, height] : capitalHeights(*window)) {
            EXPECT_GE(height, 2 * designed[window][name] - 1) << name.toStdString();
        }
    }
}

// The laboratory's scale of heights: its widest label, at the zoomed font,
// stands left of the string's first bead at every zoom.
TEST_F(Presentation, TheStringsScaleLabelsKeepTheirRoomAtEveryZoom)
{
    services::Lesson& lab = program.lesson(QStringLiteral("lab"));
    lab.open();
    auto* view = lab.window().findChild<lab::StringView*>(QStringLiteral("stringView"));
    ASSERT_NE(view, nullptr);
    for (const int percent : {100, 150, 200, 250}) {
        present(percent);
        const QFontMetricsF metrics(ui::zoomedFont(ui::plainSans(8), *view));
        EXPECT_LT(metrics.horizontalAdvance(QStringLiteral("−100 cm")), view->toPixels(0, 0).x() - 2 * ui::zoomOf(*view))
            << percent << " %";
    }
}

// Each translation: at 150 % and 200 % no caption or label of any window
// of a lesson (its screen, its guide, the charts and the modes it opens) is
// wider than its control unless it already is as designed (the Greek
// "Πλάτος πρώτου παλμού =" is, by design).
class ZoomedTextFit : public Presentation, public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(ZoomedTextFit, NoTextRunsOverItsControlThatFitsAsDesigned)
{
    const auto [language, percent] = GetParam();
    ASSERT_TRUE(ui::chooseLanguage(QString::fromLatin1(language)));
    program.start();
    const QStringList designed = kymata::test::textsTooWideInEveryWindow(program);
    present(percent);
    for (const QString& tooWide : kymata::test::textsTooWideInEveryWindow(program)) {
        EXPECT_TRUE(designed.contains(tooWide)) << percent << " %: " << tooWide.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Classroom, ZoomedTextFit,
                         ::testing::Combine(::testing::Values("el", "en"), ::testing::Values(150, 200)));

// Every lesson's window offers the commands in its context menu with their
// keys; a zoom chosen in one window reaches every window, is remembered,
// and Ctrl+0 gives back every form's picture pixel for pixel.
TEST_F(Presentation, ZoomFromAnyWindowReachesEveryWindowAndComesBackExactly)
{
    const std::vector<QWidget*> windows = openEveryLesson();
    std::map<const QWidget*, QImage> designed;
    for (QWidget* window : windows) {
        const auto action = [window](const char* name) {
            return window->findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        };
        for (const char* name : {"zoomInAction", "zoomOutAction", "zoomResetAction", "fullScreenAction", "projectorAction"}) {
            ASSERT_NE(action(name), nullptr) << name;
            EXPECT_FALSE(action(name)->text().isEmpty()) << name;
            EXPECT_FALSE(action(name)->shortcut().isEmpty()) << name;
            EXPECT_TRUE(window->actions().contains(action(name))) << "in the context menu: " << name;
        }
        EXPECT_TRUE(action("zoomInAction")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)));
        EXPECT_TRUE(action("zoomInAction")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Plus)));
        designed[window] = window->grab().toImage();
    }

    QWidget& first = *windows.front();
    for (int press = 0; press < 4; ++press) {
        first.findChild<QAction*>(QStringLiteral("zoomInAction"))->trigger();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(services::PresentationCommands::remembered(*services::openUserSettings()).zoomPercent, 200);
    for (const QWidget* window : windows) {
        EXPECT_DOUBLE_EQ(ui::requestedZoomOf(*window), 2.0) << window->objectName().toStdString();
    }

    windows.back()->findChild<QAction*>(QStringLiteral("zoomResetAction"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(services::PresentationCommands::remembered(*services::openUserSettings()).zoomPercent, 100);
    // The specified forms come back pixel for pixel; the laboratory, laid
    // out by the toolkit, comes back at its size.
    for (QWidget* window : windows) {
        if (qobject_cast<ui::Form*>(window) != nullptr) {
            EXPECT_EQ(window->grab().toImage(), designed[window]) << window->objectName().toStdString();
        } else {
            EXPECT_EQ(window->size(), designed[window].size()) << window->objectName().toStdString();
        }
    }
}

// F11 fills the screen with the window, its drawing stretched over the new
// room; Esc gives the window back as it was.
TEST_F(Presentation, FullScreenStretchesTheDrawingAndEscapeLeavesIt)
{
    openEveryLesson();
    auto* wave = qobject_cast<ui::Form*>(&program.lesson(QStringLiteral("wave")).window());
    ASSERT_NE(wave, nullptr);
    wave->resize(wave->width() / 2, wave->height() / 2);
    QCoreApplication::processEvents();
    const auto lastBeadShare = [wave] {
        const QRectF bead = wave->beads()->pixelRect(wave->beads()->count() - 1);
        return bead.center().x() / wave->width();
    };
    const double share = lastBeadShare();
    const QSize normal = wave->size();

    wave->findChild<QAction*>(QStringLiteral("fullScreenAction"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(wave->isFullScreen());
    EXPECT_EQ(wave->size(), QApplication::primaryScreen()->geometry().size());
    EXPECT_NEAR(lastBeadShare(), share, 0.01) << "the string spans the same share of the window";

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(wave->focusWidget() != nullptr ? wave->focusWidget() : wave, &escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(wave->isFullScreen());
    EXPECT_EQ(wave->size(), normal);
    EXPECT_NEAR(lastBeadShare(), share, 0.01);
}

// The projector's view changes no pixel once left, and the elliptic screen
// names its bands' values only in it.
TEST_F(Presentation, ProjectorViewNamesTheBandsAndLeavesTheDesignedColoursAlone)
{
    const std::vector<QWidget*> windows = openEveryLesson();
    std::map<const QWidget*, QImage> designed;
    for (QWidget* window : windows) {
        designed[window] = window->grab().toImage();
    }
    const auto* legend =
        program.lesson(QStringLiteral("elliptic")).window().findChild<QLabel*>(QStringLiteral("bandLegend"));
    ASSERT_NE(legend, nullptr);
    EXPECT_FALSE(legend->isVisible());

    present(100, true);
    EXPECT_TRUE(legend->isVisible());
    EXPECT_TRUE(legend->text().contains(QStringLiteral("188")));
    // Every screen that draws shows it; the introduction draws nothing.
    for (const services::LessonEntry& entry : shell::lessonEntries()) {
        if (!program.lesson(entry.id).saveOffer().drawing) {
            continue;
        }
        QWidget& window = program.lesson(entry.id).window();
        EXPECT_NE(window.grab().toImage(), designed[&window]) << entry.id.toStdString();
    }

    present(100, false);
    EXPECT_FALSE(legend->isVisible());
    for (QWidget* window : windows) {
        EXPECT_EQ(window->grab().toImage(), designed[window]) << window->objectName().toStdString();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KYMATA_CLASSROOM_SCREEN);
    return runWidgetTests(argc, argv);
}
