// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <vector>

// An animated GIF as the toolkit's own reader decodes it, as an image viewer
// does: each frame composed over the ones before it.
struct GifFrames {
    std::vector<QImage> frames; // in 32-bit colour
    std::vector<int> delaysMs;
    int loopCount = 0; // -1 for a picture that loops for ever
};

inline GifFrames readGif(QImageReader& reader)
{
    GifFrames gif;
    QImage frame;
    while (reader.read(&frame)) {
        gif.frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
        gif.delaysMs.push_back(reader.nextImageDelay());
    }
    gif.loopCount = reader.loopCount();
    return gif;
}

inline GifFrames readGif(const QString& path)
{
    QImageReader reader(path, "gif");
    return readGif(reader);
}

inline GifFrames readGifBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    return readGif(reader);
}
