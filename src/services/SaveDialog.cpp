// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/SaveDialog.h"

#include "services/UserSettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace services {

namespace {

// One key serves both the save and the open dialogs, so a file opened also moves where the next
// save starts.
const QString folderKey = QStringLiteral("export/lastFolder");

} // namespace

QString SaveFolderMemory::folder() const
{
    const QString remembered = settings_.value(folderKey).toString();
    // A remembered folder that has since been removed or renamed is passed over.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) {
        return remembered;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home folder is used when the platform names no documents folder.
    return documents.isEmpty() ? QDir::homePath() : documents;
}

void SaveFolderMemory::remember(const QString& chosenFile)
{
    // The folder is kept, not the file: "/home/u/charts/wave.png" is kept as "/home/u/charts".
    settings_.setValue(folderKey, QFileInfo(chosenFile).absolutePath());
}

namespace {

// Asks through `dialog`, given the remembered folder, and remembers the
// folder of the file chosen.
template <typename Dialog>
QString askInRememberedFolder(Dialog dialog)
{
    const auto settings = openUserSettings();
    SaveFolderMemory memory(*settings);
    const QString chosen = dialog(memory.folder());
    // A cancelled dialog gives an empty string and leaves the remembered folder as it was.
    if (!chosen.isEmpty()) {
        memory.remember(chosen);
    }
    return chosen;
}

} // namespace

QString askSavePath(QWidget* owner, const QString& caption, const QString& fileName, const QString& filters)
{
    return askInRememberedFolder([&](const QString& folder) {
        // The dialog starts on the suggested name inside the folder: folder "/home/u/charts" and
        // name "kymata-wave.png" give "/home/u/charts/kymata-wave.png".
        return QFileDialog::getSaveFileName(owner, caption, QDir(folder).filePath(fileName), filters);
    });
}

QString askOpenPath(QWidget* owner, const QString& caption, const QString& filters)
{
    return askInRememberedFolder(
        [&](const QString& folder) { return QFileDialog::getOpenFileName(owner, caption, folder, filters); });
}

} // namespace services
