// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "elliptic/OmegaSweep.h"

#include <string>
#include <vector>

namespace kymata::elliptic {

// The convergence chart's data: "# omega" and "# tolerance" lines, then the
// header `sweep,largest_change,gauss_seidel_largest_change` and one line per
// sweep; a cell stays empty once its solve has stopped.
std::string convergenceCsv(double omega, double tolerance, const std::vector<double>& largestChanges,
                           const std::vector<double>& gaussSeidelChanges);

// The sweeps-against-ω chart's data: "# tolerance", "# sweep_limit" and
// "# plain_square_omega" lines, then the header `omega,sweeps,converged` and
// one line per ω, converged 1 or 0.
std::string sweepsPerOmegaCsv(double tolerance, int sweepLimit, const std::vector<OmegaSweepCount>& counts);

} // namespace kymata::elliptic
