// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QSize>

#include <memory>

namespace services {

// Writes an animated GIF that loops for ever, frame by frame, with giflib's
// encoder, into memory: the caller saves the bytes whole (writeFileSafely)
// once the last frame is in, so that a cancelled or failed picture leaves no
// file. All frames share one palette (see screenPalette). A frame is written
// as the part that changed since the frame before, the unchanged pixels in it
// marked transparent, which a viewer shows as the frame before left them: the
// picture on screen is still exactly every frame in the palette's colours,
// and a run of a few moving beads costs a few bytes a frame.
class GifWriter {
public:
    GifWriter(QSize size, QList<QRgb> palette);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // Adds a frame shown for `delayCs` hundredths of a second; the picture
    // has the writer's size. False once giflib failed.
    bool addFrame(const QImage& picture, int delayCs);

    // Ends the file and gives its bytes; empty when anything failed.
    QByteArray finish();

private:
    struct Encoder;
    std::unique_ptr<Encoder> encoder_;
};

} // namespace services
