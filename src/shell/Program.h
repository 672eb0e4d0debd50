// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/ProgramState.h"
#include "shell/ScreenSaving.h"
#include "ui/MessageBox.h"
#include "ui/Navigator.h"

#include <QList>

#include <memory>

class QWidget;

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

// The whole program: its shared state and its screens. The wave screen is
// made at start; every other screen is made (loaded) at its first use and
// lives until the program ends. Screens are never closed by the program.
class Program final : public ui::Navigator {
public:
    // messageBox shows the program's one message and a failed save; a test
    // may record it. choosePath asks where the save commands write.
    explicit Program(ui::MessageBox messageBox = ui::showModalMessage,
                     ui::SavePathChooser choosePath = ui::askSavePath);
    ~Program() override;

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the wave screen at its design size.
    void start();

    kymata::ProgramState& state() { return state_; }
    wave::WaveScreen& waveScreen() { return *wave_; }
    IntroScreen& introScreen();
    elliptic::EllipticScreen& ellipticScreen();
    twomedia::TwoMediaScreen& twoMediaScreen();

    // What a loaded screen offers to its save commands.
    const ui::SaveOffer& saveOffer(const QWidget& screen) const { return saveCommands_.offerOf(screen); }

    // True once the program was ended.
    bool hasEnded() const { return ended_; }

    void showIntroduction() override;
    void computeSimpleSolution() override;
    void showElliptic() override;
    void showTwoMedia() override;
    void endProgram() override;

private:
    // The screens loaded so far.
    QList<QWidget*> loadedScreens() const;

    kymata::ProgramState state_;
    ui::MessageBox messageBox_;
    ScreenSaveCommands saveCommands_;
    std::unique_ptr<wave::WaveScreen> wave_;
    std::unique_ptr<IntroScreen> intro_;
    std::unique_ptr<elliptic::EllipticScreen> elliptic_;
    std::unique_ptr<twomedia::TwoMediaScreen> twoMedia_;
    bool ended_ = false;
};

} // namespace shell
