// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/SoundOutput.h"

#include "ui/Wording.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace services {

// The samples as the device pulls them: 16-bit, made on demand.
class SampleStream : public QIODevice {
public:
    // The stream is opened for reading at once, because the sink reads from it as soon as it
    // starts.
    explicit SampleStream(SoundOutput::Fill fill) : fill_(std::move(fill)) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return true; }
    // The stream never runs dry: each read makes as many samples as are asked for.
    qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        // Each 16-bit sample takes two bytes; an odd last byte is neither filled nor counted.
        const auto count = static_cast<std::size_t>(size / 2);
        samples_.resize(count);
        fill_(samples_);
        for (std::size_t i = 0; i < count; ++i) {
            // Each sample is clamped to −1..1 and scaled: 0.5 gives 16384 after rounding, and 2.0
            // gives 32767; the value is copied in the machine's byte order.
            const auto value = static_cast<std::int16_t>(std::lround(std::clamp(samples_[i], -1.0F, 1.0F) * 32767.0F));
            std::memcpy(data + 2 * i, &value, 2);
        }
        return static_cast<qint64>(2 * count);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    SoundOutput::Fill fill_;
    std::vector<float> samples_;
};

SoundOutput::SoundOutput(int sampleRate, Fill fill, QObject* parent)
    : QObject(parent), sampleRate_(sampleRate), fill_(std::move(fill))
{
}

SoundOutput::~SoundOutput()
{
    // stop releases the sink before the stream it reads from.
    stop();
}

bool SoundOutput::start()
{
    // A second start while playing changes nothing and still reports success.
    if (isPlaying()) {
        return true;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        fail(ui::text(KYMATA_TR("services::SoundOutput", "Δεν βρέθηκε συσκευή ήχου: ο ήχος μένει κλειστός.")));
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate_);
    // One channel of 16-bit samples, as SampleStream makes them.
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        fail(ui::text(
            KYMATA_TR("services::SoundOutput", "Η συσκευή ήχου δεν παίζει αυτόν τον ήχο: ο ήχος μένει κλειστός.")));
        return false;
    }
    stream_ = std::make_unique<SampleStream>(fill_);
    sink_ = std::make_unique<QAudioSink>(device, format);
    // A tenth of a second queued: enough for a frame late, little delay.
    sink_->setBufferSize(sampleRate_ / 10 * 2);
    // A volume set while stopped is applied here.
    sink_->setVolume(volume_);
    connect(sink_.get(), &QAudioSink::stateChanged, this, &SoundOutput::stateChanged);
    sink_->start(stream_.get());
    if (sink_->error() != QAudio::NoError) {
        fail(ui::text(KYMATA_TR("services::SoundOutput", "Η συσκευή ήχου δεν άνοιξε: ο ήχος μένει κλειστός.")));
        return false;
    }
    return true;
}

void SoundOutput::stop()
{
    if (sink_) {
        // The sink is disconnected before it stops, so a deliberate stop does not reach
        // stateChanged.
        sink_->disconnect(this);
        sink_->stop();
    }
    sink_.reset();
    stream_.reset();
}

bool SoundOutput::isPlaying() const
{
    // Playing means having a sink; each failure resets it through stop, so start may be tried
    // again.
    return sink_ != nullptr;
}

void SoundOutput::setVolume(double volume)
{
    volume_ = volume;
    if (sink_) {
        sink_->setVolume(volume);
    }
}

void SoundOutput::stateChanged()
{
    // An underrun is the device waiting for samples a moment: the sound goes
    // on. Any other error stops it.
    const QAudio::Error error = sink_->error();
    if (error != QAudio::NoError && error != QAudio::UnderrunError) {
        fail(ui::text(KYMATA_TR("services::SoundOutput", "Σφάλμα της συσκευής ήχου: ο ήχος σταμάτησε.")));
    }
}

void SoundOutput::fail(const QString& message)
{
    // The sound is stopped first, so a receiver of problem sees it already closed.
    stop();
    emit problem(message);
}

} // namespace services
