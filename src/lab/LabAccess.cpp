// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the laboratory offers the keyboard and screen readers: the names,
// units, descriptions and Tab order of its controls, and its picture in
// words.

#include "lab/LabScreen.h"

#include "lab/PictureDescription.h"
#include "ui/Controls.h"
#include "ui/DescribedPicture.h"
#include "ui/NumberFormat.h"
#include "ui/PlaybackDriver.h"
#include "ui/TimeBar.h"

#include <QLabel>

#include <span>

namespace lab {
namespace {

const QString spinKeys = QStringLiteral("Πάνω και Κάτω: ένα βήμα· Page Up και Page Down: δέκα βήματα· ή γράψτε τιμή.");

} // namespace

void LabScreen::describeForAccess()
{
    ui::describeControls(
        *this,
        {{"tension", QStringLiteral("Τάση T, σε newton"),
          QStringLiteral("Η τάση της χορδής, από 0,10 έως 10,00 N. Μαζί με την πυκνότητα δίνει την ταχύτητα "
                         "c = √(T/μ). Η αλλαγή ξεκινά νέα εκτέλεση από την ηρεμία."),
          nullptr, spinKeys},
         {"density", QStringLiteral("Γραμμική πυκνότητα μ, σε kg/m"),
          QStringLiteral("Μάζα ανά μέτρο της χορδής, από 0,010 έως 1,000 kg/m. Η αλλαγή ξεκινά νέα εκτέλεση."), nullptr,
          spinKeys},
         {"dampingScale", QStringLiteral("Απόσβεση γ, λογαριθμική κλίμακα, σε s⁻¹"),
          QStringLiteral("Αριστερά καμία απόσβεση· μετά από 0,001 έως 5 s⁻¹ σε ίσους λόγους. Η ενέργεια ενός "
                         "ελεύθερου κύματος φθίνει ως e^(−γt)."),
          nullptr, QStringLiteral("Βέλη: ένα βήμα της κλίμακας· Page Up και Page Down: δέκα.")},
         {"damping", QStringLiteral("Απόσβεση γ, σε s⁻¹"),
          QStringLiteral("Η ακριβής τιμή της απόσβεσης, από 0 έως 5 s⁻¹· ισχύει από το καρέ που φαίνεται."), nullptr,
          spinKeys},
         {"speedReadout",
          QStringLiteral("Ταχύτητα κύματος c, σε m/s"),
          QStringLiteral("c = √(T/μ) για την τάση και την πυκνότητα που ορίστηκαν. Μόνο για ανάγνωση."),
          nullptr,
          {}},
         {"drivePulse",
          {},
          QStringLiteral("Το αριστερό άκρο στέλνει έναν παλμό με το ύψος και τη διάρκεια που ορίστηκαν."),
          nullptr,
          {}},
         {"driveOscillator",
          {},
          QStringLiteral("Το αριστερό άκρο ταλαντώνεται με το πλάτος και τη συχνότητα που ορίστηκαν."),
          nullptr,
          {}},
         {"driveManual",
          {},
          QStringLiteral("Το αριστερό άκρο το κινείτε εσείς: σύρετε την κόκκινη χάντρα, ή εστιάστε τη χορδή και "
                         "πατήστε Πάνω και Κάτω."),
          nullptr,
          {}},
         {"amplitude", QStringLiteral("Ύψος παλμού ή πλάτος ταλαντωτή, σε m"),
          QStringLiteral("Από 0,001 έως 0,200 m. Το μισό του είναι και το κατώφλι των αισθητήρων για τη μέτρηση της "
                         "ταχύτητας."),
          nullptr, spinKeys},
         {"duration", QStringLiteral("Διάρκεια παλμού, σε s"), QStringLiteral("Από 0,01 έως 2,00 s."), nullptr,
          spinKeys},
         {"pulseButton", {}, QStringLiteral("Στέλνει νέο παλμό από το καρέ που φαίνεται."), nullptr, {}},
         {"frequency", QStringLiteral("Συχνότητα ταλαντωτή, σε Hz"),
          QStringLiteral("Από 0,01 έως 100,00 Hz σε βήματα του 0,01 Hz. Η ένδειξη από κάτω τη συγκρίνει με τον "
                         "πίνακα των στάσιμων κυμάτων."),
          nullptr, spinKeys},
         {"frequencyMark",
          QStringLiteral("Συχνότητα ταλαντωτή ως προς τα στάσιμα κύματα"),
          QStringLiteral("Ο πλησιέστερος τρόπος του σχήματος και η απόσταση από αυτόν, σε εκατοστά της μονάδας."),
          nullptr,
          {}},
         {"endFixed",
          {},
          QStringLiteral("Η δεξιά άκρη μένει ακίνητη· ο παλμός επιστρέφει ανεστραμμένος."),
          nullptr,
          {}},
         {"endFree", {}, QStringLiteral("Η δεξιά άκρη κινείται ελεύθερα· ο παλμός επιστρέφει όρθιος."), nullptr, {}},
         {"endAbsorbing",
          {},
          QStringLiteral("Η δεξιά άκρη απορροφά: το κύμα φεύγει σαν να συνεχιζόταν η χορδή."),
          nullptr,
          {}},
         {"seconds", QStringLiteral("Διάρκεια εκτέλεσης, σε s"),
          QStringLiteral("Πόσα δευτερόλεπτα προσομοίωσης διαρκεί μια εκτέλεση· ισχύει από το επόμενο Ξεκίνα."), nullptr,
          spinKeys},
         {"startButton", {}, QStringLiteral("Νέα εκτέλεση από την ηρεμία με τις τιμές που ορίστηκαν."), nullptr, {}},
         {"introButton", {}, QStringLiteral("Κρύβει το εργαστήριο και ανοίγει την εισαγωγή."), nullptr, {}},
         {"stringView",
          QStringLiteral("Χορδή και άκρο διέγερσης, ύψος σε cm"),
          QStringLiteral("Η χορδή μήκους 1 m. Κλικ σε χάντρα: αισθητήρας 1· Shift και κλικ: αισθητήρας 2. Με τη "
                         "διέγερση με το χέρι, Πάνω και Κάτω κινούν το αριστερό άκρο κατά 1 cm, Page Up και Page "
                         "Down κατά 5 cm, Home το φέρνει στη γραμμή ηρεμίας. F6: περιγραφή της εικόνας."),
          nullptr,
          {}},
         {"ruler", {}, QStringLiteral("Βέλη: 1 cm· με Shift: 1 mm."), nullptr, {}},
         {"referenceLine", {}, QStringLiteral("Πάνω και Κάτω: 1 cm· με Shift: 1 mm."), nullptr, {}},
         {"formula",
          QStringLiteral("Τύπος του άμεσου σχήματος"),
          QStringLiteral("Η νέα θέση κάθε χάντρας από τις δύο προηγούμενες θέσεις της και των γειτόνων της."),
          nullptr,
          {}},
         {"courant", QStringLiteral("Αριθμός Courant α, χωρίς μονάδα"),
          QStringLiteral("α = cΔt/Δx, από 0,10 έως 1,20. Στο 1 το σχήμα είναι ακριβές· κάτω από 1 ο παλμός "
                         "απλώνει· πάνω από 1 είναι ασταθές. Η αλλαγή ξεκινά νέα εκτέλεση."),
          nullptr, spinKeys},
         {"segments", QStringLiteral("Πλήθος τμημάτων N, χωρίς μονάδα"),
          QStringLiteral("Από 20 έως 400 τμήματα· Δx = L/N. Η αλλαγή ξεκινά νέα εκτέλεση."), nullptr, spinKeys},
         {"gridReadout", QStringLiteral("Δx σε cm, Δt σε ms και α"), QStringLiteral("Μόνο για ανάγνωση."), nullptr, {}},
         {"stabilityWarning",
          QStringLiteral("Σταθερότητα του σχήματος"),
          QStringLiteral("Μόνο για ανάγνωση."),
          nullptr,
          {}},
         {"modeTable",
          QStringLiteral("Συχνότητες των πέντε πρώτων στάσιμων κυμάτων, σε Hz"),
          QStringLiteral("Πρώτη γραμμή η θεωρία, δεύτερη το σχήμα. Σταθερό άκρο: n·c/(2L)· ελεύθερο: (2n−1)·c/(4L). "
                         "Η στήλη της συχνότητας του ταλαντωτή χρωματίζεται."),
          nullptr,
          {}},
         {"rulerShown", {}, QStringLiteral("Δείχνει ή κρύβει τον χάρακα των 50 cm πάνω στη χορδή."), nullptr, {}},
         {"referenceShown", {}, QStringLiteral("Δείχνει ή κρύβει την οριζόντια γραμμή αναφοράς."), nullptr, {}},
         {"stopwatchReadout",
          QStringLiteral("Χρονόμετρο, σε δευτερόλεπτα προσομοίωσης"),
          QStringLiteral("Μόνο για ανάγνωση."),
          nullptr,
          {}},
         {"stopwatchStart", QStringLiteral("Έναρξη χρονομέτρου"), {}, nullptr, {}},
         {"stopwatchStop", QStringLiteral("Διακοπή χρονομέτρου"), {}, nullptr, {}},
         {"stopwatchReset", QStringLiteral("Μηδενισμός χρονομέτρου"), {}, nullptr, {}},
         {"probe1", QStringLiteral("Αισθητήρας 1, αριθμός χάντρας"),
          QStringLiteral("Η χάντρα του πρώτου αισθητήρα, από 0 έως N· η παύλα: κανένας."), nullptr, spinKeys},
         {"probe2", QStringLiteral("Αισθητήρας 2, αριθμός χάντρας"),
          QStringLiteral("Η χάντρα του δεύτερου αισθητήρα, από 0 έως N· η παύλα: κανένας."), nullptr, spinKeys},
         {"measuredSpeed",
          QStringLiteral("Μετρημένη ταχύτητα, σε m/s"),
          QStringLiteral("Απόσταση των αισθητήρων προς τη διαφορά των χρόνων που τους έφτασε το μέτωπο (μισό ύψος), "
                         "δίπλα στο √(T/μ)."),
          nullptr,
          {}},
         {"probeChart", {}, QStringLiteral("Η μετατόπιση των αισθητήρων στα τελευταία 5 s, σε cm."), nullptr, {}}});

    auto* picture = new ui::DescribedPicture(*this, [this] { return pictureState(); });
    connect(timeBar_, &ui::TimeBar::moment, picture, &ui::DescribedPicture::tell);
}

ui::PictureState LabScreen::pictureState() const
{
    const QString readoutName = QStringLiteral("Μετρημένη ταχύτητα");
    if (!run_) {
        const kymata::lab::LabSettings s = settings();
        const std::vector<double> rest(static_cast<std::size_t>(s.segments + 1), 0.0);
        return {QString::fromStdString(
                    kymata::lab::describeLabPicture({s, 0.0, rest, rest, {}}, ui::decimalSeparator().toStdString())),
                readoutName, measuredSpeed_->text()};
    }
    const int row = shownRow();
    const kymata::lab::History& history = run_->history();
    const kymata::lab::Frame& now = history.at(row);
    const kymata::lab::Frame& before = history.at(row - kymata::lab::LabRun::rowsPerFrame);
    std::vector<std::span<const double>> recent;
    for (const kymata::lab::Frame& frame : history.frames()) {
        if (frame.row > now.row - 1000 && frame.row <= now.row) {
            recent.emplace_back(frame.state.now);
        }
    }
    const kymata::lab::LabPicture picture{run_->scheme().settings(), now.state.step * run_->grid().dt, now.state.now,
                                          before.state.now, recent};
    return {QString::fromStdString(kymata::lab::describeLabPicture(picture, ui::decimalSeparator().toStdString())),
            readoutName, measuredSpeed_->text()};
}

} // namespace lab
