// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/LabSettings.h"

#include "core/Words.h"

#include <algorithm>
#include <cmath>

namespace kymata::lab {
namespace {

// Searches linearly for an exact, case-sensitive match, and the index of the first match becomes
// the enum value. The enum's values must therefore count from 0 in the order of the names array.
// An unknown name gives std::nullopt.
template <typename Enum, std::size_t Count>
std::optional<Enum> named(const std::array<std::string_view, Count>& names, std::string_view name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        return std::nullopt;
    }
    return static_cast<Enum>(found - names.begin());
}

// Each row holds the facts that the boxes, help and descriptions use, then the accessor of its
// LabSettings field. The pluck-at row also adds a predicate for when the setting applies.
// settingNamed finds a row by .name, and boxName turns that name into the box's objectName, so
// renaming a row renames its box as well.
const Setting<LabSettings> table[] = {
    {{.name = "tension",
      .valueName = "N",
      .domain = tensionRange,
      .unit = "N",
      .step = 0.1,
      .help = {KYMATA_TR("lab::LabLesson", "η τάση της χορδής σε N, %1-%2 (%3)")},
      .screenName = {KYMATA_TR("lab::LabScreen", "Τάση T, σε newton")},
      .description = {KYMATA_TR("lab::LabScreen",
                                "Η τάση της χορδής, από %1 έως %2 N. Μαζί με την πυκνότητα δίνει την "
                                "ταχύτητα c = √(T/μ). Η αλλαγή ξεκινά νέα εκτέλεση από την ηρεμία.")}},
     numberIn<&LabSettings::tension>()},
    {{.name = "density",
      .valueName = "KG_PER_M",
      .domain = densityRange,
      .unit = "kg/m",
      .step = 0.01,
      .help = {KYMATA_TR("lab::LabLesson", "η γραμμική πυκνότητά της σε kg/m, %1-%2 (%3)")},
      .screenName = {KYMATA_TR("lab::LabScreen", "Γραμμική πυκνότητα μ, σε kg/m")},
      .description = {KYMATA_TR("lab::LabScreen", "Μάζα ανά μέτρο της χορδής, από %1 έως %2 kg/m. Η αλλαγή ξεκινά νέα "
                                                  "εκτέλεση.")}},
     numberIn<&LabSettings::density>()},
    {{.name = "damping",
      .valueName = "G",
      .domain = dampingRange,
      .unit = "s⁻¹",
      .step = 0.001,
      .help = {KYMATA_TR("lab::LabLesson", "η απόσβεση γ σε 1/s, %1-%2 (%3)")},
      .screenName = {KYMATA_TR("lab::LabScreen", "Απόσβεση γ, σε s⁻¹")},
      .description = {KYMATA_TR("lab::LabScreen", "Η ακριβής τιμή της απόσβεσης, από %1 έως %2 s⁻¹· ισχύει από το καρέ "
                                                  "που φαίνεται.")},
      .describedDecimals = 0},
     numberIn<&LabSettings::damping>()},
    {{.name = "drive",
      .valueName = "pulse|oscillator|manual|pluck",
      .domain = ChoiceNames(driveNames),
      .help = {KYMATA_TR("lab::LabLesson",
                         "τι κινεί το αριστερό άκρο (%3). Το manual το κρατά ακίνητο· το pluck το κρατά "
                         "και αφήνει τη χορδή τραβηγμένη σε τρίγωνο")}},
     choiceIn<&LabSettings::drive, driveNames>()},
    {{.name = "amplitude",
      .valueName = "M",
      .domain = amplitudeRange,
      .unit = "m",
      .step = 0.005,
      .help = {KYMATA_TR("lab::LabLesson", "το ύψος παλμού ή νύξης ή το πλάτος του ταλαντωτή σε m (%3)")},
      .screenName = {KYMATA_TR("lab::LabScreen", "Ύψος παλμού ή πλάτος ταλαντωτή, σε m")},
      .description = {KYMATA_TR("lab::LabScreen",
                                "Από %1 έως %2 m. Το μισό του είναι και το κατώφλι των αισθητήρων για "
                                "τη μέτρηση της ταχύτητας.")}},
     numberIn<&LabSettings::amplitude>()},
    {{.name = "pluck-at",
      .valueName = "F",
      .domain = pluckAtRange,
      .step = 0.01,
      .help = {KYMATA_TR("lab::LabLesson", "το σημείο της νύξης ως μέρος του μήκους, %1-%2 (%3)")},
      .screenName = {KYMATA_TR("lab::LabScreen", "Σημείο νύξης x/L, χωρίς μονάδα")},
      .description = {KYMATA_TR("lab::LabScreen",
                                "Πού τραβιέται η χορδή, ως μέρος του μήκους της, από %1 έως %2. Νύξη στο 1/k του "
                                "μήκους αφήνει χωρίς ενέργεια τους τρόπους k, 2k, … Η αλλαγή ξεκινά νέα νύξη.")},
      // Its ends are written as each language writes them, whatever the
      // desktop's separator.
      .describedNumbers = DescribedNumbers::AsLanguage,
      .mayBeMissing = true},
     numberIn<&LabSettings::pluckAt>(),
     // Only a pluck uses its point.
     [](const LabSettings& s) { return s.drive == Drive::Pluck; }},
    {{.name = "duration",
      .valueName = "S",
      .domain = durationRange,
      .unit = "s",
      .step = 0.01,
      .help = {KYMATA_TR("lab::LabLesson", "η διάρκεια του παλμού σε s (%3)")},
      .screenName = {KYMATA_TR("lab::LabScreen", "Διάρκεια παλμού, σε s")},
      .description = {KYMATA_TR("lab::LabScreen", "Από %1 έως %2 s.")}},
     numberIn<&LabSettings::duration>()},
    {{.name = "frequency",
      .valueName = "HZ",
      .domain = frequencyRange,
      .unit = "Hz",
      .step = 0.01,
      .help = {KYMATA_TR("lab::LabLesson", "η συχνότητα του ταλαντωτή σε Hz (%3)")},
      .screenName = {KYMATA_TR("lab::LabScreen", "Συχνότητα ταλαντωτή, σε Hz")},
      .description = {KYMATA_TR("lab::LabScreen",
                                "Από %1 έως %2 Hz σε βήματα του %3 Hz. Η ένδειξη από κάτω τη συγκρίνει "
                                "με τον πίνακα των στάσιμων κυμάτων.")}},
     numberIn<&LabSettings::frequency>()},
    {{.name = "end",
      .valueName = "fixed|free|absorbing",
      .domain = ChoiceNames(endNames),
      .help = {KYMATA_TR("lab::LabLesson", "το δεξί άκρο (%3)")}},
     choiceIn<&LabSettings::end, endNames>()},
    {{.name = "courant",
      .valueName = "A",
      .domain = courantRange,
      .step = 0.01,
      .help = {KYMATA_TR("lab::LabLesson", "ο αριθμός Courant α = c dt/dx, %1-%2 (%3)")},
      .screenName = {KYMATA_TR("lab::LabScreen", "Αριθμός Courant α, χωρίς μονάδα")},
      .description = {KYMATA_TR("lab::LabScreen",
                                "α = cΔt/Δx, από %1 έως %2. Στο 1 το σχήμα είναι ακριβές· κάτω από 1 ο "
                                "παλμός απλώνει· πάνω από 1 είναι ασταθές. Η αλλαγή ξεκινά νέα "
                                "εκτέλεση.")}},
     numberIn<&LabSettings::courant>()},
    {{.name = "segments",
      .valueName = "N",
      .domain = segmentsRange,
      .help = {KYMATA_TR("lab::LabLesson", "τα τμήματα της χορδής, %1-%2 (%3)")},
      .screenName = {KYMATA_TR("lab::LabScreen", "Πλήθος τμημάτων N, χωρίς μονάδα")},
      .description = {KYMATA_TR("lab::LabScreen", "Από %1 έως %2 τμήματα· Δx = L/N. Η αλλαγή ξεκινά νέα εκτέλεση.")}},
     numberIn<&LabSettings::segments>()},
    {{.name = "seconds",
      .valueName = "S",
      .domain = secondsRange,
      .unit = "s",
      .step = 1.0,
      .help = {KYMATA_TR("lab::LabLesson", "η διάρκεια της κίνησης σε s προσομοίωσης (%3)")},
      .screenName = {KYMATA_TR("lab::LabScreen", "Διάρκεια εκτέλεσης, σε s")},
      .description = {KYMATA_TR("lab::LabScreen", "Πόσα δευτερόλεπτα προσομοίωσης διαρκεί μια εκτέλεση· ισχύει από το "
                                                  "επόμενο Ξεκίνα.")}},
     numberIn<&LabSettings::seconds>()},
};

} // namespace

