<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Keft</name>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Delete Invoice</source>
        <translation>Rechnung löschen</translation>
    </message>
    <message>
        <source>Delete Quote</source>
        <translation>Angebot löschen</translation>
    </message>
    <message>
        <source>Delivery Slip</source>
        <translation>Lieferschein</translation>
    </message>
    <message>
        <source>Dispatched on %1</source>
        <translation>Versendet am %1</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter On</source>
        <translation>Filter an</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>No Calculator</source>
        <translation>Kein Taschenrechner</translation>
    </message>
    <message>
        <source>No calculator is installed. Install one with your system's software manager, for example GNOME Calculator or KCalc.</source>
        <translation>Es ist kein Taschenrechner installiert. Installieren Sie einen über die Softwareverwaltung Ihres Systems, zum Beispiel GNOME Rechner oder KCalc.</translation>
    </message>
    <message>
        <source>Invoice total: %1
Already paid: %2
Amount due: %3</source>
        <translation>Rechnungsbetrag: %1
Bereits bezahlt: %2
Offener Betrag: %3</translation>
    </message>
    <message>
        <source>Payment Reminder</source>
        <translation>Zahlungserinnerung</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Mahnung</translation>
    </message>
    <message>
        <source>Show Only</source>
        <translation>Nur anzeigen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Subtotal %1 %3 · Total %2 %3</source>
        <translation>Zwischensumme %1 %3 · Gesamt %2 %3</translation>
    </message>
    <message>
        <source>The calculator could not be started.</source>
        <translation>Der Taschenrechner konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The selected invoice is marked as already sent. If you really need to make changes, please set its status back to 'Created' first. Then you will also be able to resend the modified invoice.</source>
        <translation>Die ausgewählte Rechnung ist als bereits versendet markiert. Wenn Sie sie wirklich ändern müssen, setzen Sie ihren Status bitte zuerst auf „Erstellt“ zurück. Dann können Sie die geänderte Rechnung auch erneut versenden.</translation>
    </message>
    <message>
        <source>You have one ore more broken vcards in your Contacts.app; probably from a corrupted iCloud sync.

Please open your Contacts.app and delete it or them. Usually, they are very easy to spot. Just look for 'No Name' or '(null)' and you may need to do this on your others devices as well, in case it is happening again.

After doing that, just restart Keft and you will be able to select people and addresses without any problems.</source>
        <translation>In Ihren Kontakten befinden sich eine oder mehrere beschädigte vCards, wahrscheinlich durch eine fehlerhafte Synchronisierung.

Bitte öffnen Sie Ihre Kontakte und löschen Sie diese. Meist sind sie leicht zu finden: Suchen Sie nach „No Name“ oder „(null)“. Eventuell müssen Sie das auch auf Ihren anderen Geräten tun, falls es wieder auftritt.

Starten Sie Keft danach neu, dann können Sie Personen und Adressen ohne Probleme auswählen.</translation>
    </message>
    <message>
        <source>“%1” is not a date; the %2 stays as it was.</source>
        <translation>„%1“ ist kein Datum; %2 bleibt unverändert.</translation>
    </message>
    <message>
        <source>“%1” is not a number; the %2 stays as it was.</source>
        <translation>„%1“ ist keine Zahl; %2 bleibt unverändert.</translation>
    </message>
    <message>
        <source>About Keft</source>
        <translation>Über Keft</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Neue Position</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>All Invoices as XML…</source>
        <translation>Alle Rechnungen als XML…</translation>
    </message>
    <message>
        <source>Brimsell…</source>
        <translation>Brimsell…</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen…</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>Convert into Invoice</source>
        <translation>In Rechnung umwandeln</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Create Reminder</source>
        <translation>Mahnung erstellen</translation>
    </message>
    <message>
        <source>Create Slip</source>
        <translation>Lieferschein erstellen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Database…</source>
        <translation>Datenbank…</translation>
    </message>
    <message>
        <source>Delivery Slip…</source>
        <translation>Lieferschein…</translation>
    </message>
    <message>
        <source>Design…</source>
        <translation>Design…</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>Document File…</source>
        <translation>Dokumentdatei…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Duplicate without Items</source>
        <translation>Ohne Positionen duplizieren</translation>
    </message>
    <message>
        <source>E-Invoice Details…</source>
        <translation>E-Rechnungsdetails…</translation>
    </message>
    <message>
        <source>E-Invoice…</source>
        <translation>E-Rechnung…</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>Import Document…</source>
        <translation>Dokument importieren…</translation>
    </message>
    <message>
        <source>Import from Keft Free…</source>
        <translation>Aus Keft Free importieren…</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Invoices Dump…</source>
        <translation>Rechnungsabzug…</translation>
    </message>
    <message>
        <source>Invoices…</source>
        <translation>Rechnungen…</translation>
    </message>
    <message>
        <source>Items…</source>
        <translation>Artikel…</translation>
    </message>
    <message>
        <source>Keft Help</source>
        <translation>Keft-Hilfe</translation>
    </message>
    <message>
        <source>Keft Website</source>
        <translation>Keft-Website</translation>
    </message>
    <message>
        <source>Ledvar…</source>
        <translation>Ledvar…</translation>
    </message>
    <message>
        <source>Listed Invoices as XML…</source>
        <translation>Angezeigte Rechnungen als XML…</translation>
    </message>
    <message>
        <source>Mail as PDF…</source>
        <translation>Als PDF mailen…</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>New Invoice</source>
        <translation>Neue Rechnung</translation>
    </message>
    <message>
        <source>New Quote</source>
        <translation>Neues Angebot</translation>
    </message>
    <message>
        <source>Notification…</source>
        <translation>Benachrichtigung…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Payment Reminder…</source>
        <translation>Zahlungserinnerung…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Print Account Book…</source>
        <translation>Kassenbuch drucken…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Quit Keft</source>
        <translation>Keft beenden</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Als PDF sichern…</translation>
    </message>
    <message>
        <source>Screencast</source>
        <translation>Screencast</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Set Dispatched</source>
        <translation>Als versendet markieren</translation>
    </message>
    <message>
        <source>Setup Assistant…</source>
        <translation>Einrichtungsassistent…</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Versand</translation>
    </message>
    <message>
        <source>Store Copy…</source>
        <translation>Kopie der Datenbank…</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Client Number</source>
        <translation>Kundennummer</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Keft</source>
        <translation>Keft</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Bezahlter Betrag</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fällig am</translation>
    </message>
    <message>
        <source>Paid On</source>
        <translation>Bezahlt am</translation>
    </message>
    <message>
        <source>Dispatch Number</source>
        <translation>Lieferscheinnummer</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Send To</source>
        <translation>Senden an</translation>
    </message>
    <message>
        <source>Sent Invoices</source>
        <translation>Versendete Rechnungen</translation>
    </message>
    <message>
        <source>Overdue Invoices</source>
        <translation>Überfällige Rechnungen</translation>
    </message>
    <message>
        <source>Paid Invoices</source>
        <translation>Bezahlte Rechnungen</translation>
    </message>
    <message>
        <source>Quotes</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>Last 12 Hours</source>
        <translation>Letzte 12 Stunden</translation>
    </message>
    <message>
        <source>Last 3½ Days</source>
        <translation>Letzte 3½ Tage</translation>
    </message>
    <message>
        <source>Last 15½ Days</source>
        <translation>Letzte 15½ Tage</translation>
    </message>
    <message>
        <source>Last 6 Months</source>
        <translation>Letzte 6 Monate</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Status…</source>
        <translation>Status…</translation>
    </message>
</context>
</TS>
