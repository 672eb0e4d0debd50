// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Program.h"

#include "elliptic/EllipticScreen.h"
#include "shell/IntroScreen.h"
#include "twomedia/TwoMediaScreen.h"
#include "ui/KeyboardAccess.h"
#include "ui/ProgramCommands.h"
#include "ui/Timer.h"
#include "wave/WaveScreen.h"

#include <QCoreApplication>

#include <utility>

namespace shell {

Program::Program(ui::MessageBox messageBox, ui::SavePathChooser choosePath)
    : messageBox_(std::move(messageBox)), saveCommands_({std::move(choosePath), messageBox_}),
      wave_(std::make_unique<wave::WaveScreen>(state_, *this))
{
    ui::addScreenKeys(*wave_, [this] { endProgram(); });
    saveCommands_.install(*wave_, waveSaveOffer(*wave_, state_));
    ui::addProgramCommands(*wave_, QStringLiteral("wave"));
}

Program::~Program() = default;

void Program::start()
{
    wave_->showInFront();
}

IntroScreen& Program::introScreen()
{
    if (!intro_) {
        intro_ = std::make_unique<IntroScreen>(*this);
        ui::addScreenKeys(*intro_, [this] { endProgram(); });
        saveCommands_.install(*intro_, introSaveOffer(*intro_));
        ui::addProgramCommands(*intro_, QStringLiteral("intro"));
    }
    return *intro_;
}

elliptic::EllipticScreen& Program::ellipticScreen()
{
    if (!elliptic_) {
        elliptic_ = std::make_unique<elliptic::EllipticScreen>(messageBox_);
        ui::addScreenKeys(*elliptic_, [this] { endProgram(); });
        saveCommands_.install(*elliptic_, ellipticSaveOffer(*elliptic_));
        ui::addProgramCommands(*elliptic_, QStringLiteral("elliptic"));
    }
    return *elliptic_;
}

twomedia::TwoMediaScreen& Program::twoMediaScreen()
{
    if (!twoMedia_) {
        // Loading the screen runs its loadReadouts, which sees the shared
        // values as the wave screen has left them so far.
        twoMedia_ = std::make_unique<twomedia::TwoMediaScreen>(state_, *this);
        ui::addScreenKeys(*twoMedia_, [this] { endProgram(); });
        saveCommands_.install(*twoMedia_, twoMediaSaveOffer(*twoMedia_, state_));
        ui::addProgramCommands(*twoMedia_, QStringLiteral("twomedia"));
    }
    return *twoMedia_;
}

QList<QWidget*> Program::loadedScreens() const
{
    QList<QWidget*> screens{wave_.get(), intro_.get(), elliptic_.get(), twoMedia_.get()};
    screens.removeAll(nullptr);
    return screens;
}

void Program::showIntroduction()
{
    introScreen().showInFront();
}

void Program::computeSimpleSolution()
{
    wave_->computeRun();
}

void Program::showElliptic()
{
    ellipticScreen().showInFront();
}

void Program::showTwoMedia()
{
    // The set-up shows the screen and brings it to the front itself.
    twoMediaScreen().setUpTwoMedia();
}

void Program::endProgram()
{
    ended_ = true;
    // The ω sweep of the elliptic screen's charts stops before its next
    // solve; its worker holds nothing of the screens.
    if (elliptic_) {
        elliptic_->cancelOmegaSweep();
    }
    for (QWidget* screen : loadedScreens()) {
        for (ui::Timer* timer : screen->findChildren<ui::Timer*>()) {
            timer->setEnabled(false);
        }
        screen->close();
    }
    QCoreApplication::quit();
}

} // namespace shell
