// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "FolderSnapshot.h"

#include "services/SafeSave.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SafeSaveTest : public ::testing::Test {
protected:
    QString pathOf(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

TEST_F(SafeSaveTest, WritesTheBytesAndLeavesNoTemporaryFile)
{
    const QByteArray bytes("row,t\n0,0\n");
    EXPECT_EQ(services::writeFileSafely(pathOf("data.csv"), bytes), std::nullopt);
    EXPECT_EQ(readAll(pathOf("data.csv")), bytes);
    EXPECT_EQ(folderEntries(folder.path()), QStringList{"data.csv"});
}

// A target such as /dev/stdout or a pipe is written into, never replaced by
// a file renamed over it.
TEST_F(SafeSaveTest, WritesIntoAPipeWithoutReplacingIt)
{
    const QString pipe = pathOf("pipe");
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    // Held open for reading and writing, the pipe has a reader, so opening
    // it for writing does not wait.
    const int reader = open(pipe.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    const QByteArray bytes("row,t\n0,0\n");
    EXPECT_EQ(services::writeFileSafely(pipe, bytes), std::nullopt);

    std::array<char, 64> received{};
    const ssize_t count = read(reader, received.data(), received.size());
    close(reader);
    EXPECT_EQ(QByteArray(received.data(), static_cast<qsizetype>(std::max<ssize_t>(count, 0))), bytes);
    struct stat status {};
    ASSERT_EQ(stat(pipe.toLocal8Bit().constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the pipe is still a pipe";
    EXPECT_EQ(folderEntries(folder.path()), QStringList{"pipe"});
}

TEST_F(SafeSaveTest, ReplacesAnExistingFileWhole)
{
    ASSERT_EQ(services::writeFileSafely(pathOf("data.csv"), QByteArray(5000, 'a')), std::nullopt);
    EXPECT_EQ(services::writeFileSafely(pathOf("data.csv"), "short"), std::nullopt);
    EXPECT_EQ(readAll(pathOf("data.csv")), QByteArray("short"));
}

// Targets no save can reach, even as root: a folder that is not there, a
// name that is already a folder, and a kernel file system that takes no new
// files.
struct UnwritableCase {
    const char* name;
    const char* target; // relative to the test's folder unless absolute
    const char* reason;
};

class UnwritableTargetTest : public SafeSaveTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableTargetTest, GivesAGreekMessageAndLeavesTheFolderAsItWas)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    ASSERT_EQ(services::writeFileSafely(pathOf("kept.csv"), "kept"), std::nullopt);
    const QStringList before = folderEntries(folder.path());
    const QString target = QDir(folder.path()).filePath(QString::fromUtf8(GetParam().target));

    const auto error = services::writeFileSafely(target, "1,2,3\n");

    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->startsWith(QStringLiteral("Το αρχείο «%1» δεν αποθηκεύτηκε.").arg(target)))
        << error->toStdString();
    EXPECT_TRUE(error->contains(QString::fromUtf8(GetParam().reason))) << error->toStdString();
    EXPECT_EQ(folderEntries(folder.path()), before);
    EXPECT_TRUE(folderEntries(pathOf("folder")).isEmpty());
    EXPECT_EQ(readAll(pathOf("kept.csv")), QByteArray("kept"));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, UnwritableTargetTest,
    ::testing::Values(UnwritableCase{"FolderIsGone", "gone/data.csv", "Ο φάκελος δεν υπάρχει ή δεν επιτρέπει εγγραφή."},
                      UnwritableCase{"TargetIsAFolder", "folder", "Με αυτό το όνομα υπάρχει ήδη φάκελος."},
                      UnwritableCase{"KernelFileSystem", "/proc/kymata-export.csv",
                                     "Ο φάκελος δεν υπάρχει ή δεν επιτρέπει εγγραφή."}),
    CaseName{});

// A file-size limit makes the kernel refuse writes past its size, as a full
// disk does; the save must fail and take its temporary file away.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// A megabyte saved whole, and the same handed over as it is made, in
// pieces of 4 kB.
services::ByteWriter megabyteInPieces()
{
    return [](const services::ByteSink& sink) {
        for (int piece = 0; piece < 256; ++piece) {
            if (!sink(QByteArray(4096, 'x'))) {
                return false;
            }
        }
        return true;
    };
}

TEST_F(SafeSaveTest, AFullDiskGivesTheMessageAndKeepsTheOldFile)
{
    const std::vector<std::pair<const char*, std::function<std::optional<QString>(const QString&)>>> saves{
        {"whole", [](const QString& path) { return services::writeFileSafely(path, QByteArray(1 << 20, 'x')); }},
        {"in pieces", [](const QString& path) { return services::writeFileSafely(path, megabyteInPieces()); }},
    };
    for (const auto& [name, save] : saves) {
        ASSERT_EQ(services::writeFileSafely(pathOf("data.csv"), "old"), std::nullopt);
        std::optional<QString> error;
        {
            const FileSizeLimit limit(4096);
            error = save(pathOf("data.csv"));
        }
        ASSERT_TRUE(error.has_value()) << name;
        EXPECT_TRUE(error->contains(QStringLiteral("ίσως ο δίσκος είναι γεμάτος"))) << error->toStdString();
        EXPECT_EQ(readAll(pathOf("data.csv")), QByteArray("old")) << name;
        EXPECT_EQ(folderEntries(folder.path()), QStringList{"data.csv"}) << name;
    }
}

// A file handed over as it is made is the pieces in order; one whose maker
// stops half-way is not saved, and what was there stays.
TEST_F(SafeSaveTest, AFileInPiecesIsSavedWholeOrNotAtAll)
{
    ASSERT_EQ(services::writeFileSafely(pathOf("data.csv"), megabyteInPieces()), std::nullopt);
    EXPECT_EQ(readAll(pathOf("data.csv")), QByteArray(1 << 20, 'x'));

    const auto error = services::writeFileSafely(pathOf("data.csv"), [](const services::ByteSink& sink) {
        sink("row,t\n");
        return false;
    });
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->endsWith(QStringLiteral("Δεν γράφτηκε τίποτα."))) << error->toStdString();
    EXPECT_EQ(readAll(pathOf("data.csv")), QByteArray(1 << 20, 'x'));
    EXPECT_EQ(folderEntries(folder.path()), QStringList{"data.csv"});
}

