// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Locales.h"
#include "ui/Fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The headless platform cannot raise windows and says so at every Show; the
// screens raise themselves as they should on a desktop, so that notice is
// dropped and every other message kept.
void dropRaiseNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support raise()")) {
        return;
    }
    qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(dropRaiseNotice);
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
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
