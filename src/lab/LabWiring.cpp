// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// How the laboratory's parts follow the session, and what the panels ask
// of it.

#include "lab/LabScreen.h"

#include "lab/DrivePanel.h"
#include "lab/HeightNotice.h"
#include "lab/LabScreenKit.h"
#include "lab/LabSession.h"
#include "lab/ProbeChart.h"
#include "lab/SchemePanel.h"
#include "lab/StringPanel.h"
#include "lab/StringView.h"
#include "lab/ToolsPanel.h"
#include "ui/DescribedPicture.h"

#include <QLabel>

namespace lab {

using kymata::lab::Frame;
using kymata::lab::LabSettings;

void LabScreen::connectSession()
{
    connect(session_, &LabSession::frameShown, this, &LabScreen::showFrame);
    connect(session_, &LabSession::playingChanged, this, &LabScreen::playingChanged);
    connect(session_, &LabSession::stopped, this, &LabScreen::runStopped);
    connect(view_, &StringView::manualTargetChanged, session_, &LabSession::setManualTarget);
}

void LabScreen::showFrame(const Frame& frame)
{
    const kymata::lab::LabRun& run = *session_->run();
    view_->showString(frame.state.now);
    if (notice_->follow(frame, run.scheme().settings(), session_->isPlaying())) {
        picture_->tell(notice_->label().text(), false);
    }
    tools_->showFrame(frame);
    chart_->show(frame.state.step * run.grid().dt, probes());
    showModes(frame);
}

void LabScreen::playingChanged(bool playing)
{
    showModes(session_->frameOnScreen());
    if (!playing) {
        // Paused: the stopwatch waits with the run, the chart shows the
        // frame on screen exactly, and a focused read-out's name its value.
        chart_->redrawNext();
        chart_->show(session_->timeOnScreen(), probes());
        tools_->showStopwatch(session_->timeOnScreen());
        string_->nameReadouts();
        scheme_->nameReadouts();
        drive_->nameReadouts();
        tools_->nameReadouts();
        nameReadout(notice_->label());
    } else {
        tools_->showStopwatch(session_->timeOnScreen());
    }
}

void LabScreen::runStopped(kymata::lab::Stop stop, double time)
{
    tools_->stopStopwatch(time);
    scheme_->showStop(stop, time, session_->run()->grid().courant);
}

void LabScreen::wordTexts()
{
    const LabSettings s = settings();
    const kymata::lab::Grid grid = kymata::lab::gridOf(s);
    scheme_->wordTexts(s);
    chart_->wordTexts();
    markFrequency(s);
    tools_->showStopwatch(session_->timeOnScreen());
    string_->showSpeed(grid);
    scheme_->showGrid(grid);
    if (session_->run() != nullptr) {
        showFrame(session_->frameOnScreen());
    } else {
        tools_->showNoSpeed();
    }
}

void LabScreen::liveSettingChanged()
{
    showDriveControls();
    showSettings();
    if (session_->run() == nullptr) {
        return;
    }
    // A pluck of another height is a new pluck.
    const LabSettings now = settings();
    if (now.drive == kymata::lab::Drive::Pluck && session_->run()->scheme().settings().amplitude != now.amplitude) {
        gridSettingChanged();
        return;
    }
    session_->goOnWith(now);
}

void LabScreen::gridSettingChanged()
{
    showSettings();
    if (session_->run() == nullptr) {
        return;
    }
    const bool playing = session_->isPlaying();
    startRun();
    if (!playing) {
        session_->hold(0);
    }
}

void LabScreen::pluckChosen()
{
    showDriveControls();
    gridSettingChanged();
}

void LabScreen::newPulse()
{
    if (session_->run() == nullptr) {
        startRun();
        return;
    }
    session_->pulse();
}

void LabScreen::probesChanged()
{
    const kymata::lab::Probes chosen = probes();
    view_->setProbes(chosen.first, chosen.second);
    chart_->clear();
    if (session_->run() == nullptr) {
        return;
    }
    chart_->redrawNext();
    session_->watch(chosen);
}

// The panels for the settings of the controls: c, dx, dt, alpha, the
// warning of alpha, the probes' range, the table of frequencies and the
// oscillator's frequency against it.
void LabScreen::showSettings()
{
    const LabSettings s = settings();
    string_->showSpeed(kymata::lab::gridOf(s));
    scheme_->showSettings(s);
    tools_->fitProbes(s.segments);
    markFrequency(s);
}

void LabScreen::markFrequency(const LabSettings& settings)
{
    drive_->markFrequency(settings);
    scheme_->markModes(settings);
}

void LabScreen::showDriveControls()
{
    const LabSettings s = settings();
    drive_->enableChosen();
    view_->setManualDrive(s.drive == kymata::lab::Drive::Manual);
    markFrequency(s);
}

} // namespace lab
