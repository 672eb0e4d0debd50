#include "BenchNavigator.h"
#include "PaintCounter.h"
#include "core/ProgramState.h"
#include "twomedia/Amplitudes.h"
#include "twomedia/PulseTables.h"
#include "twomedia/TwoMediaScreen.h"
#include "twomedia/TwoMediaTable.h"
#include "ui/Timer.h"

#include <benchmark/benchmark.h>

#include <memory>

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

// One tick of the pulse animation on a 1920 x 1080 screen, with its 100
// reference lines, and the repaint that follows it in the event loop, in a
// window the platform has exposed: what the tick changed is painted, as
// when the program runs.
void BM_TwoMediaTickWithRepaint(benchmark::State& bench)
{
    auto state = std::make_unique<ProgramState>();
    state->nodeCount = 54;
    state->dt = 0.6;
    BenchNavigator navigator;
    twomedia::TwoMediaScreen screen(*state, navigator);
    screen.setUpTwoMedia();
    screen.startPulse();
    screen.pulseTimer().setEnabled(false);
    screen.resize(1920, 1080);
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
}
BENCHMARK(BM_TwoMediaTickWithRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
