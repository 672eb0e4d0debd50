// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/ModeSpectrum.h"

#include <QElapsedTimer>
#include <QWidget>

#include <optional>

namespace lab {

class SoundPanel;
class SpectrumPanel;

// "Φάσμα και ήχος": the laboratory's window of the string's modes, the live
// spectrum over the sound. The screen hands it each frame it shows; the
// window works only while it is open or the sound is on, so that unused it
// costs nothing. Its picture is described on F6, as the screens' are; F8
// turns the sound on and off.
class ModesWindow : public QWidget {
    Q_OBJECT

public:
    explicit ModesWindow(QWidget* screen);

    // The key that opens it from the laboratory.
    static QKeySequence key();

    // The frame on screen, with the settings and grid of its run; playing
    // tells whether the run plays on from it.
    void showFrame(const kymata::lab::SchemeState& state, const kymata::lab::LabSettings& settings,
                   const kymata::lab::Grid& grid, bool playing);
    // The string at rest before any run.
    void showRest();

    SoundPanel& sound() { return *sound_; }
    SpectrumPanel& spectrum() { return *spectrum_; }

private:
    const kymata::lab::ModeSpectrum& modesOf(const kymata::lab::Grid& grid, kymata::lab::RightEnd end);

    SpectrumPanel* spectrum_ = nullptr;
    SoundPanel* sound_ = nullptr;
    std::optional<kymata::lab::ModeSpectrum> modes_;
    std::optional<kymata::lab::Grid> modesGrid_;
    QElapsedTimer lastChart_;
};

} // namespace lab
