// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaintCounter.h"
#include "elliptic/EllipticScreen.h"
#include "elliptic/LaplaceSolver.h"
#include "elliptic/OmegaSweep.h"

#include <stop_token>
#include <vector>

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

// The ω sweep of the charts: one solve for each ω from 1.00 to 1.99 with the
// limit that lets every one converge. Compare with 100 times
// BM_SolveElliptic: the sweep's solves take on average as many sweeps as
// the counter "sweeps" divided by 100.
void BM_OmegaSweep(benchmark::State& bench)
{
    const std::vector<double> omegas = kymata::elliptic::offeredOmegas();
    long long sweeps = 0;
    for (auto _ : bench) {
        const auto counts =
            kymata::elliptic::countSweepsPerOmega(omegas, kymata::elliptic::omegaChartSweepLimit, std::stop_token{});
        sweeps = 0;
        for (const auto& count : counts) {
            sweeps += count.sweepCount;
        }
        benchmark::DoNotOptimize(counts.data());
    }
    bench.counters["sweeps"] = static_cast<double>(sweeps);
}
BENCHMARK(BM_OmegaSweep)->Unit(benchmark::kMillisecond);

// Times an action on the elliptic screen, each followed by the repaint it
// causes, on a screen two thirds of 1920 x 1080, in a window the platform
// has exposed; fails when nothing was painted.
template <typename Action>
void timeWithRepaint(benchmark::State& bench, Action action)
{
    elliptic::EllipticScreen screen([](QWidget* /*owner*/, const QString& /*text*/) {});
    screen.resize(1280, 720);
    screen.setUserScale(0, 65, 65, 0);
    screen.setDotWidth(3);
    if (!showExposed(screen)) {
        bench.SkipWithError("the window was never exposed");
        return;
    }
    screen.repaint();
    const PaintCounter paints(screen);
    for (auto _ : bench) {
        action(screen);
        screen.repaint();
    }
    paints.requirePainted(bench);
}

// What a press of "ΛΥΣΗ" costs the user: the solve, the 1568 dots of the
// bands and the repaint they cause.
void BM_SolveAndDrawElliptic(benchmark::State& bench)
{
    timeWithRepaint(bench, [](elliptic::EllipticScreen& screen) { screen.solveAndPlot(); });
}
BENCHMARK(BM_SolveAndDrawElliptic)->Unit(benchmark::kMillisecond);

// The band dots alone with their repaint, drawn one by one (a repaint
// rectangle per dot) and in one batch (one rectangle round them all): the
// lever behind the press of "ΛΥΣΗ" above.
void BM_DrawEllipticDotsOneByOne(benchmark::State& bench)
{
    const std::vector<ui::Form::Dot> dots = elliptic::EllipticScreen::bandDots(kymata::elliptic::solveLaplace());
    timeWithRepaint(bench, [&dots](elliptic::EllipticScreen& screen) {
        for (const ui::Form::Dot& dot : dots) {
            screen.drawDot(dot.x, dot.y, dot.colour);
        }
    });
}
BENCHMARK(BM_DrawEllipticDotsOneByOne)->Unit(benchmark::kMillisecond);

void BM_DrawEllipticDotsBatched(benchmark::State& bench)
{
    const std::vector<ui::Form::Dot> dots = elliptic::EllipticScreen::bandDots(kymata::elliptic::solveLaplace());
    timeWithRepaint(bench, [&dots](elliptic::EllipticScreen& screen) { screen.drawDots(dots); });
}
BENCHMARK(BM_DrawEllipticDotsBatched)->Unit(benchmark::kMillisecond);

} // namespace
