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
#include "ui/Language.h"
#include "ui/NumberFormat.h"
#include "ui/TimeBar.h"
#include "ui/Wording.h"

#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <span>
#include <string_view>

namespace twomedia {
namespace {

// The description tells which way a pulse travels from the row on screen
// and the row this many rows before it.
constexpr int rowsBack = 4;

// The bars' descriptions: Greek patterns of the screen's texts, with the
// values the bar takes, "Από 1 έως 200", in place of %1.
struct BarText {
    const char* bar;
    kymata::SourceText pattern;
    kymata::WholeRange range;
};
const BarText barTexts[] = {
    {"cmeso1",
     {KYMATA_TR("twomedia::TwoMediaScreen",
                "Ταχύτητα του κύματος στο πρώτο μέσο, τις κόκκινες χάντρες 0 έως 29, σε εκατοστά. %1, "
                "μεγάλο βήμα 10. Η ένδειξη c1 δίπλα γράφει την ταχύτητα.")},
     kymata::twomedia::speedSettingRange},
    {"cmesso2",
     {KYMATA_TR("twomedia::TwoMediaScreen",
                "Ταχύτητα του κύματος στο δεύτερο μέσο, τις μαύρες χάντρες 30 έως 60, σε εκατοστά. %1, "
                "μεγάλο βήμα 10. Η ένδειξη c2 δίπλα γράφει την ταχύτητα.")},
     kymata::twomedia::speedSettingRange},
    {"platos",
     {KYMATA_TR("twomedia::TwoMediaScreen",
                "Ύψος του παλμού, σε εκατοστά του ύψους της εικόνας κάτω από τη γραμμή ηρεμίας. %1, "
                "μεγάλο βήμα 20. Η ένδειξη «Πλάτος πρώτου παλμού» γράφει το A0 που δίνει.")},
     kymata::twomedia::heightSettingRange},
    {"evros",
     {KYMATA_TR("twomedia::TwoMediaScreen",
                "Μισό εύρος του παλμού, σε γραμμές χρόνου. %1, μεγάλο βήμα 5. Η ένδειξη «ΕΥΡΟΣ "
                "ΠΑΛΜΟΥ» γράφει την τιμή.")},
     kymata::twomedia::widthSettingRange},
    {"rythmisidt",
     {KYMATA_TR("twomedia::TwoMediaScreen",
                "Γραμμές του πίνακα ανά βήμα της κίνησης, και διάστημα του χρονομετρητή σε χιλιοστά του "
                "δευτερολέπτου. %1· ισχύει από το επόμενο ΞΕΚΙΝΑ. Η ένδειξη «TIMER INT» γράφει "
                "την τιμή.")},
     kymata::twomedia::paceSettingRange},
};

// A bar's description in the language spoken.
QString barDescription(const char* bar)
{
    for (const BarText& text : barTexts) {
        if (std::string_view(text.bar) == bar) {
            const QString fromTo = ui::text(KYMATA_TR("twomedia::TwoMediaScreen", "Από %1 έως %2"))
                                       .arg(text.range.minimum)
                                       .arg(text.range.maximum);
            return ui::text(text.pattern).arg(fromTo);
        }
    }
    return {};
}

const QString barKeys = ui::greek(KYMATA_TR(
    "twomedia::TwoMediaScreen", "Βέλη: ανά 1. Page Up και Page Down: ανά μεγάλο βήμα. Home και End: στα άκρα."));

} // namespace

void TwoMediaScreen::describeForAccess()
{
    ui::describeControls(
        *this,
        {{"cmeso1", ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "c1, ταχύτητα στο πρώτο μέσο")),
          barDescription("cmeso1"), "Label1", barKeys},
         {"cmesso2", ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "c2, ταχύτητα στο δεύτερο μέσο")),
          barDescription("cmesso2"), "Label2", barKeys},
         {"platos", ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "πλάτος του παλμού")), barDescription("platos"),
          "Label3", barKeys},
         {"evros", ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "εύρος του παλμού")), barDescription("evros"),
          "Label5", barKeys},
         {"stathero1",
          {},
          ui::greek(
              KYMATA_TR("twomedia::TwoMediaScreen", "Η χάντρα 0, στο αριστερό άκρο του πρώτου μέσου, μένει ακίνητη."))},
         {"elefthero1",
          {},
          ui::greek(KYMATA_TR("twomedia::TwoMediaScreen",
                              "Η χάντρα 0, στο αριστερό άκρο του πρώτου μέσου, κινείται ελεύθερα."))},
         {"rythmisidt", ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "διάστημα του χρονομετρητή")),
          barDescription("rythmisidt"), "Label4", barKeys},
         {"Command2",
          {},
          ui::greek(KYMATA_TR("twomedia::TwoMediaScreen",
                              "Υπολογίζει τον παλμό με τις τιμές που ορίστηκαν και τον στέλνει στη χορδή."))},
         {"Command3", {}, ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "Σταματά τον παλμό εκεί που βρίσκεται."))},
         {"chartButton", ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "διάγραμμα ανάκλασης και διάδοσης")),
          ui::greek(
              KYMATA_TR("twomedia::TwoMediaScreen",
                        "Ανοίγει το διάγραμμα των λόγων A1/A0 και B1/A0 ως προς τον λόγο ταχυτήτων c1/c2: η θεωρία "
                        "και μετρήσεις της προσομοίωσης.")),
          nullptr, ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "Ανοίγει το διάγραμμα θεωρίας και μέτρησης (F7)."))},
         {"Text1", ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "Ένδειξη πλατών")),
          ui::greek(
              KYMATA_TR("twomedia::TwoMediaScreen",
                        "A1/A0 και B1/A0: ο λόγος του ανακλώμενου και του διαδιδόμενου πλάτους προς το προσπίπτον· "
                        "A0, A1, B1: τα πλάτη. Μόνο για ανάγνωση.")),
          nullptr,
          ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "Ένδειξη μόνο για ανάγνωση. F6: περιγραφή της εικόνας."))},
         {"Command4",
          {},
          ui::greek(KYMATA_TR("twomedia::TwoMediaScreen", "Κρύβει την οθόνη και ανοίγει την εισαγωγή."))}});

    // The bars' descriptions hold their ranges: they are worded anew in each
    // language chosen.
    ui::followLanguage(*this, [this] {
        for (const BarText& text : barTexts) {
            findChild<QWidget*>(QString::fromLatin1(text.bar))
                ->setProperty(ui::sliderDescriptionProperty, barDescription(text.bar));
        }
    });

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
    return {QString::fromStdString(kymata::twomedia::describeTwoMediaFrame(frame, ui::decimalSeparator().toStdString(),
                                                                           ui::spokenWords())),
            ui::text(KYMATA_TR("twomedia::TwoMediaScreen", "Ένδειξη πλατών")), readoutLine_->text()};
}

} // namespace twomedia
