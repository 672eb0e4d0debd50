// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/NumberFormat.h"

#include "core/NumberText.h"

#include <QLocale>

namespace ui {

QString decimalSeparator()
{
    // A fresh default QLocale on each call, so a default changed later (a test's, say) applies.
    return QLocale().decimalPoint();
}

QString formatTwoDecimals(double value)
{
    // The separator is handed to the core formatter; the pattern itself is the core's.
    return QString::fromStdString(kymata::formatTwoDecimals(value, decimalSeparator().toStdString()));
}

QString formatWhole(double value)
{
    return QString::fromStdString(kymata::formatWhole(value));
}

QString formatDecimals(double value, int decimals)
{
    // Unlike its neighbours, this formats entirely with the default QLocale.
    return QLocale().toString(value, 'f', decimals);
}

QString formatTruth(bool value)
{
    return QString::fromStdString(kymata::formatTruth(value));
}

} // namespace ui
