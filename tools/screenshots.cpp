// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders each screen of kymata headless, in a state that shows what it
// teaches, and writes one PNG per screen into the folder given on the
// command line (docs/screenshots when none is given). The screens are driven
// by calling their handlers directly; no event loop runs, so no timer ticks
// on its own.

#include "elliptic/EllipticScreen.h"
#include "intro/IntroScreen.h"
#include "lab/LabScreen.h"
#include "lab/LabSettings.h"
#include "shell/Program.h"
#include "twomedia/TwoMediaScreen.h"
#include "ui/Fonts.h"
#include "ui/PlaybackDriver.h"
#include "wave/WaveScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

#include <cstdio>

namespace {

// The last row each animation shows before its picture is taken: on the
// wave screen the pulse, sent in at the last bead, is being reflected at the
// free end (bead 0); on the two-media screen it has met the change of medium
// and split into a reflected and a transmitted pulse.
constexpr int freeEndReflectionRow = 230;
constexpr int twoMediaSplitRow = 200;

// Writes what the screen paints now to folder/name.png.
bool save(QWidget& screen, const QDir& folder, const char* name)
{
    const QString path = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (!screen.grab().toImage().save(path)) {
        std::fprintf(stderr, "kymata-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The wave screen with a free end, mid-reflection.
bool shootWave(shell::Program& program, const QDir& folder)
{
    wave::WaveScreen& wave = screenOf<wave::WaveScreen>(program, "wave");
    wave.findChild<QRadioButton*>(QStringLiteral("elefthero"))->setChecked(true);
    wave.startRun();
    while (wave.runPlayback().nextRow() <= freeEndReflectionRow) {
        wave.showNextFrame();
    }
    wave.runDriver().pause();
    return save(wave, folder, "wave-free-end");
}

bool shootIntroduction(shell::Program& program, const QDir& folder)
{
    program.showIntroduction();
    return save(screenOf<intro::IntroScreen>(program, "intro"), folder, "introduction");
}

// The elliptic screen after "ΛΥΣΗ": the solved potential as colour bands.
bool shootElliptic(shell::Program& program, const QDir& folder)
{
    program.showElliptic();
    screenOf<elliptic::EllipticScreen>(program, "elliptic").solveAndPlot();
    return save(screenOf<elliptic::EllipticScreen>(program, "elliptic"), folder, "elliptic-bands");
}

// The two-media screen after "ΞΕΚΙΝΑ", with the read-outs of the amplitudes
// that its speeds give.
bool shootTwoMedia(shell::Program& program, const QDir& folder)
{
    program.showTwoMedia();
    twomedia::TwoMediaScreen& twoMedia = screenOf<twomedia::TwoMediaScreen>(program, "twomedia");
    twoMedia.startPulse();
    while (twoMedia.pulsePlayback().nextRow() <= twoMediaSplitRow) {
        twoMedia.showNextPulseFrame();
    }
    twoMedia.stopPulse();
    return save(twoMedia, folder, "two-media");
}

// The string laboratory with a standing wave: the oscillator at the third
// mode of a fixed string (3 Hz at c = 2 m/s) with some damping, 12 s in,
// the ruler over one wavelength and the two probes on an antinode and a
// node.
bool shootLab(shell::Program& program, const QDir& folder)
{
    program.openLesson(QStringLiteral("lab"));
    lab::LabScreen& screen = screenOf<lab::LabScreen>(program, "lab");
    kymata::lab::LabSettings settings = screen.settings();
    settings.drive = kymata::lab::Drive::Oscillator;
    settings.frequency = 3.0;
    settings.amplitude = 0.004;
    settings.damping = 0.5;
    screen.applySettings(settings);
    screen.findChild<QSpinBox*>(QStringLiteral("probe1"))->setValue(50);
    screen.findChild<QSpinBox*>(QStringLiteral("probe2"))->setValue(67);
    screen.findChild<QCheckBox*>(QStringLiteral("rulerShown"))->setChecked(true);
    screen.findChild<QCheckBox*>(QStringLiteral("referenceShown"))->setChecked(true);
    screen.startRun();
    while (screen.shownRow() < 12000) {
        screen.playback().tick();
    }
    screen.playback().pause();
    return save(screen, folder, "lab-standing-wave");
}

} // namespace

int main(int argc, char* argv[])
{
    // A fixed 1280 x 800 screen, whatever display this runs on, so that the
    // full-screen forms always come out the same.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KYMATA_OFFSCREEN_SCREEN);
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kymata"));
    ui::installFontSubstitutes();

    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots"));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "kymata-screenshots: cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }

    // The elliptic screen's message box (the sweep count) is not shown.
    shell::Program program([](QWidget*, const QString&) {});
    program.start();
    const bool saved = shootWave(program, folder) && shootIntroduction(program, folder)
                       && shootElliptic(program, folder) && shootTwoMedia(program, folder) && shootLab(program, folder);
    return saved ? 0 : 1;
}
