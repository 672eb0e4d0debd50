// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Presentation.h"

#include <QObject>

class QSettings;
class QWidget;

namespace services {

// The commands that show the program to a class, in every window's context
// menu and on its keys:
// - "Μεγέθυνση" (Ctrl++, Ctrl+=), "Σμίκρυνση" (Ctrl+−) and "Κανονικό μέγεθος"
//   (Ctrl+0): the zoom of every window, in the steps of kymata::Presentation;
// - "Πλήρης οθόνη" (F11): the window in or out of full screen; Esc leaves it;
// - "Προβολή για προβολέα" (Ctrl+Shift+P): every window in the projector's
//   colours, or back in its own.
// The program's presentation holds the zoom and the view; the settings keep
// them for the next start. A window opened later (a chart, the help, a
// message) opens in them, and a window of its own gets the commands too.
class PresentationCommands : public QObject {
    Q_OBJECT

public:
    explicit PresentationCommands(kymata::Presentation& presentation);
    ~PresentationCommands() override;

    // Gives the window the commands and shows it in the presentation.
    void addTo(QWidget& window);

    // Shows every window in the presentation given, and remembers it.
    void present(const kymata::Presentation& presentation);

    // The presentation kept in the settings (group "presentation"), the
    // designed one when none was kept.
    static kymata::Presentation remembered(QSettings& settings);
    static void remember(QSettings& settings, const kymata::Presentation& presentation);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(QWidget& window) const;
    void changeZoom(int percent);

    kymata::Presentation& presentation_;
};

// Leaves full screen, or enters it, as F11 does.
void toggleFullScreen(QWidget& window);

} // namespace services
