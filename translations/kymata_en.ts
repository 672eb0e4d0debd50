<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="el">
<context>
    <name>elliptic::BandLegend</name>
    <message>
        <source>%1 έως %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>λωρίδα %1 από %2</source>
        <translation>band %1 from %2</translation>
    </message>
    <message>
        <source>Τιμές:</source>
        <translation>Values:</translation>
    </message>
    <message>
        <source>Υπόμνημα λωρίδων</source>
        <translation>Legend of the bands</translation>
    </message>
    <message>
        <source>Από τη σκουρότερη στην ανοιχτότερη: %1.</source>
        <translation>From the darkest to the lightest: %1.</translation>
    </message>
</context>
<context>
    <name>elliptic::EllipticLesson</name>
    <message>
        <source>ο συντελεστής υπερχαλάρωσης ω, %1-%2</source>
        <translation>the over-relaxation factor, %1-%2</translation>
    </message>
</context>
<context>
    <name>elliptic::EllipticScreen</name>
    <message>
        <source>Λύνει την εξίσωση Laplace γύρω από το τετράγωνο, σχεδιάζει τις ζώνες ίσου δυναμικού και γράφει σε μήνυμα πόσες επαναλήψεις χρειάστηκαν.</source>
        <translation>Solves Laplace&apos;s equation around the square, draws the bands of equal potential and says in a message how many iterations were needed.</translation>
    </message>
    <message>
        <source>Λύση και ζώνες ίσου δυναμικού. F6: περιγραφή της εικόνας.</source>
        <translation>Solution and bands of equal potential. F6: description of the picture.</translation>
    </message>
    <message>
        <source>Ελλειπτική διαφορική εξίσωση</source>
        <translation>Elliptic differential equation</translation>
    </message>
    <message>
        <source>ΛΥΣΗ</source>
        <translation>SOLVE</translation>
    </message>
    <message>
        <source>Διαγράμματα…</source>
        <translation>Charts…</translation>
    </message>
    <message>
        <source>Συντελεστής υπερχαλάρωσης ω</source>
        <translation>Over-relaxation factor ω</translation>
    </message>
    <message>
        <source>Διαγράμματα σύγκλισης και σαρώσεων ανά ω</source>
        <translation>Charts of convergence and of sweeps per ω</translation>
    </message>
    <message>
        <source>Σύγκλιση της τελευταίας λύσης και σαρώσεις για κάθε ω, σε νέο παράθυρο (Alt+D)</source>
        <translation>Convergence of the last solve and sweeps for each ω, in a new window (Alt+D)</translation>
    </message>
    <message numerus="yes">
        <source>Λύση με ω = %1: %n σαρώσεις.</source>
        <translation>
            <numerusform>Solved with ω = %1: %n sweep.</numerusform>
            <numerusform>Solved with ω = %1: %n sweeps.</numerusform>
        </translation>
    </message>
    <message>
        <source>Συντελεστής υπερχαλάρωσης ω της επόμενης λύσης, %1 έως %2 (Alt+O)</source>
        <translation>Over-relaxation factor ω of the next solve, %1 to %2 (Alt+O)</translation>
    </message>
</context>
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
    <message>
        <source>Οι σαρώσεις για κάθε ω υπολογίζονται ακόμη.</source>
        <translation>The sweeps for each ω are still being computed.</translation>
    </message>
</context>
<context>
    <name>intro::IntroScreen</name>
    <message>
        <source>ΣΤΟ ΠΡΟΓΡΑΜΜΑ ΑΥΤΟ ΕΞΕΤΑΖΟΝΤΑΙ ΟΙ ΙΔΙΟΤΗΤΕΣ ΤΩΝ ΠΑΛΜΩΝ . ΕΞΕΤΑΖΟΝΤΑΙ ΟΙ ΟΡΙΑΚΕΣ ΣΥΝΘΗΚΕΣ. ΜΠΟΡΟΥΝ ΝΑ ΠΑΡΑΤΗΡΗΘΕΙ Η ΔΙΑΦΟΡΑ ΣΤΗΝ ΑΝΑΚΛΑΣΗ ΤΟΥ ΠΑΛΜΟΥ ΣΤΟ ΕΛΕΥΘΕΡΟ ΚΑΙ ΣΤΟ ΣΤΑΘΕΡΟ ΑΚΡΟ. ΣΤΗΝ ΑΠΛΗ ΛΥΣΗ ΔΕΝ ΥΠΑΡΧΕΙ Η ΔΥΝΑΤΟΤΗΤΑ ΓΙΑ ΑΛΛΑΓΗ ΤΟΥ ΕΥΡΟΥΣ ΤΟΥ ΠΑΛΜΟΥ Ή ΤΟΥ ΠΛΑΤΟΥΣ ΤΟΥ ΠΑΛΜΟΥ.  ΣΤΗΝ ΟΘΟΝΗ ΔΥΟ ΜΕΣΑ ΜΠΟΡΕΙ ΝΑ ΠΑΡΑΤΗΡΗΘΕΙ Η  ΕΠΙΔΡΑΣΗ ΤΗΣ ΔΙΑΦΟΡΑΣ ΤΗΣ ΤΑΧΥΤΗΤΑΣ ΣΤΗ ΣΥΜΠΕΡΙΦΟΡΑ ΤΟΥ ΑΝΑΚΛΩΜΕΝΟΥ ΚΑΙ ΔΙΑΔΙΔΟΜΕΝΟΥ ΠΑΛΜΟΥ. ΜΠΟΡΕΙ ΝΑ ΜΕΤΑΒΛΗΘΕΙ ΕΠΙΣΗΣ ΤΟ ΠΛΑΤΟΣ ΚΑΙ ΤΟ ΕΥΡΟΣ ΤΟΥ ΠΑΛΜΟΥ ΚΑΘΩΣ ΚΑΙ ΤΟ ΔΙΑΣΤΗΜΑ ΤΟΥ TIMER.</source>
        <translation>THIS PROGRAM EXAMINES THE PROPERTIES OF PULSES. THE BOUNDARY CONDITIONS ARE EXAMINED. THE DIFFERENCE BETWEEN THE REFLECTION OF THE PULSE AT THE FREE AND AT THE FIXED END CAN BE OBSERVED. THE SIMPLE SOLUTION GIVES NO WAY TO CHANGE THE WIDTH OR THE AMPLITUDE OF THE PULSE. ON THE TWO MEDIA SCREEN THE EFFECT OF THE DIFFERENCE IN SPEED ON THE REFLECTED AND THE TRANSMITTED PULSE CAN BE OBSERVED. THE AMPLITUDE AND THE WIDTH OF THE PULSE, AND THE TIMER INTERVAL, CAN ALSO BE CHANGED.</translation>
    </message>
    <message>
        <source>Εκπαιδευτικό πρόγραμμα για το εισαγωγικό μάθημα Φυσικής: κύματα σε χορδή</source>
        <translation>A teaching program for a first physics course: waves on a string</translation>
    </message>
    <message>
        <source>EIΣΑΓΩΓΗ</source>
        <translation>INTRODUCTION</translation>
    </message>
    <message>
        <source>ΑΠΛΗ ΛΥΣΗ</source>
        <translation>SIMPLE SOLUTION</translation>
    </message>
    <message>
        <source>ΔΥΟ ΜΕΣΑ</source>
        <translation>TWO MEDIA</translation>
    </message>
    <message>
        <source>ΤΕΡΜΑΤΙΣΜΟΣ</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>Υπολογίζει την απλή λύση και φέρνει μπροστά την οθόνη της.</source>
        <translation>Computes the simple solution and brings its screen to the front.</translation>
    </message>
    <message>
        <source>Ανοίγει την οθόνη των δύο μέσων.</source>
        <translation>Opens the screen of the two media.</translation>
    </message>
    <message>
        <source>Τερματίζει το πρόγραμμα.</source>
        <translation>Ends the program.</translation>
    </message>
    <message>
        <source>Τερματισμός του προγράμματος (Ctrl+Q).</source>
        <translation>End the program (Ctrl+Q).</translation>
    </message>
    <message>
        <source>ΕΡΓΑΣΤΗΡΙΟ ΧΟΡΔΗΣ</source>
        <translation>STRING LABORATORY</translation>
    </message>
    <message>
        <source>Ανοίγει το εργαστήριο χορδής: τάση, απόσβεση, στάσιμα κύματα, χάρακας, χρονόμετρο, αισθητήρες και το αριθμητικό σχήμα.</source>
        <translation>Opens the string laboratory: tension, damping, standing waves, ruler, stopwatch, sensors and the numerical scheme.</translation>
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
    <name>kymata::lab::PictureDescription</name>
    <message>
        <source>Αριστερό άκρο: παλμός ύψους %1 και διάρκειας %2 s.</source>
        <translation>Left end: a pulse %1 high, lasting %2 s.</translation>
    </message>
    <message>
        <source>Αριστερό άκρο: ταλαντωτής πλάτους %1 στα %2 Hz.</source>
        <translation>Left end: an oscillator of amplitude %1 at %2 Hz.</translation>
    </message>
    <message>
        <source>Αριστερό άκρο: με το χέρι, τώρα στα %1.</source>
        <translation>Left end: moved by hand, now at %1.</translation>
    </message>
    <message>
        <source>Δεξί άκρο: ακλόνητο.</source>
        <translation>Right end: fixed.</translation>
    </message>
    <message>
        <source>Δεξί άκρο: ελεύθερο.</source>
        <translation>Right end: free.</translation>
    </message>
    <message>
        <source>Δεξί άκρο: απορροφητικό, το κύμα φεύγει σαν να συνεχιζόταν η χορδή.</source>
        <translation>Right end: absorbing, the wave leaves as if the string went on.</translation>
    </message>
    <message>
        <source>κινείται προς τα δεξιά</source>
        <translation>moving right</translation>
    </message>
    <message>
        <source>κινείται προς τα αριστερά</source>
        <translation>moving left</translation>
    </message>
    <message>
        <source>δεν κινείται κατά μήκος της χορδής</source>
        <translation>not moving along the string</translation>
    </message>
    <message>
        <source>Χορδή μήκους 1 m σε %1 τμήματα, t = %2 s.</source>
        <translation>String 1 m long in %1 segments, t = %2 s.</translation>
    </message>
    <message>
        <source>Στάσιμο κύμα: %1 δεσμοί, μαζί με τα άκρα που μένουν ακίνητα, και %2 κοιλίες· μέγιστο πλάτος %3.</source>
        <translation>Standing wave: %1 nodes, counting the ends that stay still, and %2 antinodes; largest amplitude %3.</translation>
    </message>
    <message>
        <source>Η χορδή ηρεμεί.</source>
        <translation>The string is at rest.</translation>
    </message>
    <message>
        <source>Παλμός στα %1 από το αριστερό άκρο, πάνω από τη γραμμή ηρεμίας κατά %2, %3.</source>
        <translation>Pulse at %1 from the left end, %2 above the rest line, %3.</translation>
    </message>
    <message>
        <source>Παλμός στα %1 από το αριστερό άκρο, κάτω από τη γραμμή ηρεμίας κατά %2, %3.</source>
        <translation>Pulse at %1 from the left end, %2 below the rest line, %3.</translation>
    </message>
    <message numerus="yes">
        <source>Και άλλοι %n παλμοί.</source>
        <translation>
            <numerusform>And %n more pulse.</numerusform>
            <numerusform>And %n more pulses.</numerusform>
        </translation>
    </message>
    <message>
        <source>Νύξη: η χορδή αφέθηκε από ύψος %1 στο %2 του μήκους της.</source>
        <translation>Pluck: the string was released from a height of %1 at %2 of its length.</translation>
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
    <name>lab::LabLesson</name>
    <message>
        <source>η τάση της χορδής σε N, %1-%2 (%3)</source>
        <translation>the string&apos;s tension in newtons, %1-%2 (%3)</translation>
    </message>
    <message>
        <source>η γραμμική πυκνότητά της σε kg/m, %1-%2 (%3)</source>
        <translation>its linear density in kg/m, %1-%2 (%3)</translation>
    </message>
    <message>
        <source>η απόσβεση γ σε 1/s, %1-%2 (%3)</source>
        <translation>the damping in 1/s, %1-%2 (%3)</translation>
    </message>
    <message>
        <source>η διάρκεια του παλμού σε s (%3)</source>
        <translation>the pulse&apos;s duration in s (%3)</translation>
    </message>
    <message>
        <source>η συχνότητα του ταλαντωτή σε Hz (%3)</source>
        <translation>the oscillator&apos;s frequency in Hz (%3)</translation>
    </message>
    <message>
        <source>το δεξί άκρο (%3)</source>
        <translation>the right end (%3)</translation>
    </message>
    <message>
        <source>ο αριθμός Courant α = c dt/dx, %1-%2 (%3)</source>
        <translation>the Courant number c dt/dx, %1-%2 (%3)</translation>
    </message>
    <message>
        <source>τα τμήματα της χορδής, %1-%2 (%3)</source>
        <translation>the string&apos;s segments, %1-%2 (%3)</translation>
    </message>
    <message>
        <source>η διάρκεια της κίνησης σε s προσομοίωσης (%3)</source>
        <translation>the run&apos;s length in simulated s (%3)</translation>
    </message>
    <message>
        <source>τι κινεί το αριστερό άκρο (%3). Το manual το κρατά ακίνητο· το pluck το κρατά και αφήνει τη χορδή τραβηγμένη σε τρίγωνο</source>
        <translation>what moves the left end (%3); manual holds it at rest; pluck holds it and releases the string pulled into a triangle</translation>
    </message>
    <message>
        <source>το ύψος παλμού ή νύξης ή το πλάτος του ταλαντωτή σε m (%3)</source>
        <translation>the pulse&apos;s or the pluck&apos;s height, or the oscillator&apos;s amplitude in m (%3)</translation>
    </message>
    <message>
        <source>το σημείο της νύξης ως μέρος του μήκους, %1-%2 (%3)</source>
        <translation>the pluck&apos;s point as a fraction of the length, %1-%2 (%3)</translation>
    </message>
    <message>
        <source>το CSV γράφει κάθε K-οστό χρονικό βήμα, %1-%2 (%3)</source>
        <translation>the CSV writes every K-th time step, %1-%2 (%3)</translation>
    </message>
    <message>
        <source>δώστε λιγότερα --segments ή --seconds, ή --every K για να γραφτεί κάθε K-οστό βήμα (χωράει το --every %1)</source>
        <translation>give fewer --segments or --seconds, or --every K to write every K-th step (--every %1 fits)</translation>
    </message>
    <message>
        <source>η ενέργεια κάθε τρόπου σε κάθε καρέ της κίνησης, σε CSV</source>
        <translation>the energy of each mode at every frame of the run, as CSV</translation>
    </message>
    <message>
        <source>ο ήχος της χορδής σε όλη την κίνηση, WAV</source>
        <translation>the sound of the string over the whole run, WAV</translation>
    </message>
    <message>
        <source>δώστε λιγότερα --seconds</source>
        <translation>give fewer --seconds</translation>
    </message>
