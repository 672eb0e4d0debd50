// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elliptic/ChartCsv.h"

#include "core/CsvText.h"

#include <algorithm>
#include <cstddef>

namespace kymata::elliptic {
namespace {

// An empty cell keeps the columns in line once the shorter series has ended.
void cellIfPresent(CsvText& csv, const std::vector<double>& values, std::size_t index)
{
    if (index < values.size()) {
        csv.cell(values[index]);
    } else {
        csv.cell(std::string_view{});
    }
}

} // namespace

std::string convergenceCsv(double omega, double tolerance, const std::vector<double>& largestChanges,
                           const std::vector<double>& gaussSeidelChanges)
{
    CsvText csv;
    // Setting lines go before the header line, as the format described for this text promises.
    csv.setting("omega", csvNumber(omega));
    csv.setting("tolerance", csvNumber(tolerance));
    csv.cell("sweep");
    csv.cell("largest_change");
    csv.cell("gauss_seidel_largest_change");
    csv.endLine();
    // One line per sweep of the longer series: if one solve stops after 12 sweeps and the other
    // after 40, there are 40 lines, and the last 28 have one empty change cell.
    const std::size_t rows = std::max(largestChanges.size(), gaussSeidelChanges.size());
    for (std::size_t row = 0; row < rows; ++row) {
        // Sweeps are numbered from 1, while the vectors are indexed from 0.
        csv.cell(static_cast<int>(row) + 1);
        cellIfPresent(csv, largestChanges, row);
        cellIfPresent(csv, gaussSeidelChanges, row);
        csv.endLine();
    }
    return csv.text();
}

std::string sweepsPerOmegaCsv(double tolerance, int sweepLimit, const std::vector<OmegaSweepCount>& counts)
{
    CsvText csv;
    csv.setting("tolerance", csvNumber(tolerance));
    csv.setting("sweep_limit", std::to_string(sweepLimit));
    // Written as a setting line so that the chart's data carries this ω beside the counts.
    csv.setting("plain_square_omega", csvNumber(plainSquareOmega()));
    csv.cell("omega");
    csv.cell("sweeps");
    csv.cell("converged");
    csv.endLine();
    for (const OmegaSweepCount& count : counts) {
        csv.cell(count.omega);
        csv.cell(count.sweepCount);
        // Written as 1 or 0 so that the column stays numeric.
        csv.cell(count.converged ? 1 : 0);
        csv.endLine();
    }
    return csv.text();
}

} // namespace kymata::elliptic
