// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the compiler can build a function for wider vectors than the
// program's baseline (x86-64 with GCC or Clang), and ask the processor at
// run time whether it has them.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KYMATA_WIDE_VECTORS 1
#else
#define KYMATA_WIDE_VECTORS 0
#endif

namespace kymata {

// Which of the processor's vector instructions a loop may use.
enum class VectorWidth {
    Baseline, // what every x86-64 (or other) processor has
    Wide      // 256-bit AVX2, on processors that have it
};

// The widest the processor the program runs on offers.
VectorWidth widestVectorWidth();

// Marks the upper halves of the processor's wide vector registers unused,
// where the processor has them (x86-64 with AVX); elsewhere it does nothing.
//
// Some of the toolkit's raster painting (solid fills, antialiased outlines)
// returns with those halves in use. The program is built for the baseline
// instruction set, whose vector arithmetic then waits on them at every
// instruction: a loop of it runs several times slower until they are
// released. Call it before a long loop of arithmetic that may follow
// painting. Results do not change, only the time they take.
void releaseWideRegisters();

} // namespace kymata
