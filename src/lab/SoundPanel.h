// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/StringSound.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QSlider;

namespace services {
class SoundOutput;
}

namespace lab {

// "Άκου": the string played as sound, off at first. Each mode sounds at its
// frequency times the laboratory's pitch factor, shown here, with the
// amplitude the spectrum gives it; a volume slider beside. The sound
// follows the frames the screen shows (pause, scrub, speed): a paused
// string is silent. No sound device, or its failure, turns it off and says
// so here.
class SoundPanel : public QWidget {
    Q_OBJECT

public:
    explicit SoundPanel(QWidget* parent = nullptr);
    ~SoundPanel() override;

    // The key that turns the sound on and off, wherever the laboratory is.
    static QKeySequence key();

    void toggle();
    void turnOff();
    bool isOn() const;

    // The fundamental of the string on screen, Hz, and what it sounds as.
    void showPitch(double fundamental);
    // The sound of this frame's spectrum, or silence.
    void sound(const kymata::lab::Spectrum& spectrum, const kymata::lab::ModeSpectrum& modes);
    void silence();

private:
    void switched(bool on);

    kymata::lab::ToneSynth synth_;
    services::SoundOutput* output_ = nullptr;
    QCheckBox* listen_ = nullptr;
    QSlider* volume_ = nullptr;
    QLabel* pitch_ = nullptr;
    QLabel* message_ = nullptr;
};

} // namespace lab
