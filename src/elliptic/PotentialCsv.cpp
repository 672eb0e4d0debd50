// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/PotentialCsv.h"

#include "core/CsvText.h"
#include "elliptic/Bands.h"
#include "elliptic/EllipticSettings.h"

namespace kymata::elliptic {

std::string potentialCsv(const LaplaceSolution& solution, double omega)
{
    CsvText csv;
    csv.setting("kymata", "elliptic");
    // The ω line comes from the shared elliptic setting table, so its name and format follow that
    // table; the sweep count is added after it.
    writeSettingLines(csv, ellipticSettingTable(), EllipticSettings{omega});
    csv.setting("sweeps", std::to_string(solution.sweepCount));
    for (const char* name : {"a", "b", "value", "band"}) {
        csv.cell(name);
    }
    csv.endLine();
    // a is the outer loop, so all b 1..61 for a = 1 come before a = 2, giving 61 × 61 = 3721 data
    // lines.
    for (int a = LaplaceSolution::firstNode; a <= LaplaceSolution::lastNode; ++a) {
        for (int b = LaplaceSolution::firstNode; b <= LaplaceSolution::lastNode; ++b) {
            const double value = solution.at(a, b);
            csv.cell(a);
            csv.cell(b);
            csv.cell(value);
            const auto band = bandOf(value);
            // A node in no band still gets an empty fourth cell, so every line keeps four columns.
            csv.cell(band ? std::to_string(band->number) : std::string());
            csv.endLine();
        }
    }
    return csv.text();
}

} // namespace kymata::elliptic
