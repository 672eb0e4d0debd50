// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Setting.h"
#include "core/Words.h"
#include "services/SaveDialog.h"
#include "ui/MessageBox.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace services {

// What a window offers to save.
struct SaveOffer {
    // The start of the suggested file names, e.g. "kymata-wave".
    QString fileStem;
    // The window as it looks now (QWidget::grab).
    std::function<QImage()> picture;
    // Paints the same picture as vector shapes, in the picture's logical
    // pixels; left empty when the picture is not a drawing.
    std::function<void(QPainter&)> drawing;
    // The data behind the window as CSV; left empty when the window has none,
    // and then the data command is disabled. Empty bytes mean "no data yet",
    // which the data command says instead of asking for a file.
    std::function<QByteArray()> data;
};

// The offer of a window whose picture is the window as it looks; the
// drawing is the same paint code with the form's dots and lines as shapes.
SaveOffer pictureOffer(QWidget& window, const QString& fileStem);
SaveOffer drawingOffer(QWidget& window, const QString& fileStem);

// Where the save commands ask for a path and report a failure; tests put a
// chooser without a dialog and a recording message box in their place.
struct SaveServices {
    SavePathChooser choosePath = askSavePath;
    ui::MessageBox report = ui::showModalMessage;
};

// The commands' captions (a window words them with ui::word or ui::text).
inline constexpr kymata::SourceText saveImageCaption{KYMATA_TR("services::SaveCommands", "Αποθήκευση εικόνας…")};
inline constexpr kymata::SourceText saveDataCaption{KYMATA_TR("services::SaveCommands", "Αποθήκευση δεδομένων…")};

// Gives the window the two save commands, "Αποθήκευση εικόνας…" (Ctrl+S) and
// "Αποθήκευση δεδομένων…" (Ctrl+Shift+S), in its context menu (right click)
// and on its keys. No control of the window moves.
void installSaveCommands(QWidget& window, SaveOffer offer, SaveServices services = {});

// The commands' work: ask for a path, write the file safely, report a failure.
// A path ending in .svg gets the drawing when the offer has one, any other
// path the picture as PNG.
void saveImage(QWidget* owner, const SaveOffer& offer, const SaveServices& services);
void saveData(QWidget* owner, const SaveOffer& offer, const SaveServices& services);

} // namespace services
