// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchNavigator.h"
#include "PaintCounter.h"
#include "core/Playback.h"
#include "core/ProgramState.h"
#include "ui/PlaybackDriver.h"
#include "ui/Timer.h"
#include "ui/Zoom.h"
#include "wave/RecentStepsCheck.h"
#include "wave/SimpleSolution.h"
#include "wave/WaveScreen.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

using kymata::ProgramState;

void BM_SimpleSolutionFill(benchmark::State& bench)
{
    auto state = std::make_unique<ProgramState>();
    for (auto _ : bench) {
        kymata::wave::restString(state->waveTable, kymata::wave::lastNode);
        kymata::wave::fillSimpleSolution(state->waveTable, kymata::wave::lastNode, kymata::wave::courantNumber,
                                         kymata::EndRule::Free);
        benchmark::DoNotOptimize(state->waveTable(27, 2501));
    }
}
BENCHMARK(BM_SimpleSolutionFill)->Unit(benchmark::kMicrosecond);

void BM_CheckRecentStepsAtFrame250(benchmark::State& bench)
{
    auto state = std::make_unique<ProgramState>();
    kymata::wave::restString(state->waveTable, kymata::wave::lastNode);
    kymata::wave::fillSimpleSolution(state->waveTable, kymata::wave::lastNode, kymata::wave::courantNumber,
                                     kymata::EndRule::Fixed);
    const kymata::wave::RecentStepsWindow window{250, 2, kymata::wave::lastNode, kymata::wave::courantNumber};
    for (auto _ : bench) {
        benchmark::DoNotOptimize(kymata::wave::checkRecentSteps(state->waveTable, window));
    }
}
BENCHMARK(BM_CheckRecentStepsAtFrame250)->Unit(benchmark::kMicrosecond);

// Measures one change of a wave screen after "Ξεκίνα", with the repaint of
// what the change touched (the moved beads' old and new places, the
// read-out and the time bar), on a 1920 x 1080 window that the platform has
// exposed, at a zoom (1: as designed). The run's timer is stopped: the
// benchmark drives every change. With a screen reader listening, the
// counters give what each change sends it.
void measureWithRepaint(benchmark::State& bench, const std::function<void(wave::WaveScreen&)>& change,
                        double zoom = 1.0, bool screenReader = false)
{
    std::optional<AccessEvents> listening;
    if (screenReader) {
        listening.emplace();
    }
    auto state = std::make_unique<ProgramState>();
    BenchNavigator navigator;
    wave::WaveScreen screen(*state, navigator);
    screen.startRun();
    screen.runTimer().setEnabled(false);
    screen.resize(1920, 1080);
    ui::zoomWindow(screen, zoom);
    screen.setUserScale(0, 0.62, 280, -0.3);
    if (!showExposed(screen)) {
        bench.SkipWithError("the window was never exposed");
        return;
    }
    screen.repaint();
    const PaintCounter paints(screen);
    for (auto _ : bench) {
        change(screen);
        paintPendingUpdates(screen);
    }
    paints.requirePainted(bench);
    if (listening) {
        reportAccessEvents(bench);
    }
}

// One tick of the animation, starting the run again at its end, at the
// zoom given in per cent, with and without a screen reader listening.
void BM_WaveTickWithRepaint(benchmark::State& bench)
{
    measureWithRepaint(
        bench,
        [](wave::WaveScreen& screen) {
            if (!screen.runPlayback().isPlaying()) {
                screen.runDriver().resume();
                screen.runTimer().setEnabled(false);
            }
            screen.showNextFrame();
        },
        static_cast<double>(bench.range(0)) / 100, bench.range(1) != 0);
}
BENCHMARK(BM_WaveTickWithRepaint)
    ->ArgNames({"zoom_percent", "screen_reader"})
    ->Args({100, 0})
    ->Args({200, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMicrosecond);

// A scrub of the time bar to a row anywhere in the run, 173 rows from the
// last one so that every bead moves.
void BM_WaveScrubWithRepaint(benchmark::State& bench)
{
    int row = 0;
    measureWithRepaint(bench, [&row](wave::WaveScreen& screen) {
        row = (row + 173) % 499;
        screen.runDriver().seek(row);
    });
}
BENCHMARK(BM_WaveScrubWithRepaint)->Unit(benchmark::kMicrosecond);

// One step forward of the time bar, back to the start after the last frame.
void BM_WaveStepWithRepaint(benchmark::State& bench)
{
    measureWithRepaint(bench, [](wave::WaveScreen& screen) {
        if (screen.runPlayback().shownRow() == screen.runPlayback().lastFrame()) {
            screen.runDriver().goToStart();
        }
        screen.runDriver().step(1);
    });
}
BENCHMARK(BM_WaveStepWithRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
