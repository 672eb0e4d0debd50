#include "twomedia/PulseCsv.h"

#include "core/CsvText.h"

namespace kymata::twomedia {

std::string pulseCsv(const Table& pulseTable, int lastBead, double dt, const PulseSettings& settings,
                     const FrameRows& frames)
{
    CsvText csv;
    csv.setting("kymata", "two media");
    csv.setting("c1", csvNumber(settings.c1));
    csv.setting("c2", csvNumber(settings.c2));
    csv.setting("height", std::to_string(settings.height));
    csv.setting("width", std::to_string(settings.width));
    csv.setting("end", settings.fixedEnd ? "fixed" : "free");
    csv.cell("row");
    csv.cell("t");
    for (int bead = 0; bead <= lastBead; ++bead) {
        csv.cell("y" + std::to_string(bead));
    }
    csv.endLine();
    for (int row = frames.first; row <= frames.last; row += frames.step) {
        csv.cell(row);
        csv.cell(row * dt);
        for (int bead = 0; bead <= lastBead; ++bead) {
            csv.cell(pulseTable(bead, row));
        }
        csv.endLine();
    }
    return csv.text();
}

} // namespace kymata::twomedia
