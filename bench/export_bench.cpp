// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/LabCsv.h"
#include "lab/LabSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// The built program run with these arguments as a script runs it; its exit
// status and the most memory it ever held (peak resident set, KiB).
struct ChildRun {
    int status = -1;
    long peakKiB = 0;
};

ChildRun runProgram(const std::vector<std::string>& arguments)
{
    std::vector<std::string> all{KYMATA_BINARY};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, KYMATA_BINARY, nullptr, nullptr, argv.data(), environ) != 0) {
        return {};
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}

// `kymata export lab --csv FILE` on the fastest string the controls allow,
// sqrt(10 N / 0.01 kg/m) = 31.6 m/s, with N segments, for the run's length
// that gives the rows asked for: the whole run is computed and written as it
// goes. At N = 27 and alpha = 0.1 a step is 0.1 x (1/27 m) / 31.6 m/s =
// 117 us, so 5 M rows are 586 s of the 600 s a run may last, and their CSV
// (29 cells a line) stays under the 4 GB an export writes. At N = 400 and
// alpha = 1 the string is the largest, and so is the screen's history of
// 30 s.
//
// The peak resident memory of the program is the figure: it must not grow
// with the rows.
void BM_LabCsvExportPeakMemory(benchmark::State& bench)
{
    kymata::lab::LabSettings s;
    s.tension = kymata::lab::tensionRange.maximum;
    s.density = kymata::lab::densityRange.minimum;
    s.segments = static_cast<int>(bench.range(0));
    s.courant = s.segments == 400 ? 1.0 : 0.1;
    const auto rows = static_cast<double>(bench.range(1));
    // A tenth of a second more than rows - 1 steps, as --seconds takes it.
    const double dt = kymata::lab::gridOf(s).dt;
    s.seconds = std::ceil((rows - 1) * dt * 10) / 10;
    const QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath(QStringLiteral("lab.csv")).toStdString();
    ChildRun run;
    for (auto _ : bench) {
        run = runProgram({"export", "lab", "--tension", "10", "--density", "0.01", "--segments",
                          std::to_string(s.segments), "--courant", s.courant == 1.0 ? "1" : "0.1", "--seconds",
                          QString::number(s.seconds, 'f', 1).toStdString(), "--csv", path});
    }
    if (run.status != 0) {
        bench.SkipWithError("the export failed");
        return;
    }
    bench.counters["rows"] = static_cast<double>(kymata::lab::runSteps(s) + 1);
    bench.counters["file_MB"] = static_cast<double>(QFileInfo(QString::fromStdString(path)).size()) / 1e6;
    bench.counters["peak_RSS_MiB"] = static_cast<double>(run.peakKiB) / 1024;
}
BENCHMARK(BM_LabCsvExportPeakMemory)
    ->ArgNames({"segments", "rows"})
    ->Args({27, 500000})
    ->Args({27, 2000000})
    ->Args({27, 5000000})
    ->Args({400, 350000})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace
