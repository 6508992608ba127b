<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Keft</name>
    <message>
        <source>Keft and E-Invoicing</source>
        <translation>Keft und die E-Rechnung</translation>
    </message>
    <message>
        <source>From 1 January 2025, every business in Germany must be able to receive electronic invoices from other businesses. Issuing them becomes mandatory step by step: paper and PDF invoices remain allowed until the end of 2026, and until the end of 2027 for businesses whose turnover in the previous year was not more than 800,000 euros. From 2028 on, every invoice between businesses in Germany must be an e-invoice.

Receiving e-invoices is a matter of your bookkeeping: ask your accountant or your bookkeeping software how to receive and keep them.

Keft does not create e-invoices by itself: your invoices remain PDF documents unless you write an invoice as an XRechnung e-invoice. Enter your company&apos;s e-invoice details in the preferences before you do.</source>
        <translation>Seit dem 1. Januar 2025 muss jedes Unternehmen in Deutschland elektronische Rechnungen anderer Unternehmen empfangen können. Das Ausstellen wird schrittweise Pflicht: Papier- und PDF-Rechnungen bleiben bis Ende 2026 erlaubt, für Unternehmen mit höchstens 800.000 Euro Umsatz im Vorjahr bis Ende 2027. Ab 2028 muss jede Rechnung zwischen Unternehmen in Deutschland eine E-Rechnung sein.

Der Empfang von E-Rechnungen ist Sache Ihrer Buchhaltung: Fragen Sie Ihre Steuerberatung oder Ihr Buchhaltungsprogramm, wie Sie E-Rechnungen empfangen und aufbewahren.

Keft erstellt E-Rechnungen nicht von selbst: Ihre Rechnungen bleiben PDF-Dokumente, solange Sie eine Rechnung nicht als XRechnung-E-Rechnung schreiben. Tragen Sie vorher die E-Rechnungsangaben Ihres Unternehmens in den Einstellungen ein.</translation>
    </message>
    <message>
        <source>https://ec.europa.eu/digital-building-blocks/sites/display/DIGITAL/eInvoicing+in+Germany</source>
        <translation>https://www.bundesfinanzministerium.de/Content/DE/FAQ/e-rechnung.html</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Keft is installed and updated by your system&apos;s package manager: its software updates bring new versions of Keft.</source>
        <translation>Keft wird über die Paketverwaltung Ihres Systems installiert und aktualisiert: Neue Versionen von Keft kommen mit deren Softwareaktualisierungen.</translation>
    </message>
    <message>
        <source>Keft, Keft Documents, and the Keft Database</source>
        <translation>Keft, Keft-Dokumente und die Keft-Datenbank</translation>
    </message>
    <message>
        <source>In order to avoid duplicate entries, hiccups, and to keep the database intact - please use the &apos;File Menu&apos; to open documents and to restore the Keft database.</source>
        <translation>Um doppelte Einträge und Störungen zu vermeiden und die Datenbank intakt zu halten, öffnen Sie Dokumente bitte über das Menü „Datei“ und stellen Sie auch die Keft-Datenbank dort wieder her.</translation>
    </message>
    <message>
        <source>Could not save changes while quitting. Quit anyway?</source>
        <translation>Die Änderungen konnten beim Beenden nicht gesichert werden. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Quitting now will lose any changes you have made since the last successful save</source>
        <translation>Wenn Sie jetzt beenden, gehen alle Änderungen seit dem letzten erfolgreichen Sichern verloren.</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
</context>
</TS>