</context>
<context>
    <name>lab::LabScreen</name>
    <message>
        <source>Πάνω και Κάτω: ένα βήμα· Page Up και Page Down: δέκα βήματα· ή γράψτε τιμή.</source>
        <translation>Up and Down: one step; Page Up and Page Down: ten steps; or type a value.</translation>
    </message>
    <message>
        <source>Τάση T, σε newton</source>
        <translation>Tension T, in newtons</translation>
    </message>
    <message>
        <source>Γραμμική πυκνότητα μ, σε kg/m</source>
        <translation>Linear density μ, in kg/m</translation>
    </message>
    <message>
        <source>Απόσβεση γ, λογαριθμική κλίμακα, σε s⁻¹</source>
        <translation>Damping γ, logarithmic scale, in s⁻¹</translation>
    </message>
    <message>
        <source>Βέλη: ένα βήμα της κλίμακας· Page Up και Page Down: δέκα.</source>
        <translation>Arrows: one step of the scale; Page Up and Page Down: ten.</translation>
    </message>
    <message>
        <source>Απόσβεση γ, σε s⁻¹</source>
        <translation>Damping γ, in s⁻¹</translation>
    </message>
    <message>
        <source>Ταχύτητα κύματος c, σε m/s</source>
        <translation>Wave speed c, in m/s</translation>
    </message>
    <message>
        <source>c = √(T/μ) για την τάση και την πυκνότητα που ορίστηκαν. Μόνο για ανάγνωση.</source>
        <translation>c = √(T/μ) for the tension and density set. Read only.</translation>
    </message>
    <message>
        <source>Το αριστερό άκρο στέλνει έναν παλμό με το ύψος και τη διάρκεια που ορίστηκαν.</source>
        <translation>The left end sends a pulse of the height and duration set.</translation>
    </message>
    <message>
        <source>Το αριστερό άκρο ταλαντώνεται με το πλάτος και τη συχνότητα που ορίστηκαν.</source>
        <translation>The left end oscillates with the amplitude and frequency set.</translation>
    </message>
    <message>
        <source>Το αριστερό άκρο το κινείτε εσείς: σύρετε την κόκκινη χάντρα, ή εστιάστε τη χορδή και πατήστε Πάνω και Κάτω.</source>
        <translation>You move the left end: drag the red bead, or focus the string and press Up and Down.</translation>
    </message>
    <message>
        <source>Ύψος παλμού ή πλάτος ταλαντωτή, σε m</source>
        <translation>Pulse height or oscillator amplitude, in m</translation>
    </message>
    <message>
        <source>Διάρκεια παλμού, σε s</source>
        <translation>Pulse duration, in s</translation>
    </message>
    <message>
        <source>Στέλνει νέο παλμό από το καρέ που φαίνεται.</source>
        <translation>Sends a new pulse from the frame on screen.</translation>
    </message>
    <message>
        <source>Συχνότητα ταλαντωτή, σε Hz</source>
        <translation>Oscillator frequency, in Hz</translation>
    </message>
    <message>
        <source>Συχνότητα ταλαντωτή ως προς τα στάσιμα κύματα</source>
        <translation>Oscillator frequency against the standing waves</translation>
    </message>
    <message>
        <source>Ο πλησιέστερος τρόπος του σχήματος και η απόσταση από αυτόν, σε εκατοστά της μονάδας.</source>
        <translation>The scheme&apos;s nearest mode and the distance from it, in per cent.</translation>
    </message>
    <message>
        <source>Η δεξιά άκρη μένει ακίνητη· ο παλμός επιστρέφει ανεστραμμένος.</source>
        <translation>The right end stays still; the pulse returns inverted.</translation>
    </message>
    <message>
        <source>Η δεξιά άκρη κινείται ελεύθερα· ο παλμός επιστρέφει όρθιος.</source>
        <translation>The right end moves freely; the pulse returns upright.</translation>
    </message>
    <message>
        <source>Η δεξιά άκρη απορροφά: το κύμα φεύγει σαν να συνεχιζόταν η χορδή.</source>
        <translation>The right end absorbs: the wave leaves as if the string went on.</translation>
    </message>
    <message>
        <source>Διάρκεια εκτέλεσης, σε s</source>
        <translation>Run length, in s</translation>
    </message>
    <message>
        <source>Πόσα δευτερόλεπτα προσομοίωσης διαρκεί μια εκτέλεση· ισχύει από το επόμενο Ξεκίνα.</source>
        <translation>How many simulated seconds a run lasts; it applies from the next Start.</translation>
    </message>
    <message>
        <source>Νέα εκτέλεση από την ηρεμία με τις τιμές που ορίστηκαν.</source>
        <translation>A new run from rest with the values set.</translation>
    </message>
    <message>
        <source>Κρύβει το εργαστήριο και ανοίγει την εισαγωγή.</source>
        <translation>Hides the laboratory and opens the introduction.</translation>
    </message>
    <message>
        <source>Χορδή και άκρο διέγερσης, ύψος σε cm</source>
        <translation>String and driven end, height in cm</translation>
    </message>
    <message>
        <source>Η χορδή μήκους 1 m. Κλικ σε χάντρα: αισθητήρας 1· Shift και κλικ: αισθητήρας 2. Με τη διέγερση με το χέρι, Πάνω και Κάτω κινούν το αριστερό άκρο κατά 1 cm, Page Up και Page Down κατά 5 cm, Home το φέρνει στη γραμμή ηρεμίας. F6: περιγραφή της εικόνας.</source>
        <translation>The string, 1 m long. Click a bead: probe 1; Shift and click: probe 2. With the drive by hand, Up and Down move the left end by 1 cm, Page Up and Page Down by 5 cm, Home brings it to the rest line. F6: description of the picture.</translation>
    </message>
    <message>
        <source>Βέλη: 1 cm· με Shift: 1 mm.</source>
        <translation>Arrows: 1 cm; with Shift: 1 mm.</translation>
    </message>
    <message>
        <source>Πάνω και Κάτω: 1 cm· με Shift: 1 mm.</source>
        <translation>Up and Down: 1 cm; with Shift: 1 mm.</translation>
    </message>
    <message>
        <source>Τύπος του άμεσου σχήματος</source>
        <translation>Formula of the explicit scheme</translation>
    </message>
    <message>
        <source>Η νέα θέση κάθε χάντρας από τις δύο προηγούμενες θέσεις της και των γειτόνων της.</source>
        <translation>Each bead&apos;s new position from its two previous positions and its neighbours&apos;.</translation>
    </message>
    <message>
        <source>Αριθμός Courant α, χωρίς μονάδα</source>
        <translation>Courant number α, no unit</translation>
    </message>
    <message>
        <source>Πλήθος τμημάτων N, χωρίς μονάδα</source>
        <translation>Number of segments N, no unit</translation>
    </message>
    <message>
        <source>Από %1 έως %2 τμήματα· Δx = L/N. Η αλλαγή ξεκινά νέα εκτέλεση.</source>
        <translation>From %1 to %2 segments; Δx = L/N. A change starts a new run.</translation>
    </message>
    <message>
        <source>Δx σε cm, Δt σε ms και α</source>
        <translation>Δx in cm, Δt in ms and α</translation>
    </message>
    <message>
        <source>Μόνο για ανάγνωση.</source>
        <translation>Read only.</translation>
    </message>
    <message>
        <source>Σταθερότητα του σχήματος</source>
        <translation>Stability of the scheme</translation>
    </message>
    <message>
        <source>Συχνότητες των πέντε πρώτων στάσιμων κυμάτων, σε Hz</source>
        <translation>Frequencies of the first five standing waves, in Hz</translation>
    </message>
    <message>
        <source>Πρώτη γραμμή η θεωρία, δεύτερη το σχήμα. Σταθερό άκρο: n·c/(2L)· ελεύθερο: (2n−1)·c/(4L). Η στήλη της συχνότητας του ταλαντωτή χρωματίζεται.</source>
        <translation>First row theory, second the scheme. Fixed end: n·c/(2L); free: (2n−1)·c/(4L). The column of the oscillator&apos;s frequency is coloured.</translation>
    </message>
    <message>
        <source>Δείχνει ή κρύβει τον χάρακα των 50 cm πάνω στη χορδή.</source>
        <translation>Shows or hides the 50 cm ruler over the string.</translation>
    </message>
    <message>
        <source>Δείχνει ή κρύβει την οριζόντια γραμμή αναφοράς.</source>
        <translation>Shows or hides the horizontal reference line.</translation>
    </message>
    <message>
        <source>Χρονόμετρο, σε δευτερόλεπτα προσομοίωσης</source>
        <translation>Stopwatch, in simulated seconds</translation>
    </message>
    <message>
        <source>Έναρξη χρονομέτρου</source>
        <translation>Start the stopwatch</translation>
    </message>
    <message>
        <source>Διακοπή χρονομέτρου</source>
        <translation>Stop the stopwatch</translation>
    </message>
    <message>
        <source>Μηδενισμός χρονομέτρου</source>
        <translation>Reset the stopwatch</translation>
    </message>
    <message>
        <source>Αισθητήρας 1, αριθμός χάντρας</source>
        <translation>Probe 1, bead number</translation>
    </message>
    <message>
        <source>Η χάντρα του πρώτου αισθητήρα, από 0 έως N· η παύλα: κανένας.</source>
        <translation>The first probe&apos;s bead, from 0 to N; the dash: none.</translation>
    </message>
    <message>
        <source>Αισθητήρας 2, αριθμός χάντρας</source>
        <translation>Probe 2, bead number</translation>
    </message>
    <message>
        <source>Η χάντρα του δεύτερου αισθητήρα, από 0 έως N· η παύλα: κανένας.</source>
        <translation>The second probe&apos;s bead, from 0 to N; the dash: none.</translation>
    </message>
    <message>
        <source>Μετρημένη ταχύτητα, σε m/s</source>
        <translation>Measured speed, in m/s</translation>
    </message>
    <message>
        <source>Απόσταση των αισθητήρων προς τη διαφορά των χρόνων που τους έφτασε το μέτωπο (μισό ύψος), δίπλα στο √(T/μ).</source>
        <translation>The distance between the probes over the difference of the times the front (half height) reached them, beside √(T/μ).</translation>
    </message>
    <message>
        <source>Η μετατόπιση των αισθητήρων στα τελευταία 5 s, σε cm.</source>
        <translation>The probes&apos; displacement over the last 5 s, in cm.</translation>
    </message>
    <message>
        <source>Μετρημένη ταχύτητα</source>
        <translation>Measured speed</translation>
    </message>
    <message>
        <source>Εργαστήριο χορδής</source>
        <translation>String laboratory</translation>
    </message>
    <message>
        <source>Χορδή (L = 1 m)</source>
        <translation>String (L = 1 m)</translation>
    </message>
    <message>
        <source>Τάση T</source>
        <translation>Tension T</translation>
    </message>
    <message>
        <source>Πυκνότητα μ</source>
        <translation>Density μ</translation>
    </message>
    <message>
        <source>Απόσβεση γ</source>
        <translation>Damping γ</translation>
    </message>
    <message>
        <source>Διέγερση αριστερού άκρου</source>
        <translation>Drive of the left end</translation>
    </message>
    <message>
        <source>Παλμός</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Ταλαντωτής</source>
        <translation>Oscillator</translation>
    </message>
    <message>
        <source>Με το χέρι</source>
        <translation>By hand</translation>
    </message>
    <message>
        <source>Νέος παλμός</source>
        <translation>New pulse</translation>
    </message>
    <message>
        <source>Ύψος / πλάτος</source>
        <translation>Height / amplitude</translation>
    </message>
    <message>
        <source>Διάρκεια</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Συχνότητα</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Δεξί άκρο</source>
        <translation>Right end</translation>
    </message>
    <message>
        <source>Ακλόνητο</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>Ελεύθερο</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Απορροφητικό</source>
        <translation>Absorbing</translation>
    </message>
    <message>
        <source>Εκτέλεση</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Ξεκίνα</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>ΕΙΣΑΓΩΓΗ</source>
        <translation>INTRO</translation>
    </message>
    <message>
        <source>Αριθμητικό σχήμα</source>
        <translation>Numerical scheme</translation>
    </message>
    <message>
        <source>N (τμήματα)</source>
        <translation>N (segments)</translation>
    </message>
    <message>
        <source>Εργαλεία</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Χάρακας (cm)</source>
        <translation>Ruler (cm)</translation>
    </message>
    <message>
        <source>Γραμμή αναφοράς</source>
        <translation>Reference line</translation>
    </message>
    <message>
        <source>Έναρξη</source>
        <translation>Start timing</translation>
    </message>
    <message>
        <source>Διακοπή</source>
        <translation>Stop timing</translation>
    </message>
    <message>
        <source>Μηδενισμός</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Χρονόμετρο</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>Αισθητήρες</source>
        <translation>Probes</translation>
    </message>
    <message>
        <source>Διάγραμμα y(t) των αισθητήρων, y σε cm, t σε s</source>
        <translation>Chart of the probes&apos; y(t), y in cm, t in s</translation>
    </message>
    <message>
        <source>Θεωρία (Hz)</source>
        <translation>Theory (Hz)</translation>
    </message>
    <message>
        <source>Σχήμα (Hz)</source>
        <translation>Scheme (Hz)</translation>
    </message>
    <message>
        <source>Αισθητήρες: y(t)</source>
        <translation>Probes: y(t)</translation>
    </message>
    <message>
        <source>Αισθητήρας %1</source>
        <translation>Probe %1</translation>
    </message>
    <message>
        <source>Ταχύτητα: διαλέξτε δύο αισθητήρες· √(T/μ) = %1 m/s</source>
        <translation>Speed: choose two probes; √(T/μ) = %1 m/s</translation>
    </message>
    <message>
        <source>Μετρημένη ταχύτητα: %1 m/s· √(T/μ) = %2 m/s</source>
        <translation>Measured speed: %1 m/s; √(T/μ) = %2 m/s</translation>
    </message>
    <message>
        <source>Μετρημένη ταχύτητα: όταν ο παλμός περάσει και τους δύο· √(T/μ) = %1 m/s</source>
        <translation>Measured speed: once the pulse passes both; √(T/μ) = %1 m/s</translation>
    </message>
    <message>
        <source>Ασταθές σχήμα: με α = %1 &gt; 1 τα πιο κοντά κύματα μεγαλώνουν σε κάθε βήμα. Η προσομοίωση σταμάτησε στα t = %2 s, πριν ξεπεράσει κάποια τιμή τα 10 m.</source>
        <translation>Unstable scheme: with α = %1 &gt; 1 the shortest waves grow at every step. The simulation stopped at t = %2 s, before any value passed 10 m.</translation>
    </message>
    <message>
        <source>Η χορδή ξέφυγε από την εικόνα (πάνω από 10 m, συντονισμός χωρίς απόσβεση). Η προσομοίωση σταμάτησε στα t = %1 s.</source>
        <translation>The string left the picture (over 10 m, resonance without damping). The simulation stopped at t = %1 s.</translation>
    </message>
    <message>
        <source>Προσοχή: α &gt; 1, το σχήμα είναι ασταθές· η προσομοίωση θα σταματήσει μόλις οι τιμές αρχίσουν να εκρήγνυνται.</source>
        <translation>Warning: α &gt; 1, the scheme is unstable; the simulation will stop as soon as the values start to blow up.</translation>
    </message>
    <message>
        <source>α &lt; 1: τα κοντά κύματα τρέχουν πιο αργά, ο παλμός απλώνει και αφήνει κυματάκια πίσω του.</source>
        <translation>α &lt; 1: short waves travel more slowly, the pulse spreads and leaves ripples behind it.</translation>
    </message>
    <message>
        <source>α = 1: το σχήμα είναι ακριβές για την εξίσωση χωρίς απόσβεση.</source>
        <translation>α = 1: the scheme is exact for the equation without damping.</translation>
    </message>
    <message>
        <source>%1 s (μετρά)</source>
        <translation>%1 s (running)</translation>
    </message>
    <message>
        <source>Με απορροφητικό άκρο δεν σχηματίζονται στάσιμα κύματα.</source>
        <translation>With an absorbing end no standing waves form.</translation>
    </message>
    <message>
        <source>f = %1 Hz: ο %2ος τρόπος του σχήματος (%3 Hz), συντονισμός</source>
        <translation>f = %1 Hz: the scheme&apos;s mode %2 (%3 Hz), resonance</translation>
    </message>
    <message>
        <source>f = %1 Hz: πάνω %2 % από τον %3ο τρόπο (%4 Hz)</source>
        <translation>f = %1 Hz: %2 % above mode %3 (%4 Hz)</translation>
    </message>
    <message>
        <source>f = %1 Hz: κάτω %2 % από τον %3ο τρόπο (%4 Hz)</source>
        <translation>f = %1 Hz: %2 % below mode %3 (%4 Hz)</translation>
    </message>
    <message>
        <source>Χάρακας σε εκατοστά: σύρετέ τον, ή βέλη (1 cm, με Shift 1 mm)</source>
        <translation>Ruler in centimetres: drag it, or arrows (1 cm, with Shift 1 mm)</translation>
    </message>
    <message>
        <source>Οριζόντια γραμμή αναφοράς: σύρετέ την, ή Πάνω και Κάτω (1 cm, με Shift 1 mm)</source>
        <translation>Horizontal reference line: drag it, or Up and Down (1 cm, with Shift 1 mm)</translation>
    </message>
    <message>
        <source>Η τάση της χορδής, από %1 έως %2 N. Μαζί με την πυκνότητα δίνει την ταχύτητα c = √(T/μ). Η αλλαγή ξεκινά νέα εκτέλεση από την ηρεμία.</source>
        <translation>The string&apos;s tension, from %1 to %2 N. With the density it gives the speed c = √(T/μ). A change starts a new run from rest.</translation>
    </message>
    <message>
        <source>Μάζα ανά μέτρο της χορδής, από %1 έως %2 kg/m. Η αλλαγή ξεκινά νέα εκτέλεση.</source>
        <translation>The string&apos;s mass per metre, from %1 to %2 kg/m. A change starts a new run.</translation>
    </message>
    <message>
        <source>Αριστερά καμία απόσβεση· μετά από %1 έως %2 s⁻¹ σε ίσους λόγους. Η ενέργεια ενός ελεύθερου κύματος φθίνει ως e^(−γt).</source>
        <translation>Far left no damping; then from %1 to %2 s⁻¹ in equal ratios. The energy of a free wave decays as e^(−γt).</translation>
    </message>
    <message>
        <source>Η ακριβής τιμή της απόσβεσης, από %1 έως %2 s⁻¹· ισχύει από το καρέ που φαίνεται.</source>
        <translation>The exact damping, from %1 to %2 s⁻¹; it applies from the frame on screen.</translation>
    </message>
    <message>
        <source>Από %1 έως %2 m. Το μισό του είναι και το κατώφλι των αισθητήρων για τη μέτρηση της ταχύτητας.</source>
        <translation>From %1 to %2 m. Half of it is also the probes&apos; threshold for measuring the speed.</translation>
    </message>
    <message>
        <source>Από %1 έως %2 s.</source>
        <translation>From %1 to %2 s.</translation>
    </message>
    <message>
        <source>Από %1 έως %2 Hz σε βήματα του %3 Hz. Η ένδειξη από κάτω τη συγκρίνει με τον πίνακα των στάσιμων κυμάτων.</source>
        <translation>From %1 to %2 Hz in steps of %3 Hz. The read-out below compares it with the table of standing waves.</translation>
    </message>
    <message>
        <source>α = cΔt/Δx, από %1 έως %2. Στο 1 το σχήμα είναι ακριβές· κάτω από 1 ο παλμός απλώνει· πάνω από 1 είναι ασταθές. Η αλλαγή ξεκινά νέα εκτέλεση.</source>
        <translation>α = cΔt/Δx, from %1 to %2. At 1 the scheme is exact; below 1 a pulse spreads; above 1 it is unstable. A change starts a new run.</translation>
    </message>
    <message>
        <source>Κλίμακα ύψους της χορδής</source>
        <translation>Height scale of the string</translation>
    </message>
    <message>
        <source>%1 s (σε παύση)</source>
        <translation>%1 s (paused)</translation>
    </message>
    <message>
        <source>Συντονισμός χωρίς απόσβεση (%1ος τρόπος): το πλάτος μεγαλώνει χωρίς όριο. Κλίμακα ύψους %2</source>
        <translation>Resonance without damping (mode %1): the amplitude grows without limit. Height scale %2</translation>
    </message>
    <message>
        <source>Συντονισμός με μικρή απόσβεση (%1ος τρόπος): η χορδή ξεπέρασε τα ±25 cm. Κλίμακα ύψους %2</source>
        <translation>Resonance with little damping (mode %1): the string went past ±25 cm. Height scale %2</translation>
    </message>
    <message>
        <source>Η χορδή ξεπέρασε τα ±25 cm. Κλίμακα ύψους %1</source>
        <translation>The string went past ±25 cm. Height scale %1</translation>
    </message>
    <message>
        <source>Μετρημένη ταχύτητα: το μέτωπο είχε ήδη περάσει τους αισθητήρες· πατήστε «Νέος παλμός» για να μετρήσουν τον επόμενο· √(T/μ) = %1 m/s</source>
        <translation>Measured speed: the front had already passed the probes; press «New pulse» for them to time the next one; √(T/μ) = %1 m/s</translation>
    </message>
    <message>
        <source>Μόνο για ανάγνωση. Φαίνεται όταν η χορδή ξεπερνά τα ±25 cm: η κλίμακα του ύψους μεγαλώνει και η ένδειξη λέει γιατί.</source>
        <translation>Read only. Shown when the string goes past ±25 cm: the height scale grows and this says why.</translation>
    </message>
    <message>
        <source>Η χορδή τραβιέται στο σημείο νύξης σε τρίγωνο, ύψους όσο το ύψος / πλάτος, και αφήνεται από την ηρεμία. Η επιλογή ξεκινά νέα εκτέλεση.</source>
        <translation>The string is pulled aside at the pluck point into a triangle, as high as the height / amplitude, and released from rest. Choosing it starts a new run.</translation>
    </message>
    <message>
        <source>Σημείο νύξης x/L, χωρίς μονάδα</source>
        <translation>Pluck point x/L, no unit</translation>
    </message>
    <message>
        <source>Πού τραβιέται η χορδή, ως μέρος του μήκους της, από %1 έως %2. Νύξη στο 1/k του μήκους αφήνει χωρίς ενέργεια τους τρόπους k, 2k, … Η αλλαγή ξεκινά νέα νύξη.</source>
        <translation>Where the string is pulled, as a fraction of its length, from %1 to %2. A pluck at 1/k of the length leaves the modes k, 2k, … without energy. A change starts a new pluck.</translation>
    </message>
    <message>
        <source>Νύξη</source>
        <translation>Pluck</translation>
    </message>
    <message>
        <source>Σημείο x/L</source>
        <translation>Point x/L</translation>
    </message>
    <message>
        <source>Φάσμα και ήχος…</source>
        <translation>Spectrum and sound…</translation>
    </message>
    <message>
        <source>Φάσμα και ήχος της χορδής (F7)</source>
        <translation>Spectrum and sound of the string (F7)</translation>
    </message>
    <message>
        <source>Άκου</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Άκου τη χορδή (F8)</source>
        <translation>Listen to the string (F8)</translation>
    </message>
