#pragma once

#include <string>
#include <string_view>

namespace kymata::twomedia {

// The read-out line of reflected and transmitted amplitudes for a reflection
// ratio r and a first-pulse amplitude A0, every number with two decimals:
//   "A1/A0 =" r " B1/A0 = " r+1 "A0 = " A0 "A1 =" r*A0 " B1=" (r+1)*A0
// The pieces are joined with nothing in between; their spaces are their own.
std::string readoutLine(double r, double a0, std::string_view decimalSeparator);

} // namespace kymata::twomedia
