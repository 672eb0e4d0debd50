// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CpuTime.h"
#include "PaintCounter.h"
#include "core/AnimationPlan.h"
#include "services/AnimationJob.h"
#include "services/LessonAnimation.h"
#include "shell/Program.h"

#include <benchmark/benchmark.h>

namespace {

// The whole wave run, its 250 frames, as an animated GIF 800 pixels wide of
// the whole screen at 1280 x 800, through the lesson as "Αποθήκευση
// κίνησης…" makes it: each frame held on the GUI thread and its picture
// taken, scaled, reduced and encoded on the thread pool meanwhile. The
// pace is 25 frames a second, so that every frame is written. Wall time,
// and the CPU time of all threads.
void BM_WaveRunAsGif800(benchmark::State& bench)
{
    shell::Program program([](QWidget*, const QString&) {});
    services::LessonWithRun& lesson = *services::runOf(program.lesson(QStringLiteral("wave")));
    lesson.startRun();
    lesson.playToEnd();
    lesson.window().resize(1280, 800);
    if (!showExposed(lesson.window())) {
        bench.SkipWithError("the window was never exposed");
        return;
    }
    const kymata::AnimationPlan plan = kymata::planAnimation(lesson.runFrames().value().rows, 40.0);
    const auto frames = services::lessonFrames(lesson, services::AnimationView::WholeScreen);
    QByteArray gif;
    const double cpuBefore = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : bench) {
        gif = services::makeAnimation(plan, 800, frames);
    }
    bench.counters["process_cpu_ms"] = (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore) / static_cast<double>(bench.iterations());
    bench.counters["frames"] = static_cast<double>(plan.rows.size());
    bench.counters["bytes"] = static_cast<double>(gif.size());
}
BENCHMARK(BM_WaveRunAsGif800)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
