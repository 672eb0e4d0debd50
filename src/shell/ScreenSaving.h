// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/ProgramState.h"
#include "ui/SaveCommands.h"

#include <map>
#include <utility>

namespace elliptic {
class EllipticScreen;
}

namespace twomedia {
class TwoMediaScreen;
}

namespace wave {
class WaveScreen;
}

namespace shell {

class IntroScreen;

// What each screen offers to "Αποθήκευση εικόνας…" and "Αποθήκευση
// δεδομένων…". The screens' pictures are their windows as they look; the
// beads and the band plot are also drawings (SVG). The data of a run is
// taken with the settings its button read when it was pressed, and is empty
// until a run was made. The introduction has no data.
ui::SaveOffer waveSaveOffer(wave::WaveScreen& screen, const kymata::ProgramState& state);
ui::SaveOffer twoMediaSaveOffer(twomedia::TwoMediaScreen& screen, const kymata::ProgramState& state);
ui::SaveOffer ellipticSaveOffer(elliptic::EllipticScreen& screen);
ui::SaveOffer introSaveOffer(IntroScreen& screen);

// The save commands of the loaded screens: each screen gets its two commands
// with its offer, which the command line uses too.
class ScreenSaveCommands {
public:
    explicit ScreenSaveCommands(ui::SaveServices services) : services_(std::move(services)) {}

    void install(QWidget& screen, ui::SaveOffer offer);
    // The offer of a screen that install() was given.
    const ui::SaveOffer& offerOf(const QWidget& screen) const { return offers_.at(&screen); }

private:
    ui::SaveServices services_;
    std::map<const QWidget*, ui::SaveOffer> offers_;
};

} // namespace shell