TEST(PictureBytes, PngDecodesToTheSameImage)
{
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(3, 2, qRgb(200, 10, 40));
    const QImage decoded = QImage::fromData(services::pngBytes(image), "PNG");
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), image);
}

TEST(PictureBytes, SvgKeepsWhatIsPaintedAsVectorShapes)
{
    const QByteArray svg = services::svgBytes(QSize(200, 100), "test", [](QPainter& painter) {
        painter.setBrush(Qt::red);
        painter.drawEllipse(QRectF(10, 10, 30, 30));
    });
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 200 100\""));
    EXPECT_TRUE(svg.contains("<circle cx=\"25\" cy=\"25\" r=\"15\"/>")) << svg.toStdString();
    EXPECT_FALSE(svg.contains("<image"));
}

TEST(PictureBytes, SvgTextNamesTheFacesThatStandInForTheLayoutsFaces)
{
    const QStringList substitutes = QFont::substitutes("Times New Roman Greek");
    ASSERT_FALSE(substitutes.isEmpty());
    const QByteArray svg = services::svgBytes(QSize(200, 100), "test", [](QPainter& painter) {
        painter.setFont(QFont("Times New Roman Greek", 12));
        painter.drawText(QPointF(10, 50), "Ξεκίνα");
    });
    const QByteArray expected = "font-family=\"Times New Roman Greek, " + substitutes.join(", ").toUtf8() + '"';
    EXPECT_TRUE(svg.contains(expected)) << svg.toStdString();
}

} // namespace
