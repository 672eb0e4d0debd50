// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kymata {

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
