// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FirstWindow.h"
#include "Locales.h"
#include "RecordingNavigator.h"
#include "core/ProgramState.h"
#include "twomedia/TwoMediaScreen.h"
#include "ui/BeadArray.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

// A two-media screen on its own. Expected texts are written with decimal
// points and compared through localized().
class TwoMediaScreenTest : public ::testing::Test {
protected:
    // Builds (and so loads) the screen, by default as the program would
    // after the wave screen's computation has set lastNode and dt.
    twomedia::TwoMediaScreen& open(bool waveComputed = true)
    {
        if (waveComputed) {
            state->lastNode = 54;
            state->dt = 0.6;
        }
        screen = std::make_unique<twomedia::TwoMediaScreen>(*state, navigator);
        return *screen;
    }

    // The text of a label, or of the text box Text1.
    QString shown(const QString& name) const
    {
        if (const auto* label = screen->findChild<QLabel*>(name)) {
            return label->text();
        }
        return screen->findChild<QLineEdit*>(name)->text();
    }

    QScrollBar& bar(const QString& name) const { return *screen->findChild<QScrollBar*>(name); }

    // Height of the centre of bead i, in user units.
    double centreOf(int i) const { return screen->beads().top(i) - screen->beads().height(i) / 2; }

    FirstWindow firstWindow;
    std::unique_ptr<kymata::ProgramState> state = std::make_unique<kymata::ProgramState>();
    RecordingNavigator navigator;
    std::unique_ptr<twomedia::TwoMediaScreen> screen;
};
