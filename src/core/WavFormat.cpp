// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/WavFormat.h"

#include <algorithm>
#include <cmath>

namespace kymata {
namespace {

// Writes the lowest `bytes` bytes of the value, least significant first, and drops the bits above
// them: 16 with 2 bytes gives 0x10 then 0x00.
void appendLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int k = 0; k < bytes; ++k) {
        out.push_back(static_cast<char>((value >> (8 * k)) & 0xFFU));
    }
}

} // namespace

std::string wavHeader(int sampleRate, std::uint32_t samples)
{
    constexpr std::uint32_t bytesPerSample = 2;
    // Held in 32 bits: with `samples` at most largestWavSamples, both this and 36 + dataBytes fit.
    const std::uint32_t dataBytes = samples * bytesPerSample;
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::string header;
    header.reserve(44);
    header += "RIFF";
    // The RIFF size counts every byte after this field: "WAVE" (4), the fmt chunk with its name
    // and size (8 + 16) and the data chunk's name and size (8) make 36, then the samples.
    appendLittleEndian(header, 36 + dataBytes, 4);
    header += "WAVEfmt ";
    appendLittleEndian(header, 16, 4);                     // the fmt chunk's size
    appendLittleEndian(header, 1, 2);                      // PCM
    appendLittleEndian(header, 1, 2);                      // one channel
    appendLittleEndian(header, rate, 4);                   // samples per second
    appendLittleEndian(header, rate * bytesPerSample, 4);  // bytes per second
    appendLittleEndian(header, bytesPerSample, 2);         // bytes per frame
    appendLittleEndian(header, 8 * bytesPerSample, 2);     // bits per sample
    header += "data";
    appendLittleEndian(header, dataBytes, 4);
    return header;
}

void appendPcm16(std::string& out, std::span<const float> samples)
{
    for (const float sample : samples) {
        // Scales to ±32767 and rounds half away from zero (0.5 gives 16383.5, then 16384), so -1
        // and 1 map to -32767 and 32767; the uint16 cast keeps the two's-complement bits for
        // writing.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767.0F));
        appendLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
}

} // namespace kymata
