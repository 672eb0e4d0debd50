// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/AnimationJob.h"
#include "GifFrames.h"

#include "core/AnimationPlan.h"
#include "services/AnimationSaving.h"
#include "services/GifColours.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A run's picture at a row: a bead that moves along with the row.
QImage pictureAtRow(int row)
{
    // The bead's centre is (10 + row, 100 + row % 7), so row 12 puts it at (22, 105); with the row
    // number drawn at the top left, no two rows give the same picture.
    QImage picture(QSize(320, 200), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::red);
    painter.drawEllipse(QPointF(10 + row, 100 + (row % 7)), 8, 8);
    painter.drawText(8, 20, QString::number(row));
    return picture;
}

// The progress dialog on screen, if any.
QProgressDialog* progressDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Only a visible QProgressDialog named "animationProgress" counts, so a dialog that has
        // been hidden or closed gives nullptr.
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget);
            dialog != nullptr && dialog->isVisible() && dialog->objectName() == QLatin1String("animationProgress")) {
            return dialog;
        }
    }
    return nullptr;
}

class AnimationSavingTest : public ::testing::Test {
protected:
    // Saves and waits until the job has ended; true when saved.
    std::optional<bool> save(const QString& path, const services::AnimationJob::PictureAt& pictureAt)
    {
        // The done callback stores the result and quits this loop, so exec() below returns only
        // once the job has reported its end; error texts go to messages.
        QEventLoop loop;
        std::optional<bool> saved;
        services::saveAnimationWithProgress(
            nullptr, path, plan, 160, pictureAt, [this](QWidget*, const QString& text) { messages << text; },
            [&](bool result) {
                saved = result;
                loop.quit();
            });
        // The job's callbacks and the progress dialog are served by this loop while it runs.
        loop.exec();
        return saved;
    }

    QString target() const { return QDir(folder.path()).filePath(QStringLiteral("run.gif")); }
    QStringList folderContents() const
    {
        // Excluding "." and ".." makes an empty list mean that nothing at all was left in the
        // folder, temporary files included.
        return QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }

    kymata::AnimationPlan plan = kymata::planAnimation({0, 120, 2}, 40.0);
    // Each test gets a fresh empty folder, which is deleted with the fixture.
    QTemporaryDir folder;
    QStringList messages;
};

TEST_F(AnimationSavingTest, WritesEveryFrameScaledAtThePlansPace)
{
    bool everyPictureOnTheGuiThread = true;
    const auto pictureAt = [&](int row) {
        // ANDed on every call, so a single picture taken off the GUI thread leaves the flag false.
        everyPictureOnTheGuiThread = everyPictureOnTheGuiThread && QThread::currentThread() == qApp->thread();
        return pictureAtRow(row);
    };
    // ASSERT stops the test here so the GIF is not read when nothing was saved.
    ASSERT_EQ(save(target(), pictureAt), std::optional(true));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(everyPictureOnTheGuiThread);
    EXPECT_EQ(progressDialog(), nullptr);

    const GifFrames gif = readGif(target());
    const std::vector<QImage>& frames = gif.frames;
    const std::vector<int>& delaysMs = gif.delaysMs;
    ASSERT_EQ(frames.size(), plan.rows.size());
    const std::size_t middle = plan.rows.size() / 2;
    // The expected frames are reduced with a palette built from the first, middle and last
    // pictures, each scaled to 160.
    const QList<QRgb> palette =
        services::screenPalette({services::animationPicture(pictureAtRow(plan.rows.front()), 160),
                                 services::animationPicture(pictureAtRow(plan.rows[middle]), 160),
                                 services::animationPicture(pictureAtRow(plan.rows.back()), 160)});
    // Only the first, middle and last frames are compared pixel by pixel.
    for (const std::size_t i : {std::size_t{0}, middle, plan.rows.size() - 1}) {
        const QImage expected =
            services::reducedColours(services::animationPicture(pictureAtRow(plan.rows[i]), 160), palette)
                .convertToFormat(QImage::Format_RGB32);
        // 320 x 200 scaled to width 160 keeps the aspect ratio: 160 x 100.
        EXPECT_EQ(frames[i].size(), QSize(160, 100));
        EXPECT_EQ(frames[i], expected) << "frame " << i;
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Plan delays are centiseconds and GIF delays are read as milliseconds: 4 cs must read as
        // 40 ms.
        EXPECT_EQ(delaysMs[i], plan.delaysCs[i] * 10) << "frame " << i;
    }
}

TEST_F(AnimationSavingTest, CancelledSaveLeavesNoFile)
{
    int taken = 0;
    const auto cancelAtTheTenth = [&](int row) {
        if (++taken == 10) {
            // Clicking the dialog's button while the tenth picture is taken cancels the save in
            // the middle of the run.
            progressDialog()->findChild<QPushButton*>()->click();
        }
        return pictureAtRow(row);
    };
    EXPECT_EQ(save(target(), cancelAtTheTenth), std::optional(false));
    // Fewer pictures than rows means the cancel stopped the job from taking the rest.
    EXPECT_LT(taken, static_cast<int>(plan.rows.size()));
    EXPECT_TRUE(folderContents().isEmpty()) << folderContents().join(' ').toStdString();
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(AnimationSavingTest, FailedSaveIsReportedAndLeavesNoFile)
{
    // The "gone" folder is never created, so writing the file must fail.
    const QString path = QDir(folder.path()).filePath(QStringLiteral("gone/run.gif"));
    EXPECT_EQ(save(path, pictureAtRow), std::optional(false));
    ASSERT_EQ(messages.size(), 1);
    // Exactly one message, and it must carry the Greek "not saved" wording.
    EXPECT_TRUE(messages.first().contains(QStringLiteral("δεν αποθηκεύτηκε")));
    EXPECT_TRUE(folderContents().isEmpty());
}

TEST(AnimationJob, DestroyedWhileRunningStopsItsWorker)
{
    int taken = 0;
    {
        // The job is destroyed at the end of this block while its worker is still running.
        services::AnimationJob job;
        job.start(kymata::planAnimation({0, 400, 1}, 40.0), 320, [&](int row) {
            ++taken;
            return pictureAtRow(row);
        });
        QEventLoop loop;
        // Quits after three frames are done, so the job is still busy when it goes out of scope.
        QObject::connect(&job, &services::AnimationJob::progressed, &loop, [&](int done, int) {
            if (done >= 3) {
                loop.quit();
            }
        });
        loop.exec();
    }
    // Staying below 401 shows that destroying the job stopped its worker before every picture had
    // been taken.
    EXPECT_LT(taken, 401);
}

TEST(AnimationJob, PlanWithoutFramesGivesNoPictureAndTakesNone)
{
    int taken = 0;
    // An empty plan yields an empty byte array without calling the picture callback even once.
    const QByteArray gif = services::makeAnimation({}, 320, [&taken](int row) {
        ++taken;
        return pictureAtRow(row);
    });
    EXPECT_TRUE(gif.isEmpty());
    EXPECT_EQ(taken, 0);
}

} // namespace
