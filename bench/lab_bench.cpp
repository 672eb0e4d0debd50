// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchNavigator.h"
#include "PaintCounter.h"
#include "lab/History.h"
#include "lab/LabRun.h"
#include "lab/LabScreen.h"
#include "lab/StringView.h"
#include "ui/PlaybackDriver.h"
#include "ui/Timer.h"
#include "ui/Zoom.h"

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
// frame the history keeps of it.
void BM_LabFrameSteps(benchmark::State& bench)
{
    LabRun run(fastest(static_cast<double>(bench.range(0)) / 100));
    int row = 0;
    for (auto _ : bench) {
        row += LabRun::rowsPerFrame;
        benchmark::DoNotOptimize(run.frameAt(row).state.now.data());
    }
    bench.counters["steps"] = static_cast<double>(run.scheme().state().step) / static_cast<double>(bench.iterations());
}
BENCHMARK(BM_LabFrameSteps)->ArgName("courant_percent")->Arg(100)->Arg(10)->Unit(benchmark::kMicrosecond);

// One display frame of the laboratory on a 1920 x 1080 window, at a zoom in
// per cent (100: as designed), that the platform has exposed: all of the
// frame's steps, then its repaint (the string, the read-outs, the time bar
// and, ten times a second, the probes' chart). At x2 two frames fall in one
// display refresh: both are measured.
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
    for (auto _ : bench) {
        for (int k = 0; k < framesPerRefresh; ++k) {
            screen.playback().tick();
        }
        paintPendingUpdates(screen);
    }
    paints.requirePainted(bench);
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
