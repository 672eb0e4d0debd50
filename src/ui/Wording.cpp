// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Wording.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <map>
#include <string>
#include <utility>

namespace ui {

namespace {

// The Greek texts of one widget's properties, worded anew at every change
// of language.
class Wording : public QObject {
public:
    explicit Wording(QWidget& widget) : QObject(&widget), widget_(widget)
    {
        setObjectName(QStringLiteral("kymataWording"));
        widget.installEventFilter(this);
    }

    void set(const char* property, const char* context, const char* greek)
    {
        texts_.insert_or_assign(property, std::pair{context, greek});
        apply(property, context, greek);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            for (const auto& [property, text] : texts_) {
                apply(property.c_str(), text.first, text.second);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void apply(const char* property, const char* context, const char* greek)
    {
        widget_.setProperty(property, QCoreApplication::translate(context, greek));
    }

    QWidget& widget_;
    std::map<std::string, std::pair<const char*, const char*>> texts_;
};

} // namespace

void word(QWidget& widget, const char* property, const char* context, const char* greek)
{
    // The one child of that name is always a Wording.
    QObject* kept = widget.findChild<QObject*>(QStringLiteral("kymataWording"), Qt::FindDirectChildrenOnly);
    auto* wording = kept != nullptr ? static_cast<Wording*>(kept) : new Wording(widget);
    wording->set(property, context, greek);
}

} // namespace ui