</context>
<context>
    <name>lab::ModesWindow</name>
    <message>
        <source>Φάσμα και ήχος της χορδής</source>
        <translation>Spectrum and sound of the string</translation>
    </message>
    <message>
        <source>Φάσμα</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Ήχος</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Άκου</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>ανοιχτός</source>
        <translation>on</translation>
    </message>
    <message>
        <source>κλειστός</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Άκου τη χορδή</source>
        <translation>Listen to the string</translation>
    </message>
    <message>
        <source>Άκου τη χορδή (F8)</source>
        <translation>Listen to the string (F8)</translation>
    </message>
    <message>
        <source>Ένταση ήχου, σε %</source>
        <translation>Volume, in %</translation>
    </message>
    <message>
        <source>Ένταση ήχου: Αριστερά και Δεξιά, Page Up και Page Down.</source>
        <translation>Volume: Left and Right, Page Up and Page Down.</translation>
    </message>
    <message>
        <source>Ένταση</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Φάσμα: ενέργεια ανά τρόπο ταλάντωσης, σε % της ενέργειας της χορδής</source>
        <translation>Spectrum: energy by mode of vibration, in % of the string&apos;s energy</translation>
    </message>
</context>
<context>
    <name>lab::ReferenceLine</name>
    <message>
        <source>Γραμμή αναφοράς στο ύψος %1</source>
        <translation>Reference line at height %1</translation>
    </message>
