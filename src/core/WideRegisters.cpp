// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/WideRegisters.h"

#if KYMATA_WIDE_VECTORS

#include <immintrin.h>

namespace kymata {
namespace {

// vzeroupper, built for AVX and run only where the processor has it.
__attribute__((target("avx"))) void zeroUpperHalves()
{
    _mm256_zeroupper();
}

} // namespace

void releaseWideRegisters()
{
    if (__builtin_cpu_supports("avx")) {
        zeroUpperHalves();
    }
}

VectorWidth widestVectorWidth()
{
    return __builtin_cpu_supports("avx2") ? VectorWidth::Wide : VectorWidth::Baseline;
}

} // namespace kymata

#else

namespace kymata {

void releaseWideRegisters() {}

VectorWidth widestVectorWidth()
{
    return VectorWidth::Baseline;
}

} // namespace kymata

#endif
