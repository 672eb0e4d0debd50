// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <span>

class QAudioSink;

namespace services {

class SampleStream;

// A sound played on the desktop's default output: one channel of samples in
// -1..1 at `sampleRate` a second, 16-bit, pulled from `fill` as the device
// asks for them. No device, or an error of the device, stops the sound and
// reports `problem` in words for the user; nothing else of the program
// stops.
class SoundOutput : public QObject {
    Q_OBJECT

public:
    using Fill = std::function<void(std::span<float>)>;

    SoundOutput(int sampleRate, Fill fill, QObject* parent = nullptr);
    ~SoundOutput() override;

    // Starts the sound; false (and `problem` emitted) when no device plays it.
    bool start();
    void stop();
    bool isPlaying() const;
    // 0..1, on the device.
    void setVolume(double volume);

signals:
    void problem(const QString& message);

private:
    void stateChanged();
    void fail(const QString& message);

    int sampleRate_;
    Fill fill_;
    double volume_ = 1.0;
    std::unique_ptr<SampleStream> stream_;
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace services