</context>
<context>
    <name>lab::Ruler</name>
    <message>
        <source>Χάρακας 50 cm, αρχή στα %1 από το αριστερό άκρο, ύψος %2</source>
        <translation>Ruler 50 cm, starting %1 from the left end, at height %2</translation>
    </message>
</context>
<context>
    <name>lab::SoundPanel</name>
    <message>
        <source>Κάθε τρόπος ακούγεται στη συχνότητά του × %1: ο 1ος τρόπος, %2 Hz, ακούγεται στα %3 Hz.</source>
        <translation>Each mode sounds at its frequency × %1: the 1st mode, %2 Hz, sounds at %3 Hz.</translation>
    </message>
</context>
<context>
    <name>lab::SpectrumPanel</name>
    <message>
        <source>Ενέργεια τρόπου</source>
        <translation>Energy of the mode</translation>
    </message>
    <message>
        <source>Θεωρία: f_n</source>
        <translation>Theory: f_n</translation>
    </message>
    <message>
        <source>Συχνότητα ταλαντωτή</source>
        <translation>Oscillator frequency</translation>
    </message>
    <message>
        <source>τρόπος %1 (%2 Hz): %3 %</source>
        <translation>mode %1 (%2 Hz): %3 %</translation>
    </message>
    <message>
        <source>E = %1 mJ</source>
        <translation>E = %1 mJ</translation>
    </message>
    <message>
        <source>Η χορδή ηρεμεί: καμία ενέργεια.</source>
        <translation>The string is at rest: no energy.</translation>
    </message>
    <message>
        <source>Ισχυρότερος: %1. %2.</source>
        <translation>Strongest: %1. %2.</translation>
    </message>
    <message>
        <source>Το αριστερό άκρο που κινείται κρατά %1 %.</source>
        <translation>The moving left end holds %1 %.</translation>
    </message>
    <message>
        <source>Χωρικό φάσμα: με απορροφητικό άκρο η χορδή δεν έχει στάσιμους τρόπους· οι ράβδοι δείχνουν την ενέργεια ανά κυματαριθμό k = nπ/L. Ισχυρότερος: %1.</source>
        <translation>Spatial spectrum: with an absorbing end the string has no standing modes; the bars show the energy by wave number k = nπ/L. Strongest: %1.</translation>
    </message>
    <message>
        <source>Ταλαντωτής: %1 Hz.</source>
        <translation>Oscillator: %1 Hz.</translation>
    </message>
