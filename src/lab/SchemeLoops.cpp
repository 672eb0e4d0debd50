// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/SchemeLoops.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace kymata::lab {
namespace {

// Each loop is written once and compiled into every width below.

[[gnu::always_inline]] inline void interior(const double* __restrict y, const double* __restrict old,
                                            double* __restrict fresh, std::size_t n, const InteriorCoefficients& c)
{
    const double a2 = c.courantSquared;
    const double keep = c.keep;
    const double inverse = c.inverse;
    for (std::size_t j = 1; j < n; ++j) {
        fresh[j] = (2 * y[j] - keep * old[j] + a2 * (y[j + 1] - 2 * y[j] + y[j - 1])) * inverse;
    }
}

// Counts the values within the limit, without a branch: the comparisons
// run side by side where the width allows.
[[gnu::always_inline]] inline std::size_t countWithin(const double* __restrict v, std::size_t n, double limit)
{
    std::size_t within = 0;
    for (std::size_t i = 0; i < n; ++i) {
        within += std::fabs(v[i]) <= limit ? 1 : 0;
    }
    return within;
}

void interiorBaseline(const double* y, const double* old, double* fresh, std::size_t n, const InteriorCoefficients& c)
{
    interior(y, old, fresh, n, c);
}

std::size_t countWithinBaseline(const double* v, std::size_t n, double limit)
{
    return countWithin(v, n, limit);
}

#if KYMATA_WIDE_VECTORS
// AVX2 without FMA: four values an instruction instead of two, each rounded
// as the baseline rounds it.
__attribute__((target("avx2"))) void interiorWide(const double* y, const double* old, double* fresh, std::size_t n,
                                                  const InteriorCoefficients& c)
{
    interior(y, old, fresh, n, c);
}

__attribute__((target("avx2"))) std::size_t countWithinWide(const double* v, std::size_t n, double limit)
{
    return countWithin(v, n, limit);
}
#endif

} // namespace

void stepInterior(std::span<const double> now, std::span<const double> before, std::span<double> fresh,
                  const InteriorCoefficients& c, [[maybe_unused]] VectorWidth width)
{
    const std::size_t n = now.size() - 1;
#if KYMATA_WIDE_VECTORS
    if (width == VectorWidth::Wide) {
        interiorWide(now.data(), before.data(), fresh.data(), n, c);
        return;
    }
#endif
    interiorBaseline(now.data(), before.data(), fresh.data(), n, c);
}

bool allWithin(std::span<const double> values, double limit, [[maybe_unused]] VectorWidth width)
{
#if KYMATA_WIDE_VECTORS
    if (width == VectorWidth::Wide) {
        return countWithinWide(values.data(), values.size(), limit) == values.size();
    }
#endif
    return countWithinBaseline(values.data(), values.size(), limit) == values.size();
}

} // namespace kymata::lab
