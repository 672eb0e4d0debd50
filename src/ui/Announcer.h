// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QWidget>

namespace ui {

// Tells a screen reader a short message that no focus change carries: the
// end of a run, a pause, a settled step.
//
// Screen readers speak a notification when it is shown, not when its text
// changes, so the announcer is an invisible widget that the accessibility
// bus offers with the role of a notification, named by its message, and
// shown anew for each message. It covers nothing (one transparent pixel
// that lets the mouse through), never takes the focus, and touches no
// other control's name or description. It stays hidden until its first
// message and hides with its window, so that a window opening again does
// not repeat an old message.
class Announcer : public QWidget {
    Q_OBJECT

public:
    // A message told while another window is active (a message box that is
    // closing) is told when the window is active again, if that is this
    // soon after.
    static constexpr int pendingLifeMs = 2000;
    // How long after its window is active again a waiting message is told.
    static constexpr int afterFocusMs = 500;

    explicit Announcer(QWidget& window);

    // Tells the text now while the window is the active one, otherwise once
    // it is active again within pendingLifeMs.
    void announce(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString pending_;
    QElapsedTimer pendingSince_;
};

} // namespace ui
