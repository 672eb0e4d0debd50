// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>

#include <utility>

namespace ui {
namespace {

// The toolkit has no widget with the role of a notification; this factory
// gives the announcer that role, with its accessible name as the message.
QAccessibleInterface* notificationAccess(const QString& key, QObject* object)
{
    if (key == QLatin1String(Announcer::staticMetaObject.className()) && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget& window) : QWidget(&window)
{
    // Installing it again is harmless: the toolkit keeps each factory once.
    QAccessible::installFactory(notificationAccess);
    setObjectName(QStringLiteral("announcer"));
    setGeometry(1, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    window.installEventFilter(this);
}

void Announcer::announce(const QString& text)
{
    if (!window()->isActiveWindow()) {
        pending_ = text;
        pendingSince_.start();
        return;
    }
    pending_.clear();
    hide();
    setAccessibleName(text);
    show();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        if (event->type() == QEvent::Hide) {
            hide();
        } else if (event->type() == QEvent::WindowActivate) {
            const QString pending = std::exchange(pending_, QString());
            if (!pending.isEmpty() && pendingSince_.elapsed() <= pendingLifeMs) {
                // After the screen reader has named the control that has the
                // focus again.
                QTimer::singleShot(afterFocusMs, this, [this, pending] { announce(pending); });
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
