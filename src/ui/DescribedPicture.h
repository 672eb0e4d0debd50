// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QLabel;
class QWidget;

namespace ui {

// What a screen's picture shows now, in words, and the read-out beside it.
struct PictureState {
    QString description;
    QString readoutName;  // how the read-out is called, e.g. "Ένδειξη"
    QString readout;      // the read-out's text as it stands
    bool running = false; // whether an animation plays the picture now
};

// The text alternative of a screen's picture for screen readers.
//
// The description lives on a holder that is an image to the accessibility
// tools: focusable, but off the Tab chain and without any visible footprint
// (one transparent pixel in the form's top-left corner that lets the mouse
// through), so that it moves and covers nothing. F6 moves the focus to it, so
// that a screen reader reads the description; F6 again gives the focus back
// to the control that had it.
//
// The screen is sampled a few times a second while its window is shown, not
// at every frame. When a run stops (pauses or ends), the read-out and the
// description are told at once: they become, until the focus moves on, the
// description of the focused control, whose description change a screen
// reader speaks.
class DescribedPicture : public QObject {
    Q_OBJECT

public:
    using Sample = std::function<PictureState()>;

    static constexpr int samplePeriodMs = 250;

    DescribedPicture(QWidget& screen, Sample sample);

    static QKeySequence key() { return QKeySequence(Qt::Key_F6); }

    // The focusable holder of the description.
    QWidget& holder();

    // Samples the screen now: after a change that no run follows.
    void refresh();

    // F6: to the description, or back to where the focus was.
    void toggleFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void announce(const QString& text);
    void endAnnouncement();

    QWidget& screen_;
    Sample sample_;
    QLabel* holder_;
    QTimer sampler_;
    QString description_;
    bool wasRunning_ = false;
    QPointer<QWidget> focusBefore_;
    QPointer<QWidget> announcedOn_;
    QString descriptionBeforeAnnouncement_;
};

} // namespace ui
