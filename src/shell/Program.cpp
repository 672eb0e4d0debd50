#include "shell/Program.h"

#include "shell/IntroScreen.h"
#include "ui/Timer.h"
#include "wave/WaveScreen.h"

#include <QCoreApplication>

namespace shell {

Program::Program()
    : wave_(std::make_unique<wave::WaveScreen>(state_, *this))
{
}

Program::~Program() = default;

void Program::start()
{
    wave_->show();
}

IntroScreen& Program::introScreen()
{
    if (!intro_) {
        intro_ = std::make_unique<IntroScreen>(*this);
    }
    return *intro_;
}

void Program::showIntroduction()
{
    IntroScreen& intro = introScreen();
    intro.show();
    intro.raise();
    intro.activateWindow();
}

void Program::computeSimpleSolution()
{
    wave_->ComputeSimpleSolution();
}

void Program::showElliptic()
{
}

void Program::showTwoMedia()
{
}

void Program::endProgram()
{
    ended_ = true;
    const QList<QWidget*> screens{wave_.get(), intro_.get()};
    for (QWidget* screen : screens) {
        if (screen == nullptr) {
            continue;
        }
        for (ui::Timer* timer : screen->findChildren<ui::Timer*>()) {
            timer->setEnabled(false);
        }
        screen->close();
    }
    QCoreApplication::quit();
}

} // namespace shell
