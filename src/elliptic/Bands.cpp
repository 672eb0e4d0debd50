// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/Bands.h"

namespace kymata::elliptic {

const std::array<Band, 9>& bands()
{
    // Nine bands about 11.7 wide spread over 0..200, each followed by a gap
    // of about the same width, so that the plot shows lines of equal
    // potential as coloured strips.
    static constexpr std::array<Band, 9> table{{
        {1, 0.0, 11.7, {255, 0, 0}},
        {2, 23.6, 35.3, {0, 0, 0}},
        {3, 47.1, 58.7, {0, 255, 0}},
        {4, 70.6, 82.3, {0, 0, 255}},
        {5, 94.2, 105.8, {255, 0, 255}},
        {6, 117.9, 129.4, {0, 255, 255}},
        {7, 141.4, 152.9, {50, 50, 50}},
        {8, 164.8, 176.3, {150, 0, 50}},
        {9, 188.3, 200.0, {0, 0, 0}},
    }};
    return table;
}

Rgb projectorColour(const Band& band)
{
    // Nine even steps of a colour scale whose lightness rises steadily.
    static constexpr std::array<Rgb, 9> scale{{
        {68, 1, 84},
        {71, 45, 123},
        {59, 82, 139},
        {44, 114, 142},
        {33, 145, 140},
        {40, 174, 128},
        {94, 201, 98},
        {173, 220, 48},
        {253, 231, 37},
    }};
    return scale.at(static_cast<std::size_t>(band.number - 1));
}

std::optional<Band> bandOf(double value)
{
    for (const Band& band : bands()) {
        if (band.lower < value && value < band.upper) {
            return band;
        }
    }
    return std::nullopt;
}

} // namespace kymata::elliptic