</context>
<context>
    <name>services::AboutBox</name>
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
    <name>services::AnimationCommand</name>
    <message>
        <source>Ρυθμός: ένα καρέ κάθε %1 ms, όπως στη μπάρα χρόνου· η εικόνα επαναλαμβάνεται.</source>
        <translation>Pace: one frame every %1 ms, as on the time bar; the picture loops.</translation>
    </message>
    <message>
        <source>Αποθήκευση κίνησης</source>
        <translation>Save animation</translation>
    </message>
    <message>
        <source>Από τη γραμμή: το πρώτο καρέ της εικόνας</source>
        <translation>From row: the first frame of the picture</translation>
    </message>
    <message>
        <source>Έως τη γραμμή: το τελευταίο καρέ της εικόνας</source>
        <translation>To row: the last frame of the picture</translation>
    </message>
    <message>
        <source>Πλάτος της εικόνας σε pixel</source>
        <translation>Width of the picture in pixels</translation>
    </message>
    <message>
        <source>Όλη η οθόνη</source>
        <translation>The whole screen</translation>
    </message>
    <message>
        <source>Μόνο το σχέδιο</source>
        <translation>The drawing only</translation>
    </message>
    <message>
        <source>Τι δείχνει η εικόνα: όλη η οθόνη ή μόνο το σχέδιο</source>
        <translation>What the picture shows: the whole screen or the drawing only</translation>
    </message>
    <message>
        <source>&amp;Από τη γραμμή:</source>
        <translation>&amp;From row:</translation>
    </message>
    <message>
        <source>Έ&amp;ως τη γραμμή:</source>
        <translation>&amp;To row:</translation>
    </message>
    <message>
        <source>&amp;Πλάτος:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>&amp;Περιεχόμενο:</source>
        <translation>&amp;Content:</translation>
    </message>
    <message>
        <source>Αποθήκευση…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Άκυρο</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Δεν υπάρχει κίνηση για αποθήκευση: η οθόνη δεν έχει δείξει ακόμη κίνηση. Ξεκινήστε πρώτα την κίνηση.</source>
        <translation>There is no animation to save: the screen has not shown a run yet. Start the run first.</translation>
    </message>
    <message>
        <source>Κινούμενη εικόνα GIF (*.gif)</source>
        <translation>Animated GIF picture (*.gif)</translation>
    </message>
    <message>
        <source>Αποθήκευση κίνησης ως GIF (Ctrl+Alt+S)</source>
        <translation>Save the animation as GIF (Ctrl+Alt+S)</translation>
    </message>
    <message>
        <source>Αποθήκευση κίνησης…</source>
        <translation>Save animation…</translation>
    </message>
</context>
<context>
    <name>services::AnimationSaving</name>
    <message>
        <source>Γράφεται η κίνηση: καρέ %1 από %2.</source>
        <translation>Writing the animation: frame %1 of %2.</translation>
    </message>
    <message>
        <source>Άκυρο</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Άκυρο: σταματά την αποθήκευση της κίνησης</source>
        <translation>Cancel: stops saving the animation</translation>
    </message>
    <message>
        <source>Σταματά την αποθήκευση· δεν γράφεται αρχείο (Escape)</source>
        <translation>Stops saving; no file is written (Escape)</translation>
    </message>
    <message>
        <source>Η κίνηση «%1» δεν αποθηκεύτηκε: η κωδικοποίηση GIF απέτυχε. Δεν γράφτηκε τίποτα.</source>
        <translation>The animation “%1” was not saved: the GIF encoding failed. Nothing was written.</translation>
    </message>
</context>
<context>
    <name>services::HelpWindow</name>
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
    <name>services::LessonCommands</name>
    <message>
        <source>Μάθημα kymata (*.kymata)</source>
        <translation>kymata lesson (*.kymata)</translation>
    </message>
    <message>
        <source>Αποθήκευση μαθήματος (Ctrl+Shift+L)</source>
        <translation>Save lesson (Ctrl+Shift+L)</translation>
    </message>
    <message>
        <source>Άνοιγμα μαθήματος (Ctrl+O)</source>
        <translation>Open lesson (Ctrl+O)</translation>
    </message>
    <message>
        <source>Αποθήκευση μαθήματος…</source>
        <translation>Save lesson…</translation>
    </message>
    <message>
        <source>Άνοιγμα μαθήματος…</source>
        <translation>Open lesson…</translation>
    </message>
