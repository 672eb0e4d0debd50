// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/HelpWindow.h"

#include "ui/KeyboardAccess.h"
#include "ui/Language.h"
#include "ui/Wording.h"

#include <QEvent>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace services {

namespace {

// The window's starting size in pixels; the user may resize it.
constexpr QSize windowSize{640, 600};

} // namespace

HelpWindow::HelpWindow(QWidget& screen, QString page)
    : QWidget(&screen, Qt::Window), page_(std::move(page)), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    // Links out of the guide open in the system's browser. Links within the compiled pages stay in
    // this browser.
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(windowSize);
    ui::addOpenedWindowKeys(*this, screen);
    showPage();
}

QUrl HelpWindow::pageUrl(const QString& page, const QString& language)
{
    // For page "wave" and language "en", the path is ":/help/en/wave.html".
    const auto path = [&page](const QString& folder) { return QStringLiteral(":/help/%1/%2.html").arg(folder, page); };
    // When the language has no page, the page of `ui::sourceLanguage` is used. That page's
    // existence is not checked.
    const QString found = QFile::exists(path(language)) ? path(language) : path(ui::sourceLanguage);
    // Prefixing "qrc" turns ":/help/en/wave.html" into the URL "qrc:/help/en/wave.html", which
    // `QTextBrowser` loads from the compiled resources.
    return QUrl(QStringLiteral("qrc") + found);
}

void HelpWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // A language change reloads the page in the new language and rewords the name and title.
        // The event is then passed on to `QWidget`.
        showPage();
    }
    QWidget::changeEvent(event);
}

void HelpWindow::showPage()
{
    browser_->setSource(pageUrl(page_, ui::currentLanguage()));
    browser_->setAccessibleName(ui::text(KYMATA_TR("services::HelpWindow", "Οδηγός της οθόνης")));
    // The title uses the HTML title of the page just loaded, so it must follow `setSource`.
    setWindowTitle(ui::text(KYMATA_TR("services::HelpWindow", "Βοήθεια: %1")).arg(browser_->documentTitle()));
}

void showHelp(QWidget& screen, const QString& page)
{
    // Searching only direct children keeps one help window per screen. A later F1 reuses it, and
    // its page stays the one it was made with.
    auto* help = screen.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (help == nullptr) {
        help = new HelpWindow(screen, page);
    }
    help->show();
    help->raise();
    help->activateWindow();
    // Focus goes to the guide, so keys scroll and navigate the page at once.
    help->browser().setFocus(Qt::OtherFocusReason);
}

} // namespace services
