// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/ModesWindow.h"

#include "lab/SoundPanel.h"
#include "lab/SpectrumPanel.h"
#include "ui/DescribedPicture.h"
#include "ui/Fonts.h"
#include "ui/WindowCommand.h"
#include "ui/Wording.h"

#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QVBoxLayout>

namespace lab {
namespace {

// A playing run redraws the bars at most this often, ms (a chart costs more
// to draw than the string); the sound follows every frame.
constexpr qint64 chartPeriodMs = 100;

bool sameGrid(const kymata::lab::Grid& a, const kymata::lab::Grid& b)
{
    // Exact comparison: grids from equal settings give equal numbers, so any setting change that
    // alters the grid rebuilds the modes.
    return a.segments == b.segments && a.dx == b.dx && a.dt == b.dt && a.courant == b.courant && a.speed == b.speed;
}

} // namespace

// Qt::Window makes it a separate top-level window, while the screen still owns and deletes it.
ModesWindow::ModesWindow(QWidget* screen) : QWidget(screen, Qt::Window)
{
    setObjectName(QStringLiteral("modesWindow"));
    setWindowTitle(ui::greek(KYMATA_TR("lab::ModesWindow", "Φάσμα και ήχος της χορδής")));
    setFont(ui::greekSerif(10));
    spectrum_ = new SpectrumPanel;
    sound_ = new SoundPanel;
    auto* spectrumGroup = new QGroupBox(ui::greek(KYMATA_TR("lab::ModesWindow", "Φάσμα")));
    (new QVBoxLayout(spectrumGroup))->addWidget(spectrum_);
    auto* soundGroup = new QGroupBox(ui::greek(KYMATA_TR("lab::ModesWindow", "Ήχος")));
    (new QVBoxLayout(soundGroup))->addWidget(sound_);
    auto* layout = new QVBoxLayout(this);
    // The spectrum takes the spare height; the sound box keeps its own size.
    layout->addWidget(spectrumGroup, 1);
    layout->addWidget(soundGroup);
    resize(620, 520);

    QAction* listen = ui::addWindowCommand(*this, QStringLiteral("listenAction"),
                                           ui::text(KYMATA_TR("lab::ModesWindow", "Άκου")), SoundPanel::key(), {});
    // The window's command toggles the sound panel, under the key SoundPanel gives.
    connect(listen, &QAction::triggered, sound_, &SoundPanel::toggle);
    // The closure is read anew each time, so the description follows the current spectrum and
    // sound state.
    new ui::DescribedPicture(*this, [this] {
        return ui::PictureState{spectrum_->description(), ui::text(KYMATA_TR("lab::ModesWindow", "Ήχος")),
                                sound_->isOn() ? ui::text(KYMATA_TR("lab::ModesWindow", "ανοιχτός"))
                                               : ui::text(KYMATA_TR("lab::ModesWindow", "κλειστός"))};
    });
    // Shows a still string so the bars and axes appear before any run.
    showRest();
    ui::wordAll(*this, "lab::ModesWindow");
}

QKeySequence ModesWindow::key()
{
    return QKeySequence(Qt::Key_F7);
}

const kymata::lab::ModeSpectrum& ModesWindow::modesOf(const kymata::lab::Grid& grid, kymata::lab::RightEnd end)
{
    // Builds modes only when the end or grid changes; a build costs N sines per mode, and the
    // pitch shown follows the new first mode.
    if (!modes_ || modes_->end() != end || !sameGrid(*modesGrid_, grid)) {
        modes_.emplace(grid, end);
        modesGrid_ = grid;
        sound_->showPitch(modes_->frequency(1));
    }
    return *modes_;
}

void ModesWindow::showFrame(const kymata::lab::SchemeState& state, const kymata::lab::LabSettings& settings,
                            const kymata::lab::Grid& grid, bool playing)
{
    // Charts when visible and either paused, never charted, or 100 ms since the last chart: at 60
    // frames a second, about every sixth frame.
    const bool charted = isVisible() && (!playing || !lastChart_.isValid() || lastChart_.elapsed() >= chartPeriodMs);
    // Neither the chart nor the sound needs the spectrum, so its cost is skipped.
    if (!charted && !sound_->isOn()) {
        return;
    }
    const kymata::lab::ModeSpectrum& modes = modesOf(grid, settings.end);
    const kymata::lab::Spectrum spectrum = modes.of(state, settings);
    if (charted) {
        spectrum_->showSpectrum(spectrum, modes, grid,
                                settings.drive == kymata::lab::Drive::Oscillator ? std::optional(settings.frequency)
                                                                                 : std::nullopt);
        // The timer restarts only on a drawn chart, so the period counts from it.
        lastChart_.start();
    }
    // Sound follows every computed frame while playing; a pause silences it even though the chart
    // still updates.
    if (playing) {
        sound_->sound(spectrum, modes);
    } else {
        sound_->silence();
    }
}

void ModesWindow::showRest()
{
    // Default settings, so the rest picture uses their grid and end.
    const kymata::lab::LabSettings settings;
    const kymata::lab::Grid grid = kymata::lab::gridOf(settings);
    kymata::lab::SchemeState rest;
    // N + 1 nodes at zero, and the same level before, give zero energy in every bar.
    rest.now.assign(static_cast<std::size_t>(grid.segments + 1), 0.0);
    rest.before = rest.now;
    const kymata::lab::ModeSpectrum& modes = modesOf(grid, settings.end);
    spectrum_->showSpectrum(modes.of(rest, settings), modes, grid, std::nullopt);
    sound_->silence();
}

} // namespace lab
