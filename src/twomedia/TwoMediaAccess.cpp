// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the two-media screen offers the keyboard and screen readers: the
// names, descriptions, labels and Tab order of its controls, and its picture
// in words, told at the key moments of the pulse's run.

#include "twomedia/TwoMediaScreen.h"

#include "twomedia/Amplitudes.h"
#include "twomedia/PictureDescription.h"
#include "twomedia/PulseTables.h"
#include "twomedia/TwoMediaString.h"
#include "ui/Controls.h"
#include "ui/DescribedPicture.h"
#include "ui/NumberFormat.h"
#include "ui/TimeBar.h"

#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <span>

namespace twomedia {
namespace {

// The description tells which way a pulse travels from the row on screen
// and the row this many rows before it.
constexpr int rowsBack = 4;

// "Από 1 έως 200": the values a bar takes.
QString fromTo(kymata::WholeRange range)
{
    return QStringLiteral("Από %1 έως %2").arg(range.minimum).arg(range.maximum);
}

const QString barKeys = QStringLiteral("Βέλη: ανά 1. Page Up και Page Down: ανά μεγάλο βήμα. Home και End: στα άκρα.");

} // namespace

void TwoMediaScreen::describeForAccess()
{
    ui::describeControls(
        *this,
        {{"cmeso1", QStringLiteral("c1, ταχύτητα στο πρώτο μέσο"),
          QStringLiteral("Ταχύτητα του κύματος στο πρώτο μέσο, τις κόκκινες χάντρες 0 έως 29, σε εκατοστά. %1, "
                         "μεγάλο βήμα 10. Η ένδειξη c1 δίπλα γράφει την ταχύτητα.")
              .arg(fromTo(kymata::twomedia::speedSettingRange)),
          "Label1", barKeys},
         {"cmesso2", QStringLiteral("c2, ταχύτητα στο δεύτερο μέσο"),
          QStringLiteral("Ταχύτητα του κύματος στο δεύτερο μέσο, τις μαύρες χάντρες 30 έως 60, σε εκατοστά. %1, "
                         "μεγάλο βήμα 10. Η ένδειξη c2 δίπλα γράφει την ταχύτητα.")
              .arg(fromTo(kymata::twomedia::speedSettingRange)),
          "Label2", barKeys},
         {"platos", QStringLiteral("πλάτος του παλμού"),
          QStringLiteral("Ύψος του παλμού, σε εκατοστά του ύψους της εικόνας κάτω από τη γραμμή ηρεμίας. %1, "
                         "μεγάλο βήμα 20. Η ένδειξη «Πλάτος πρώτου παλμού» γράφει το A0 που δίνει.")
              .arg(fromTo(kymata::twomedia::heightSettingRange)),
          "Label3", barKeys},
         {"evros", QStringLiteral("εύρος του παλμού"),
          QStringLiteral("Μισό εύρος του παλμού, σε γραμμές χρόνου. %1, μεγάλο βήμα 5. Η ένδειξη «ΕΥΡΟΣ "
                         "ΠΑΛΜΟΥ» γράφει την τιμή.")
              .arg(fromTo(kymata::twomedia::widthSettingRange)),
          "Label5", barKeys},
         {"stathero1", {}, QStringLiteral("Η χάντρα 0, στο αριστερό άκρο του πρώτου μέσου, μένει ακίνητη.")},
         {"elefthero1", {}, QStringLiteral("Η χάντρα 0, στο αριστερό άκρο του πρώτου μέσου, κινείται ελεύθερα.")},
         {"rythmisidt", QStringLiteral("διάστημα του χρονομετρητή"),
          QStringLiteral("Γραμμές του πίνακα ανά βήμα της κίνησης, και διάστημα του χρονομετρητή σε χιλιοστά του "
                         "δευτερολέπτου. %1· ισχύει από το επόμενο ΞΕΚΙΝΑ. Η ένδειξη «TIMER INT» γράφει "
                         "την τιμή.")
              .arg(fromTo(kymata::twomedia::paceSettingRange)),
          "Label4", barKeys},
         {"Command2", {}, QStringLiteral("Υπολογίζει τον παλμό με τις τιμές που ορίστηκαν και τον στέλνει στη χορδή.")},
         {"Command3", {}, QStringLiteral("Σταματά τον παλμό εκεί που βρίσκεται.")},
         {"chartButton", QStringLiteral("διάγραμμα ανάκλασης και διάδοσης"),
          QStringLiteral("Ανοίγει το διάγραμμα των λόγων A1/A0 και B1/A0 ως προς τον λόγο ταχυτήτων c1/c2: η θεωρία "
                         "και μετρήσεις της προσομοίωσης."),
          nullptr, QStringLiteral("Ανοίγει το διάγραμμα θεωρίας και μέτρησης (F7).")},
         {"Text1", QStringLiteral("Ένδειξη πλατών"),
          QStringLiteral("A1/A0 και B1/A0: ο λόγος του ανακλώμενου και του διαδιδόμενου πλάτους προς το προσπίπτον· "
                         "A0, A1, B1: τα πλάτη. Μόνο για ανάγνωση."),
          nullptr, QStringLiteral("Ένδειξη μόνο για ανάγνωση. F6: περιγραφή της εικόνας.")},
         {"Command4", {}, QStringLiteral("Κρύβει την οθόνη και ανοίγει την εισαγωγή.")}});

    auto* picture = new ui::DescribedPicture(*this, [this] { return pictureState(); });
    connect(pulseTimeBar_, &ui::TimeBar::moment, picture, &ui::DescribedPicture::tell);
}

ui::PictureState TwoMediaScreen::pictureState() const
{
    const int row = pulsePlayback().shownRow().value_or(0);
    const auto beads = static_cast<std::size_t>(state_.pulseTable.nodes());
    const kymata::twomedia::TwoMediaFrame frame{
        fixedEnd_->isChecked() ? kymata::EndRule::Fixed : kymata::EndRule::Free, kymata::twomedia::interfaceBead,
        std::span<const double>(&state_.pulseTable(0, row), beads),
        std::span<const double>(&state_.pulseTable(0, std::max(row - rowsBack, 0)), beads)};
    return {
        QString::fromStdString(kymata::twomedia::describeTwoMediaFrame(frame, ui::decimalSeparator().toStdString())),
        QStringLiteral("Ένδειξη πλατών"), readoutLine_->text()};
}

} // namespace twomedia
