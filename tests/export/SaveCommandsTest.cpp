// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderSnapshot.h"

#include "services/SaveCommands.h"

#include <QAction>
#include <QFile>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window offering a small picture, its drawing and a line of data, with a
// chooser that answers a fixed path and a message box that records.
class SaveCommandsTest : public ::testing::Test {
protected:
    // Each test starts from this wiring and changes only what it needs, such as `answer` or
    // `offer.data`, before it calls a save command.
    SaveCommandsTest()
    {
        picture.fill(Qt::white);
        // One blue pixel on white means a PNG that came back all white, or with pixels shifted,
        // fails the comparison with `picture`.
        picture.setPixel(4, 4, qRgb(0, 0, 255));
        offer.fileStem = QStringLiteral("kymata-test");
        // The lambda reads the member each time it is called, so the saves get `picture` as it is
        // at that moment.
        offer.picture = [this] { return picture; };
        offer.drawing = [](QPainter& painter) { painter.drawLine(0, 0, 10, 10); };
        offer.data = [] { return QByteArray("row,t\n0,0\n"); };
        // Records "caption|suggested name" for each time the chooser is opened and answers
        // `answer`; an empty `answer` acts as a cancelled chooser.
        services.choosePath = [this](QWidget*, const QString& caption, const QString& fileName, const QString&) {
            asked.push_back(caption + QLatin1Char('|') + fileName);
            return answer;
        };
        // Collects each message instead of showing it, so tests can count and compare what the
        // user would be told.
        services.report = [this](QWidget*, const QString& text) { reports.push_back(text); };
    }

    // An empty result also means the file was never written, which is how several tests check that
    // nothing was saved.
    QByteArray saved(const QString& name) const
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    // 16 x 12 is the size the SVG save is expected to carry as its viewBox.
    QImage picture{16, 12, QImage::Format_RGB32};
    services::SaveOffer offer;
    services::SaveServices services;
    QString answer;
    QStringList asked;
    QStringList reports;
};

TEST_F(SaveCommandsTest, TheWindowGetsBothCommandsOnItsKeysAndContextMenu)
{
    QWidget window;
    services::installSaveCommands(window, offer, services);
    const auto* image = window.findChild<QAction*>("saveImageAction");
    const auto* data = window.findChild<QAction*>("saveDataAction");
    ASSERT_NE(image, nullptr);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(image->text(), QStringLiteral("Αποθήκευση εικόνας…"));
    EXPECT_EQ(data->text(), QStringLiteral("Αποθήκευση δεδομένων…"));
    EXPECT_EQ(image->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(data->shortcut(), QKeySequence("Ctrl+Shift+S"));
    EXPECT_TRUE(data->isEnabled());
    EXPECT_EQ(window.contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(window.actions().contains(image) && window.actions().contains(data));
}

// An offer with no data function gives a data command that cannot be triggered.
TEST_F(SaveCommandsTest, WithoutDataTheDataCommandIsDisabled)
{
    QWidget window;
    offer.data = nullptr;
    services::installSaveCommands(window, offer, services);
    EXPECT_FALSE(window.findChild<QAction*>("saveDataAction")->isEnabled());
}

// Both saves use the same offer; the suffix of the chosen path alone decides whether the picture
// (PNG) or the drawing (SVG) is written.
TEST_F(SaveCommandsTest, APngPathGetsThePictureAndAnSvgPathTheDrawing)
{
    answer = folder.filePath("shot.png");
    services::saveImage(nullptr, offer, services);
    answer = folder.filePath("shot.svg");
    services::saveImage(nullptr, offer, services);

    EXPECT_EQ(QImage::fromData(saved("shot.png"), "PNG").convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_TRUE(saved("shot.svg").contains("viewBox=\"0 0 16 12\""));
    // The suggested name ends in .png both times, even though the second answer was an SVG path.
    EXPECT_EQ(asked, (QStringList{"Αποθήκευση εικόνας…|kymata-test.png", "Αποθήκευση εικόνας…|kymata-test.png"}));
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(SaveCommandsTest, TheDataCommandWritesTheOfferedBytes)
{
    answer = folder.filePath("data.csv");
    services::saveData(nullptr, offer, services);
    EXPECT_EQ(saved("data.csv"), QByteArray("row,t\n0,0\n"));
    EXPECT_EQ(asked, QStringList{"Αποθήκευση δεδομένων…|kymata-test.csv"});
}

// A data function that returns no bytes stops the command before the chooser, with a single
// message and no file.
TEST_F(SaveCommandsTest, WithoutDataYetTheDataCommandSaysSoAndAsksNothing)
{
    offer.data = [] { return QByteArray(); };
    answer = folder.filePath("data.csv");
    services::saveData(nullptr, offer, services);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(reports, QStringList{"Δεν υπάρχουν ακόμη δεδομένα για αποθήκευση."});
    EXPECT_TRUE(folderEntries(folder.path()).isEmpty());
}

// An empty answer leaves both commands without writing or reporting anything.
TEST_F(SaveCommandsTest, ACancelledChooserWritesNothing)
{
    answer.clear();
    services::saveImage(nullptr, offer, services);
    services::saveData(nullptr, offer, services);
    EXPECT_TRUE(folderEntries(folder.path()).isEmpty());
    EXPECT_TRUE(reports.isEmpty());
}

// The folder in the chosen path does not exist; the failed write becomes exactly one report, and
// no folder or file is created.
TEST_F(SaveCommandsTest, AFailedSaveIsReportedInGreek)
{
    answer = folder.filePath("gone/data.csv");
    services::saveData(nullptr, offer, services);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.front().contains(QStringLiteral("δεν αποθηκεύτηκε")));
    EXPECT_TRUE(folderEntries(folder.path()).isEmpty());
}

TEST(SaveFolderMemory, RemembersTheFolderOfTheChosenFileWhileItExists)
{
    const QTemporaryDir config;
    const QTemporaryDir chosen;
    QSettings settings(config.filePath("kymata.conf"), QSettings::IniFormat);
    services::SaveFolderMemory memory(settings);
    // The fallback is whatever an empty settings file gives; the test only needs it to differ from
    // the chosen folder.
    const QString fallback = memory.folder();
    EXPECT_NE(fallback, chosen.path());

    memory.remember(QDir(chosen.path()).filePath("out.csv"));
    EXPECT_EQ(memory.folder(), chosen.path());

    // A file in a folder that does not exist takes `folder()` back to the fallback, not to the
    // folder remembered before.
    memory.remember(QDir(chosen.path()).filePath("gone/out.csv"));
    EXPECT_EQ(memory.folder(), fallback);
}

} // namespace
