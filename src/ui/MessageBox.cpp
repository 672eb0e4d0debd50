// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>

namespace ui {

namespace {

// A box around a short number would be narrower than its title bar needs
// to show the program's title; a spacer keeps it wide enough.
constexpr int minimumWidth = 240;

} // namespace

void showModalMessage(QWidget* owner, const QString& text)
{
    // The control that opened the box, usually the button just pressed. The
    // focus goes back to it when the box closes: a window manager would give
    // the owner window its focus back, but without one no window has it.
    const QPointer<QWidget> opener = QApplication::focusWidget();

    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, owner);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(minimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                      1, grid->columnCount());
    }
    box.exec();

    if (opener != nullptr && opener->isVisible()) {
        opener->activateWindow();
        opener->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace ui
