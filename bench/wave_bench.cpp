#include "BenchNavigator.h"
#include "PaintCounter.h"
#include "core/Playback.h"
#include "core/ProgramState.h"
#include "ui/PlaybackDriver.h"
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

// A wave screen after "Ξεκίνα" on a 1920 x 1080 window that the platform has
// exposed, with its timer stopped so that the benchmark drives the ticks.
class ExposedWaveScreen {
public:
    ExposedWaveScreen()
    {
        screen.startRun();
        screen.runTimer().setEnabled(false);
        screen.resize(1920, 1080);
        screen.setUserScale(0, 0.62, 280, -0.3);
        exposed = showExposed(screen);
        screen.repaint();
    }

    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    BenchNavigator navigator;
    wave::WaveScreen screen{*state, navigator};
    bool exposed = false;
};

// One tick of the animation with the repaint of what it changed: the moved
// beads' old and new places, the read-out and the time bar.
void BM_WaveTickWithRepaint(benchmark::State& bench)
{
    ExposedWaveScreen wave;
    if (!wave.exposed) {
        bench.SkipWithError("the window was never exposed");
        return;
    }
    const PaintCounter paints(wave.screen);
    for (auto _ : bench) {
        if (!wave.screen.runPlayback().isPlaying()) {
            wave.screen.runDriver().resume();
            wave.screen.runTimer().setEnabled(false);
        }
        wave.screen.showNextFrame();
        paintPendingUpdates(wave.screen);
    }
    paints.requirePainted(bench);
}
BENCHMARK(BM_WaveTickWithRepaint)->Unit(benchmark::kMicrosecond);

// A scrub of the time bar to a row anywhere in the run (rows far apart, so
// that every bead moves), with its read-outs and repaint.
void BM_WaveScrubWithRepaint(benchmark::State& bench)
{
    ExposedWaveScreen wave;
    if (!wave.exposed) {
        bench.SkipWithError("the window was never exposed");
        return;
    }
    wave.screen.runDriver().pause();
    const PaintCounter paints(wave.screen);
    int row = 0;
    for (auto _ : bench) {
        row = (row + 173) % 499;
        wave.screen.runDriver().seek(row);
        paintPendingUpdates(wave.screen);
    }
    paints.requirePainted(bench);
}
BENCHMARK(BM_WaveScrubWithRepaint)->Unit(benchmark::kMicrosecond);

// One step forward of the time bar, with its read-outs and repaint.
void BM_WaveStepWithRepaint(benchmark::State& bench)
{
    ExposedWaveScreen wave;
    if (!wave.exposed) {
        bench.SkipWithError("the window was never exposed");
        return;
    }
    const PaintCounter paints(wave.screen);
    for (auto _ : bench) {
        if (wave.screen.runPlayback().shownRow() == wave.screen.runPlayback().lastFrame()) {
            wave.screen.runDriver().goToStart();
        }
        wave.screen.runDriver().step(1);
        paintPendingUpdates(wave.screen);
    }
    paints.requirePainted(bench);
}
BENCHMARK(BM_WaveStepWithRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
