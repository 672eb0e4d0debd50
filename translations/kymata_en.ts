<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="el">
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
</TS>
