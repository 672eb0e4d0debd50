// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/GifColours.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace services {

QList<QRgb> screenPalette(const std::vector<QImage>& samples)
{
    QHash<QRgb, qint64> counts;
    for (const QImage& sample : samples) {
        // Converting to RGB32 makes every scanline an array of 32-bit `QRgb`, whatever the
        // sample's own format.
        const QImage rgb = sample.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                // Alpha is forced to full, so each key is an opaque colour and the palette holds
                // no partly transparent entries.
                ++counts[line[x] | 0xff000000u];
            }
        }
    }
    std::vector<std::pair<qint64, QRgb>> byCount;
    byCount.reserve(static_cast<std::size_t>(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        byCount.emplace_back(it.value(), it.key());
    }
    // The most frequent first; equal counts in the order of their colour, so
    // that the same pictures always give the same palette.
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        // Sorting by descending count puts the most used colours first. Equal counts are ordered
        // by colour value.
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QRgb> palette;
    for (const auto& [count, colour] : byCount) {
        // The palette stops at 255 colours. With 300 distinct colours only the 255 most frequent
        // remain; with 40 all are kept. Empty samples give an empty palette.
        if (palette.size() == gifPaletteColours) {
            break;
        }
        palette.append(colour);
    }
    return palette;
}

QImage reducedColours(const QImage& picture, const QList<QRgb>& palette)
{
    // Threshold plus avoid-dither means no dithering: each pixel gets the index of its nearest
    // table colour. Every index is therefore below `palette.size()`.
    return picture.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
}

QImage animationPicture(const QImage& screenPicture, int width)
{
    const QImage rgb = screenPicture.convertToFormat(QImage::Format_RGB32);
    // A picture already at the target width is only converted, not rescaled.
    if (rgb.width() == width) {
        return rgb;
    }
    // `scaledToWidth` keeps the proportions, so a 1280×720 picture at width 640 becomes 640×360.
    // The result is converted again so the frame is RGB32 like the unscaled branch.
    return rgb.scaledToWidth(width, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

} // namespace services
