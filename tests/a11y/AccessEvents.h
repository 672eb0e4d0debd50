// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

// What the toolkit hands the desktop's accessibility bus while one of these
// lives: every event, with the role, name and description of its object at
// the moment it was sent. Accessibility is switched on for that time, as a
// screen reader switches it on.
class AccessEvents {
public:
    struct Sent {
        QAccessible::Event type;
        QPointer<QObject> object;
        QAccessible::Role role;
        QString name;
        QString description;
    };

    AccessEvents()
    {
        sent().clear();
        QAccessible::installUpdateHandler(&record);
        platformAccessibility().setActive(true);
    }
    ~AccessEvents()
    {
        platformAccessibility().setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        sent().clear();
    }
    AccessEvents(const AccessEvents&) = delete;
    AccessEvents& operator=(const AccessEvents&) = delete;

    // The texts of the notifications shown so far, in order.
    static QStringList announcements()
    {
        QStringList texts;
        for (const Sent& event : sent()) {
            if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification) {
                texts.append(event.name);
            }
        }
        return texts;
    }

    // The events of one type sent so far.
    static std::vector<Sent> ofType(QAccessible::Event type)
    {
        std::vector<Sent> found;
        for (const Sent& event : sent()) {
            if (event.type == type) {
                found.push_back(event);
            }
        }
        return found;
    }

    // How many events were sent so far.
    static std::size_t count() { return sent().size(); }

    static void clear() { sent().clear(); }

private:
    // What a screen reader switches on through the desktop's bus.
    static QPlatformAccessibility& platformAccessibility()
    {
        return *QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    static std::vector<Sent>& sent()
    {
        static std::vector<Sent> events;
        return events;
    }

    static void record(QAccessibleEvent* event)
    {
        QAccessibleInterface* access = event->accessibleInterface();
        if (access == nullptr || !access->isValid()) {
            return;
        }
        sent().push_back({event->type(), event->object(), access->role(), access->text(QAccessible::Name),
                          access->text(QAccessible::Description)});
    }
};
