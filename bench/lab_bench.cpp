// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchNavigator.h"
#include "CpuTime.h"
#include "PaintCounter.h"
#include "lab/History.h"
#include "lab/LabRun.h"
#include "PrivatePulse.h"
#include "lab/LabScreen.h"
#include "lab/ModeSpectrum.h"
#include "lab/ModesWindow.h"
#include "lab/SoundPanel.h"
#include "lab/StringSound.h"
#include "lab/StringView.h"
#include "ui/PlaybackDriver.h"
#include "ui/Timer.h"
#include "ui/Zoom.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QEventLoop>
#include <QImage>
#include <QLoggingCategory>
#include <QSpinBox>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

using kymata::lab::LabRun;
using kymata::lab::LabSettings;

// The most a display frame computes: the largest wave speed the controls
// allow, sqrt(10 N / 0.01 kg/m) = 31.6 m/s, on N = 400 segments, driven by the
// oscillator into an absorbing end. At alpha = 1 a frame of 16 ms is 202
// steps (dt = 79 us), at alpha = 0.1 2024.
LabSettings fastest(double courant)
{
    LabSettings s;
    s.tension = kymata::lab::tensionRange.maximum;
    s.density = kymata::lab::densityRange.minimum;
    s.segments = kymata::lab::segmentsRange.maximum;
    s.courant = courant;
    s.drive = kymata::lab::Drive::Oscillator;
    s.frequency = 20.0;
    s.amplitude = 0.05;
    s.damping = 0.1;
    s.end = kymata::lab::RightEnd::Absorbing;
    s.seconds = kymata::lab::secondsRange.maximum;
    return s;
}

// The numerics of one display frame alone: 16 ms of simulated time and the
// frame the history keeps of it. With after_painting, each frame's steps
// follow a fill of a small picture, as they follow the repaint in the
// program: the toolkit's fill leaves the wide registers' upper halves in
// use, which the steps must not pay for.
void BM_LabFrameSteps(benchmark::State& bench)
{
    LabRun run(fastest(static_cast<double>(bench.range(0)) / 100));
    const bool afterPainting = bench.range(1) != 0;
    QImage picture(64, 64, QImage::Format_RGB32);
    int row = 0;
    for (auto _ : bench) {
        if (afterPainting) {
            picture.fill(Qt::white);
        }
        row += LabRun::rowsPerFrame;
        benchmark::DoNotOptimize(run.frameAt(row).state.now.data());
    }
    bench.counters["steps"] = static_cast<double>(run.scheme().state().step) / static_cast<double>(bench.iterations());
}
BENCHMARK(BM_LabFrameSteps)
    ->ArgNames({"courant_percent", "after_painting"})
    ->Args({100, 0})
    ->Args({10, 0})
    ->Args({10, 1})
    ->Unit(benchmark::kMicrosecond);

