// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/WideRegisters.h"

#include <gtest/gtest.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#endif

namespace {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

// Whether the processor tells which register states are in use (XGETBV
// with ECX = 1).
bool tellsStatesInUse()
{
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
    return __builtin_cpu_supports("avx") && __get_cpuid_count(0xd, 1, &eax, &ebx, &ecx, &edx) != 0
           && (eax & (1U << 2)) != 0;
}

// Whether the upper halves of the AVX registers are in use (bit 2).
bool upperHalvesInUse()
{
    unsigned low = 0;
    unsigned high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low & (1U << 2)) != 0;
}

// What a painting routine can leave behind: an AVX register with all of
// its bits set, and no vzeroupper after it.
void fillAnAvxRegister()
{
    asm volatile("vpcmpeqd %%ymm15, %%ymm15, %%ymm15" ::: "xmm15");
}

TEST(WideRegisters, ReleasesUpperHalvesLeftInUse)
{
    if (!tellsStatesInUse()) {
        GTEST_SKIP() << "this processor does not tell which register states are in use";
    }
    fillAnAvxRegister();
    ASSERT_TRUE(upperHalvesInUse());
    kymata::releaseWideRegisters();
    EXPECT_FALSE(upperHalvesInUse());
}

#endif

} // namespace
