// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractSeries>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTextBrowser>
#include <QWidget>

// Every text a window shows or gives to a screen reader, one line each,
// named by the control that holds it: captions, labels, read-outs, window
// titles, tooltips, accessible names and descriptions, tables' headings,
// charts' titles, axes and series, and its actions' texts, menus included.
inline QStringList windowTexts(const QWidget& window)
{
    QStringList texts;
    // Each line reads "objectName/ClassName.what: text", for example "Label1/QLabel.text: …".
    // Empty texts are skipped, so an unset tooltip adds no line. The walk test splits each line at
    // the first ": " and recognises the language entries by their "languageAction/" prefix.
    const auto add = [&texts](const QObject& holder, const char* what, const QString& text) {
        if (!text.isEmpty()) {
            texts.append(holder.objectName() + QLatin1Char('/') + QLatin1String(holder.metaObject()->className())
                         + QLatin1Char('.') + QLatin1String(what) + QStringLiteral(": ") + text);
        }
    };
    // Only one level of menu is read: the items of an action's menu give their texts, but not
    // their tooltips or the items of deeper menus.
    const auto addActions = [&add](const QWidget& widget) {
        for (const QAction* action : widget.actions()) {
            add(*action, "text", action->text());
            add(*action, "toolTip", action->toolTip());
            if (const QMenu* menu = action->menu()) {
                for (const QAction* item : menu->actions()) {
                    add(*item, "text", item->text());
                }
            }
        }
    };
    // The window comes first, then every descendant, because findChildren searches recursively by
    // default.
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        widgets.append(child);
    }
    for (const QWidget* widget : widgets) {
        // Only widgets that are windows themselves give a title, so a dialog parented to the
        // screen adds its own title line.
        if (widget->isWindow()) {
            add(*widget, "windowTitle", widget->windowTitle());
        }
        add(*widget, "toolTip", widget->toolTip());
        add(*widget, "accessibleName", widget->accessibleName());
        add(*widget, "accessibleDescription", widget->accessibleDescription());
        // In this else-if chain the first matching class decides what is read, and a widget of
        // none of these classes still gives its tooltip, accessible texts and actions.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(*widget, "text", button->text());
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            add(*widget, "text", label->text());
        } else if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
            add(*widget, "text", line->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            add(*widget, "title", group->title());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            // Each item of a combo box gives its own line, in order.
            for (int i = 0; i < combo->count(); ++i) {
                add(*widget, "item", combo->itemText(i));
            }
        } else if (const auto* browser = qobject_cast<const QTextBrowser*>(widget)) {
            add(*widget, "text", browser->toPlainText());
        } else if (const auto* table = qobject_cast<const QTableWidget*>(widget)) {
            for (int row = 0; row < table->rowCount(); ++row) {
                // A heading is read only where an item has been set; rows or columns without one
                // add nothing.
                if (const QTableWidgetItem* heading = table->verticalHeaderItem(row)) {
                    add(*widget, "rowHeading", heading->text());
                }
            }
            for (int column = 0; column < table->columnCount(); ++column) {
                if (const QTableWidgetItem* heading = table->horizontalHeaderItem(column)) {
                    add(*widget, "columnHeading", heading->text());
                }
            }
        } else if (const auto* view = qobject_cast<const QChartView*>(widget)) {
            const QChart& chart = *view->chart();
            add(*widget, "chartTitle", chart.title());
            for (const QAbstractAxis* axis : chart.axes()) {
                add(*widget, "axisTitle", axis->titleText());
            }
            for (const QAbstractSeries* series : chart.series()) {
                add(*widget, "seriesName", series->name());
            }
        }
        // Actions are collected from every widget, not only from the window, so actions attached
        // to child widgets are listed too.
        addActions(*widget);
    }
    // The language tests compare these lists whole, so their order matters as much as their
    // content.
    return texts;
}