// One display frame of the laboratory on a 1920 x 1080 window, at a zoom in
// per cent (100: as designed), that the platform has exposed: all of the
// frame's steps, then its repaint (the string, the read-outs, the time bar
// and, ten times a second, the probes' chart). At x2 two frames fall in one
// display refresh: both are measured. The counters split the main thread's
// CPU time of a display refresh between the ticks (the steps and the
// read-outs) and the repaint.
void BM_LabFrameWithRepaint(benchmark::State& bench)
{
    const double courant = static_cast<double>(bench.range(0)) / 100;
    const int framesPerRefresh = static_cast<int>(bench.range(1));
    const double zoom = static_cast<double>(bench.range(2)) / 100;
    BenchNavigator navigator;
    lab::LabScreen screen(navigator);
    screen.applySettings(fastest(courant));
    screen.findChild<QSpinBox*>(QStringLiteral("probe1"))->setValue(100);
    screen.findChild<QSpinBox*>(QStringLiteral("probe2"))->setValue(300);
    screen.resize(1920, 1080);
    ui::zoomWindow(screen, zoom);
    if (!showExposed(screen)) {
        bench.SkipWithError("the window was never exposed");
        return;
    }
    screen.startRun();
    screen.playback().timer().setEnabled(false);
    screen.repaint();
    const PaintCounter paints(screen.stringView());
    const std::clock_t cpuStart = std::clock();
    double tickMs = 0.0;
    double repaintMs = 0.0;
    for (auto _ : bench) {
        const double before = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        for (int k = 0; k < framesPerRefresh; ++k) {
            screen.playback().tick();
        }
        const double ticked = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        paintPendingUpdates(screen);
        tickMs += ticked - before;
        repaintMs += cpuMs(CLOCK_THREAD_CPUTIME_ID) - ticked;
    }
    paints.requirePainted(bench);
    const auto iterations = static_cast<double>(bench.iterations());
    bench.counters["tick_cpu_us"] = 1000.0 * tickMs / iterations;
    bench.counters["repaint_cpu_us"] = 1000.0 * repaintMs / iterations;
    // The program's share of one core while it animates: its CPU time, all
    // threads, over the display time it filled, 1/60 s an iteration.
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    bench.counters["cpu_share_percent"] = 100.0 * cpuSeconds / (static_cast<double>(bench.iterations()) / 60.0);
}
BENCHMARK(BM_LabFrameWithRepaint)
    ->ArgNames({"courant_percent", "frames", "zoom_percent"})
    ->Args({100, 1, 100})
    ->Args({100, 2, 100})
    ->Args({10, 1, 100})
    ->Args({100, 1, 200})
    ->Unit(benchmark::kMicrosecond);

// What the probes' chart costs each time it follows a playing run (five
// times a second, by the clock, so that the frame benchmark above meets it
// far more rarely than the program does): 5 s of both probes' y at
// alpha = 0.1, N = 400, charted anew, with the repaint of the chart. A pause
// charts the frame on screen at once; the steps are not part of it. The
// counters split the main thread's CPU time of an iteration between the
// pause (the chart's new points and ranges, and the screen's other work of
// a pause) and the repaint, most of it the chart's.
void BM_LabProbeChartWithRepaint(benchmark::State& bench)
{
    BenchNavigator navigator;
    lab::LabScreen screen(navigator);
    screen.applySettings(fastest(0.1));
    screen.findChild<QSpinBox*>(QStringLiteral("probe1"))->setValue(100);
    screen.findChild<QSpinBox*>(QStringLiteral("probe2"))->setValue(300);
    screen.resize(1280, 800);
    if (!showExposed(screen)) {
        bench.SkipWithError("the window was never exposed");
        return;
    }
    screen.startRun();
    screen.playback().timer().setEnabled(false);
    // Past the chart's 5 s, so that it holds its full width of frames.
    for (int frame = 0; frame < 400; ++frame) {
        screen.playback().tick();
    }
    QCoreApplication::processEvents();
    auto* chart = screen.findChild<QWidget*>(QStringLiteral("probeChart"));
    const PaintCounter paints(*static_cast<QAbstractScrollArea*>(chart)->viewport());
    double pauseMs = 0.0;
    double repaintMs = 0.0;
    for (auto _ : bench) {
        const double before = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        screen.playback().pause();
        const double paused = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        // The chart's scene gathers what changed in a call of its own.
        QCoreApplication::processEvents();
        pauseMs += paused - before;
        repaintMs += cpuMs(CLOCK_THREAD_CPUTIME_ID) - paused;
        bench.PauseTiming();
        screen.playback().resume();
        screen.playback().timer().setEnabled(false);
        bench.ResumeTiming();
    }
    paints.requirePainted(bench);
    const auto iterations = static_cast<double>(bench.iterations());
    bench.counters["pause_cpu_us"] = 1000.0 * pauseMs / iterations;
    bench.counters["repaint_cpu_us"] = 1000.0 * repaintMs / iterations;
}
BENCHMARK(BM_LabProbeChartWithRepaint)->Unit(benchmark::kMillisecond);

