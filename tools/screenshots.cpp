// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders each screen of kymata headless, in a state that shows what it
// teaches, and writes one PNG per screen into the folder given on the
// command line (docs/screenshots when none is given); then, in English, the
// two-media screen (two-media-en.png). The screens are driven
// by calling their handlers directly; no event loop runs, so no timer ticks
// on its own.

#include "elliptic/EllipticScreen.h"
#include "intro/IntroScreen.h"
#include "lab/LabScreen.h"
#include "lab/LabSettings.h"
#include "shell/Program.h"
#include "twomedia/TwoMediaScreen.h"
#include "ui/Fonts.h"
#include "ui/Language.h"
#include "ui/PlaybackDriver.h"
#include "wave/WaveScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLocale>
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

// Where the pictures go, and which of them. The screens share values, so a
// picture depends on what was shown before it: a pass in another language
// takes every step of the first and writes only the pictures it names, each
// as <name><suffix>.png.
struct Album {
    QDir folder;
    QStringList only; // every picture when empty
    QString suffix;
};

// Writes what the screen paints now to the album's folder, if the album
// takes that picture.
bool save(QWidget& screen, const Album& album, const char* name)
{
    if (!album.only.isEmpty() && !album.only.contains(QString::fromLatin1(name))) {
        return true;
    }
    const QString path = album.folder.filePath(QString::fromLatin1(name) + album.suffix + QStringLiteral(".png"));
    if (!screen.grab().toImage().save(path)) {
        std::fprintf(stderr, "kymata-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The wave screen with a free end, mid-reflection.
bool shootWave(shell::Program& program, const Album& album)
{
    wave::WaveScreen& wave = screenOf<wave::WaveScreen>(program, "wave");
    wave.findChild<QRadioButton*>(QStringLiteral("elefthero"))->setChecked(true);
    wave.startRun();
    while (wave.runPlayback().nextRow() <= freeEndReflectionRow) {
        wave.showNextFrame();
    }
    wave.runDriver().pause();
    return save(wave, album, "wave-free-end");
}

bool shootIntroduction(shell::Program& program, const Album& album)
{
    program.openLesson(QStringLiteral("intro"));
    return save(screenOf<intro::IntroScreen>(program, "intro"), album, "introduction");
}

// The elliptic screen after "ΛΥΣΗ": the solved potential as colour bands.
bool shootElliptic(shell::Program& program, const Album& album)
{
    program.openLesson(QStringLiteral("elliptic"));
    screenOf<elliptic::EllipticScreen>(program, "elliptic").solveAndPlot();
    return save(screenOf<elliptic::EllipticScreen>(program, "elliptic"), album, "elliptic-bands");
}

// The two-media screen after "ΞΕΚΙΝΑ", with the read-outs of the amplitudes
// that its speeds give.
bool shootTwoMedia(shell::Program& program, const Album& album)
{
    program.openLesson(QStringLiteral("twomedia"));
    twomedia::TwoMediaScreen& twoMedia = screenOf<twomedia::TwoMediaScreen>(program, "twomedia");
    twoMedia.startPulse();
    while (twoMedia.pulsePlayback().nextRow() <= twoMediaSplitRow) {
        twoMedia.showNextPulseFrame();
    }
    twoMedia.stopPulse();
    return save(twoMedia, album, "two-media");
}

// The string laboratory with a standing wave: the oscillator at the third
// mode of a fixed string (3 Hz at c = 2 m/s) with some damping, 12 s in,
// the ruler over one wavelength and the two probes on an antinode and a
// node.
bool shootLab(shell::Program& program, const Album& album)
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
    return save(screen, album, "lab-standing-wave");
}

// Every screen in turn, on a program of its own, in the language spoken.
bool shootAll(const Album& album)
{
    // The elliptic screen's message box (the sweep count) is not shown.
    shell::Program program([](QWidget*, const QString&) {});
    program.start();
    return shootWave(program, album) && shootIntroduction(program, album) && shootElliptic(program, album)
           && shootTwoMedia(program, album) && shootLab(program, album);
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

    // The pictures show what a desktop in their language shows, whatever
    // the locale this runs in: a decimal comma in Greek, a point in English.
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    if (!shootAll(Album{folder, {}, {}})) {
        return 1;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (!ui::chooseLanguage(QStringLiteral("en"))) {
        std::fprintf(stderr, "kymata-screenshots: the English catalogue is missing\n");
        return 1;
    }
    return shootAll(Album{folder, {QStringLiteral("two-media")}, QStringLiteral("-en")}) ? 0 : 1;
}
