#include "wave/WaveCsv.h"

#include "core/CsvText.h"

namespace kymata::wave {

std::string waveCsv(const Table& table, int lastNode, double dt, bool fixedEnd, const FrameRows& frames)
{
    CsvText csv;
    csv.setting("kymata", "wave");
    csv.setting("end", fixedEnd ? "fixed" : "free");
    csv.cell("row");
    csv.cell("t");
    for (int node = 0; node <= lastNode; ++node) {
        csv.cell("u" + std::to_string(node));
    }
    csv.endLine();
    for (int row = frames.first; row <= frames.last; row += frames.step) {
        csv.cell(row);
        csv.cell(row * dt);
        for (int node = 0; node <= lastNode; ++node) {
            csv.cell(table(node, row));
        }
        csv.endLine();
    }
    return csv.text();
}

} // namespace kymata::wave
