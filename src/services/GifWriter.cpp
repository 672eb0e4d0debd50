// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/GifWriter.h"

#include "services/GifColours.h"

#include <gif_lib.h>

#include <QRect>

#include <array>
#include <cstring>
#include <vector>

namespace services {

namespace {

int appendBytes(GifFileType* gif, const GifByteType* bytes, int count)
{
    // giflib's output callback: `UserData` is the `QByteArray` passed to `EGifOpen`. Returning
    // `count` tells giflib that every byte was taken.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

// The smallest power of two (at least 2) that holds the palette and the
// transparent index after it.
int colourMapSize(qsizetype paletteSize)
{
    // For example, 255 colours plus the transparent index need 256 entries, giving 256. Three
    // colours need 4, giving 4. An empty palette still gives 2.
    int size = 2;
    while (size < paletteSize + 1) {
        size *= 2;
    }
    return size;
}

// The rectangle holding every pixel that differs between two pictures of
// one size; empty when they are equal.
QRect changedRect(const QImage& before, const QImage& after)
{
    // `top` at -1 marks that no line differs yet. `left` starts at the width so the first
    // `std::min` takes the first differing column.
    int top = -1;
    int bottom = -1;
    int left = after.width();
    int right = -1;
    const auto lineBytes = static_cast<std::size_t>(after.width()) * sizeof(QRgb);
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        // A whole-line compare skips equal lines quickly. It assumes both pictures are RGB32 and
        // of the same size.
        if (std::memcmp(a, b, lineBytes) == 0) {
            continue;
        }
        top = top < 0 ? y : top;
        bottom = y;
        int x = 0;
        // Both scans stop inside the line because `memcmp` just found a differing pixel there. One
        // finds the first differing column, the other the last.
        while (a[x] == b[x]) {
            ++x;
        }
        left = std::min(left, x);
        x = after.width() - 1;
        while (a[x] == b[x]) {
            --x;
        }
        right = std::max(right, x);
    }
    // A `QRect` from two points includes both ends: columns 3 to 5 and rows 2 to 2 give a 3×1
    // rectangle.
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

// State shared by the constructor, `addFrame` and `finish`. `failed` is sticky: after any giflib
// error or a wrong frame size, nothing more is written and `finish` returns no bytes.
struct GifWriter::Encoder {
    QByteArray bytes;
    GifFileType* gif = nullptr;
    bool failed = false;
    QSize size;
    QList<QRgb> palette;
    GifPixelType transparent = 0;
    // The last frame in 32-bit colour and as palette indices, as a viewer
    // shows it.
    QImage lastPicture;
    QImage lastIndices;
    std::vector<GifPixelType> line;

    bool check(int result)
    {
        // The `||` keeps a failure once set. The return value lets callers stop writing lines
        // after the first error.
        failed = failed || result != GIF_OK;
        return !failed;
    }

    void putControl(int delayCs, int transparentIndex)
    {
        GraphicsControlBlock control{};
        // `DISPOSE_DO_NOT` leaves each frame on screen, so the next frame's transparent pixels
        // show it through.
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = delayCs;
        control.TransparentColor = transparentIndex;
        std::array<GifByteType, 4> extension{};
        // The control block is packed into a 4-byte extension.
        const auto length = static_cast<int>(EGifGCBToExtension(&control, extension.data()));
        check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension.data()));
    }

    void putLoopForEver()
    {
        static constexpr char application[] = "NETSCAPE2.0";
        // Sub-block 1, then the loop count 0 (for ever), least significant
        // byte first.
        static constexpr std::array<GifByteType, 3> loop{1, 0, 0};
        check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
        // 11 is the length of the application identifier without its terminating null.
        check(EGifPutExtensionBlock(gif, 11, application));
        check(EGifPutExtensionBlock(gif, static_cast<int>(loop.size()), loop.data()));
        check(EGifPutExtensionTrailer(gif));
    }

    // The rectangle's pixels: the new index where it differs from the last
    // frame's, the transparent one where it does not.
    void putChanged(const QRect& rect, const QImage& indices)
    {
        // No local colour map is given, so each frame uses the global palette set in the
        // constructor.
        if (!check(EGifPutImageDesc(gif, rect.x(), rect.y(), rect.width(), rect.height(), false, nullptr))) {
            return;
        }
        line.resize(static_cast<std::size_t>(rect.width()));
        for (int y = 0; y < rect.height() && !failed; ++y) {
            const uchar* next = indices.constScanLine(y);
            // `shown` points into `lastIndices` at the rectangle's place. It is updated as it is
            // read, so after the frame it equals what a viewer displays.
            uchar* shown = lastIndices.scanLine(rect.y() + y) + rect.x();
            for (int x = 0; x < rect.width(); ++x) {
                // `indices` is the reduced copy of the rectangle alone, so row y and column x here
                // are relative to the rectangle's corner.
                line[static_cast<std::size_t>(x)] = next[x] == shown[x] ? transparent : next[x];
                shown[x] = next[x];
            }
            check(EGifPutLine(gif, line.data(), rect.width()));
        }
    }