SettingTable<LabSettings> labSettingTable()
{
    // The table is a static array built once, so every call hands out the same rows.
    return table;
}

std::string_view nameOf(Drive drive)
{
    // at() throws std::out_of_range for a value past the names array instead of reading beyond it.
    return driveNames.at(static_cast<std::size_t>(drive));
}

std::string_view nameOf(RightEnd end)
{
    return endNames.at(static_cast<std::size_t>(end));
}

std::optional<Drive> driveNamed(std::string_view name)
{
    // Only an exact match counts: a name in another case, or with spaces around it, is not found.
    return named<Drive>(driveNames, name);
}

std::optional<RightEnd> endNamed(std::string_view name)
{
    return named<RightEnd>(endNames, name);
}

double waveSpeed(const LabSettings& settings)
{
    // c = √(T/μ). For example, T = 10 N with μ = 0.1 kg/m puts 100 m²/s² under the root, so c = 10
    // m/s.
    return std::sqrt(settings.tension / settings.density);
}

Grid gridOf(const LabSettings& settings)
{
    // dx = L/N, and dt = α·dx/c is the time step that gives the chosen Courant number. For
    // example, dx = 0.02 m, α = 1 and c = 10 m/s give dt = 0.002 s. More segments or a faster
    // string shorten dt, so more steps fill each simulated second.
    const double c = waveSpeed(settings);
    const double dx = stringLength / settings.segments;
    return {settings.segments, dx, settings.courant * dx / c, settings.courant, c};
}