</context>
<context>
    <name>services::LessonFile</name>
    <message>
        <source>έναν πίνακα</source>
        <translation>an array</translation>
    </message>
    <message>
        <source>ένα αντικείμενο</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>ακέραιος αριθμός</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>οι ακέραιοι από %1 έως %2</source>
        <translation>the whole numbers from %1 to %2</translation>
    </message>
    <message>
        <source>αριθμός</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>οι αριθμοί από %1 έως %2 με έως %3 δεκαδικά</source>
        <translation>the numbers from %1 to %2 with at most %3 decimals</translation>
    </message>
    <message>
        <source>Η ρύθμιση «%1» έχει την τιμή %2, με περισσότερα δεκαδικά απ&apos; όσα δέχεται: επιτρέπονται %3.</source>
        <translation>The setting “%1” has the value %2, with more decimals than it takes: %3 are allowed.</translation>
    </message>
    <message>
        <source>Η ρύθμιση «%1» έχει την τιμή %2· επιτρέπονται μόνο οι τιμές %3.</source>
        <translation>The setting “%1” has the value %2; only the values %3 are allowed.</translation>
    </message>
    <message>
        <source>Η ρύθμιση «%1» έχει την τιμή %2, που δεν είναι %3.</source>
        <translation>The setting “%1” has the value %2, which is not %3.</translation>
    </message>
    <message>
        <source>Η ρύθμιση «%1» έχει την τιμή %2, εκτός ορίων: επιτρέπονται %3.</source>
        <translation>The setting “%1” has the value %2, out of range: %3 are allowed.</translation>
    </message>
    <message>
        <source>Λείπει το κλειδί «%1».</source>
        <translation>The key “%1” is missing.</translation>
    </message>
    <message>
        <source>Το κλειδί «%1» έχει την τιμή %2, ενώ πρέπει να είναι ακέραιος από 1 και πάνω.</source>
        <translation>The key “%1” has the value %2, but it must be a whole number from 1 up.</translation>
    </message>
    <message>
        <source>Το αρχείο είναι μορφής %1, γραμμένο από νεότερη έκδοση του προγράμματος· αυτή η έκδοση διαβάζει μόνο μέχρι τη μορφή %2.</source>
        <translation>The file is of format %1, written by a newer version of the program; this version reads only up to format %2.</translation>
    </message>
    <message>
        <source>Λείπει η ρύθμιση «%1» της οθόνης «%2».</source>
        <translation>The setting “%1” of the screen “%2” is missing.</translation>
    </message>
    <message>
        <source>Η οθόνη «%1» δεν έχει ρύθμιση «%2».</source>
        <translation>The screen “%1” has no setting “%2”.</translation>
    </message>
    <message>
        <source>Το αρχείο δεν είναι έγκυρο JSON: το λάθος είναι στον χαρακτήρα %1.</source>
        <translation>The file is not valid JSON: the error is at character %1.</translation>
    </message>
    <message>
        <source>Το αρχείο είναι JSON, αλλά όχι ένα αντικείμενο με κλειδιά «version», «screen» και «settings».</source>
        <translation>The file is JSON, but not an object with the keys “version”, “screen” and “settings”.</translation>
    </message>
    <message>
        <source>Το πρόγραμμα δεν έχει οθόνη %1.</source>
        <translation>The program has no screen %1.</translation>
    </message>
    <message>
        <source>Το κλειδί «%1» έχει %2 αντί για ένα αντικείμενο με τις ρυθμίσεις.</source>
        <translation>The key “%1” holds %2 instead of an object with the settings.</translation>
    </message>
    <message>
        <source>Το μάθημα «%1» δεν άνοιξε. %2 Η οθόνη έμεινε όπως ήταν.</source>
        <translation>The lesson “%1” did not open. %2 The screen stayed as it was.</translation>
    </message>
    <message>
        <source>Το αρχείο είναι μεγαλύτερο από 1 MB, το όριο για ένα μάθημα.</source>
        <translation>The file is larger than 1 MB, the limit for a lesson.</translation>
    </message>
    <message>
        <source>Το αρχείο δεν υπάρχει ή δεν επιτρέπει ανάγνωση.</source>
        <translation>The file does not exist or cannot be read.</translation>
    </message>
</context>
<context>
    <name>services::PresentationCommands</name>
    <message>
        <source>Μεγέθυνση</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Μεγαλύτερα γράμματα, χάντρες και γραμμές σε κάθε παράθυρο (Ctrl++)</source>
        <translation>Larger text, beads and lines in every window (Ctrl++)</translation>
    </message>
    <message>
        <source>Σμίκρυνση</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Μικρότερα γράμματα, χάντρες και γραμμές (Ctrl+−)</source>
        <translation>Smaller text, beads and lines (Ctrl+−)</translation>
    </message>
    <message>
        <source>Κανονικό μέγεθος (100 %)</source>
        <translation>Actual size (100 %)</translation>
    </message>
    <message>
        <source>Κάθε παράθυρο όπως σχεδιάστηκε (Ctrl+0)</source>
        <translation>Every window as designed (Ctrl+0)</translation>
    </message>
    <message>
        <source>Πλήρης οθόνη</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Το παράθυρο σε όλη την οθόνη (F11· έξοδος με Esc)</source>
        <translation>The window over the whole screen (F11; Esc leaves it)</translation>
    </message>
    <message>
        <source>Προβολή για προβολέα</source>
        <translation>Projector view</translation>
    </message>
    <message>
        <source>Έντονα χρώματα και παχιές γραμμές, για εικόνα από προβολέα (Ctrl+Shift+P)</source>
        <translation>Strong colours and thick lines, for a projected picture (Ctrl+Shift+P)</translation>
    </message>
</context>
<context>
    <name>services::ProgramCommands</name>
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
    <name>services::SafeSave</name>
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
    <name>services::SaveCommands</name>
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
    <name>services::SoundOutput</name>
    <message>
        <source>Δεν βρέθηκε συσκευή ήχου: ο ήχος μένει κλειστός.</source>
        <translation>No sound device was found: the sound stays off.</translation>
    </message>
    <message>
        <source>Η συσκευή ήχου δεν παίζει αυτόν τον ήχο: ο ήχος μένει κλειστός.</source>
        <translation>The sound device cannot play this sound: the sound stays off.</translation>
    </message>
    <message>
        <source>Η συσκευή ήχου δεν άνοιξε: ο ήχος μένει κλειστός.</source>
        <translation>The sound device did not open: the sound stays off.</translation>
    </message>
    <message>
        <source>Σφάλμα της συσκευής ήχου: ο ήχος σταμάτησε.</source>
        <translation>The sound device failed: the sound stopped.</translation>
    </message>
</context>
<context>
    <name>shell::CommandLine</name>
    <message>
        <source>το --%1 πρέπει να είναι ακέραιος από %2 έως %3, όχι «%4»</source>
        <translation>--%1 must be a whole number from %2 to %3, not &apos;%4&apos;</translation>
    </message>
    <message>
        <source>το --%1 πρέπει να είναι %2, όχι «%3»</source>
        <translation>--%1 must be %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>το --%1 πρέπει να είναι αριθμός από %2 έως %3 με το πολύ %4, όχι «%5»</source>
        <translation>--%1 must be a number from %2 to %3 with at most %4, not &apos;%5&apos;</translation>
    </message>
    <message>
        <source>το --size πρέπει να είναι WIDTHxHEIGHT, το καθένα από %1 έως %2 εικονοστοιχεία, όχι «%3»</source>
        <translation>--size must be WIDTHxHEIGHT, each from %1 to %2 pixels, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>κανένα δεκαδικό ψηφίο</source>
        <translation>no decimals</translation>
    </message>
    <message>
        <source>ένα δεκαδικό ψηφίο</source>
        <translation>one decimal</translation>
    </message>
    <message>
        <source>δύο δεκαδικά ψηφία</source>
        <translation>two decimals</translation>
    </message>
    <message>
        <source>τρία δεκαδικά ψηφία</source>
        <translation>three decimals</translation>
    </message>
    <message>
        <source>%1 δεκαδικά ψηφία</source>
        <translation>%1 decimals</translation>
    </message>
    <message>
        <source>Λείπει η τιμή μετά το «%1».</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Άγνωστη επιλογή «%1».</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Άγνωστες επιλογές: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>το --%1 δεν μπορεί να γράψει στην τυπική έξοδο, μόνο το --csv μπορεί</source>
        <translation>--%1 cannot write to standard output; only --csv can</translation>
    </message>
    <message>
        <source>το --%1 θέλει όνομα αρχείου</source>
        <translation>--%1 needs a file name</translation>
    </message>
    <message>
        <source>δεν δόθηκε έξοδος: δώστε --csv, --png, --svg ή --gif</source>
        <translation>nothing to write: give --csv, --png, --svg or --gif</translation>
    </message>
    <message>
        <source>δεν δόθηκε έξοδος: δώστε --csv, --png ή --svg</source>
        <translation>nothing to write: give --csv, --png or --svg</translation>
    </message>
    <message>
        <source>άγνωστη οθόνη «%1», δώστε %2</source>
        <translation>unknown screen &apos;%1&apos;; use %2</translation>
    </message>
    <message>
        <source>απρόσμενο όρισμα «%1»</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>πείτε τι θα εξαχθεί: %1 (δείτε kymata --help)</source>
        <translation>say what to export: %1 (see kymata --help)</translation>
    </message>
    <message>
        <source>πείτε ποια οθόνη: %1</source>
        <translation>say which screen: %1</translation>
    </message>
    <message>
        <source>το --lang πρέπει να είναι ένα από τα %1, όχι «%2»</source>
        <translation>--lang must be one of %1, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>το --%1 γράφει όλη την κίνηση και δεν δέχεται --row</source>
        <translation>--%1 writes the whole run and takes no --row</translation>
    </message>
</context>
<context>
    <name>shell::CommandLineHelp</name>
    <message>
        <source>Χρήση:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>ανοίγει το πρόγραμμα</source>
        <translation>open the program</translation>
    </message>
    <message>
        <source>ανοίγει ένα αρχείο μαθήματος: την οθόνη και τις ρυθμίσεις του</source>
        <translation>open the program with a lesson file&apos;s screen and settings</translation>
    </message>
    <message>
        <source>ανοίγει στην οθόνη %1</source>
        <translation>open the program at a screen: %1</translation>
    </message>
    <message>
        <source>γράφει την εικόνα ή τα δεδομένα μιας οθόνης, χωρίς παράθυρο</source>
        <translation>write a screen&apos;s picture or data, with no window</translation>
    </message>
    <message>
        <source>το καρέ που δείχνει η εικόνα, σε παύση εκεί (το τέλος της κίνησης)</source>
        <translation>the frame the picture shows, paused there (the run&apos;s end)</translation>
    </message>
    <message>
        <source>το μέγεθος της εικόνας σε εικονοστοιχεία (%1 x %2)</source>
        <translation>the picture&apos;s size in pixels (%1 x %2)</translation>
    </message>
    <message>
        <source>το μέγεθος της εικόνας σε εικονοστοιχεία (%1x%2)</source>
        <translation>the picture&apos;s size in pixels (%1x%2)</translation>
    </message>
    <message>
        <source>η πρώτη και η τελευταία γραμμή του (όλη η κίνηση)</source>
        <translation>its first and last rows (the whole run)</translation>
    </message>
    <message>
        <source>καρέ ανά δευτερόλεπτο, 1-100 (ο ρυθμός της κίνησης)</source>
        <translation>frames a second, 1-100 (the run&apos;s own pace)</translation>
    </message>
    <message>
        <source>η κίνηση ως κινούμενο GIF που επαναλαμβάνεται, σε οθόνη με κίνηση
