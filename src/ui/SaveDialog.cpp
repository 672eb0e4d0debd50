// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SaveDialog.h"

#include "ui/UserSettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace ui {

namespace {

const QString folderKey = QStringLiteral("export/lastFolder");

} // namespace

QString SaveFolderMemory::folder() const
{
    const QString remembered = settings_.value(folderKey).toString();
    // A remembered folder is used only while it still exists as a directory; then the documents
    // folder, and the home folder when that is unknown.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) {
        return remembered;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

void SaveFolderMemory::remember(const QString& chosenFile)
{
    // The chosen file's folder is stored, not the file itself.
    settings_.setValue(folderKey, QFileInfo(chosenFile).absolutePath());
}

QString askSavePath(QWidget* owner, const QString& caption, const QString& fileName, const QString& filters)
{
    const auto settings = openUserSettings();
    SaveFolderMemory memory(*settings);
    // The dialog opens in the remembered folder with the suggested name filled in. Only a
    // confirmed choice is remembered, so cancelling keeps the old folder.
    const QString chosen =
        QFileDialog::getSaveFileName(owner, caption, QDir(memory.folder()).filePath(fileName), filters);
    if (!chosen.isEmpty()) {
        memory.remember(chosen);
    }
    return chosen;
}

} // namespace ui
