// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The string's sound on a real sound server: a PulseAudio daemon of the
// test's own, with a null sink whose monitor parec records. The laboratory
// driven at f_2 = 2 Hz resonates in its second mode, which "Άκου" plays at
// 220 x 2 Hz = 440 Hz: the recording's pitch is that. Skipped, saying why,
// only where PulseAudio cannot start.

#include "FindControl.h"
#include "PrivatePulse.h"
#include "RecordingNavigator.h"
#include "lab/LabScreen.h"
#include "lab/ModesWindow.h"
#include "lab/SoundPanel.h"
#include "lab/StringSound.h"
#include "ui/PlaybackDriver.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

// The amplitude of the sine at f in the samples (discrete Fourier transform).
double levelAt(const std::vector<double>& samples, double f)
{
    double re = 0.0;
    double im = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * std::numbers::pi * f * static_cast<double>(i) / kymata::lab::soundRate;
        re += samples[i] * std::cos(phase);
        im -= samples[i] * std::sin(phase);
    }
    return 2 * std::hypot(re, im) / static_cast<double>(samples.size());
}

TEST(SoundDevice, AResonanceSoundsAtThePitchOfItsMode)
{
    const PrivatePulse pulse;
    if (!pulse.problem().isEmpty()) {
        GTEST_SKIP() << "PulseAudio cannot start here, so no sound server to play into: "
                     << pulse.problem().toStdString();
    }
    qputenv("PULSE_SERVER", pulse.server().toLocal8Bit());
    // parec writes straight to a file, so that nothing waits on a pipe.
    const QTemporaryDir folder;
    const QString recording = QDir(folder.path()).filePath(QStringLiteral("recorded.raw"));
    QProcess recorder;
    recorder.setStandardOutputFile(recording);
    recorder.start(QStringLiteral("parec"),
                   {QStringLiteral("--server=") + pulse.server(), QStringLiteral("--device=kymata.monitor"),
                    QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
                    QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    ASSERT_TRUE(recorder.waitForStarted(5000)) << "parec (pulseaudio-utils) did not start";
    // Recording once the monitor's first samples are in the file.
    QElapsedTimer connecting;
    connecting.start();
    while (QFileInfo(recording).size() == 0 && connecting.elapsed() < 10000) {
        QTest::qWait(20);
    }
    ASSERT_GT(QFileInfo(recording).size(), 0) << "parec recorded nothing from the monitor";

    RecordingNavigator navigator;
    lab::LabScreen screen(navigator);
    kymata::lab::LabSettings s;
    s.drive = kymata::lab::Drive::Oscillator;
    s.frequency = 2.0; // f_2 = 2 c / 2L with c = 2 m/s
    s.amplitude = 0.005;
    s.damping = 0.05;
    s.seconds = 60.0;
    screen.applySettings(s);
    screen.show();
    screen.startRun();
    // Ten seconds of the run at once, so that the second mode dominates.
    for (int k = 0; k < 625; ++k) {
        screen.playback().tick();
    }
    findControl<QAction>(screen, "listenAction").trigger();
    ASSERT_TRUE(screen.modesWindow().sound().isOn()) << "the program found no sound device on the private server";
    // Two seconds at x1, the time bar's own timer playing the run.
    QElapsedTimer played;
    played.start();
    while (played.elapsed() < 2000) {
        QTest::qWait(5);
    }
    findControl<QAction>(screen, "listenAction").trigger();
    QTest::qWait(200);
    ::kill(static_cast<pid_t>(recorder.processId()), SIGINT);
    ASSERT_TRUE(recorder.waitForFinished(5000));
    QFile file(recording);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray recorded = file.readAll();

    std::vector<double> samples;
    for (qsizetype at = 0; at + 1 < recorded.size(); at += 2) {
        std::int16_t value = 0;
        std::memcpy(&value, recorded.constData() + at, 2);
        samples.push_back(value / 32767.0);
    }
    // Half a second from the middle of what sounded.
    std::size_t first = 0;
    while (first < samples.size() && std::fabs(samples[first]) < 0.01) {
        ++first;
    }
    ASSERT_GT(samples.size(), first + 72000)
        << "less than 1.5 s sounded: " << samples.size() << " samples recorded, the sound from " << first;
    const std::vector<double> middle(samples.begin() + static_cast<std::ptrdiff_t>(first + 24000),
                                     samples.begin() + static_cast<std::ptrdiff_t>(first + 48000));
    double loudest = 0.0;
    double pitch = 0.0;
    for (double f = 100; f <= 2000; f += 2) {
        const double level = levelAt(middle, f);
        if (level > loudest) {
            loudest = level;
            pitch = f;
        }
    }
    EXPECT_NEAR(pitch, kymata::lab::pitchFactor * 2.0, 2.0);
    EXPECT_GT(loudest, 0.05);
}

} // namespace
