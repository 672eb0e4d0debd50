<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="el">
<context>
    <name>elliptic::OmegaChartsWindow</name>
    <message numerus="yes">
        <source>%n σαρώσεις</source>
        <translation>
            <numerusform>%n sweep</numerusform>
            <numerusform>%n sweeps</numerusform>
        </translation>
    </message>
    <message>
        <source>Σύγκλιση: η μεγαλύτερη μεταβολή κάθε σάρωσης</source>
        <translation>Convergence: the largest change of each sweep</translation>
    </message>
    <message>
        <source>σάρωση</source>
        <translation>sweep</translation>
    </message>
    <message>
        <source>μεγαλύτερη μεταβολή</source>
        <translation>largest change</translation>
    </message>
    <message>
        <source>Gauss–Seidel (ω = %1)</source>
        <translation>Gauss–Seidel (ω = %1)</translation>
    </message>
    <message>
        <source>τελευταία λύση (ω = %1, %2)</source>
        <translation>last solve (ω = %1, %2)</translation>
    </message>
    <message>
        <source>ανοχή 10⁻⁸</source>
        <translation>tolerance 10⁻⁸</translation>
    </message>
    <message>
        <source>Σαρώσεις μέχρι την ανοχή, για κάθε ω</source>
        <translation>Sweeps to reach the tolerance, for each ω</translation>
    </message>
    <message>
        <source>ω</source>
        <translation>ω</translation>
    </message>
    <message>
        <source>σαρώσεις</source>
        <translation>sweeps</translation>
    </message>
    <message>
        <source>χωρίς σύγκλιση σε %1</source>
        <translation>not converged in %1</translation>
    </message>
    <message>
        <source>ελάχιστο: ω = %1, %2</source>
        <translation>minimum: ω = %1, %2</translation>
    </message>
    <message>
        <source>τετράγωνο χωρίς εμπόδιο: 2/(1 + sin(π/60)) = %1</source>
        <translation>plain square: 2/(1 + sin(π/60)) = %1</translation>
    </message>
    <message>
        <source>Υπερχαλάρωση: σύγκλιση και βέλτιστο ω</source>
        <translation>Over-relaxation: convergence and the best ω</translation>
    </message>
    <message>
        <source>Διαγράμματα</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Διάγραμμα σύγκλισης</source>
        <translation>Convergence chart</translation>
    </message>
    <message>
        <source>Διάγραμμα σαρώσεων ανά ω</source>
        <translation>Chart of sweeps per ω</translation>
    </message>
    <message>
        <source>Πρόοδος υπολογισμού των σαρώσεων ανά ω</source>
        <translation>Progress of computing the sweeps per ω</translation>
    </message>
    <message>
        <source>Αποθήκευση του διαγράμματος ως εικόνα PNG ή σχέδιο SVG (Ctrl+S)</source>
        <translation>Save the chart as a PNG picture or an SVG drawing (Ctrl+S)</translation>
    </message>
    <message>
        <source>Αποθήκευση διαγράμματος</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>Αποθήκευση των δεδομένων του διαγράμματος ως CSV (Ctrl+Shift+S)</source>
        <translation>Save the chart&apos;s data as CSV (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Αποθήκευση δεδομένων διαγράμματος</source>
        <translation>Save chart data</translation>
    </message>
    <message>
        <source>Σύγκλιση</source>
        <translation>Convergence</translation>
    </message>
    <message>
        <source>Σαρώσεις ανά ω</source>
        <translation>Sweeps per ω</translation>
    </message>
    <message>
        <source>υπολογισμός…</source>
        <translation>computing…</translation>
    </message>
</context>
<context>
    <name>kymata::elliptic::PictureDescription</name>
    <message>
        <source>κάτω</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>πάνω</source>
        <translation>top</translation>
    </message>
    <message>
        <source>αριστερά</source>
        <translation>left</translation>
    </message>
    <message>
        <source>δεξιά</source>
        <translation>right</translation>
    </message>
    <message>
        <source>στο κέντρο</source>
        <translation>in the centre</translation>
    </message>
    <message>
        <source>%1 έως %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>ζώνη %1 (%2)</source>
        <translation>band %1 (%2)</translation>
    </message>
    <message>
        <source>χωρίς χρώμα, σε καμία ζώνη</source>
        <translation>no colour, in no band</translation>
    </message>
    <message>
        <source>%1 χωρίς χρώμα</source>
        <translation>%1 without colour</translation>
    </message>
    <message>
        <source>%1 στη ζώνη %2 (%3)</source>
        <translation>%1 in band %2 (%3)</translation>
    </message>
    <message>
        <source>καμία ζώνη</source>
        <translation>no band</translation>
    </message>
    <message>
        <source>ζώνες %1</source>
        <translation>bands %1</translation>
    </message>
    <message>
        <source>ζώνη %1</source>
        <translation>band %1</translation>
    </message>
    <message>
        <source>κόκκινη</source>
        <translation>red</translation>
    </message>
    <message>
        <source>μαύρη</source>
        <translation>black</translation>
    </message>
    <message>
        <source>πράσινη</source>
        <translation>green</translation>
    </message>
    <message>
        <source>μπλε</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>ματζέντα</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>κυανή</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>σκούρα γκρι</source>
        <translation>dark grey</translation>
    </message>
    <message>
        <source>βυσσινί</source>
        <translation>maroon</translation>
    </message>
    <message numerus="yes">
        <source>Ζώνες ίσου δυναμικού, λύση μετά από %n επαναλήψεις.</source>
        <translation>
            <numerusform>Bands of equal potential, solved after %n iteration.</numerusform>
            <numerusform>Bands of equal potential, solved after %n iterations.</numerusform>
        </translation>
    </message>
    <message>
        <source>Το υψηλότερο δυναμικό, %1, %2, στους κόμβους a %3 και b %4: %5.</source>
        <translation>The highest potential, %1, %2, at nodes a %3 and b %4: %5.</translation>
    </message>
    <message numerus="yes">
        <source>Το χαμηλότερο δυναμικό, %1, %2, σε %n κόμβους: %3.</source>
        <translation>
            <numerusform>The lowest potential, %1, %2, at %n node: %3.</numerusform>
            <numerusform>The lowest potential, %1, %2, at %n nodes: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Οι κόμβοι δίπλα στην περιοχή του υψηλότερου: %1.</source>
        <translation>The nodes next to the region of the highest: %1.</translation>
    </message>
    <message>
        <source>Από εκεί προς τα πάνω: %1· προς τα κάτω: %2.</source>
        <translation>From there upwards: %1; downwards: %2.</translation>
    </message>
    <message>
        <source>Δεν έχει λυθεί ακόμα: το ΛΥΣΗ λύνει την εξίσωση και σχεδιάζει τις ζώνες ίσου δυναμικού.</source>
        <translation>Not solved yet: SOLVE solves the equation and draws the bands of equal potential.</translation>
    </message>
</context>
<context>
    <name>kymata::twomedia::PictureDescription</name>
    <message>
        <source>στο πρώτο μέσο (κόκκινο)</source>
        <translation>in the first medium (red)</translation>
    </message>
    <message>
        <source>στο δεύτερο μέσο (μαύρο)</source>
        <translation>in the second medium (black)</translation>
    </message>
    <message>
        <source>Διαδιδόμενος παλμός, που ανακλάται τώρα στο άκρο,</source>
        <translation>Transmitted pulse, being reflected at the end now,</translation>
    </message>
    <message>
        <source>Παλμός πάνω στο όριο των δύο μέσων,</source>
        <translation>Pulse on the boundary of the two media,</translation>
    </message>
    <message>
        <source>Διαδιδόμενος παλμός, προς τα αριστερά, προς το άκρο,</source>
        <translation>Transmitted pulse, moving left, towards the end,</translation>
    </message>
    <message>
        <source>Προσπίπτων παλμός, προς τα αριστερά, προς το όριο,</source>
        <translation>Incident pulse, moving left, towards the boundary,</translation>
    </message>
    <message>
        <source>Διαδιδόμενος παλμός, ανακλασμένος στο άκρο, προς τα δεξιά,</source>
        <translation>Transmitted pulse, reflected at the end, moving right,</translation>
    </message>
    <message>
        <source>Ανακλώμενος παλμός, προς τα δεξιά, μακριά από το όριο,</source>
        <translation>Reflected pulse, moving right, away from the boundary,</translation>
    </message>
    <message>
        <source>Παλμός που μένει στη θέση του,</source>
        <translation>Pulse that stays where it is,</translation>
    </message>
    <message>
        <source>Πρώτο μέσο: χάντρες 0 έως %1, κόκκινες. Δεύτερο μέσο: χάντρες %2 έως %3, μαύρες, η χάντρα %2 με πράσινο περίγραμμα.</source>
        <translation>First medium: beads 0 to %1, red. Second medium: beads %2 to %3, black, bead %2 with a green rim.</translation>
    </message>
    <message>
        <source>Σταθερό άκρο στη χάντρα 0.</source>
        <translation>Fixed end at bead 0.</translation>
    </message>
    <message>
        <source>Ελεύθερο άκρο στη χάντρα 0.</source>
        <translation>Free end at bead 0.</translation>
    </message>
    <message>
        <source>Η χορδή ηρεμεί: κανένας παλμός.</source>
        <translation>The string is at rest: no pulse.</translation>
    </message>
    <message>
        <source>%1 στη χάντρα %2 %3, ύψος %4 προς τα πάνω.</source>
        <translation>%1 at bead %2 %3, height %4 upwards.</translation>
    </message>
    <message>
        <source>%1 στη χάντρα %2 %3, ύψος %4 προς τα κάτω.</source>
        <translation>%1 at bead %2 %3, height %4 downwards.</translation>
    </message>
</context>
<context>
    <name>kymata::twomedia::Readout</name>
    <message>
        <source>Μέτρηση %1: όταν περάσει ο παλμός</source>
        <translation>Measured %1: once the pulse has passed</translation>
    </message>
    <message>
        <source>Μέτρηση %1: καμία, οι παλμοί δεν χωρίζουν καθαρά</source>
        <translation>Measured %1: none, the pulses do not separate cleanly</translation>
    </message>
    <message>
        <source>Μέτρηση %1 = %2 · θεωρία %3 · διαφορά %4 % του A0</source>
        <translation>Measured %1 = %2 · theory %3 · difference %4 % of A0</translation>
    </message>
</context>
<context>
    <name>kymata::wave::PictureDescription</name>
    <message>
        <source>προς τα πάνω</source>
        <translation>upwards</translation>
    </message>
    <message>
        <source>προς τα κάτω</source>
        <translation>downwards</translation>
    </message>
    <message>
        <source>ανακλάται τώρα στο άκρο</source>
        <translation>being reflected at the end now</translation>
    </message>
    <message>
        <source>μπαίνει στη χορδή από τη χάντρα %1</source>
        <translation>entering the string at bead %1</translation>
    </message>
    <message>
        <source>κινείται προς τα αριστερά, προς το άκρο</source>
        <translation>moving left, towards the end</translation>
    </message>
    <message>
        <source>κινείται προς τα δεξιά, μακριά από το άκρο</source>
        <translation>moving right, away from the end</translation>
    </message>
    <message>
        <source>μένει στη θέση του</source>
        <translation>staying where it is</translation>
    </message>
    <message>
        <source>%1, δεν έχει ανακλαστεί ακόμα</source>
        <translation>%1, not reflected yet</translation>
    </message>
    <message>
        <source>%1, έχει ανακλαστεί στο άκρο</source>
        <translation>%1, reflected at the end</translation>
    </message>
    <message>
        <source>%1, έχει ανακλαστεί στο άκρο και ξανά στη χάντρα %2</source>
        <translation>%1, reflected at the end and again at bead %2</translation>
    </message>
    <message>
        <source>Σταθερό άκρο στη χάντρα 0, αριστερά.</source>
        <translation>Fixed end at bead 0, on the left.</translation>
    </message>
    <message>
        <source>Ελεύθερο άκρο στη χάντρα 0, αριστερά.</source>
        <translation>Free end at bead 0, on the left.</translation>
    </message>
    <message>
        <source>Η χορδή ηρεμεί: κανένας παλμός.</source>
        <translation>The string is at rest: no pulse.</translation>
    </message>
    <message>
        <source>Παλμός στη χάντρα %1, ύψος %2 %3, %4.</source>
        <translation>Pulse at bead %1, height %2 %3, %4.</translation>
    </message>
</context>
<context>
    <name>twomedia::ReflectionChartWindow</name>
    <message>
        <source>Ανάκλαση και διάδοση: θεωρία και μέτρηση</source>
        <translation>Reflection and transmission: theory and measurement</translation>
    </message>
    <message>
        <source>Διάγραμμα ανάκλασης και διάδοσης</source>
        <translation>Chart of reflection and transmission</translation>
    </message>
    <message>
        <source>Οι κουκκίδες είναι μετρήσεις της προσομοίωσης, οι γραμμές η θεωρία. Η απόστασή τους είναι αριθμητικό σφάλμα: το σχήμα απλώνει τον παλμό και στρογγυλεύει την κορυφή του, τόσο περισσότερο όσο λιγότερες χάντρες πιάνει ο παλμός (στενός παλμός σε αργό μέσο). Με μεγαλύτερο ΕΥΡΟΣ ΠΑΛΜΟΥ το σφάλμα του A1/A0 μικραίνει· του B1/A0 μένει γύρω στα 2 εκατοστά του A0, εκτός αν ο παλμός είναι πολύ στενός. Όπου λείπουν κουκκίδες, οι παλμοί δεν χωρίζουν καθαρά.</source>
        <translation>The dots are measurements of the simulation, the lines the theory. The gap between them is numerical error: the scheme spreads the pulse and rounds its peak, the more so the fewer beads the pulse spans (a narrow pulse in a slow medium). With a larger PULSE WIDTH the error of A1/A0 shrinks; that of B1/A0 stays near 2 hundredths of A0, unless the pulse is very narrow. Where dots are missing, the pulses do not separate cleanly.</translation>
    </message>
    <message>
        <source>A1/A0 και B1/A0 ως προς τον λόγο ταχυτήτων c1/c2</source>
        <translation>A1/A0 and B1/A0 against the speed ratio c1/c2</translation>
    </message>
    <message>
        <source>λόγος ταχυτήτων c1/c2</source>
        <translation>speed ratio c1/c2</translation>
    </message>
    <message>
        <source>λόγος πλατών</source>
        <translation>amplitude ratio</translation>
    </message>
    <message>
        <source>A1/A0, θεωρία</source>
        <translation>A1/A0, theory</translation>
    </message>
    <message>
        <source>B1/A0, θεωρία</source>
        <translation>B1/A0, theory</translation>
    </message>
    <message>
        <source>A1/A0, μέτρηση</source>
        <translation>A1/A0, measured</translation>
    </message>
    <message>
        <source>B1/A0, μέτρηση</source>
        <translation>B1/A0, measured</translation>
    </message>
    <message>
        <source>τρέχουσα ρύθμιση</source>
        <translation>current setting</translation>
    </message>
    <message>
        <source>Αποθήκευση εικόνας…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Αποθήκευση σημείων…</source>
        <translation>Save points…</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
    <message>
        <source>Σχετικά με το kymata</source>
        <translation>About kymata</translation>
    </message>
    <message>
        <source>kymata %1
Κύματα σε χορδή με χάντρες και η εξίσωση Laplace, για το εισαγωγικό μάθημα Φυσικής.

Άδεια: GPL-3.0-or-later. Το kymata είναι ελεύθερο λογισμικό: μπορείτε να το αναδιανείμετε και να το τροποποιήσετε με τους όρους της GNU General Public License, έκδοση 3 ή νεότερη. Διανέμεται χωρίς καμία εγγύηση.

Qt %2</source>
        <translation>kymata %1
Waves on a string of beads and Laplace&apos;s equation, for a first physics course.

Licence: GPL-3.0-or-later. kymata is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or later. It comes with no warranty.

Qt %2</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>Οδηγός της οθόνης</source>
        <translation>Guide to the screen</translation>
    </message>
    <message>
        <source>Βοήθεια: %1</source>
        <translation>Help: %1</translation>
    </message>
</context>
<context>
    <name>ui::Language</name>
    <message>
        <source>Ελληνικά</source>
        <extracomment>The name of the catalogue&apos;s language as its speakers write it, for the language menu: &quot;English&quot; in the English catalogue.</extracomment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>ui::ProgramCommands</name>
    <message>
        <source>Βοήθεια</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Οδηγός της οθόνης (F1)</source>
        <translation>Guide to the screen (F1)</translation>
    </message>
</context>
<context>
    <name>ui::SafeSave</name>
    <message>
        <source>Ο φάκελος δεν υπάρχει ή δεν επιτρέπει εγγραφή.</source>
        <translation>The folder does not exist or cannot be written to.</translation>
    </message>
    <message>
        <source>Η εγγραφή απέτυχε· ίσως ο δίσκος είναι γεμάτος.</source>
        <translation>Writing failed; the disk may be full.</translation>
    </message>
    <message>
        <source>Το αρχείο δεν μπόρεσε να πάρει τη θέση του παλιού.</source>
        <translation>The file could not take the place of the old one.</translation>
    </message>
    <message>
        <source>Η εγγραφή απέτυχε.</source>
        <translation>Writing failed.</translation>
    </message>
    <message>
        <source>Με αυτό το όνομα υπάρχει ήδη φάκελος.</source>
        <translation>A folder with this name already exists.</translation>
    </message>
    <message>
        <source>Το αρχείο «%1» δεν αποθηκεύτηκε. %2 Δεν γράφτηκε τίποτα.</source>
        <translation>The file “%1” was not saved. %2 Nothing was written.</translation>
    </message>
</context>
<context>
    <name>ui::SaveCommands</name>
    <message>
        <source>Εικόνα PNG (*.png);;Σχέδιο SVG (*.svg)</source>
        <translation>PNG picture (*.png);;SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Εικόνα PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Δεν υπάρχουν ακόμη δεδομένα για αποθήκευση.</source>
        <translation>There is no data to save yet.</translation>
    </message>
    <message>
        <source>Δεδομένα CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <source>Αποθήκευση εικόνας (Ctrl+S)</source>
        <translation>Save picture (Ctrl+S)</translation>
    </message>
    <message>
        <source>Αποθήκευση δεδομένων (Ctrl+Shift+S)</source>
        <translation>Save data (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Αποθήκευση εικόνας…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Αποθήκευση δεδομένων…</source>
        <translation>Save data…</translation>
    </message>
</context>
<context>
    <name>ui::TimeBar</name>
    <message>
        <source>Έλεγχος χρόνου</source>
        <translation>Time control</translation>
    </message>
    <message>
        <source>Στην αρχή</source>
        <translation>To the start</translation>
    </message>
    <message>
        <source>Στην αρχή της κίνησης (Home)</source>
        <translation>To the start of the run (Home)</translation>
    </message>
    <message>
        <source>Ένα βήμα πίσω</source>
        <translation>One step back</translation>
    </message>
    <message>
        <source>Ένα βήμα πίσω (Αριστερό βέλος)</source>
        <translation>One step back (Left arrow)</translation>
    </message>
    <message>
        <source>Αναπαραγωγή</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Αναπαραγωγή ή παύση (Διάστημα)</source>
        <translation>Play or pause (Space)</translation>
    </message>
    <message>
        <source>Ένα βήμα μπροστά</source>
        <translation>One step forward</translation>
    </message>
    <message>
        <source>Ένα βήμα μπροστά (Δεξί βέλος)</source>
        <translation>One step forward (Right arrow)</translation>
    </message>
    <message>
        <source>Θέση στην κίνηση</source>
        <translation>Position in the run</translation>
    </message>
    <message>
        <source>Σύρετε για να δείξετε οποιαδήποτε γραμμή της κίνησης (βέλη: ένα βήμα)</source>
        <translation>Drag to show any row of the run (arrows: one step)</translation>
    </message>
    <message>
        <source>Ταχύτητα</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ταχύτητα κίνησης (+ πιο γρήγορα, − πιο αργά)</source>
        <translation>Speed of the run (+ faster, − slower)</translation>
    </message>
    <message>
        <source>Γραμμή και χρόνος</source>
        <translation>Row and time</translation>
    </message>
    <message>
        <source>Γραμμή %1, χρόνος %2</source>
        <translation>Row %1, time %2</translation>
    </message>
    <message>
        <source>Παύση</source>
        <translation>Pause</translation>
    </message>
</context>
</TS>
