// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QLabel;
class QWidget;

namespace ui {

class Announcer;

// What a screen's picture shows now, in words, and the read-out beside it.
struct PictureState {
    QString description;
    QString readoutName; // how the read-out is called, e.g. "Ένδειξη"
    QString readout;     // the read-out's text as it stands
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
// The screen is sampled a few times a second while its window is shown and
// a screen reader listens (the toolkit's accessibility is active), not at
// every frame: with no one listening, the description is written when the
// window shows, when the language changes, when F6 reaches it and at the key
// moments, and at once when a screen reader starts listening. At a key moment (a run pausing or ending, a step that has
// settled, a finished solve) the screen tells it: the moment, the read-out
// and the description are announced once, through the screen's Announcer;
// no control's own description changes.
class DescribedPicture : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    using Sample = std::function<PictureState()>;

    static constexpr int samplePeriodMs = 250;

    DescribedPicture(QWidget& screen, Sample sample);
    ~DescribedPicture() override;
    DescribedPicture(const DescribedPicture&) = delete;
    DescribedPicture& operator=(const DescribedPicture&) = delete;

    static QKeySequence key() { return QKeySequence(Qt::Key_F6); }

    // The focusable holder of the description.
    QWidget& holder();

    // Samples the screen now: after a change that no run follows.
    void refresh();

    // F6: to the description, or back to where the focus was.
    void toggleFocus();

    // Announces a key moment: "Παύση. Γραμμή 250, χρόνος 150,00." followed,
    // with the picture, by the read-out and the description as they stand
    // now.
    void tell(const QString& moment, bool withPicture = true);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Samples the screen, keeping the holder's description current.
    PictureState sampleNow();
    // Samples a few times a second while the window is shown and a screen
    // reader listens; not otherwise.
    void followListener();
    void accessibilityActiveChanged(bool active) override;

    QWidget& screen_;
    Sample sample_;
    QLabel* holder_;
    QTimer sampler_;
    Announcer* announcer_;
    QString description_;
    QPointer<QWidget> focusBefore_;
};

} // namespace ui
