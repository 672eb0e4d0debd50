// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/AboutBox.h"

#include "ui/Wording.h"

#include <QMessageBox>
#include <QWidget>

namespace services {

namespace {

// Holds the title and the body in one place, so aboutTitle, aboutText and the box shown by
// showAbout all use the same wording.
class AboutText {
public:
    static QString title() { return ui::text(KYMATA_TR("services::AboutBox", "Σχετικά με το kymata")); }

    static QString body()
    {
        // %1 takes the build's KYMATA_VERSION and %2 takes the Qt version reported at run time by
        // qVersion().
        return ui::text(KYMATA_TR(
                            "services::AboutBox",
                            "kymata %1\n"
                            "Κύματα σε χορδή με χάντρες και η εξίσωση Laplace, για το εισαγωγικό μάθημα Φυσικής.\n\n"
                            "Άδεια: GPL-3.0-or-later. Το kymata είναι ελεύθερο λογισμικό: μπορείτε να το αναδιανείμετε "
                            "και να το τροποποιήσετε με τους όρους της GNU General Public License, έκδοση 3 ή "
                            "νεότερη. Διανέμεται χωρίς καμία εγγύηση.\n\n"
                            "Qt %2"))
            .arg(QStringLiteral(KYMATA_VERSION), QString::fromLatin1(qVersion()));
    }
};

} // namespace

QString aboutTitle()
{
    return AboutText::title();
}

QString aboutText()
{
    return AboutText::body();
}

void showAbout(QWidget& screen)
{
    // The box is created on the heap with the screen as its parent, and WA_DeleteOnClose frees it
    // once it closes. open() shows it window-modal and returns at once, unlike exec(). Plain text
    // format keeps the body from being read as rich text.
    auto* box =
        new QMessageBox(QMessageBox::Information, AboutText::title(), AboutText::body(), QMessageBox::Ok, &screen);
    box->setObjectName(QStringLiteral("aboutBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->open();
}

} // namespace services
