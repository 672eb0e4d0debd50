// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Setting.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QShortcut;
class QSlider;
class QToolButton;

namespace ui {

class PlaybackDriver;

// A slim bar of time controls along the bottom edge of a form, for a run
// that a PlaybackDriver plays: go to start, step back, play or pause, step
// forward, a slider over the frames of the run (its rows are those the run
// shows, its arrows step one frame), the speed, and a read-out of the row on
// screen with the time it stands for (row x time step).
//
// The bar lies over the form's bottom strip instead of taking room from the
// form, so the form's client area, and with it its user coordinate system,
// stays as it is. It is disabled until the driver has a run.
//
// While the run plays, the slider and the read-out follow the ticks at most
// ten times a second (the ticks come up to 125 times a second, and redrawing
// the bar at each of them would cost more than the beads): a tick a tenth of
// a second or more after the last refresh refreshes them, so that they are
// painted with its frame, and a row that no later tick follows is shown a
// little later by itself. Whenever the run is paused, and right after any
// control or key of the bar, they show the row on screen exactly.
//
// Key moments are told through the moment signal, once each: the start of
// the run, a pause or its end, and a row that a step, the start button or
// the slider has reached and that stays put for a moment (a held key or a
// drag is told where it stops). A change of speed is told too.
//
// Keys, whenever the form is active: Space plays or pauses, Right and Left
// step, Home goes to the start, + and - change the speed. A focused control
// that needs one of these keys keeps it: a scroll bar or slider its arrows
// and Home, a button Space, an option button its arrows, a list its keys.
class TimeBar : public QWidget {
    Q_OBJECT

public:
    TimeBar(QWidget& form, PlaybackDriver& driver, double timeStep);

    // The read-out for a row: "Γραμμή 250, χρόνος 150,00".
    QString frameText(int row) const;

signals:
    // A key moment for screen readers, in words ("Παύση. Γραμμή 250, χρόνος
    // 150,00."); withPicture when the picture's read-out and description at
    // that moment belong with it.
    void moment(const QString& text, bool withPicture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A zoom of the form: the icons as large as the text, and the bar
    // placed again at the bottom.
    void changeEvent(QEvent* event) override;

private:
    QToolButton* addButton(const char* name, kymata::SourceText accessibleName, kymata::SourceText toolTip);
    void addShortcut(QKeySequence key, void (TimeBar::*action)());
    void watchKeysOf(QWidget& widget);
    void placeAlongBottom();
    // The slider and read-out of the row on screen, now; while the run plays
    // it starts the refresh period within which later rows wait.
    void showShownRow();
    // A row shown by a tick or a jump: shown now, or at the end of the
    // refresh period while the run plays and one is under way.
    void followTicks();
    void showPlaying(bool playing);
    void enableForRun();
    int shownRow() const;
    void tellPlaying(bool playing);
    void tellSettledRow();
    void describeSpeed();

    void togglePlaying();
    void stepForward();
    void stepBack();
    void goToStart();
    void faster();
    void slower();

    QWidget& form_;
    PlaybackDriver& driver_;
    double timeStep_;
    QToolButton* startButton_ = nullptr;
    QToolButton* backButton_ = nullptr;
    QToolButton* playButton_ = nullptr;
    QToolButton* forwardButton_ = nullptr;
    QSlider* scrubber_ = nullptr;
    QComboBox* speedList_ = nullptr;
    QLabel* frameReadout_ = nullptr;
    std::vector<QShortcut*> shortcuts_;
    QElapsedTimer sinceRefresh_; // since the slider and read-out last followed a playing run
    QTimer refresh_;             // shows a row that no tick has refreshed
    bool refreshDue_ = false;
    QTimer settle_;
    bool playing_ = false;        // as last told
    bool runStarting_ = false;    // a run was loaded; its start is yet to be told
    bool pausedBySettle_ = false; // a step paused the run; told with its row
    QSize designedIconSize_;      // kept at the first zoom
};

} // namespace ui
