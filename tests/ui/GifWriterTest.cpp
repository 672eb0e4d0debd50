// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/GifWriter.h"
#include "GifFrames.h"

#include "services/GifColours.h"

#include <gif_lib.h>

#include <QPainter>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

const QSize pictureSize(160, 90);

// A screen-like picture: a flat background, a frame line, a caption in
// smoothed text and a red bead at a place that moves with the frame.
QImage frame(int number)
{
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(QColor(192, 192, 192));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.drawRect(QRectF(4.5, 4.5, 150, 80));
    painter.drawText(10, 20, QStringLiteral("Κύματα %1").arg(number));
    painter.setBrush(Qt::red);
    painter.drawEllipse(QPointF(20 + 6 * number, 55), 6, 6);
    return picture;
}

// A picture full of colours: a smooth gradient over the whole of it, far
// more than a palette holds.
QImage gradient(int shift)
{
    QImage picture(pictureSize, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb((x + shift) % 256, y * 2, (x * y) % 256));
        }
    }
    return picture;
}

QImage asShown(const QImage& picture, const QList<QRgb>& palette)
{
    return services::reducedColours(picture, palette).convertToFormat(QImage::Format_RGB32);
}

QByteArray gifOf(const std::vector<QImage>& pictures, const QList<QRgb>& palette, int delayCs)
{
    services::GifWriter writer(pictureSize, palette);
    for (const QImage& picture : pictures) {
        EXPECT_TRUE(writer.addFrame(picture, delayCs));
    }
    return writer.finish();
}

TEST(GifWriter, ViewerShowsEveryFrameExactlyInThePalettesColours)
{
    std::vector<QImage> pictures;
    for (int i = 0; i < 12; ++i) {
        pictures.push_back(frame(i));
    }
    // Two frames alike: a frame that changes nothing still takes its time.
    pictures.push_back(frame(11));
    const QList<QRgb> palette = services::screenPalette({pictures.front(), pictures[6], pictures.back()});
    const GifFrames decoded = readGifBytes(gifOf(pictures, palette, 7));

    ASSERT_EQ(decoded.frames.size(), pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(decoded.frames[i], asShown(pictures[i], palette)) << "frame " << i;
        EXPECT_EQ(decoded.delaysMs[i], 70) << "frame " << i;
    }
    // The toolkit's reader says -1 for a picture that loops for ever.
    EXPECT_EQ(decoded.loopCount, -1);
}

TEST(GifWriter, FlatColoursOfTheScreenStayExact)
{
    const QImage picture = frame(3);
    const QList<QRgb> palette = services::screenPalette({picture});
    const QImage shown = asShown(picture, palette);
    EXPECT_EQ(shown.pixel(0, 0), qRgb(192, 192, 192));
    EXPECT_EQ(shown.pixel(38, 55), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(4, 40), qRgb(0, 0, 0));
}

TEST(GifWriter, ManyColoursTakeTheNearestOfThePalette)
{
    const std::vector<QImage> pictures{gradient(0), gradient(40), gradient(80)};
    const QList<QRgb> palette = services::screenPalette(pictures);
    ASSERT_EQ(palette.size(), services::gifPaletteColours);
    const GifFrames decoded = readGifBytes(gifOf(pictures, palette, 4));
    ASSERT_EQ(decoded.frames.size(), pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(decoded.frames[i], asShown(pictures[i], palette)) << "frame " << i;
    }
    // Nearest: no pixel of the reduced picture is farther from the original
    // than from any colour of the palette.
    const QImage shown = asShown(pictures[1], palette);
    const auto distance = [](QRgb a, QRgb b) {
        const int r = qRed(a) - qRed(b);
        const int g = qGreen(a) - qGreen(b);
        const int bl = qBlue(a) - qBlue(b);
        return r * r + g * g + bl * bl;
    };
    for (const QPoint point : {QPoint(3, 7), QPoint(120, 44), QPoint(159, 89)}) {
        const QRgb original = pictures[1].pixel(point);
        for (const QRgb colour : palette) {
            EXPECT_LE(distance(shown.pixel(point), original), distance(colour, original));
        }
    }
}

// giflib's own decoder: the loop block, the control block of every frame
// and a frame that covers only the part that changed.
TEST(GifWriter, FileCarriesTheLoopAndOnlyTheChangedPart)
{
    const std::vector<QImage> pictures{frame(0), frame(1)};
    QByteArray gif = gifOf(pictures, services::screenPalette(pictures), 3);
    ASSERT_TRUE(gif.startsWith("GIF89a"));

    struct Source {
        QByteArray bytes;
        int offset = 0;
    } source{gif};
    const auto read = [](GifFileType* file, GifByteType* into, int count) {
        auto* s = static_cast<Source*>(file->UserData);
        const int available = std::min(count, static_cast<int>(s->bytes.size()) - s->offset);
        std::memcpy(into, s->bytes.constData() + s->offset, static_cast<std::size_t>(available));
        s->offset += available;
        return available;
    };
    int error = 0;
    GifFileType* file = DGifOpen(&source, read, &error);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(DGifSlurp(file), GIF_OK);
    ASSERT_EQ(file->ImageCount, 2);
    EXPECT_EQ(file->SWidth, pictureSize.width());
    EXPECT_EQ(file->SHeight, pictureSize.height());

    const SavedImage& first = file->SavedImages[0];
    bool loopsForEver = false;
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = first.ExtensionBlocks[i];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
            && std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0) {
            const ExtensionBlock& loop = first.ExtensionBlocks[i + 1];
            loopsForEver = loop.ByteCount == 3 && loop.Bytes[0] == 1 && loop.Bytes[1] == 0 && loop.Bytes[2] == 0;
        }
    }
    EXPECT_TRUE(loopsForEver);
    for (int i = 0; i < 2; ++i) {
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(file, i, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, 3);
        EXPECT_EQ(control.DisposalMode, DISPOSE_DO_NOT);
    }
    // The second frame is the moving bead and the caption's number alone.
    const GifImageDesc& second = file->SavedImages[1].ImageDesc;
    EXPECT_LT(second.Width * second.Height, pictureSize.width() * pictureSize.height() / 4);
    DGifCloseFile(file, &error);
}

TEST(GifWriter, FrameOfAnotherSizeFailsTheWholePicture)
{
    services::GifWriter writer(pictureSize, services::screenPalette({frame(0)}));
    EXPECT_TRUE(writer.addFrame(frame(0), 4));
    EXPECT_FALSE(writer.addFrame(frame(1).scaledToWidth(100), 4));
    EXPECT_TRUE(writer.finish().isEmpty());
}

} // namespace
