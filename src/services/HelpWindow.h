// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace services {

// A short guide to one screen: what it shows, the physics behind it, every
// control and key, and questions for the class. The guide is one HTML page
// per screen and language, compiled into the program from help/<language>/;
// the window shows the page of the language the program speaks and turns to
// another language's page when the program does.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // A window of the screen's own, so that Ctrl+W closes it and hands the
    // keyboard back to the screen.
    HelpWindow(QWidget& screen, QString page);

    static QKeySequence key() { return QKeySequence(Qt::Key_F1); }

    // The page of the guide in the language, or in Greek when that
    // language has no page of its own.
    static QUrl pageUrl(const QString& page, const QString& language);

    QTextBrowser& browser() { return *browser_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showPage();

    QString page_;
    QTextBrowser* browser_;
};

// F1 on a screen: shows its help window, made at the first F1, in front and
// with the keyboard focus on the guide.
void showHelp(QWidget& screen, const QString& page);

} // namespace services
