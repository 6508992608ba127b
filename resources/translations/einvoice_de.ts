<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Keft</name>
    <message>
        <source>There must be at least one item or invoice amount booked.</source>
        <translation>Es muss mindestens eine Position oder ein Rechnungsbetrag gebucht sein.</translation>
    </message>
    <message>
        <source>The invoice has no items.</source>
        <translation>Die Rechnung hat keine Positionen.</translation>
    </message>
    <message>
        <source>The invoice&apos;s total is 0 (a discount of 100 % or items that cancel each other out).</source>
        <translation>Der Rechnungsbetrag ist 0 (ein Rabatt von 100 % oder Positionen, die sich aufheben).</translation>
    </message>
    <message>
        <source>The year of the invoice date (%1) must lie between 1 and 9999.</source>
        <translation>Das Jahr des Rechnungsdatums (%1) muss zwischen 1 und 9999 liegen.</translation>
    </message>
    <message>
        <source>The year of the due date (%1) must lie between 1 and 9999.</source>
        <translation>Das Jahr des Fälligkeitsdatums (%1) muss zwischen 1 und 9999 liegen.</translation>
    </message>
    <message>
        <source>The year of the dispatch date (%1) must lie between 1 and 9999.</source>
        <translation>Das Jahr des Versanddatums (%1) muss zwischen 1 und 9999 liegen.</translation>
    </message>
    <message>
        <source>Tax %1 has a negative rate (%2 %). An E-Invoice can only state taxes of 0 % or more; a withholding can not be booked as a tax.</source>
        <translation>Steuer %1 hat einen negativen Satz (%2 %). Eine E-Rechnung kann nur Steuern ab 0 % ausweisen; ein Einbehalt kann nicht als Steuer gebucht werden.</translation>
    </message>
    <message>
        <source>The items taxed at %1 % add up to a negative amount (%2). The document charges no tax on it, while an E-Invoice would have to state it. Remove the tax from the credit items or book them separately.</source>
        <translation>Die mit %1 % besteuerten Positionen ergeben einen negativen Betrag (%2). Das Dokument berechnet darauf keine Steuer, eine E-Rechnung müsste sie aber ausweisen. Entfernen Sie die Steuer von den Gutschriftpositionen oder buchen Sie diese getrennt.</translation>
    </message>
    <message>
        <source>The tax at %1 % (%2) differs from the tax on its items (%3) by more than the rounding of its items explains.</source>
        <translation>Die Steuer zu %1 % (%2) weicht von der Steuer auf ihre Positionen (%3) stärker ab, als die Rundung der Positionen erklärt.</translation>
    </message>
    <message>
        <source>The invoice total (%1) differs from the sum of its items, discount and taxes (%2) by %3, more than rounding its %4 lines to cents explains (%5 at most).</source>
        <translation>Der Rechnungsbetrag (%1) weicht von der Summe aus Positionen, Rabatt und Steuern (%2) um %3 ab, mehr als das Runden seiner %4 Zeilen auf Cent erklärt (höchstens %5).</translation>
    </message>
    <message>
        <source>The E-Invoice cannot be written: the required element %1 has no value.</source>
        <translation>Die E-Rechnung kann nicht geschrieben werden: Das Pflichtelement %1 hat keinen Wert.</translation>
    </message>
    <message>
        <source>The invoice's figures are too large for an E-Invoice: its largest is %1, while an E-Invoice from Keft states figures below %2.</source>
        <translation>Die Zahlen der Rechnung sind für eine E-Rechnung zu groß: Die größte ist %1, während eine E-Rechnung aus Keft nur Zahlen unter %2 angibt.</translation>
    </message>
</context>
</TS>
