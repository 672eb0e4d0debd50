// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SaveCommands.h"

#include "ui/SafeSave.h"
#include "ui/WindowCommand.h"

#include <QAction>
#include <QKeySequence>
#include <QPainter>
#include <QWidget>

namespace ui {

namespace {

bool wantsSvg(const QString& path)
{
    // Case-insensitive, so "plot.SVG" is also written as SVG.
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

void writeOrReport(QWidget* owner, const QString& path, const QByteArray& bytes, const SaveServices& services)
{
    // Nothing happens on success; a failure's Greek message goes to the services' report together
    // with the owner.
    if (const auto error = writeFileSafely(path, bytes)) {
        services.report(owner, *error);
    }
}

} // namespace

SaveOffer pictureOffer(QWidget& window, const QString& fileStem)
{
    SaveOffer offer;
    offer.fileStem = fileStem;
    // The window is captured by reference and grabbed when the function is called at save time,
    // not when the offer is made.
    offer.picture = [&window] { return window.grab().toImage(); };
    return offer;
}

SaveOffer drawingOffer(QWidget& window, const QString& fileStem)
{
    SaveOffer offer = pictureOffer(window, fileStem);
    // Rendering into the painter lets svgBytes keep the widget's shapes and text as vectors.
    offer.drawing = [&window](QPainter& painter) { window.render(&painter); };
    return offer;
}

void saveImage(QWidget* owner, const SaveOffer& offer, const SaveServices& services)
{
    // SVG is offered as a choice only when the offer can draw.
    const QString filters =
        offer.drawing ? QStringLiteral("Εικόνα PNG (*.png);;Σχέδιο SVG (*.svg)") : QStringLiteral("Εικόνα PNG (*.png)");
    const QString path = services.choosePath(owner, saveImageCaption, offer.fileStem + QStringLiteral(".png"), filters);
    // An empty path means the user cancelled, so nothing is grabbed or written.
    if (path.isEmpty()) {
        return;
    }
    const QImage picture = offer.picture();
    // SVG only when the offer can draw and the path ends in .svg; otherwise PNG. The picture is
    // grabbed either way, because its device-independent size gives the SVG its size: 200 device
    // pixels at ratio 2 give 100.
    const QByteArray bytes = offer.drawing && wantsSvg(path)
                                 ? svgBytes(picture.deviceIndependentSize().toSize(), offer.fileStem, offer.drawing)
                                 : pngBytes(picture);
    writeOrReport(owner, path, bytes, services);
}

void saveData(QWidget* owner, const SaveOffer& offer, const SaveServices& services)
{
    if (!offer.data) {
        return;
    }
    const QByteArray bytes = offer.data();
    // Empty data is reported before any path is asked for, so the user is never asked to name a
    // file that would not be written.
    if (bytes.isEmpty()) {
        services.report(owner, QStringLiteral("Δεν υπάρχουν ακόμη δεδομένα για αποθήκευση."));
        return;
    }
    const QString path = services.choosePath(owner, saveDataCaption, offer.fileStem + QStringLiteral(".csv"),
                                             QStringLiteral("Δεδομένα CSV (*.csv)"));
    if (path.isEmpty()) {
        return;
    }
    writeOrReport(owner, path, bytes, services);
}

void installSaveCommands(QWidget& window, SaveOffer offer, SaveServices services)
{
    QAction* image =
        addWindowCommand(window, QStringLiteral("saveImageAction"), saveImageCaption,
                         QKeySequence(Qt::CTRL | Qt::Key_S), QStringLiteral("Αποθήκευση εικόνας (Ctrl+S)"));
    QAction* data = addWindowCommand(window, QStringLiteral("saveDataAction"), saveDataCaption,
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                                     QStringLiteral("Αποθήκευση δεδομένων (Ctrl+Shift+S)"));
    // The data command is greyed out for windows that offer no data.
    data->setEnabled(static_cast<bool>(offer.data));
    QWidget* owner = &window;
    // Each lambda keeps its own copies of offer and services, which outlive this call; with owner
    // as context, the connection ends when the window is destroyed.
    QObject::connect(image, &QAction::triggered, owner,
                     [owner, offer, services] { saveImage(owner, offer, services); });
    QObject::connect(data, &QAction::triggered, owner, [owner, offer, services] { saveData(owner, offer, services); });
}

} // namespace ui
