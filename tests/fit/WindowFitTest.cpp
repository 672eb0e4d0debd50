// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window of the program, opened by every path (a button, --screen and
// the desktop entry's actions, a lesson file, the windows a screen opens),
// lies with its frame within the available area of the screen, with its
// time bar and its buttons inside it. The screen is KYMATA_FIT_SCREEN
// (1024x768, 1280x800 or 1920x1080; CTest runs each) on the headless
// platform, whose windows have a frame as a window manager's have; the
// first window the program shows has no other window to learn its frame
// from.

#include "CaseName.h"
#include "FindControl.h"
#include "WidgetTests.h"
#include "services/LessonFile.h"
#include "shell/Lessons.h"
#include "shell/Program.h"
#include "ui/TimeBar.h"
#include "ui/Zoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What a path should give the window it opens, beside fitting: the whole
// available area, two thirds of it, or the design size.
enum class Cover { Whole, TwoThirds, Design };

struct Opening {
    std::string name;
    QString lesson; // whose window the path brings to the front
    Cover cover;
    std::function<void(shell::Program&)> open;
};

QWidget& windowOf(shell::Program& program, const char* lesson)
{
    return program.lesson(QString::fromLatin1(lesson)).window();
}

// A button of a screen, clicked; the screen is opened first as its own
// button would.
std::function<void(shell::Program&)> click(const char* lesson, const char* button)
{
    return [lesson, button](shell::Program& program) {
        program.start();
        if (QString::fromLatin1(lesson) != QLatin1String("wave")) {
            program.openLesson(QString::fromLatin1(lesson));
        }
        findControl<QAbstractButton>(windowOf(program, lesson), button).click();
    };
}

Cover coverOf(const QString& lesson)
{
    return lesson == QLatin1String("elliptic") ? Cover::TwoThirds : Cover::Whole;
}

// A lesson file in the test's folder with the lesson's own settings.
QString lessonFile(const QString& lesson)
{
    static const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(lesson + QStringLiteral(".kymata"));
    shell::Program program([](QWidget*, const QString&) {});
    const std::vector<services::LessonEntry> entries = shell::lessonEntries();
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(services::lessonFileBytes(lesson, shell::findLesson(entries, lesson)->settingSpecs,
                                       program.lesson(lesson).settings()));
    }
    return path;
}

std::string caseName(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_")).toStdString();
}

std::vector<Opening> openings()
{
    std::vector<Opening> rows{
        {"StartOnTheWaveScreen", QStringLiteral("wave"), Cover::Design, [](shell::Program& p) { p.start(); }},
        {"WaveByItsStartButton", QStringLiteral("wave"), Cover::Whole, click("wave", "Command1")},
        {"WaveByTheIntroductionsSimpleSolution", QStringLiteral("wave"), Cover::Whole, click("intro", "APLO")},
        {"IntroductionByTheWaveScreensButton", QStringLiteral("intro"), Cover::Whole, click("wave", "Command5")},
        {"EllipticByTheWaveScreensButton", QStringLiteral("elliptic"), Cover::TwoThirds, click("wave", "Command2")},
        {"TwoMediaByTheWaveScreensButton", QStringLiteral("twomedia"), Cover::Whole, click("wave", "Command4")},
        {"TwoMediaByTheIntroductionsButton", QStringLiteral("twomedia"), Cover::Whole, click("intro", "MESADYO")},
        {"LabByTheIntroductionsButton", QStringLiteral("lab"), Cover::Whole, click("intro", "labButton")},
        {"TwoMediaChart", QStringLiteral("twomedia"), Cover::Whole, click("twomedia", "chartButton")},
        {"EllipticOmegaCharts", QStringLiteral("elliptic"), Cover::TwoThirds, click("elliptic", "omegaChartsButton")},
    };
    // --screen, which the desktop entry's actions run too.
    for (const services::LessonEntry& entry : shell::lessonEntries()) {
        const QString id = entry.id;
        rows.push_back({"Screen_" + id.toStdString(), id,
                        id == QLatin1String("wave") ? Cover::Design : coverOf(id),
                        [id](shell::Program& p) { p.startAt(id); }});
        if (!entry.settingSpecs.empty()) {
            rows.push_back({"LessonFileOf_" + id.toStdString(), id, coverOf(id),
                            [id](shell::Program& p) { ASSERT_TRUE(p.openLessonFile(lessonFile(id))); }});
        }
    }
    const QDir examples(QStringLiteral(KYMATA_SOURCE_DIR "/examples"));
    for (const QString& name : examples.entryList({QStringLiteral("*.kymata")}, QDir::Files, QDir::Name)) {
        const QString path = examples.filePath(name);
        QFile file(path);
        const QString lesson = file.open(QIODevice::ReadOnly)
                                   ? QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("screen")).toString()
                                   : QString();
        rows.push_back({"Example_" + caseName(name), lesson, coverOf(lesson),
                        [path](shell::Program& p) { ASSERT_TRUE(p.openLessonFile(path)); }});
    }
    return rows;
}