(%1), στο πλάτος της εικόνας:</source>
        <translation>the run as an animated GIF that loops, on a screen with a run
(%1), as wide as the picture:</translation>
    </message>
    <message>
        <source>η οθόνη όπως φαίνεται, σε PNG</source>
        <translation>the screen as it looks, as PNG</translation>
    </message>
    <message>
        <source>η οθόνη ως διανυσματικό σχέδιο, σε SVG</source>
        <translation>the screen as a vector drawing, as SVG</translation>
    </message>
    <message>
        <source>Κάθε οθόνη δέχεται και το --size WxH για το μέγεθος της εικόνας.</source>
        <translation>Every screen also takes --size WxH for the picture&apos;s size.</translation>
    </message>
    <message>
        <source>Έξοδος (μία τουλάχιστον, κάθε αρχείο γράφεται ολόκληρο ή καθόλου):</source>
        <translation>Output (at least one; each file is written whole or not at all):</translation>
    </message>
    <message>
        <source>%1 ή %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Το --lang CODE πριν από όλα τα άλλα ορίζει τη γλώσσα (%1) αυτής της εκτέλεσης. Χωρίς αυτό,
το πρόγραμμα, αυτή η βοήθεια και τα μηνύματά του είναι στη γλώσσα που επιλέχθηκε τελευταία
στο μενού του, ενώ μια εξαγωγή και τα μηνύματά της είναι στα ελληνικά.</source>
        <translation>--lang CODE before all the rest speaks that language (%1) for this run; without it
the program, this help and its messages speak the language chosen last in its menu,
and an export and its messages speak Greek.</translation>
    </message>
    <message>
        <source>Οθόνες και οι ρυθμίσεις τους (μια ρύθμιση που δεν δίνεται κρατά την τιμή της οθόνης):</source>
        <translation>Screens and their settings (a setting not given keeps the screen&apos;s own):</translation>
    </message>
    <message>
        <source>Παραδείγματα:</source>
        <translation>Examples:</translation>
    </message>
    <message>
        <source>Μια εντολή που δεν μπορεί να εκτελεστεί δίνει μία γραμμή σφάλματος και κατάσταση εξόδου 2,
ενώ ένα αρχείο που δεν μπορεί να γραφτεί δίνει κατάσταση εξόδου 1.</source>
        <translation>A command line that cannot be carried out gives one error line and exit status 2;
a file that cannot be written gives exit status 1.</translation>
    </message>
    <message>
        <source>οι επιλογές και τα παραδείγματα μιας οθόνης</source>
        <translation>a screen&apos;s options and examples</translation>
    </message>
    <message>
        <source>τα δεδομένα σε CSV, με - γράφονται στην τυπική έξοδο·
πάνω από %1 GB απορρίπτονται πριν από κάθε υπολογισμό</source>
        <translation>the data as CSV; - writes it to standard output;
over %1 GB it is refused before anything is computed</translation>
    </message>
    <message>
        <source>Οι ρυθμίσεις της οθόνης (μια ρύθμιση που δεν δίνεται κρατά την τιμή της οθόνης):</source>
        <translation>The screen&apos;s settings (a setting not given keeps the screen&apos;s own):</translation>
    </message>
</context>
<context>
    <name>shell::ExportCommand</name>
    <message>
        <source>το --row πρέπει να είναι γραμμή που δείχνει η κίνηση: %1, %2, ..., %3</source>
        <translation>--row must be a row the run shows: %1, %2, ..., %3</translation>
    </message>
    <message>
        <source>το GIF δεν μπόρεσε να κωδικοποιηθεί, δεν γράφτηκε τίποτα</source>
        <translation>the GIF could not be encoded; nothing was written</translation>
    </message>
    <message>
        <source>δεν μπορεί να γραφτεί στην τυπική έξοδο</source>
        <translation>cannot write to standard output</translation>
    </message>
    <message>
        <source>το --%1 θα έγραφε έως %2 GB, πάνω από το όριο των %3 GB: %4</source>
        <translation>--%1 would write up to %2 GB, over the limit of %3 GB; %4</translation>
    </message>
</context>
<context>
    <name>shell::GifExport</name>
    <message>
        <source>το --%1 πρέπει να είναι ακέραιος από %2 έως %3, όχι «%4»</source>
        <translation>--%1 must be a whole number from %2 to %3, not &apos;%4&apos;</translation>
    </message>
    <message>
        <source>το --gif θέλει όνομα αρχείου</source>
        <translation>--gif needs a file name</translation>
    </message>
    <message>
        <source>το --gif δεν μπορεί να γράψει στην τυπική έξοδο, μόνο το --csv μπορεί</source>
        <translation>--gif cannot write to standard output; only --csv can</translation>
    </message>
    <message>
        <source>το --%1 ανήκει στο --gif, που δεν δόθηκε</source>
        <translation>--%1 belongs to --gif, which is not given</translation>
    </message>
    <message>
        <source>το --gif θέλει κίνηση, και αυτή η οθόνη δεν έχει</source>
        <translation>--gif needs a run, and this screen has none</translation>
    </message>
    <message>
        <source>το --%1 πρέπει να είναι γραμμή που δείχνει η κίνηση: %2</source>
        <translation>--%1 must be a row the run shows: %2</translation>
    </message>
    <message>
        <source>το --from %1 είναι μετά το --to %2</source>
        <translation>--from %1 comes after --to %2</translation>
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
    <message>
        <source>%1: καμία μέτρηση</source>
        <translation>%1: no measurement</translation>
    </message>
    <message>
        <source>%1: %2 στο c1/c2 = %3</source>
        <translation>%1: %2 at c1/c2 = %3</translation>
    </message>
    <message>
        <source>Μεγαλύτερη απόσταση μέτρησης από τη θεωρία: %1· %2.</source>
        <translation>Largest gap of a measurement from the theory: %1; %2.</translation>
    </message>
</context>
<context>
    <name>twomedia::TwoMediaLesson</name>
    <message>
        <source>οι ρυθμίσεις ταχύτητας των δύο μέσων, %1-%2 (c = N / 100)</source>
        <translation>the speed settings of the two media, %1-%2 (c = N / 100)</translation>
    </message>
    <message>
        <source>η ρύθμιση του ύψους του παλμού, %1-%2 (τοις εκατό)</source>
        <translation>the pulse&apos;s height setting, %1-%2 (per cent)</translation>
    </message>
    <message>
        <source>η ρύθμιση του εύρους του παλμού, %1-%2</source>
        <translation>the pulse&apos;s width setting, %1-%2</translation>
    </message>
    <message>
        <source>το άκρο της χορδής (%3)</source>
        <translation>the end of the string (%3)</translation>
    </message>
