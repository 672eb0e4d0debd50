// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Words.h"
#include "elliptic/LaplaceSolver.h"

#include <string>
#include <string_view>

namespace kymata::elliptic {

// The colour of a band in Greek words, or what `words` makes of them.
std::string bandColourName(int bandNumber, const Translate& words = {});

// The band picture in Greek words, for a reader who cannot see it: where the
// potential is highest and lowest, which bands the nodes next to the
// highest region fall in, and the bands met going straight up and straight
// down from it. Positions are told as parts of the picture (left, right,
// top, bottom, centre) and as node numbers a (to the right) and b (upwards).
std::string describeBandPicture(const LaplaceSolution& solution, std::string_view decimalSeparator,
                                const Translate& words = {});

// What the picture holds before the first solve.
std::string describeUnsolvedPicture(const Translate& words = {});

} // namespace kymata::elliptic