// The history's memory at N = 400 once it is full (over 31 s of a run),
// beside the bound it never passes: counters in bytes.
void BM_LabHistoryMemory(benchmark::State& bench)
{
    LabSettings s = fastest(1.0);
    s.tension = 1.0;
    s.density = 0.25;
    LabRun run(s);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(run.frameAt(40000).row);
    }
    bench.counters["bytes"] = static_cast<double>(run.history().bytes());
    bench.counters["bound_bytes"] =
        static_cast<double>(kymata::lab::History::boundBytes(kymata::lab::segmentsRange.maximum));
    bench.counters["frames"] = static_cast<double>(run.history().frames().size());
}
BENCHMARK(BM_LabHistoryMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// What the spectrum and the sound add to a frame at N = 400: the split of
// the energy among the 399 modes of the frame, its tones, and the frame's
// 16 ms of sound (768 samples), on a plucked string that moves.
void BM_LabSpectrumAndSound(benchmark::State& bench)
{
    LabSettings s;
    s.segments = kymata::lab::segmentsRange.maximum;
    s.drive = kymata::lab::Drive::Pluck;
    s.pluckAt = 0.2;
    LabRun run(s);
    const kymata::lab::ModeSpectrum modes(run.grid(), s.end);
    kymata::lab::ToneSynth synth(kymata::lab::soundRate);
    std::vector<float> samples(static_cast<std::size_t>(kymata::lab::soundRate / 1000 * LabRun::rowsPerFrame));
    int row = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        row += LabRun::rowsPerFrame;
        const kymata::lab::SchemeState& state = run.frameAt(row % 20000).state;
        bench.ResumeTiming();
        const kymata::lab::Spectrum spectrum = modes.of(state, s);
        const std::vector<kymata::lab::Tone> tones =
            kymata::lab::stringTones(spectrum, modes, 1.0, kymata::lab::soundRate);
        synth.setTones(tones);
        synth.render(samples);
        benchmark::DoNotOptimize(samples.data());
    }
}
BENCHMARK(BM_LabSpectrumAndSound)->Unit(benchmark::kMicrosecond);

// How often the sound ran dry while the laboratory plays at x1 with its
// picture and "Άκου" on, into a PulseAudio daemon of the benchmark's own:
// the sink's underflows as Qt Multimedia reports them, over 5 s of a
// resonance on 400 segments.
void BM_LabSoundUnderruns(benchmark::State& bench)
{
    const PrivatePulse pulse;
    if (!pulse.problem().isEmpty()) {
        bench.SkipWithError(qPrintable(QStringLiteral("PulseAudio cannot start: ") + pulse.problem()));
        return;
    }
    qputenv("PULSE_SERVER", pulse.server().toLocal8Bit());
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.pulseaudio.output.debug=true"));
    static int underflows = 0;
    underflows = 0;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (message.contains(QLatin1String("underflow"))) {
            ++underflows;
        }
    });
    BenchNavigator navigator;
    lab::LabScreen screen(navigator);
    LabSettings s;
    s.segments = kymata::lab::segmentsRange.maximum;
    s.drive = kymata::lab::Drive::Oscillator;
    s.frequency = 2.0;
    s.amplitude = 0.005;
    s.damping = 0.05;
    s.seconds = 60.0;
    screen.applySettings(s);
    screen.resize(1280, 800);
    if (!showExposed(screen)) {
        qInstallMessageHandler(previous);
        bench.SkipWithError("the window was never exposed");
        return;
    }
    screen.startRun();
    screen.findChild<QAction*>(QStringLiteral("listenAction"))->trigger();
    if (!screen.modesWindow().sound().isOn()) {
        qInstallMessageHandler(previous);
        bench.SkipWithError("no sound device on the private server");
        return;
    }
    for (auto _ : bench) {
        QEventLoop playing;
        QTimer::singleShot(5000, &playing, &QEventLoop::quit);
        playing.exec();
    }
    screen.findChild<QAction*>(QStringLiteral("listenAction"))->trigger();
    qInstallMessageHandler(previous);
    bench.counters["underruns"] = underflows;
    bench.counters["frames"] = static_cast<double>(screen.shownRow() / LabRun::rowsPerFrame);
}
BENCHMARK(BM_LabSoundUnderruns)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
