// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/SoundPanel.h"

#include "services/SoundOutput.h"
#include "ui/NumberFormat.h"
#include "ui/Wording.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QSlider>

namespace lab {

using kymata::lab::pitchFactor;
using kymata::lab::soundRate;

// The synth is built at soundRate and the output is made at that same rate. Each buffer the device
// asks for is filled by synth_.render from the tones that sound() or silence() last set.
SoundPanel::SoundPanel(QWidget* parent) : QWidget(parent), synth_(soundRate)
{
    setObjectName(QStringLiteral("soundPanel"));
    output_ = new services::SoundOutput(
        soundRate, [this](std::span<float> samples) { synth_.render(samples); }, this);
    listen_ = new QCheckBox(ui::greek(KYMATA_TR("lab::ModesWindow", "Άκου")), this);
    listen_->setObjectName(QStringLiteral("listen"));
    listen_->setAccessibleName(ui::greek(KYMATA_TR("lab::ModesWindow", "Άκου τη χορδή")));
    listen_->setToolTip(ui::greek(KYMATA_TR("lab::ModesWindow", "Άκου τη χορδή (F8)")));
    volume_ = new QSlider(Qt::Horizontal, this);
    volume_->setObjectName(QStringLiteral("volume"));
    volume_->setRange(0, 100);
    volume_->setValue(50);
    volume_->setPageStep(10);
    volume_->setFocusPolicy(Qt::StrongFocus);
    volume_->setAccessibleName(ui::greek(KYMATA_TR("lab::ModesWindow", "Ένταση ήχου, σε %")));
    volume_->setToolTip(
        ui::greek(KYMATA_TR("lab::ModesWindow", "Ένταση ήχου: Αριστερά και Δεξιά, Page Up και Page Down.")));
    // The slider's value was set before its valueChanged is connected below, so the output's
    // volume is set here to match: 50 becomes 0.5.
    output_->setVolume(volume_->value() / 100.0);
    pitch_ = new QLabel(this);
    pitch_->setObjectName(QStringLiteral("pitchFactor"));
    pitch_->setWordWrap(true);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("soundMessage"));
    message_->setWordWrap(true);
    // The message stays hidden until the output reports a problem, and switched hides it again on
    // each new start.
    message_->hide();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(listen_, 0, 0);
    auto* volumeCaption = new QLabel(ui::greek(KYMATA_TR("lab::ModesWindow", "Ένταση")), this);
    volumeCaption->setBuddy(volume_);
    layout->addWidget(volumeCaption, 0, 1);
    layout->addWidget(volume_, 0, 2);
    layout->addWidget(pitch_, 1, 0, 1, 3);
    layout->addWidget(message_, 2, 0, 1, 3);
    // Column 2 takes the spare width, so the slider stretches. The pitch text and the message span
    // all three columns.
    layout->setColumnStretch(2, 1);

    connect(listen_, &QCheckBox::toggled, this, &SoundPanel::switched);
    connect(volume_, &QSlider::valueChanged, this, [this](int value) { output_->setVolume(value / 100.0); });
    // A problem while playing shows the output's text and unticks the box. Through toggled, that
    // reaches switched, which stops the output.
    connect(output_, &services::SoundOutput::problem, this, [this](const QString& problem) {
        message_->setText(problem);
        message_->show();
        listen_->setChecked(false);
    });
}

SoundPanel::~SoundPanel() = default;

QKeySequence SoundPanel::key()
{
    return QKeySequence(Qt::Key_F8);
}

void SoundPanel::toggle()
{
    // Toggling the box goes through its toggled signal to switched, so the F8 key and a click take
    // the same path.
    listen_->toggle();
}

void SoundPanel::turnOff()
{
    listen_->setChecked(false);
}

bool SoundPanel::isOn() const
{
    // The answer comes from the output's playing state, not from the check box.
    return output_->isPlaying();
}

void SoundPanel::switched(bool on)
{
    // Turning off only stops the output; the tones last set on synth_ stay in place.
    if (!on) {
        output_->stop();
        return;
    }
    message_->hide();
    // A failed start unticks the box, and the toggled(false) this emits reaches the branch above
    // and stops the output.
    if (!output_->start()) {
        listen_->setChecked(false);
    }
}

void SoundPanel::showPitch(double fundamental)
{
    // With a factor of 100 and a fundamental of 2.5 Hz, the text would read × 100, 2.50 Hz and 250
    // Hz: the factor and the product use 0 decimals, the fundamental 2.
    pitch_->setText(
        ui::text(KYMATA_TR("lab::SoundPanel",
                           "Κάθε τρόπος ακούγεται στη συχνότητά του × %1: ο 1ος τρόπος, %2 Hz, ακούγεται στα %3 Hz."))
            .arg(ui::formatDecimals(pitchFactor, 0), ui::formatDecimals(fundamental, 2),
                 ui::formatDecimals(pitchFactor * fundamental, 0)));
    // The accessible name repeats the whole text, numbers included.
    pitch_->setAccessibleName(pitch_->text());
}

void SoundPanel::sound(const kymata::lab::Spectrum& spectrum, const kymata::lab::ModeSpectrum& modes)
{
    // Each call replaces the synth's whole set of tones with those built from this frame's
    // spectrum, at gain 1.0 and soundRate.
    const std::vector<kymata::lab::Tone> tones = kymata::lab::stringTones(spectrum, modes, 1.0, soundRate);
    synth_.setTones(tones);
}

void SoundPanel::silence()
{
    // An empty tone list leaves synth_ nothing to sound while the output keeps running; stopping
    // the output is left to switched.
    synth_.setTones({});
}

} // namespace lab
