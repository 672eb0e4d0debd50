// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/WideRegisters.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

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

} // namespace kymata

#else

namespace kymata {

void releaseWideRegisters() {}

} // namespace kymata

#endif
