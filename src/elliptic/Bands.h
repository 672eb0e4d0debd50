// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>

namespace kymata::elliptic {

// A colour as red, green and blue, each 0..255.
struct Rgb {
    int r;
    int g;
    int b;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A band of equal potential in the plot: values strictly between its bounds.
struct Band {
    int number; // 1..9, from the lowest values up
    double lower;
    double upper;
    Rgb colour;
};

// The nine bands, from the lowest values up; they do not overlap, and the
// gaps between them stay blank.
const std::array<Band, 9>& bands();

// The band's colour in the projector's view: from dark violet through blue
// and green to light yellow as its values rise, so that bands differ in
// lightness, not in hue alone, and a washed-out projection keeps them
// apart and in order.
Rgb projectorColour(const Band& band);

// The first band that holds the value, or none: a value on a bound, in a gap,
// at or below 0, or at or above 200 is in no band.
std::optional<Band> bandOf(double value);

} // namespace kymata::elliptic
