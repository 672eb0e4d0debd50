// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Words.h"

#include <string>
#include <string_view>

namespace kymata::twomedia {

// The read-out line of reflected and transmitted amplitudes for a reflection
// ratio r and a first-pulse amplitude A0, every number with two decimals:
//   "A1/A0 =" r " B1/A0 = " r+1 "A0 = " A0 "A1 =" r*A0 " B1=" (r+1)*A0
// The pieces are joined with nothing in between; their spaces are their own.
std::string readoutLine(double r, double a0, std::string_view decimalSeparator);

} // namespace kymata::twomedia

namespace kymata::twomedia {

// What is known of one measured ratio at the row on screen.
enum class MeasuredState {
    Waiting,      // the run has not yet passed the pulse's window
    Unmeasurable, // no clean window: the pulses do not separate
    Measured,
};

// One line of the measurement read-out, in Greek, numbers with two decimals:
//   "Μέτρηση A1/A0 = -0,44 · θεωρία -0,42 · διαφορά -1,53 % του A0"
// where the difference is (measured - theory) in hundredths of A0; or what
// is known instead of a number. The words are what `words` makes of
// the Greek ones.
std::string measuredRatioLine(std::string_view ratioName, MeasuredState state, double measured, double theory,
                              std::string_view decimalSeparator, const Translate& words = {});

} // namespace kymata::twomedia
