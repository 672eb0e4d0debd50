// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QRgb>
#include <QSize>

#include <vector>

namespace services {

// A GIF has at most 256 colours; one index stays free to mark the pixels a
// frame leaves as the frame before it had them.
inline constexpr int gifPaletteColours = 255;

// The colours of an animated picture, made from the screen's own: the most
// frequent colours of the sample pictures (the run's first, middle and last
// frames), all of them when there are no more than the palette holds. The
// screens are drawings on a few flat colours, so their background, beads,
// lines and text keep their exact colours, and only the rare blends at the
// edges of scaled shapes take the nearest colour of the palette. One palette
// for every frame keeps a colour from changing between frames.
QList<QRgb> screenPalette(const std::vector<QImage>& samples);

// A picture in the palette's colours, each pixel taking the nearest colour,
// undithered: Qt's own conversion to 8-bit indexed colour with the given
// colour table.
QImage reducedColours(const QImage& picture, const QList<QRgb>& palette);

// The picture an animated picture shows of the screen: the screen's picture
// scaled smoothly to `width` pixels, its proportions kept, in 32-bit colour.
QImage animationPicture(const QImage& screenPicture, int width);

} // namespace services
