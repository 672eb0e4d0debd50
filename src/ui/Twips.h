// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace ui {

// Layouts are given in twips: 1/1440 inch, 15 to a device-independent pixel.
inline constexpr int twipsPerPixel = 15;

constexpr double pixelsFromTwips(double twips)
{
    return twips / twipsPerPixel;
}

constexpr double twipsFromPixels(double pixels)
{
    return pixels * twipsPerPixel;
}

// A control's place on its form: left, top, width and height in twips.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

} // namespace ui
