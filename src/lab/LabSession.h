// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/LabCsv.h"
#include "lab/LabRun.h"

#include <QByteArray>
#include <QObject>

#include <memory>

namespace ui {
class PlaybackDriver;
} // namespace ui

namespace lab {

// The laboratory's run as its time bar plays it: the scheme and its history
// (LabRun), the time bar's model (the playback), and whether the run is
// still the one its settings give from rest. It has no widgets: it tells
// what to show through its signals, and the screen's panels read it.
//
// A frame reached by a tick or a jump is computed first when it lies ahead
// of the history; a change made on an earlier frame (play, a setting, a
// pulse, the probes) goes on from it and drops the later frames.
class LabSession : public QObject {
    Q_OBJECT

public:
    // The playback's timer is a child of `owner`, named "labTimer".
    explicit LabSession(QObject& owner);

    // What the panels read.
    const kymata::lab::LabRun* run() const { return run_.get(); }
    // A run nothing changed since it started: no setting, pulse, hand or
    // replay from an earlier frame.
    bool untouched() const { return run_ != nullptr && untouched_; }
    ui::PlaybackDriver& playback() { return *playback_; }
    bool isPlaying() const;
    // The row on screen, 0 before a run, and the simulated time of its
    // frame, s.
    int shownRow() const;
    double timeOnScreen() const;
    // The frame on screen of the run (there must be one).
    const kymata::lab::Frame& frameOnScreen() const;
    // The frame on screen is the run's last: its end, or where it stopped
    // by itself.
    bool atRunEnd() const;

    // What the screen asks.
    // A new run from rest, its hand at `manualTarget` (m), watching the
    // probes when both are chosen; start() then plays it from its first
    // frame.
    void load(const kymata::lab::LabSettings& settings, double manualTarget, kymata::lab::Probes probes);
    void start();
    // Computes the run to its end from the frame on screen, as play there
    // would go on, and shows its last frame, paused.
    void playToEnd();
    // Shows the frame at row, paused.
    void hold(int row);
    // Settings that leave the grid alone, from the frame on screen.
    void goOnWith(const kymata::lab::LabSettings& settings);
    // A new pulse from the frame on screen, played.
    void pulse();
    void setManualTarget(double height);
    // The probes the run watches from the frame on screen.
    void watch(kymata::lab::Probes probes);

    // The run's two data files: the frames of the history on screen with
    // the probes (historyCsv), and every `every`-th time step of the whole
    // run from t = 0, computed anew from its settings as it is handed to
    // the sink (writeStepsCsv).
    QByteArray historyCsv(const kymata::lab::Probes& probes) const;
    bool writeStepsCsv(std::int64_t every, const kymata::TextSink& sink) const;

signals:
    // A frame to show, reached by the time bar or changed on screen.
    void frameShown(const kymata::lab::Frame& frame);
    // The run stopped by itself at time (s), before the row asked for: the
    // time bar holds its last frame.
    void stopped(kymata::lab::Stop stop, double time);
    // The run was played or paused; played from an earlier frame, it goes
    // on from it.
    void playingChanged(bool playing);

private:
    // A tick of the time bar, and a jump (seek, step, start).
    void showRow(int row);
    void showJump(int row);
    // The frame of a row, computed first when it lies ahead; the time bar
    // loses the rows the history drops.
    const kymata::lab::Frame& computeFrame(int row);
    // The run goes on from the frame on screen, changed.
    void goOnFromShown();

    std::unique_ptr<kymata::lab::LabRun> run_;
    bool untouched_ = false;
    ui::PlaybackDriver* playback_;
};

} // namespace lab
