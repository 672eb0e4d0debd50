// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/LabScreen.h"

#include "lab/DrivePanel.h"
#include "lab/EndPanel.h"
#include "lab/HeightNotice.h"
#include "lab/LabSession.h"
#include "lab/ModesWindow.h"
#include "lab/ProbeChart.h"
#include "lab/RunPanel.h"
#include "lab/SchemePanel.h"
#include "lab/SoundPanel.h"
#include "lab/StringPanel.h"
#include "lab/StringView.h"
#include "lab/ToolsPanel.h"
#include "ui/Fonts.h"
#include "ui/KeyboardAccess.h"
#include "ui/Language.h"
#include "ui/PlaybackDriver.h"
#include "ui/WindowCommand.h"
#include "ui/Wording.h"

#include <QAction>
#include <QPainter>

namespace lab {

using kymata::lab::LabSettings;

// The session is given the screen itself and made before buildParts, because the panels made there
// take *session_.
LabScreen::LabScreen(services::Navigator& navigator) : navigator_(navigator), session_(new LabSession(*this))
{
    setObjectName(QStringLiteral("lab"));
    setWindowTitle(ui::greek(KYMATA_TR("lab::LabScreen", "Εργαστήριο χορδής")));
    setFont(ui::greekSerif(10));
    setAutoFillBackground(true);
    QPalette light = palette();
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(light);
    // Must come first: settings() and each later call here read the panels and the view that
    // buildParts makes.
    buildParts();
    connectSession();
    addModesCommands();
    showSettings();
    showDriveControls();
    describeForAccess();
    ui::wordAll(*this, "lab::LabScreen");
    // Runs wordTexts again whenever the language changes.
    ui::followLanguage(*this, [this] { wordTexts(); });
}

LabScreen::~LabScreen() = default;

LabSettings LabScreen::settings() const
{
    // Starts from the LabSettings defaults; each panel writes in its own fields.
    LabSettings s;
    string_->readInto(s);
    drive_->readInto(s);
    end_->readInto(s);
    scheme_->readInto(s);
    runPanel_->readInto(s);
    return s;
}

void LabScreen::applySettings(const LabSettings& s)
{
    string_->apply(s);
    drive_->apply(s);
    end_->apply(s);
    scheme_->apply(s);
    runPanel_->apply(s);
    if (s.drive == kymata::lab::Drive::Pluck) {
        // With the pluck drive, its choice is shown alongside the applied settings.
        drive_->showPluckChoice();
    }
    showSettings();
    showDriveControls();
}

void LabScreen::startRun()
{
    const LabSettings s = settings();
    // The session takes the screen's settings, the view's manual target and the probes for this
    // string's segment count.
    session_->load(s, view_->manualTarget(), tools_->probes(s.segments));
    tools_->resetStopwatch();
    // The stopwatch and the chart are cleared before start, so nothing from the last run shows
    // against the new one.
    chart_->clear();
    showSettings();
    session_->start();
}

void LabScreen::playToEnd()
{
    session_->playToEnd();
}

void LabScreen::holdFrame(int row)
{
    session_->hold(row);
}

const kymata::lab::LabRun* LabScreen::run() const
{
    return session_->run();
}

ui::PlaybackDriver& LabScreen::playback()
{
    return session_->playback();
}

int LabScreen::shownRow() const
{
    return session_->shownRow();
}

kymata::lab::Probes LabScreen::probes() const
{
    // While a run exists, its own segment count is used, since the screen's setting may have
    // changed after the run began.
    return tools_->probes(run() != nullptr ? run()->grid().segments : settings().segments);
}

ModesWindow& LabScreen::modesWindow()
{
    // Made once, on first use, as a child of the screen.
    if (modes_ == nullptr) {
        modes_ = new ModesWindow(this);
        ui::addOpenedWindowKeys(*modes_, *this);
    }
    return *modes_;
}

void LabScreen::openModesWindow()
{
    drive_->showPluckChoice();
    ModesWindow& window = modesWindow();
    window.show();
    window.raise();
    window.activateWindow();
    // showModes reads run(), so it is only called once a run exists.
    if (run() != nullptr) {
        showModes(session_->frameOnScreen());
    }
}

void LabScreen::showModes(const kymata::lab::Frame& frame)
{
    if (modes_ != nullptr) {
        modes_->showFrame(frame.state, run()->scheme().settings(), run()->grid(), session_->isPlaying());
    }
}

// F7 and F8, with their texts in the language spoken.
void LabScreen::addModesCommands()
{
    QAction* modes = ui::addWindowCommand(*this, QStringLiteral("modesAction"), {}, ModesWindow::key(), {});
    QAction* listen = ui::addWindowCommand(*this, QStringLiteral("listenAction"), {}, SoundPanel::key(), {});
    connect(modes, &QAction::triggered, this, &LabScreen::openModesWindow);
    // F8 works without opening the window first: modesWindow() makes it when needed so that its
    // sound can be toggled.
    connect(listen, &QAction::triggered, this, [this] {
        modesWindow().sound().toggle();
        if (run() != nullptr) {
            showModes(session_->frameOnScreen());
        }
    });
    ui::followLanguage(*this, [modes, listen] {
        modes->setText(ui::text(KYMATA_TR("lab::LabScreen", "Φάσμα και ήχος…")));
        modes->setToolTip(ui::text(KYMATA_TR("lab::LabScreen", "Φάσμα και ήχος της χορδής (F7)")));
        listen->setText(ui::text(KYMATA_TR("lab::LabScreen", "Άκου")));
        listen->setToolTip(ui::text(KYMATA_TR("lab::LabScreen", "Άκου τη χορδή (F8)")));
    });
}

void LabScreen::closeEvent(QCloseEvent* event)
{
    // The sound is turned off before the modes window closes, so nothing keeps playing after the
    // screen is gone.
    if (modes_ != nullptr) {
        modes_->sound().turnOff();
        modes_->close();
    }
    QWidget::closeEvent(event);
}

services::SaveOffer LabScreen::saveOffer()
{
    services::SaveOffer offer;
    offer.fileStem = QStringLiteral("kymata-lab");
    offer.picture = [this] { return grab().toImage(); };
    offer.drawing = [this](QPainter& painter) { render(&painter); };
    // The screen's own offer holds the history with the present probes; LabLesson::saveOffer
    // replaces this data.
    offer.data = [this] { return session_->historyCsv(probes()); };
    return offer;
}

} // namespace lab
