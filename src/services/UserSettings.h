// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSettings>

#include <memory>

namespace services {

// The user's own configuration of the program (~/.config/kymata/kymata.conf
// on Linux), never a file beside the program.
inline std::unique_ptr<QSettings> openUserSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("kymata"),
                                       QStringLiteral("kymata"));
}

} // namespace services
