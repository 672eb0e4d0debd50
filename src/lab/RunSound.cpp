// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/RunSound.h"

#include "core/WavFormat.h"
#include "lab/LabRun.h"
#include "lab/ModeSpectrum.h"
#include "lab/StringSound.h"

#include <cmath>
#include <string>
#include <vector>

namespace kymata::lab {
namespace {

// 16 ms of sound a frame: 768 samples at 48 kHz.
constexpr int samplesPerFrame = soundRate / 1000 * LabRun::rowsPerFrame;
// Frames of sound handed to the sink at once (about 1.5 MB).
constexpr int framesPerPiece = 1000;

int frameCount(const LabSettings& settings)
{
    // The 1e-9 keeps a quotient that rounds to just under a whole number from losing that row. The
    // +1 adds the frame at t = 0.
    const auto rows = static_cast<int>(std::floor(settings.seconds / LabRun::secondsPerRow + 1e-9));
    return rows / LabRun::rowsPerFrame + 1;
}

} // namespace

std::uint64_t runWavBytes(const LabSettings& settings)
{
    // The 44 bytes are the WAV header, and each 16-bit mono sample adds two. This must match what
    // writeRunWav produces, since it is known before the run.
    return 44 + 2 * static_cast<std::uint64_t>(frameCount(settings)) * samplesPerFrame;
}

bool writeRunWav(const LabSettings& settings, const TextSink& sink)
{
    const int frames = frameCount(settings);
    std::string piece = wavHeader(soundRate, static_cast<std::uint32_t>(frames * samplesPerFrame));
    StringScheme scheme(settings);
    const ModeSpectrum modes(scheme.grid(), settings.end);
    ToneSynth synth(soundRate);
    std::vector<float> samples(samplesPerFrame);
    bool sounding = true;
    for (int frame = 0; frame < frames; ++frame) {
        // Once advanceTo fails, sounding stays false, so the scheme is never advanced again, and
        // every later frame is rendered without tones.
        sounding = sounding && scheme.advanceTo(frame * LabRun::rowsPerFrame * LabRun::secondsPerRow);
        if (sounding) {
            const std::vector<Tone> tones = stringTones(modes.of(scheme.state(), settings), modes, 1.0, soundRate);
            synth.setTones(tones);
        } else {
            synth.setTones({});
        }
        // Rendering goes on even with no tones, so the file keeps the length its header announced.
        synth.render(samples);
        appendPcm16(piece, samples);
        // Every 1000 frames the piece is handed over and emptied, and a refusal ends the writing.
        // The last sink call gets the rest, which is empty when frames is a multiple of 1000.
        if ((frame + 1) % framesPerPiece == 0) {
            if (!sink(piece)) {
                return false;
            }
            piece.clear();
        }
    }
    return sink(piece);
}

} // namespace kymata::lab