</context>
<context>
    <name>twomedia::TwoMediaScreen</name>
    <message>
        <source>Βέλη: ανά 1. Page Up και Page Down: ανά μεγάλο βήμα. Home και End: στα άκρα.</source>
        <translation>Arrows: by 1. Page Up and Page Down: by a large step. Home and End: to the ends.</translation>
    </message>
    <message>
        <source>c1, ταχύτητα στο πρώτο μέσο</source>
        <translation>c1, speed in the first medium</translation>
    </message>
    <message>
        <source>c2, ταχύτητα στο δεύτερο μέσο</source>
        <translation>c2, speed in the second medium</translation>
    </message>
    <message>
        <source>πλάτος του παλμού</source>
        <translation>amplitude of the pulse</translation>
    </message>
    <message>
        <source>εύρος του παλμού</source>
        <translation>width of the pulse</translation>
    </message>
    <message>
        <source>Η χάντρα 0, στο αριστερό άκρο του πρώτου μέσου, μένει ακίνητη.</source>
        <translation>Bead 0, at the left end of the first medium, stays still.</translation>
    </message>
    <message>
        <source>Η χάντρα 0, στο αριστερό άκρο του πρώτου μέσου, κινείται ελεύθερα.</source>
        <translation>Bead 0, at the left end of the first medium, moves freely.</translation>
    </message>
    <message>
        <source>διάστημα του χρονομετρητή</source>
        <translation>timer interval</translation>
    </message>
    <message>
        <source>Υπολογίζει τον παλμό με τις τιμές που ορίστηκαν και τον στέλνει στη χορδή.</source>
        <translation>Computes the pulse with the values set and sends it along the string.</translation>
    </message>
    <message>
        <source>Σταματά τον παλμό εκεί που βρίσκεται.</source>
        <translation>Stops the pulse where it is.</translation>
    </message>
    <message>
        <source>διάγραμμα ανάκλασης και διάδοσης</source>
        <translation>chart of reflection and transmission</translation>
    </message>
    <message>
        <source>Ανοίγει το διάγραμμα των λόγων A1/A0 και B1/A0 ως προς τον λόγο ταχυτήτων c1/c2: η θεωρία και μετρήσεις της προσομοίωσης.</source>
        <translation>Opens the chart of the ratios A1/A0 and B1/A0 against the speed ratio c1/c2: the theory and measurements of the simulation.</translation>
    </message>
    <message>
        <source>Ανοίγει το διάγραμμα θεωρίας και μέτρησης (F7).</source>
        <translation>Opens the chart of theory and measurement (F7).</translation>
    </message>
    <message>
        <source>Ένδειξη πλατών</source>
        <translation>Amplitudes read-out</translation>
    </message>
    <message>
        <source>A1/A0 και B1/A0: ο λόγος του ανακλώμενου και του διαδιδόμενου πλάτους προς το προσπίπτον· A0, A1, B1: τα πλάτη. Μόνο για ανάγνωση.</source>
        <translation>A1/A0 and B1/A0: the ratio of the reflected and of the transmitted amplitude to the incident one; A0, A1, B1: the amplitudes. Read only.</translation>
    </message>
    <message>
        <source>Ένδειξη μόνο για ανάγνωση. F6: περιγραφή της εικόνας.</source>
        <translation>Read-only read-out. F6: description of the picture.</translation>
    </message>
    <message>
        <source>Κρύβει την οθόνη και ανοίγει την εισαγωγή.</source>
        <translation>Hides the screen and opens the introduction.</translation>
    </message>
    <message>
        <source>Δυο μέσα</source>
        <translation>Two media</translation>
    </message>
    <message>
        <source>ΕΙΣΑΓΩΓΗ</source>
        <translation>INTRO</translation>
    </message>
    <message>
        <source>ΣΤΟΠ</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>ΞΕΚΙΝΑ</source>
        <translation>START</translation>
    </message>
    <message>
        <source>ΣΤΑΘΕΡΟ ΑΚΡΟ</source>
        <translation>FIXED END</translation>
    </message>
    <message>
        <source>ΕΛΕΥΘΕΡΟ ΑΚΡΟ</source>
        <translation>FREE END</translation>
    </message>
    <message>
        <source>Μετρήσεις: μετά το ΞΕΚΙΝΑ</source>
        <translation>Measurements: after START</translation>
    </message>
    <message>
        <source>ΔΙΑΓΡΑΜΜΑ</source>
        <translation>CHART</translation>
    </message>
    <message>
        <source>Πλάτος πρώτου παλμού =</source>
        <translation>First amplitude =</translation>
    </message>
    <message>
        <source>ΕΥΡΟΣ ΠΑΛΜΟΥ=</source>
        <translation>PULSE WIDTH=</translation>
    </message>
    <message>
        <source>Μετρημένοι λόγοι A1/A0 και B1/A0 του παλμού που παίζει, δίπλα στη θεωρία</source>
        <translation>Measured ratios A1/A0 and B1/A0 of the pulse playing, beside the theory</translation>
    </message>
    <message>
        <source>Ταχύτητα του κύματος στο πρώτο μέσο, τις κόκκινες χάντρες 0 έως 29, σε εκατοστά. Από %1 έως %2, μεγάλο βήμα %4. Η ένδειξη c1 δίπλα γράφει την ταχύτητα.</source>
        <translation>Wave speed in the first medium, the red beads 0 to 29, in hundredths. From %1 to %2, large step %4. The c1 read-out beside it gives the speed.</translation>
    </message>
    <message>
        <source>Ταχύτητα του κύματος στο δεύτερο μέσο, τις μαύρες χάντρες 30 έως 60, σε εκατοστά. Από %1 έως %2, μεγάλο βήμα %4. Η ένδειξη c2 δίπλα γράφει την ταχύτητα.</source>
        <translation>Wave speed in the second medium, the black beads 30 to 60, in hundredths. From %1 to %2, large step %4. The c2 read-out beside it gives the speed.</translation>
    </message>
    <message>
        <source>Ύψος του παλμού, σε εκατοστά του ύψους της εικόνας κάτω από τη γραμμή ηρεμίας. Από %1 έως %2, μεγάλο βήμα %4. Η ένδειξη «Πλάτος πρώτου παλμού» γράφει το A0 που δίνει.</source>
        <translation>Height of the pulse, in hundredths of the picture&apos;s height below the line of rest. From %1 to %2, large step %4. The read-out “First amplitude” gives the A0 it makes.</translation>
    </message>
    <message>
        <source>Μισό εύρος του παλμού, σε γραμμές χρόνου. Από %1 έως %2, μεγάλο βήμα %4. Η ένδειξη «ΕΥΡΟΣ ΠΑΛΜΟΥ» γράφει την τιμή.</source>
        <translation>Half width of the pulse, in time rows. From %1 to %2, large step %4. The read-out “PULSE WIDTH” gives the value.</translation>
    </message>
    <message>
        <source>Γραμμές του πίνακα ανά βήμα της κίνησης, και διάστημα του χρονομετρητή σε χιλιοστά του δευτερολέπτου. %1· ισχύει από το επόμενο ΞΕΚΙΝΑ. Η ένδειξη «TIMER INT» γράφει την τιμή.</source>
        <translation>Rows of the table per step of the run, and the timer interval in milliseconds. %1; it holds from the next START. The read-out “TIMER INT” gives the value.</translation>
    </message>
    <message>
        <source>Από %1 έως %2</source>
        <translation>From %1 to %2</translation>
    </message>
</context>
<context>
    <name>ui::Charts</name>
    <message>
        <source>%1 από %2 έως %3</source>
        <translation>%1 from %2 to %3</translation>
    </message>
    <message>
        <source>%1: κανένα σημείο.</source>
        <translation>%1: no point.</translation>
    </message>
    <message>
        <source>1 σημείο</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 σημεία</source>
        <translation>%1 points</translation>
    </message>
</context>
<context>
    <name>ui::Controls</name>
    <message>
        <source>Η τιμή %1 δίνει «%2».</source>
        <translation>The value %1 gives “%2”.</translation>
    </message>
</context>
<context>
    <name>ui::DescribedPicture</name>
    <message>
        <source>Περιγραφή της εικόνας</source>
        <translation>Description of the picture</translation>
    </message>
    <message>
        <source>Περιγραφή της εικόνας για αναγνώστη οθόνης. F6: εστίαση στην περιγραφή και πίσω.</source>
        <translation>Description of the picture for a screen reader. F6: focus on the description and back.</translation>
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
        <source>Γραμμή %1, χρόνος %2</source>
        <translation>Row %1, time %2</translation>
    </message>
    <message>
        <source>Παύση</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Η γραμμή του πίνακα που δείχνει η εικόνα, και ο χρόνος της</source>
        <translation>The row of the table the picture shows, and its time</translation>
    </message>
    <message>
        <source>Ταχύτητα %1.</source>
        <translation>Speed %1.</translation>
    </message>
    <message>
        <source>Αναπαραγωγή. %1.</source>
        <translation>Playing. %1.</translation>
    </message>
    <message>
        <source>Τέλος της κίνησης. </source>
        <translation>End of the run. </translation>
    </message>
    <message>
        <source>Παύση. </source>
        <translation>Paused. </translation>
    </message>
</context>
<context>
    <name>wave::WaveLesson</name>
    <message>
        <source>το άκρο της χορδής (%3)</source>
        <translation>the end of the string (%3)</translation>
    </message>
</context>
<context>
    <name>wave::WaveScreen</name>
    <message>
        <source>Η χάντρα 0, στο αριστερό άκρο, μένει ακίνητη.</source>
        <translation>Bead 0, at the left end, stays still.</translation>
    </message>
    <message>
        <source>Η χάντρα 0, στο αριστερό άκρο, κινείται ελεύθερα.</source>
        <translation>Bead 0, at the left end, moves freely.</translation>
    </message>
    <message>
        <source>Υπολογίζει την κίνηση με το άκρο που επιλέχθηκε και την παίζει.</source>
        <translation>Computes the motion with the end chosen and plays it.</translation>
    </message>
    <message>
        <source>Ένδειξη μετατόπισης</source>
        <translation>Displacement read-out</translation>
    </message>
    <message>
        <source>u1(0): η μετατόπιση της χάντρας 1, δίπλα στο άκρο· sta: -1 με σταθερό άκρο, 0 με ελεύθερο. Μόνο για ανάγνωση.</source>
        <translation>u1(0): the displacement of bead 1, next to the end; sta: -1 with a fixed end, 0 with a free one. Read only.</translation>
    </message>
    <message>
        <source>Ένδειξη μόνο για ανάγνωση. F6: περιγραφή της εικόνας.</source>
        <translation>Read-only read-out. F6: description of the picture.</translation>
    </message>
    <message>
        <source>Σταματά την κίνηση και ανοίγει την ελλειπτική εξίσωση.</source>
        <translation>Stops the motion and opens the elliptic equation.</translation>
    </message>
    <message>
        <source>Ανοίγει την εισαγωγή.</source>
        <translation>Opens the introduction.</translation>
    </message>
    <message>
        <source>Ανοίγει την οθόνη των δύο μέσων.</source>
        <translation>Opens the screen of the two media.</translation>
    </message>
    <message>
        <source>Τερματίζει το πρόγραμμα.</source>
        <translation>Ends the program.</translation>
    </message>
    <message>
        <source>Τερματισμός του προγράμματος (Ctrl+Q).</source>
        <translation>End the program (Ctrl+Q).</translation>
    </message>
    <message>
        <source>Ένδειξη</source>
        <translation>Read-out</translation>
    </message>
    <message>
        <source>Κυματική εξίσωση</source>
        <translation>Wave equation</translation>
    </message>
    <message>
        <source>Ξεκίνα</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ελλειπτική διαφορική</source>
        <translation>Elliptic equation</translation>
    </message>
    <message>
        <source>ΣΤΑΘΕΡΟ ΑΚΡΟ</source>
        <translation>FIXED END</translation>
    </message>
    <message>
        <source>ΕΙΣΑΓΩΓΗ</source>
        <translation>INTRO</translation>
    </message>
    <message>
        <source>Δύο μέσα</source>
        <translation>Two media</translation>
    </message>
    <message>
        <source>τερματιοσμός</source>
        <translation>exit</translation>
    </message>
    <message>
        <source>ΕΛΕΥΘΕΡΟ ΑΚΡΟ</source>
        <translation>FREE END</translation>
    </message>
</context>
</TS>
