<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Keft</name>
    <message>
        <source>Ledvar Import</source>
        <translation>Ledvar-Import</translation>
    </message>
    <message>
        <source>Generating the invoices for Ledvar…</source>
        <translation>Die Rechnungen für Ledvar werden erstellt…</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Sent, overdue and paid invoices</source>
        <translation>Versendete, überfällige und bezahlte Rechnungen</translation>
    </message>
    <message>
        <source>Paid invoices</source>
        <translation>Bezahlte Rechnungen</translation>
    </message>
    <message>
        <source>Overdue invoices</source>
        <translation>Überfällige Rechnungen</translation>
    </message>
    <message>
        <source>Importing into Ledvar…</source>
        <translation>Import in Ledvar…</translation>
    </message>
</context>
</TS>
