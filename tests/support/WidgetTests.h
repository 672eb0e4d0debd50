// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Locales.h"
#include "ui/Fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

// Runs a test binary's widget tests in an application made as the program
// makes its own: its name and font substitutes, on the desktop's locale,
// which must be installed. The platform is chosen before, in the
// environment.
inline int runWidgetTests(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kymata"));
    ui::installFontSubstitutes();
    if (!environmentLocaleInstalled()) {
        std::fprintf(stderr, "The locale that LANG and LC_ALL name is not installed; scripts/setup.sh makes %s.\n",
                     greekLocaleName);
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