    void putWhole(const QImage& indices)
    {
        if (!check(EGifPutImageDesc(gif, 0, 0, indices.width(), indices.height(), false, nullptr))) {
            return;
        }
        for (int y = 0; y < indices.height() && !failed; ++y) {
            // `EGifPutLine` takes a non-const pointer; the `const_cast` passes the image's
            // read-only scanline to it.
            check(EGifPutLine(gif, const_cast<GifPixelType*>(indices.constScanLine(y)), indices.width()));
        }
    }
};

GifWriter::GifWriter(QSize size, QList<QRgb> palette) : encoder_(std::make_unique<Encoder>())
{
    Encoder& e = *encoder_;
    e.size = size;
    e.palette = std::move(palette);
    // The transparent index is one past the last colour; with 255 colours it is 255.
    // `reducedColours` never produces it, so it marks only unchanged pixels.
    e.transparent = static_cast<GifPixelType>(e.palette.size());
    int error = 0;
    // `e.bytes` becomes giflib's user data, so every write lands in memory. If opening fails,
    // `addFrame` returns false and `finish` gives nothing.
    e.gif = EGifOpen(&e.bytes, appendBytes, &error);
    if (e.gif == nullptr) {
        e.failed = true;
        return;
    }
    // Entries past the palette, including the transparent index, stay zero (black) to fill the
    // power-of-two size.
    std::vector<GifColorType> colours(static_cast<std::size_t>(colourMapSize(e.palette.size())), GifColorType{});
    for (qsizetype i = 0; i < e.palette.size(); ++i) {
        colours[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(qRed(e.palette[i])),
                                                static_cast<GifByteType>(qGreen(e.palette[i])),
                                                static_cast<GifByteType>(qBlue(e.palette[i]))};
    }
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
    // Graphics control blocks and the loop are GIF89a's.
    EGifSetGifVersion(e.gif, true);
    // A failed map or screen descriptor marks the writer failed. The colour resolution comes from
    // the map, and the background index is 0.
    e.check(map != nullptr && EGifPutScreenDesc(e.gif, size.width(), size.height(), map->BitsPerPixel, 0, map) == GIF_OK
                ? GIF_OK
                : GIF_ERROR);
    GifFreeMapObject(map);
    if (!e.failed) {
        // The loop extension must follow the screen descriptor and come before the first frame. It
        // is written only when the descriptor succeeded.
        e.putLoopForEver();
    }
}

GifWriter::~GifWriter()
{
    // After `finish`, `gif` is null and nothing is closed twice. Otherwise the file is closed here
    // and its bytes are dropped.
    if (encoder_->gif != nullptr) {
        EGifCloseFile(encoder_->gif, nullptr);
    }
}

bool GifWriter::addFrame(const QImage& picture, int delayCs)
{
    Encoder& e = *encoder_;
    // A frame of the wrong size makes the whole picture fail, not just this frame.
    if (e.failed || picture.size() != e.size) {
        e.failed = true;
        return false;
    }
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    // The first frame has nothing before it to show through, so it is written whole with no
    // transparent colour.
    if (e.lastPicture.isNull()) {
        e.lastIndices = reducedColours(rgb, e.palette);
        e.putControl(delayCs, NO_TRANSPARENT_COLOR);
        e.putWhole(e.lastIndices);
    } else {
        // Only the changed part is reduced: a pixel's colour in the palette
        // depends on that pixel alone.
        const QRect changed = changedRect(e.lastPicture, rgb);
        // An unchanged frame still writes one transparent pixel, so its delay is kept and the
        // timing of the run is unchanged.
        const QRect rect = changed.isEmpty() ? QRect(0, 0, 1, 1) : changed;
        e.putControl(delayCs, e.transparent);
        e.putChanged(rect, reducedColours(rgb.copy(rect), e.palette));
    }
    // The full RGB frame is kept for the next comparison; only the changed part was reduced.
    e.lastPicture = rgb;
    return !e.failed;
}

QByteArray GifWriter::finish()
{
    Encoder& e = *encoder_;
    if (e.gif == nullptr) {
        return {};
    }
    int error = 0;
    // Closing writes the trailer through `appendBytes`. `gif` is set to null because giflib frees
    // it on close, so the destructor must not close it again.
    const bool closed = EGifCloseFile(e.gif, &error) == GIF_OK;
    e.gif = nullptr;
    if (e.failed || !closed) {
        return {};
    }
    return e.bytes;
}

} // namespace services
