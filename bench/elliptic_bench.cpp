#include "elliptic/EllipticScreen.h"
#include "elliptic/LaplaceSolver.h"

#include <benchmark/benchmark.h>

namespace {

// Nodes updated by one sweep: 59 x 59 inner nodes less the 25 x 25 square.
constexpr double freeNodes = 59.0 * 59 - 25 * 25;

// The whole solve of "ΛΥΣΗ" without the drawing, with the time per node
// update: each update waits on the one before it in the same column, so that
// figure is the length of the dependency chain of one update.
void BM_SolveElliptic(benchmark::State& bench)
{
    int sweeps = 0;
    for (auto _ : bench) {
        const kymata::elliptic::LaplaceSolution solution = kymata::elliptic::solveLaplace();
        sweeps = solution.sweepCount;
        benchmark::DoNotOptimize(solution.values.data());
    }
    bench.counters["update"] = benchmark::Counter(sweeps * freeNodes, benchmark::Counter::kIsIterationInvariantRate
                                                                          | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SolveElliptic)->Unit(benchmark::kMillisecond);

// What a press of "ΛΥΣΗ" costs the user: the solve, the 1568 dots of the
// bands and the repaint, on a screen two thirds of 1920 x 1080.
void BM_SolveAndDrawElliptic(benchmark::State& bench)
{
    elliptic::EllipticScreen screen([](QWidget* /*owner*/, const QString& /*text*/) {});
    screen.resize(1280, 720);
    screen.setUserScale(0, 65, 65, 0);
    screen.show();
    for (auto _ : bench) {
        screen.solveAndPlot();
        screen.repaint();
    }
}
BENCHMARK(BM_SolveAndDrawElliptic)->Unit(benchmark::kMillisecond);

} // namespace
