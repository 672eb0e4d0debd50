// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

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

namespace kymata::twomedia {

std::string measuredRatioLine(std::string_view ratioName, MeasuredState state, double measured, double theory,
                              std::string_view decimalSeparator)
{
    const std::string name(ratioName);
    switch (state) {
    case MeasuredState::Waiting:
        return "Μέτρηση " + name + ": όταν περάσει ο παλμός";
    case MeasuredState::Unmeasurable:
        return "Μέτρηση " + name + ": καμία, οι παλμοί δεν χωρίζουν καθαρά";
    case MeasuredState::Measured:
        break;
    }
    const auto number = [decimalSeparator](double value) { return formatTwoDecimals(value, decimalSeparator); };
    return "Μέτρηση " + name + " = " + number(measured) + " · θεωρία " + number(theory) + " · διαφορά "
           + number((measured - theory) * 100) + " % του A0";
}

} // namespace kymata::twomedia
