// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchNavigator.h"
#include "CpuTime.h"
#include "PaintCounter.h"
#include "lab/History.h"
#include "lab/LabRun.h"
#include "lab/LabScreen.h"
#include "lab/StringView.h"
#include "ui/PlaybackDriver.h"
#include "ui/Timer.h"

#include <QImage>
#include <QSpinBox>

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

// One display frame of the laboratory on a 1920 x 1080 window that the
// platform has exposed: all of the frame's steps, then its repaint (the
// string, the read-outs, the time bar and, ten times a second, the probes'
// chart). At x2 two frames fall in one display refresh: both are measured.
// The counters split the main thread's CPU time of a display refresh between
// the ticks (the steps and the read-outs) and the repaint.
void BM_LabFrameWithRepaint(benchmark::State& bench)
{
    const double courant = static_cast<double>(bench.range(0)) / 100;
    const int framesPerRefresh = static_cast<int>(bench.range(1));
    BenchNavigator navigator;
    lab::LabScreen screen(navigator);
    screen.applySettings(fastest(courant));
    screen.findChild<QSpinBox*>(QStringLiteral("probe1"))->setValue(100);
    screen.findChild<QSpinBox*>(QStringLiteral("probe2"))->setValue(300);
    screen.resize(1920, 1080);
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
    ->ArgNames({"courant_percent", "frames"})
    ->Args({100, 1})
    ->Args({100, 2})
    ->Args({10, 1})
    ->Unit(benchmark::kMicrosecond);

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

} // namespace
