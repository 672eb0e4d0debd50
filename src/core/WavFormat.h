// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kymata {

// A WAV file of one channel, 16-bit PCM: the 44-byte RIFF header for a file
// of `samples` samples at `sampleRate` per second, which the samples follow.
std::string wavHeader(int sampleRate, std::uint32_t samples);

// Samples in -1..1 (beyond that clipped) as 16-bit little-endian PCM,
// appended to `out`.
void appendPcm16(std::string& out, std::span<const float> samples);

// The largest count of samples a WAV file holds: its sizes are 32-bit.
inline constexpr std::uint32_t largestWavSamples = (0xFFFFFFFFU - 44U) / 2U;

} // namespace kymata
