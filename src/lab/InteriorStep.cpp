// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/InteriorStep.h"

#include <cstddef>

namespace kymata::lab {
namespace {

// The loop itself, written once and compiled into each width below.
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

void interiorBaseline(const double* y, const double* old, double* fresh, std::size_t n, const InteriorCoefficients& c)
{
    interior(y, old, fresh, n, c);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// AVX2 without FMA: four nodes an instruction instead of two, each rounded
// as the baseline rounds it.
__attribute__((target("avx2"))) void interiorWide(const double* y, const double* old, double* fresh, std::size_t n,
                                                  const InteriorCoefficients& c)
{
    interior(y, old, fresh, n, c);
}
#endif

} // namespace

VectorWidth widestVectorWidth()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (__builtin_cpu_supports("avx2")) {
        return VectorWidth::Wide;
    }
#endif
    return VectorWidth::Baseline;
}

void stepInterior(std::span<const double> now, std::span<const double> before, std::span<double> fresh,
                  const InteriorCoefficients& c, [[maybe_unused]] VectorWidth width)
{
    const std::size_t n = now.size() - 1;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (width == VectorWidth::Wide) {
        interiorWide(now.data(), before.data(), fresh.data(), n, c);
        return;
    }
#endif
    interiorBaseline(now.data(), before.data(), fresh.data(), n, c);
}

} // namespace kymata::lab