void PrintTo(const Opening& opening, std::ostream* out)
{
    *out << opening.name;
}

class WindowFitTest : public ::testing::TestWithParam<Opening> {
protected:
    void SetUp() override
    {
        GetParam().open(*program);
        QCoreApplication::processEvents();
    }

    // The program's windows on the screen.
    static std::vector<QWidget*> shownWindows()
    {
        std::vector<QWidget*> shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog)) {
                shown.push_back(window);
            }
        }
        return shown;
    }

    std::unique_ptr<shell::Program> program =
        std::make_unique<shell::Program>([](QWidget*, const QString&) {});
};

TEST_P(WindowFitTest, EveryWindowWithItsFrameLiesWithinTheAvailableArea)
{
    const std::vector<QWidget*> shown = shownWindows();
    ASSERT_FALSE(shown.empty());
    for (QWidget* window : shown) {
        SCOPED_TRACE(window->objectName().toStdString());
        const QRect area = window->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(window->frameGeometry()))
            << "frame " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
            << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " on " << area.width()
            << "x" << area.height();
        EXPECT_NE(window->frameGeometry(), window->geometry()) << "the window has a frame";
    }
}

void expectTimeBarAndButtonsInside(QWidget& window)
{
    const QRect client = window.rect();
    std::vector<QWidget*> parts;
    for (QWidget* bar : window.findChildren<ui::TimeBar*>()) {
        parts.push_back(bar);
    }
    for (QWidget* button : window.findChildren<QAbstractButton*>()) {
        parts.push_back(button);
    }
    for (QWidget* part : parts) {
        if (!part->isVisible() || part->window() != &window) {
            continue;
        }
        const QRect placed(part->mapTo(&window, QPoint(0, 0)), part->size());
        EXPECT_TRUE(client.contains(placed))
            << window.objectName().toStdString() << ": " << part->objectName().toStdString() << " at " << placed.x()
            << "," << placed.y() << " " << placed.width() << "x" << placed.height() << " in " << client.width() << "x"
            << client.height();
    }
}

// The wave screen at its design size, as the program starts, shows the
// top-left corner of its layout; every other window shows all of it.
TEST_P(WindowFitTest, TheTimeBarAndEveryButtonLieInsideTheirWindow)
{
    const Opening& opening = GetParam();
    QWidget* atDesignSize = &program->lesson(QStringLiteral("wave")).window();
    if (opening.lesson == QLatin1String("wave") && opening.cover != Cover::Design) {
        atDesignSize = nullptr;
    }
    for (QWidget* window : shownWindows()) {
        if (window != atDesignSize) {
            expectTimeBarAndButtonsInside(*window);
        }
    }
}

