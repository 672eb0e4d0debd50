<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="el">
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
</TS>
