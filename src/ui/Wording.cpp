// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Wording.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <map>
#include <string>

namespace ui {

namespace {

// find() recognises a widget's Wording by this name among the widget's direct children.
const QString wordingName = QStringLiteral("kymataWording");

// The properties that hold a text a user reads or hears.
constexpr const char* textProperties[] = {"text",    "title",          "windowTitle",
                                          "toolTip", "accessibleName", "accessibleDescription"};

// The Greek texts of one widget's properties, worded anew at every change
// of language.
class Wording : public QObject {
public:
    // Parented to the widget, so it is deleted with it, and filtering the widget's own events lets
    // it see each LanguageChange.
    explicit Wording(QWidget& widget) : QObject(&widget), widget_(widget)
    {
        setObjectName(wordingName);
        widget.installEventFilter(this);
    }

    // The widget's Wording, if it has one: the one child of that name.
    static Wording* find(const QWidget& widget)
    {
        return static_cast<Wording*>(widget.findChild<QObject*>(wordingName, Qt::FindDirectChildrenOnly));
    }

    static Wording& of(QWidget& widget)
    {
        Wording* kept = find(widget);
        // A new Wording is created only when find() returns none, so each widget keeps at most
        // one, and all its properties share one filter.
        return kept != nullptr ? *kept : *new Wording(widget);
    }

    bool holds(const char* property) const { return texts_.count(property) > 0; }

    // `untilChanged`: the program may give the property a text of its own,
    // which then stays as it is.
    void set(const char* property, const char* context, QByteArray greek, bool untilChanged)
    {
        // insert_or_assign overwrites an earlier entry for the same property, which is how a later
        // word() replaces the earlier one.
        Text& text = texts_.insert_or_assign(property, Text{context, std::move(greek), untilChanged, {}}).first->second;
        apply(property, text);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            for (auto it = texts_.begin(); it != texts_.end();) {
                // If the property no longer holds the text apply() last set, the program has set
                // its own text; an untilChanged entry is then dropped and that text kept. erase()
                // returns the next iterator, so the loop goes on without skipping.
                if (it->second.untilChanged && widget_.property(it->first.c_str()).toString() != it->second.shown) {
                    it = texts_.erase(it);
                    continue;
                }
                apply(it->first.c_str(), it->second);
                ++it;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // shown keeps the text last set, so a later change by the program can be detected.
    struct Text {
        const char* context;
        QByteArray greek;
        bool untilChanged;
        QString shown;
    };

    void apply(const char* property, Text& text)
    {
        // QCoreApplication::translate gives back the Greek source when no loaded catalogue has the
        // text.
        text.shown = ui::text(text.context, text.greek.constData());
        widget_.setProperty(property, text.shown);
    }

    QWidget& widget_;
    std::map<std::string, Text> texts_;
};

void wordOwnTexts(QWidget& widget, const char* context)
{
    for (const char* property : textProperties) {
        // A windowTitle is worded only on a window.
        if (property == std::string_view("windowTitle") && !widget.isWindow()) {
            continue;
        }
        const QVariant value = widget.property(property);
        // Non-string and empty properties are skipped, such as a control with no tooltip.
        if (value.typeId() != QMetaType::QString || value.toString().isEmpty()) {
            continue;
        }
        const Wording* existing = Wording::find(widget);
        // A property already held, whether by word() or an earlier wordAll(), keeps its entry, its
        // context and its untilChanged flag.
        if (existing != nullptr && existing->holds(property)) {
            continue;
        }
        // The current text is taken as the Greek source, so this must run before any translation
        // has replaced it.
        Wording::of(widget).set(property, context, value.toString().toUtf8(), true);
    }
}

} // namespace

void word(QWidget& widget, const char* property, const char* context, const char* greek)
{
    Wording::of(widget).set(property, context, QByteArray(greek), false);
}

QString text(const char* context, const char* greek)
{
    return QCoreApplication::translate(context, greek);
}

QString text(const char* context, const char* greek, int count)
{
    return QCoreApplication::translate(context, greek, nullptr, count);
}

QString text(const kymata::Translate& words, const char* context, const char* greek)
{
    return QString::fromStdString(words(context, greek));
}

void wordAll(QWidget& window, const char* context)
{
    wordOwnTexts(window, context);
    // findChildren searches all descendants; widgets that are windows themselves are skipped, so
    // they are not worded in this context.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isWindow()) {
            wordOwnTexts(*control, context);
        }
    }
}

} // namespace ui
