// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/LabCsv.h"

#include "core/CsvText.h"
#include "core/Words.h"
#include "lab/LabRun.h"
#include "lab/ModeSpectrum.h"
#include "lab/StringScheme.h"

#include <cmath>
#include <span>

namespace kymata::lab {
namespace {

// The widest text of a double (csvNumber): a sign, 17 significant digits,
// the point and an exponent such as "e-308" ("-2.2250738585072014e-308").
constexpr std::uint64_t widestNumber = 24;
// A piece handed to the sink.
constexpr std::size_t pieceBytes = std::size_t{1} << 16;

// One setting, "every", with value name K. Its domain is everyRange, and it is read and written
// through StepsCsvSettings::every.
const Setting<StepsCsvSettings> stepsCsvTable[] = {
    {{.name = "every",
      .valueName = "K",
      .domain = everyRange,
      .help = {KYMATA_TR("lab::LabLesson", "το CSV γράφει κάθε K-οστό χρονικό βήμα, %1-%2 (%3)")}},
     numberIn<&StepsCsvSettings::every>()},
};

void writeSettings(CsvText& csv, const LabSettings& settings)
{
    // The grid is derived from the settings. It supplies speed, dx and dt, which are written after
    // the settings' own lines, so a reader of the file need not recompute them.
    const Grid grid = gridOf(settings);
    csv.setting("kymata", "lab");
    writeSettingLines(csv, labSettingTable(), settings);
    csv.setting("speed", csvNumber(grid.speed));
    csv.setting("dx", csvNumber(grid.dx));
    csv.setting("dt", csvNumber(grid.dt));
}

void writeHeader(CsvText& csv, int segments)
{
    // The header has one column per grid point, y0 to yN. For example, 3 segments give
    // t,y0,y1,y2,y3. The line is not ended here, so historyCsv can append probe columns.
    csv.cell("t");
    for (int j = 0; j <= segments; ++j) {
        std::string name = "y";
        name += std::to_string(j);
        csv.cell(name);
    }
}

void writeLevel(CsvText& csv, double t, std::span<const double> y)
{
    // Writes the time and then each displacement in order; the caller ends the line.
    csv.cell(t);
    for (const double value : y) {
        csv.cell(value);
    }
}

const char* stopText(Stop stop)
{
    // Any stop other than Unstable reads "too large".
    return stop == Stop::Unstable ? "unstable" : "too large";
}

// The `#` lines and the header line of a steps file.
void writeStepsHead(CsvText& csv, const LabSettings& settings, std::int64_t every)
{
    writeSettings(csv, settings);
    // An int holds it: a run has under 10^8 steps (600 s at the finest grid).
    writeSettingLines(csv, stepsCsvSettingTable(), StepsCsvSettings{static_cast<int>(every)});
    // Unlike writeHeader alone, this ends the header line, since a steps file has no extra
    // columns.
    writeHeader(csv, settings.segments);
    csv.endLine();
}

std::string stoppedText(Stop stop, double t)
{
    // This is the text of the closing "stopped" setting: the stop's text, then " at t = " and
    // csvNumber of the time.
    return std::string(stopText(stop)) + " at t = " + csvNumber(t);
}

} // namespace

SettingTable<StepsCsvSettings> stepsCsvSettingTable()
{
    return stepsCsvTable;
}

std::string historyCsv(const LabSettings& settings, const History& history, const Probes& probes)
{
    CsvText csv;
    writeSettings(csv, settings);
    if (probes.first) {
        // A probe setting and its column are written only for a probe that is set. The columns
        // follow the same order, first then second.
        csv.setting("probe1", std::to_string(*probes.first));
    }
    if (probes.second) {
        csv.setting("probe2", std::to_string(*probes.second));
    }
    writeHeader(csv, settings.segments);
    if (probes.first) {
        csv.cell("probe1");
    }
    if (probes.second) {
        csv.cell("probe2");
    }
    csv.endLine();
    // Each row's time is step × dt, from the frame's step count.
    const double dt = gridOf(settings).dt;
    for (const Frame& frame : history.frames()) {
        const std::vector<double>& y = frame.state.now;
        writeLevel(csv, static_cast<double>(frame.state.step) * dt, y);
        for (const std::optional<int>& probe : {probes.first, probes.second}) {
            if (probe) {
                // at() throws std::out_of_range for a probe index outside the row, instead of
                // reading past it.
                csv.cell(y.at(static_cast<std::size_t>(*probe)));
            }
        }
        csv.endLine();
    }
    return csv.text();
}

std::int64_t runSteps(const LabSettings& settings)
{
    // The 1e-9 keeps a quotient that should be whole, but lands just below it, from losing a step
    // to floor. For example, 2 s at a dt of 0.001 s gives 2000.
    return static_cast<std::int64_t>(std::floor(settings.seconds / gridOf(settings).dt + 1e-9));
}

bool writeStepsCsv(const LabSettings& settings, std::int64_t every, const TextSink& sink)
{
    CsvText csv;
    writeStepsHead(csv, settings, every);
    StringScheme scheme(settings);
    const std::int64_t steps = runSteps(settings);
    writeLevel(csv, 0.0, scheme.displacement());
    csv.endLine();
    // The step check comes first, so advance is never asked to pass the run's end. For example,
    // with 10 steps and every = 4, rows are written at steps 0, 4 and 8, and 12 > 10 ends the
    // loop.
    while (scheme.state().step + every <= steps && scheme.advance(every)) {
        writeLevel(csv, scheme.time(), scheme.displacement());
        csv.endLine();
        // The text goes to the sink in pieces of at least 64 KiB, not all at the end. A sink that
        // returns false ends the write with false.
        if (csv.size() >= pieceBytes && !csv.handTo(sink)) {
            return false;
        }
    }
    if (scheme.stopped()) {
        csv.setting("stopped", stoppedText(*scheme.stopped(), scheme.time()));
    }
    // This hands over whatever is left, including any stopped line.
    return csv.handTo(sink);
}

std::string stepsCsv(const LabSettings& settings, std::int64_t every)
{
    std::string text;
    // The sink always accepts, so writeStepsCsv's result is not checked.
    writeStepsCsv(settings, every, [&text](std::string_view piece) {
        text.append(piece);
        return true;
    });
    return text;
}

std::uint64_t stepsCsvBound(const LabSettings& settings, std::int64_t every)
{
    CsvText head;
    writeStepsHead(head, settings, every);
    // t and y0..yN, each followed by a comma or the line's end.
    const auto lineBytes = static_cast<std::uint64_t>(settings.segments + 2) * (widestNumber + 1);
    // The +1 counts the row at t = 0, and integer division counts the rows after it.
    const auto lines = static_cast<std::uint64_t>(runSteps(settings) / every) + 1;
    CsvText stopped;
    stopped.setting("stopped", stoppedText(Stop::TooLarge, 0.0));
    // The stopped line is measured with "too large", the longer of the two stop texts. The extra
    // widestNumber covers any time in place of the text of 0.0.
    return head.size() + lines * lineBytes + stopped.size() + widestNumber;
}

std::int64_t everyWithin(const LabSettings& settings, std::uint64_t bytes)
{
    const std::int64_t steps = runSteps(settings);
    // The bound falls as `every` grows: the smallest that fits, by halving.
    std::int64_t fits = steps + 1;
    std::int64_t tooSmall = 0;
    while (fits - tooSmall > 1) {
        const std::int64_t middle = tooSmall + (fits - tooSmall) / 2;
        (stepsCsvBound(settings, middle) <= bytes ? fits : tooSmall) = middle;
    }
    return fits;
}

namespace {

void writeModesHead(CsvText& csv, const LabSettings& settings, const ModeSpectrum& modes)
{
    writeSettings(csv, settings);
    // An absorbing end tags the columns "spatial"; every other end tags them "modes". There is one
    // E column for each of modes.count() modes.
    csv.setting("spectrum", settings.end == RightEnd::Absorbing ? "spatial" : "modes");
    csv.cell("t");
    for (int n = 1; n <= modes.count(); ++n) {
        csv.cell(std::string("E").append(std::to_string(n)));
    }
    csv.endLine();
}

// The frames of a whole run: rows 0, 16, ... up to its length in ms.
int lastFrameRow(const LabSettings& settings)
{
    const auto rows = static_cast<int>(std::floor(settings.seconds / LabRun::secondsPerRow + 1e-9));
    // Rounds down to a whole frame. For example, with rowsPerFrame 16, 100 rows give 96.
    return rows / LabRun::rowsPerFrame * LabRun::rowsPerFrame;
}

} // namespace

bool writeModesCsv(const LabSettings& settings, const TextSink& sink)
{
    StringScheme scheme(settings);
    const ModeSpectrum modes(scheme.grid(), settings.end);
    CsvText csv;
    writeModesHead(csv, settings, modes);
    const int last = lastFrameRow(settings);
    for (int row = 0; row <= last; row += LabRun::rowsPerFrame) {
        // Each frame row is reached by advancing the scheme to its time. If a step fails, a
        // stopped line closes the file and no more rows follow.
        if (!scheme.advanceTo(row * LabRun::secondsPerRow)) {
            csv.setting("stopped", stoppedText(*scheme.stopped(), scheme.time()));
            break;
        }
        csv.cell(scheme.time());
        for (const double energy : modes.of(scheme.state(), settings).energies) {
            csv.cell(energy);
        }
        csv.endLine();
        // Pieces go to the sink as in writeStepsCsv; a refused piece ends the write with false.
        if (csv.size() >= pieceBytes && !csv.handTo(sink)) {
            return false;
        }
    }
    return csv.handTo(sink);
}

std::uint64_t modesCsvBound(const LabSettings& settings)
{
    const ModeSpectrum modes(gridOf(settings), settings.end);
    CsvText head;
    writeModesHead(head, settings, modes);
    // t and E1..EK, each followed by a comma or the line's end.
    const auto lineBytes = static_cast<std::uint64_t>(modes.count() + 1) * (widestNumber + 1);
    // One line for each frame from row 0 to the last frame row, inclusive.
    const auto lines = static_cast<std::uint64_t>(lastFrameRow(settings) / LabRun::rowsPerFrame) + 1;
    CsvText stopped;
    stopped.setting("stopped", stoppedText(Stop::TooLarge, 0.0));
    return head.size() + lines * lineBytes + stopped.size() + widestNumber;
}

} // namespace kymata::lab
