// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QSettings;
class QWidget;

namespace services {

// The folder the last save went to, kept in the user's configuration
// (QSettings, group "export"), so that the next save dialog opens there.
class SaveFolderMemory {
public:
    explicit SaveFolderMemory(QSettings& settings) : settings_(settings) {}

    // The remembered folder while it still exists, otherwise the user's
    // documents folder.
    QString folder() const;
    // Remembers the folder of a file just chosen.
    void remember(const QString& chosenFile);

private:
    QSettings& settings_;
};

// Asks where to save a file: the caption of the dialog, the suggested file
// name and the dialog's filters ("Εικόνα PNG (*.png)"). Returns the chosen path,
// or an empty string when the user cancelled. Screens hold one so that a test
// can put a chooser without a dialog in its place.
using SavePathChooser =
    std::function<QString(QWidget* owner, const QString& caption, const QString& fileName, const QString& filters)>;

// The save dialog of the toolkit, opening in the remembered folder and
// remembering the folder chosen.
QString askSavePath(QWidget* owner, const QString& caption, const QString& fileName, const QString& filters);

// Asks which file to open; returns its path, or an empty string when the
// user cancelled.
using OpenPathChooser = std::function<QString(QWidget* owner, const QString& caption, const QString& filters)>;

// The open dialog of the toolkit, in the same remembered folder.
QString askOpenPath(QWidget* owner, const QString& caption, const QString& filters);

} // namespace services
