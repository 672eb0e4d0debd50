// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ActiveWindow.h"
#include "CsvReader.h"

#include "elliptic/EllipticScreen.h"
#include "intro/IntroScreen.h"
#include "shell/Program.h"
#include "wave/WaveScreen.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

// The program with a chooser that answers a file in a test folder and a
// message box that records, driven through the screens' own save commands.
class ScreenSaveCommandsTest : public ::testing::Test {
protected:
    // Sets the answer before the command runs, because the chooser reads it at that point. An
    // empty result means the command wrote nothing: it had no data, the chooser was not asked, or
    // the action was disabled. Triggering a disabled QAction does nothing.
    QByteArray triggered(QWidget& screen, const char* command, const QString& fileName)
    {
        answer = folder.filePath(fileName);
        screen.findChild<QAction*>(QString::fromLatin1(command))->trigger();
        QFile file(answer);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void click(QWidget& screen, const char* name)
    {
        screen.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
    }

    // Every control's place in the window, by objectName.
    static std::map<QString, QRect> placesOf(const QWidget& screen)
    {
        // Controls with the same objectName, including unnamed ones, share one key, and the last
        // one found is kept.
        std::map<QString, QRect> places;
        for (const QWidget* control : screen.findChildren<QWidget*>()) {
            places[control->objectName()] = control->geometry();
        }
        return places;
    }

    QTemporaryDir folder;
    QString answer;
    QStringList asked;
    QStringList messages;
    // The first function receives the program's messages; the second stands for the file chooser
    // and records only the suggested file name.
    shell::Program program{[this](QWidget*, const QString& text) { messages.append(text); },
                           [this](QWidget*, const QString&, const QString& fileName, const QString&) {
                               asked.append(fileName);
                               return answer;
                           }};
};

TEST_F(ScreenSaveCommandsTest, TheWaveDataKeepsTheEndOfItsRunAndNothingMoves)
{
    wave::WaveScreen& wave = screenOf<wave::WaveScreen>(program, "wave");
    // Before any run there is nothing to save, so the only message comes from here and no name is
    // asked for.
    EXPECT_TRUE(triggered(wave, "saveDataAction", "early.csv").isEmpty());
    EXPECT_EQ(messages, QStringList{"Δεν υπάρχουν ακόμη δεδομένα για αποθήκευση."});
    EXPECT_TRUE(asked.isEmpty());

    click(wave, "elefthero");
    click(wave, "Command1");
    // Moves the run forward one frame, so that there is data to save.
    wave.showNextFrame();
    // Choosing the other end after the run does not change what the run was.
    click(wave, "stathero");
    // Taken before both saves, so the comparison below shows that rendering the screen for the PNG
    // moves no control.
    const auto places = placesOf(wave);
    const QByteArray csv = triggered(wave, "saveDataAction", "run.csv");
    const QByteArray png = triggered(wave, "saveImageAction", "run.png");

    EXPECT_EQ(readCsv(csv.toStdString()).settings.at("end"), "free");
    EXPECT_EQ(asked, (QStringList{"kymata-wave.csv", "kymata-wave.png"}));
    // The saved picture is the screen widget at its own size.
    EXPECT_EQ(QImage::fromData(png, "PNG").size(), wave.size());
    EXPECT_EQ(placesOf(wave), places);
    // The single message is the one from the early save; neither save after the run reported
    // anything.
    EXPECT_EQ(messages.size(), 1);
}

// The wave data of a run started by "Ξεκίνα" with that end, in a program of
// its own.
QByteArray waveDataStartedWith(const char* endOption)
{
    // Only a message function is given; the data is read straight from the lesson's save offer, so
    // no chooser or file is involved.
    shell::Program program{[](QWidget*, const QString&) {}};
    auto& wave = shell::screenOf<wave::WaveScreen>(program, "wave");
    wave.findChild<QAbstractButton*>(QString::fromLatin1(endOption))->click();
    wave.findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
    // The same bytes the data command would write, taken without the chooser or a file.
    return program.lesson(QStringLiteral("wave")).saveOffer().data();
}

// "ΑΠΛΗ ΛΥΣΗ" on the introduction computes the table anew with the end
// chosen at that moment: the data saved is that table, with that end.
TEST_F(ScreenSaveCommandsTest, TheWaveDataAfterTheSimpleSolutionCarriesTheEndItWasComputedWith)
{
    // The run is started with a fixed end, then free is chosen; Command5 and then APLO on the
    // introduction compute the table again. The saved data must match a fresh run started with a
    // free end, not the earlier fixed run.
    wave::WaveScreen& wave = screenOf<wave::WaveScreen>(program, "wave");
    click(wave, "stathero");
    click(wave, "Command1");
    click(wave, "elefthero");
    click(wave, "Command5");
    click(screenOf<intro::IntroScreen>(program, "intro"), "APLO");

    const QByteArray csv = triggered(wave, "saveDataAction", "simple.csv");

    EXPECT_EQ(readCsv(csv.toStdString()).settings.at("end"), "free");
    EXPECT_EQ(csv, waveDataStartedWith("elefthero"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ScreenSaveCommandsTest, AWaveRunMadeOnlyByTheSimpleSolutionHasItsData)
{
    // No run is started on the wave screen itself; the only table is the one APLO computes, with
    // the end the wave screen has by default.
    click(screenOf<wave::WaveScreen>(program, "wave"), "Command5");
    click(screenOf<intro::IntroScreen>(program, "intro"), "APLO");

    const QByteArray csv = triggered(screenOf<wave::WaveScreen>(program, "wave"), "saveDataAction", "simple.csv");

    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(asked, QStringList{"kymata-wave.csv"});
    EXPECT_EQ(readCsv(csv.toStdString()).settings.at("end"), "fixed");
    // The data equals a run started with "stathero", so the default end written is "fixed".
    EXPECT_EQ(csv, waveDataStartedWith("stathero"));
}

TEST_F(ScreenSaveCommandsTest, TheEllipticDataIsThePotentialOfTheLastPress)
{
    program.openLesson(QStringLiteral("elliptic"));
    elliptic::EllipticScreen& screen = screenOf<elliptic::EllipticScreen>(program, "elliptic");
    // 1.7 is in effect at the press; the later change to 1.5 must not reach the saved data.
    screen.setOmega(1.7);
    click(screen, "Command1");
    screen.setOmega(1.5);

    const ReadCsv csv = readCsv(triggered(screen, "saveDataAction", "bands.csv").toStdString());

    EXPECT_EQ(csv.settings.at("omega"), "1.7");
    ASSERT_EQ(messages.size(), 1); // the sweep count of the press
    // The one message after the press is the sweep count, and the CSV writes the same text under
    // "sweeps".
    EXPECT_EQ(QString::fromStdString(csv.settings.at("sweeps")), messages.front());
    // 61 x 61 = 3721 data lines.
    EXPECT_EQ(csv.lines.size(), 61U * 61U);
}

TEST_F(ScreenSaveCommandsTest, TheBandPlotSavedAsSvgKeepsItsDotsAsShapes)
{
    program.openLesson(QStringLiteral("elliptic"));
    click(screenOf<elliptic::EllipticScreen>(program, "elliptic"), "Command1");
    const QByteArray svg =
        triggered(screenOf<elliptic::EllipticScreen>(program, "elliptic"), "saveImageAction", "bands.svg");
    // The SVG save writes an XML document with a declaration, not PNG bytes under an .svg name.
    EXPECT_TRUE(svg.startsWith("<?xml"));
    // Every node in a band is one filled square: far more shapes than the
    // few pixmaps of the buttons' frames.
    EXPECT_GT(svg.count("<path") + svg.count("<rect") + svg.count("<polygon"), 1000);
    EXPECT_LT(svg.count("<image"), 10);
}

TEST_F(ScreenSaveCommandsTest, TheIntroductionSavesItsPictureButHasNoData)
{
    program.openLesson(QStringLiteral("intro"));
    intro::IntroScreen& intro = screenOf<intro::IntroScreen>(program, "intro");
    // The introduction offers no data, so its data command is disabled, and triggering it writes
    // nothing and asks for no name.
    EXPECT_FALSE(intro.findChild<QAction*>("saveDataAction")->isEnabled());
    EXPECT_TRUE(triggered(intro, "saveDataAction", "intro.csv").isEmpty());
    EXPECT_FALSE(triggered(intro, "saveImageAction", "intro.png").isEmpty());
    // Only the image save opened the chooser; the disabled data command never reached it.
    EXPECT_EQ(asked, QStringList{"kymata-introduction.png"});
}

TEST_F(ScreenSaveCommandsTest, CtrlSAndCtrlShiftSReachTheCommandsOfTheActiveScreen)
{
    wave::WaveScreen& wave = screenOf<wave::WaveScreen>(program, "wave");
    // The shortcuts reach the commands only through the active window, so the screen is made
    // active before the keys are sent.
    ASSERT_TRUE(makeActive(wave));
    answer = folder.filePath("keys.png");
    QTest::keyClick(&wave, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(asked, QStringList{"kymata-wave.png"});
    // No run has been made yet, so Ctrl+Shift+S ends with the no-data message and does not ask for
    // a name.
    QTest::keyClick(&wave, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(messages, QStringList{"Δεν υπάρχουν ακόμη δεδομένα για αποθήκευση."});
    // The file comes from Ctrl+S; the data command wrote nothing.
    EXPECT_TRUE(QFile::exists(answer));
}

} // namespace
