// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchNavigator.h"
#include "PaintCounter.h"
#include "core/AnimationPlan.h"
#include "core/FrameRows.h"
#include "core/ProgramState.h"
#include "ui/AnimationJob.h"
#include "ui/PlaybackDriver.h"
#include "ui/Timer.h"
#include "wave/WaveScreen.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The whole wave run, its 250 frames, as an animated GIF 800 pixels wide
// from the screen at the command line's 1280 x 800, at 25 frames a second
// so that every frame is written. Each iteration takes the screen's picture
// at every frame and encodes it.
void BM_WaveRunAsGif800(benchmark::State& bench)
{
    auto state = std::make_unique<kymata::ProgramState>();
    BenchNavigator navigator;
    wave::WaveScreen screen(*state, navigator);
    screen.startRun();
    screen.runTimer().setEnabled(false);
    screen.resize(1280, 800);
    screen.setUserScale(0, 0.62, 280, -0.3);
    if (!showExposed(screen)) {
        bench.SkipWithError("the window was never exposed");
        return;
    }
    const kymata::AnimationPlan plan = kymata::planAnimation(kymata::FrameRows::of(screen.runPlayback()), 40.0);
    const auto pictureAt = [&screen](int row) {
        screen.runDriver().pause();
        screen.runDriver().seek(row);
        return screen.grab().toImage();
    };
    QByteArray gif;
    for (auto _ : bench) {
        gif = ui::makeAnimation(plan, 800, pictureAt);
    }
    bench.counters["frames"] = static_cast<double>(plan.rows.size());
    bench.counters["bytes"] = static_cast<double>(gif.size());
}
BENCHMARK(BM_WaveRunAsGif800)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
