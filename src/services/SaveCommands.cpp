// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/SaveCommands.h"

#include "services/SafeSave.h"
#include "ui/Language.h"
#include "ui/WindowCommand.h"
#include "ui/Wording.h"

#include <QAction>
#include <QKeySequence>
#include <QPainter>
#include <QWidget>

namespace services {

namespace {

// Case does not matter: "wave.SVG" counts as SVG, as "wave.svg" does.
bool wantsSvg(const QString& path)
{
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

// A successful write says nothing; only a failure's message reaches the user, through the
// services' reporter.
void writeOrReport(QWidget* owner, const QString& path, const QByteArray& bytes, const SaveServices& services)
{
    if (const auto error = writeFileSafely(path, bytes)) {
        services.report(owner, *error);
    }
}

} // namespace

SaveOffer pictureOffer(QWidget& window, const QString& fileStem)
{
    SaveOffer offer;
    offer.fileStem = fileStem;
    // The window is held by reference, so the offer may be called only while the window lives;
    // installSaveCommands ties its calls to the window.
    offer.picture = [&window] { return window.grab().toImage(); };
    return offer;
}

SaveOffer drawingOffer(QWidget& window, const QString& fileStem)
{
    SaveOffer offer = pictureOffer(window, fileStem);
    // render runs the window's paint code through the given painter, which for svgBytes is an SVG
    // generator, so the shapes stay vectors.
    offer.drawing = [&window](QPainter& painter) { window.render(&painter); };
    return offer;
}

void saveImage(QWidget* owner, const SaveOffer& offer, const SaveServices& services)
{
    // The SVG filter is offered only when there is a drawing to write.
    const QString filters =
        offer.drawing ? ui::text(KYMATA_TR("services::SaveCommands", "Εικόνα PNG (*.png);;Σχέδιο SVG (*.svg)"))
                      : ui::text(KYMATA_TR("services::SaveCommands", "Εικόνα PNG (*.png)"));
    const QString path =
        services.choosePath(owner, ui::text(saveImageCaption), offer.fileStem + QStringLiteral(".png"), filters);
    if (path.isEmpty()) {
        return;
    }
    // The picture is taken even for an SVG path, because its size sets the drawing's page.
    const QImage picture = offer.picture();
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
    // The data is read before any dialog opens, and empty bytes are reported without asking for a
    // path.
    const QByteArray bytes = offer.data();
    if (bytes.isEmpty()) {
        services.report(owner,
                        ui::text(KYMATA_TR("services::SaveCommands", "Δεν υπάρχουν ακόμη δεδομένα για αποθήκευση.")));
        return;
    }
    const QString path = services.choosePath(owner, ui::text(saveDataCaption), offer.fileStem + QStringLiteral(".csv"),
                                             ui::text(KYMATA_TR("services::SaveCommands", "Δεδομένα CSV (*.csv)")));
    if (path.isEmpty()) {
        return;
    }
    writeOrReport(owner, path, bytes, services);
}

void installSaveCommands(QWidget& window, SaveOffer offer, SaveServices services)
{
    QAction* image =
        ui::addWindowCommand(window, QStringLiteral("saveImageAction"), {}, QKeySequence(Qt::CTRL | Qt::Key_S), {});
    QAction* data = ui::addWindowCommand(window, QStringLiteral("saveDataAction"), {},
                                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), {});
    ui::followLanguage(window, [image, data] {
        image->setText(ui::text(saveImageCaption));
        image->setToolTip(ui::text(KYMATA_TR("services::SaveCommands", "Αποθήκευση εικόνας (Ctrl+S)")));
        data->setText(ui::text(saveDataCaption));
        data->setToolTip(ui::text(KYMATA_TR("services::SaveCommands", "Αποθήκευση δεδομένων (Ctrl+Shift+S)")));
    });
    // A window with no data function gets this command greyed out; saveData also returns at once
    // for such an offer.
    data->setEnabled(static_cast<bool>(offer.data));
    QWidget* owner = &window;
    // The offer and services are copied into each lambda, and the window is the connections'
    // context, so neither command outlives the window whose references the offer holds.
    QObject::connect(image, &QAction::triggered, owner,
                     [owner, offer, services] { saveImage(owner, offer, services); });
    QObject::connect(data, &QAction::triggered, owner, [owner, offer, services] { saveData(owner, offer, services); });
}

} // namespace services
