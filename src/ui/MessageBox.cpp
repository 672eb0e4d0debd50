#include "ui/MessageBox.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace ui {

void showModalMessage(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, owner);
    box.exec();
}

} // namespace ui