// gamma(p) = g0 (gmax / g0)^((p - 1) / (P - 2)) for p = 1 .. P - 1.
double dampingAt(int position)
{
    // Position 0 and any negative position mean no damping at all.
    if (position <= 0) {
        return 0.0;
    }
    // Positions are spaced geometrically, from smallestDamping at p = 1 to dampingRange.maximum at
    // p = P - 1, and positions past P - 1 stay at the maximum. The position halfway, where p - 1 =
    // (P - 2)/2, gives the geometric mean √(g0·gmax).
    const double fraction = static_cast<double>(std::min(position, dampingPositions - 1) - 1) / (dampingPositions - 2);
    return smallestDamping * std::pow(dampingRange.maximum / smallestDamping, fraction);
}

int dampingPosition(double damping)
{
    // Zero or negative damping maps to position 0, the undamped one.
    if (damping <= 0.0) {
        return 0;
    }
    // Below the smallest damping, the nearer of 0 and the first position.
    if (damping < smallestDamping) {
        // The split is linear: a damping of 0.4·g0 goes to position 0, and 0.6·g0 goes to position
        // 1.
        return damping < smallestDamping / 2 ? 0 : 1;
    }
    // Inverts dampingAt. The fraction is where the damping sits on a log scale between g0 and
    // gmax, so dampingPosition(dampingAt(p)) gives p back for every p from 1 to P - 1.
    const double fraction = std::log(damping / smallestDamping) / std::log(dampingRange.maximum / smallestDamping);
    // Rounding picks the nearest position on the log scale, with halves going away from zero. A
    // damping above gmax gives a fraction over 1, and the clamp holds it at P - 1.
    return std::clamp(1 + static_cast<int>(std::lround(fraction * (dampingPositions - 2))), 1, dampingPositions - 1);
}

} // namespace kymata::lab
