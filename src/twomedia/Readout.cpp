// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twomedia/Readout.h"

#include "core/NumberText.h"

namespace kymata::twomedia {

// Joins five labelled numbers, each formatted by formatTwoDecimals. The transmitted ratio is taken
// as r + 1. For r = -0.5 and a0 = 2 the numbers are -0.50, 0.50, 2.00, -1.00 and 1.00.
std::string readoutLine(double r, double a0, std::string_view decimalSeparator)
{
    const auto number = [decimalSeparator](double value) { return formatTwoDecimals(value, decimalSeparator); };
    return "A1/A0 =" + number(r) + " B1/A0 = " + number(r + 1) + "A0 = " + number(a0) + "A1 =" + number(r * a0)
           + " B1=" + number((r + 1) * a0);
}

} // namespace kymata::twomedia

namespace kymata::twomedia {

std::string measuredRatioLine(std::string_view ratioName, MeasuredState state, double measured, double theory,
                              std::string_view decimalSeparator, const Translate& words)
{
    // Only Measured falls out of the switch. The other two states return a line holding just the
    // ratio's name, so measured and theory go unused for them.
    switch (state) {
    case MeasuredState::Waiting:
        return fillIn(words(KYMATA_TR("kymata::twomedia::Readout", "Μέτρηση %1: όταν περάσει ο παλμός")), {ratioName});
    case MeasuredState::Unmeasurable:
        return fillIn(words(KYMATA_TR("kymata::twomedia::Readout", "Μέτρηση %1: καμία, οι παλμοί δεν χωρίζουν καθαρά")),
                      {ratioName});
    case MeasuredState::Measured:
        break;
    }
    const auto number = [decimalSeparator](double value) { return formatTwoDecimals(value, decimalSeparator); };
    // Both ratios are fractions of A0, so their difference times 100 is in hundredths of A0. For
    // example, measured -0.44 against theory -0.42 gives -2.00.
    return fillIn(words(KYMATA_TR("kymata::twomedia::Readout", "Μέτρηση %1 = %2 · θεωρία %3 · διαφορά %4 % του A0")),
                  {ratioName, number(measured), number(theory), number((measured - theory) * 100)});
}

} // namespace kymata::twomedia