// Zoomed for a class, the laboratory grows as far as its screen allows,
// its controls arranged anew for the room: to 150 % on a 1280 x 800 screen,
// to 200 % on a 1920 x 1080 one; it stays within the available area with
// its time bar and buttons inside. Back at 100 % it is laid out as before.
TEST(ZoomedLaboratory, GrowsAsFarAsItsScreenAllowsAndKeepsItsTimeBarAndButtonsInside)
{
    QStandardPaths::setTestModeEnabled(true);
    shell::Program program([](QWidget*, const QString&) {});
    program.start();
    program.openLesson(QStringLiteral("lab"));
    QCoreApplication::processEvents();
    QWidget& lab = windowOf(program, "lab");
    const auto places = [&lab] {
        std::vector<QRect> placed;
        for (const char* part : {"stringView", "probeChart", "toolsGroup", "schemeGroup", "timeBar"}) {
            const QWidget& widget = findControl<QWidget>(lab, part);
            placed.emplace_back(widget.mapTo(&lab, QPoint(0, 0)), widget.size());
        }
        return placed;
    };
    const std::vector<QRect> designed = places();
    const QRect area = lab.screen()->availableGeometry();
    const double reachable = area.width() >= 1920 ? 2.0 : (area.width() >= 1280 ? 1.5 : 1.0);
    for (const int percent : {150, 200}) {
        SCOPED_TRACE(percent);
        program.present({percent, false});
        QCoreApplication::processEvents();
        EXPECT_GE(ui::zoomOf(lab), std::min(reachable, percent / 100.0));
        EXPECT_TRUE(area.contains(lab.frameGeometry()));
        expectTimeBarAndButtonsInside(lab);
    }
    program.present({100, false});
    QCoreApplication::processEvents();
    EXPECT_EQ(places(), designed);
}

TEST_P(WindowFitTest, AScreenSizedToTheScreenCoversTheAvailableAreaAndOneAtItsDesignSizeKeepsIt)
{
    const Opening& opening = GetParam();
    QWidget& window = program->lesson(opening.lesson).window();
    ASSERT_TRUE(window.isVisible());
    if (opening.cover == Cover::Design) {
        // The wave screen's design size, 4680 x 3225 twips, whatever the screen.
        EXPECT_EQ(window.size(), QSize(312, 215));
        return;
    }
    const QRect area = window.screen()->availableGeometry();
    const QRect outer = window.frameGeometry();
    EXPECT_EQ(outer.topLeft(), area.topLeft());
    if (opening.cover == Cover::Whole) {
        EXPECT_EQ(outer.size(), area.size());
    } else {
        EXPECT_NEAR(outer.width(), area.width() * 2.0 / 3.0, 1.0);
        EXPECT_NEAR(outer.height(), area.height() * 2.0 / 3.0, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, WindowFitTest, ::testing::ValuesIn(openings()), CaseName{});

// The desktop entry's actions are --screen of lessons in the table above.
TEST(DesktopActions, EachOpensALessonOfTheProgram)
{
    QFile entry(QStringLiteral(KYMATA_SOURCE_DIR "/packaging/kymata.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(entry.readAll());
    const QRegularExpression action(QStringLiteral("^Exec=kymata --screen (\\w+)$"),
                                    QRegularExpression::MultilineOption);
    int actions = 0;
    for (const QRegularExpressionMatch& match : action.globalMatch(text)) {
        ++actions;
        EXPECT_NE(shell::findLesson(shell::lessonEntries(), match.captured(1)), nullptr) << match.captured(1).toStdString();
    }
    EXPECT_EQ(actions, static_cast<int>(shell::lessonEntries().size()));
}

} // namespace

int main(int argc, char* argv[])
{
    // The headless platform with one screen of the size asked for and a
    // frame around every window.
    const QByteArray size = qEnvironmentVariableIsSet("KYMATA_FIT_SCREEN") ? qgetenv("KYMATA_FIT_SCREEN") : "1280x800";
    const QList<QByteArray> sides = size.split('x');
    if (sides.size() != 2) {
        std::fprintf(stderr, "KYMATA_FIT_SCREEN is WIDTHxHEIGHT, not %s\n", size.constData());
        return 1;
    }
    QTemporaryDir configFolder;
    const QString configPath = QDir(configFolder.path()).filePath(QStringLiteral("screen.json"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(configPath));
        return 1;
    }
    config.write(R"({"windowFrameMargins": true, "screens": [{"name": "fit", "x": 0, "y": 0, "width": )"
                 + sides[0] + R"(, "height": )" + sides[1]
                 + R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configPath));
    qunsetenv("QT_SCALE_FACTOR");
    return runWidgetTests(argc, argv);
}
