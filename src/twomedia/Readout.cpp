#include "twomedia/Readout.h"

#include "core/NumberText.h"

namespace kymata::twomedia {

std::string readoutLine(double r, double a0, std::string_view decimalSeparator)
{
    const auto number = [decimalSeparator](double value) { return formatTwoDecimals(value, decimalSeparator); };
    return "A1/A0 =" + number(r) + " B1/A0 = " + number(r + 1) + "A0 = " + number(a0) + "A1 =" + number(r * a0)
           + " B1=" + number((r + 1) * a0);
}

} // namespace kymata::twomedia
