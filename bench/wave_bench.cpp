#include "BenchNavigator.h"
#include "PaintCounter.h"
#include "core/ProgramState.h"
#include "ui/Timer.h"
#include "wave/RecentStepsCheck.h"
#include "wave/SimpleSolution.h"
#include "wave/WaveScreen.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using kymata::ProgramState;

void BM_SimpleSolutionFill(benchmark::State& bench)
{
    auto state = std::make_unique<ProgramState>();
    for (auto _ : bench) {
        kymata::wave::beginSimpleSolution(*state);
        kymata::wave::fillSimpleSolution(*state, kymata::wave::EndRule::Free);
        benchmark::DoNotOptimize(state->waveTable(27, 2501));
    }
}
BENCHMARK(BM_SimpleSolutionFill)->Unit(benchmark::kMicrosecond);

void BM_CheckRecentStepsAtFrame250(benchmark::State& bench)
{
    auto state = std::make_unique<ProgramState>();
    kymata::wave::beginSimpleSolution(*state);
    kymata::wave::fillSimpleSolution(*state, kymata::wave::EndRule::Fixed);
    state->frameIndex = 250;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(kymata::wave::checkRecentSteps(*state, 2));
    }
}
BENCHMARK(BM_CheckRecentStepsAtFrame250)->Unit(benchmark::kMicrosecond);

// One tick of the animation on a 1920 x 1080 screen, with the repaint that
// the moved beads cause, in a window the platform has exposed.
void BM_WaveTickWithRepaint(benchmark::State& bench)
{
    auto state = std::make_unique<ProgramState>();
    BenchNavigator navigator;
    wave::WaveScreen screen(*state, navigator);
    screen.Command1_Click();
    screen.Timer1().setEnabled(false);
    screen.resize(1920, 1080);
    screen.setUserScale(0, 0.62, 280, -0.3);
    if (!showExposed(screen)) {
        bench.SkipWithError("the window was never exposed");
        return;
    }
    screen.repaint();
    const PaintCounter paints(screen);
    for (auto _ : bench) {
        if (state->frameIndex >= 498) {
            state->frameIndex = 0;
        }
        screen.Timer1_Timer();
        screen.repaint();
    }
    paints.requirePainted(bench);
}
BENCHMARK(BM_WaveTickWithRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
