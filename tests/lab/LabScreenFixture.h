// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The laboratory's screen at 1280 x 800, shown, for the screen's tests.

#include "FindControl.h"
#include "RecordingNavigator.h"
#include "lab/LabScreen.h"
#include "ui/PlaybackDriver.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

class LabScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen = std::make_unique<lab::LabScreen>(navigator);
        screen->resize(1280, 800);
        screen->show();
        QApplication::processEvents();
    }

    template <typename Control>
    Control& control(const char* name)
    {
        return findControl<Control>(*screen, name);
    }

    // Ticks the run as its timer would, n times.
    void tick(int n)
    {
        for (int k = 0; k < n; ++k) {
            screen->playback().tick();
        }
    }

    double timeOnScreen() const
    {
        const kymata::lab::Frame& frame = screen->run()->history().at(screen->shownRow());
        return static_cast<double>(frame.state.step) * screen->run()->grid().dt;
    }

    RecordingNavigator navigator;
    std::unique_ptr<lab::LabScreen> screen;
};

