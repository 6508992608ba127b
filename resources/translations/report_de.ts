<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Keft</name>
    <message>
        <source>Invoices</source>
        <translation>Rechnungen</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>FÄLLIG</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>BEZAHLT</translation>
    </message>
    <message>
        <source>AVERAGE</source>
        <translation>DURCHSCHNITT</translation>
    </message>
    <message>
        <source>Account Book</source>
        <translation>Kontenbuch</translation>
    </message>
    <message>
        <source>The account book could not be written to %1.</source>
        <translation>Das Kontenbuch konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>This feature is bound to the arranged invoices in Keft's main window. This means you can, for example, search for a client and therefore print out the account book just for this single client or you can pre-filter all your invoices to print out the account book only for paid or overdue invoices.</source>
        <translation>Diese Funktion richtet sich nach den angezeigten Rechnungen im Hauptfenster von Keft. Sie können zum Beispiel nach einem Kunden suchen und so das Kontenbuch nur für diesen einen Kunden drucken, oder Sie filtern Ihre Rechnungen vorab, um das Kontenbuch nur für bezahlte oder überfällige Rechnungen zu drucken.</translation>
    </message>
    <message>
        <source>Limit to date range</source>
        <translation>Auf Zeitraum beschränken</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The account book could not be printed.</source>
        <translation>Das Kontenbuch konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The report is bound to the arranged invoices in Keft's main window. This means you can, for example, search for a client and therefore see the report just for this single client or you can pre-filter all your invoices to see a report only for overdue invoices.</source>
        <translation>Der Bericht richtet sich nach den angezeigten Rechnungen im Hauptfenster von Keft. Sie können zum Beispiel nach einem Kunden suchen und so den Bericht nur für diesen einen Kunden sehen, oder Sie filtern Ihre Rechnungen vorab, um einen Bericht nur über überfällige Rechnungen zu sehen.</translation>
    </message>
</context>
</TS>
