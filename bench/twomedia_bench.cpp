// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchNavigator.h"
#include "PaintCounter.h"
#include "core/ProgramState.h"
#include "twomedia/Amplitudes.h"
#include "twomedia/PulseMeasurement.h"
#include "twomedia/PulseTables.h"
#include "twomedia/ReflectionChartData.h"
#include "twomedia/TwoMediaScreen.h"
#include "twomedia/TwoMediaTable.h"
#include "ui/Timer.h"
#include "ui/Zoom.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

using kymata::ProgramState;

// The set-up's numerical table with the screen's defaults: speeds 0.05 on
// the source's side and 0.30 on the end's, drive 40 per cent of 0.3, fixed
// end.
void BM_TwoMediaTableFill(benchmark::State& bench)
{
    auto state = std::make_unique<ProgramState>();
    const kymata::twomedia::NumericalInputs inputs{0.30F, 0.05F, kymata::twomedia::pulseHeight(0.3F, 40),
                                                   kymata::EndRule::Fixed};
    for (auto _ : bench) {
        benchmark::DoNotOptimize(kymata::twomedia::fillTwoMediaTable(inputs, state->twoMediaTable));
        benchmark::DoNotOptimize(state->twoMediaTable(30, 2501));
    }
}
BENCHMARK(BM_TwoMediaTableFill)->Unit(benchmark::kMicrosecond);

// The three pulse tables with the screen's defaults and a free end.
void BM_TwoMediaPulses(benchmark::State& bench)
{
    auto state = std::make_unique<ProgramState>();
    const kymata::twomedia::PulseInputs inputs{0.05F, 0.30F, 35, kymata::twomedia::pulseHeight(0.3F, 40),
                                               kymata::EndRule::Free};
    for (auto _ : bench) {
        benchmark::DoNotOptimize(
            kymata::twomedia::computePulseTables(inputs, {state->pulseTable, state->slopeTable, state->velocityTable}));
        benchmark::DoNotOptimize(state->pulseTable(0, 1501));
    }
}
BENCHMARK(BM_TwoMediaPulses)->Unit(benchmark::kMicrosecond);

// Measuring A0, A1 and B1 in a run the screen has computed, with the run
// of one medium the reflection is measured against computed afresh (as
// after a change of c2, width, height or end) and kept (as after a change
// of c1 alone).
void BM_TwoMediaMeasurement(benchmark::State& bench)
{
    const bool afresh = bench.range(0) != 0;
    auto state = std::make_unique<ProgramState>();
    const kymata::twomedia::PulseInputs inputs{0.05F, 0.30F, 35, kymata::twomedia::pulseHeight(0.3F, 40),
                                               kymata::EndRule::Fixed};
    kymata::twomedia::computePulseTables(inputs, {state->pulseTable, state->slopeTable, state->velocityTable});
    auto meter = std::make_unique<kymata::twomedia::PulseMeter>();
    for (auto _ : bench) {
        if (afresh) {
            bench.PauseTiming();
            meter = std::make_unique<kymata::twomedia::PulseMeter>();
            bench.ResumeTiming();
        }
        benchmark::DoNotOptimize(meter->measure(state->pulseTable, inputs));
    }
}
BENCHMARK(BM_TwoMediaMeasurement)->ArgName("afresh")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The chart's points measured again for a new setting: a pulse run and its
// measurement for every value of c1 the chart shows (at least 25).
void BM_ReflectionChartPoints(benchmark::State& bench)
{
    auto meter = std::make_unique<kymata::twomedia::PulseMeter>();
    kymata::twomedia::PulseInputs setting{0.05F, 0.30F, 35, kymata::twomedia::pulseHeight(0.3F, 40),
                                          kymata::EndRule::Fixed};
    std::size_t points = 0;
    for (auto _ : bench) {
        // Another width each time, so that nothing of the last setting is reused.
        setting.width = setting.width == 35 ? 34 : 35;
        const auto measured = kymata::twomedia::measureChartPoints(setting, 30, *meter);
        points = measured.size();
        benchmark::DoNotOptimize(measured.data());
    }
    bench.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_ReflectionChartPoints)->Unit(benchmark::kMillisecond);

// One tick of the pulse animation on a 1920 x 1080 screen, with its 100
// reference lines, and the repaint that follows it in the event loop, in a
// window the platform has exposed: what the tick changed is painted, as
// when the program runs; at the zoom given in per cent. With screen_reader,
// accessibility is on, as a screen reader switches it on, and the counters
// give what each tick sends it.
void BM_TwoMediaTickWithRepaint(benchmark::State& bench)
{
    std::optional<AccessEvents> listening;
    if (bench.range(1) != 0) {
        listening.emplace();
    }
    auto state = std::make_unique<ProgramState>();
    state->lastNode = 54;
    state->dt = 0.6;
    BenchNavigator navigator;
    twomedia::TwoMediaScreen screen(*state, navigator);
    screen.setUpTwoMedia();
    screen.startPulse();
    screen.pulseTimer().setEnabled(false);
    screen.resize(1920, 1080);
    ui::zoomWindow(screen, static_cast<double>(bench.range(0)) / 100);
    screen.setUserScale(0, 0.62, 280, -0.3);
    if (!showExposed(screen)) {
        bench.SkipWithError("the window was never exposed");
        return;
    }
    screen.repaint();
    const PaintCounter paints(screen);
    for (auto _ : bench) {
        if (screen.pulsePlayback().isAtEnd()) {
            screen.startPulse();
            screen.pulseTimer().setEnabled(false);
        }
        screen.showNextPulseFrame();
        QCoreApplication::processEvents();
    }
    paints.requirePainted(bench);
    if (listening) {
        reportAccessEvents(bench);
    }
}
BENCHMARK(BM_TwoMediaTickWithRepaint)
    ->ArgNames({"zoom_percent", "screen_reader"})
    ->Args({100, 0})
    ->Args({200, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
