<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Keft</name>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Steuern</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message>
        <source>Company name:</source>
        <translation>Firmenname:</translation>
    </message>
    <message>
        <source>Slogan:</source>
        <translation>Slogan:</translation>
    </message>
    <message>
        <source>Address and contact:</source>
        <translation>Adresse und Kontakt:</translation>
    </message>
    <message>
        <source>Sender line:</source>
        <translation>Absenderzeile:</translation>
    </message>
    <message>
        <source>Currency code:</source>
        <translation>Währungscode:</translation>
    </message>
    <message>
        <source>Date pattern:</source>
        <translation>Datumsmuster:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation>US Legal</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>JIS B4</source>
        <translation>JIS B4</translation>
    </message>
    <message>
        <source>JIS B5</source>
        <translation>JIS B5</translation>
    </message>
    <message>
        <source>Invoice:</source>
        <translation>Rechnung:</translation>
    </message>
    <message>
        <source>Quote:</source>
        <translation>Angebot:</translation>
    </message>
    <message>
        <source>Payment reminder:</source>
        <translation>Zahlungserinnerung:</translation>
    </message>
    <message>
        <source>Delivery slip:</source>
        <translation>Lieferschein:</translation>
    </message>
    <message>
        <source>Invoice number:</source>
        <translation>Rechnungsnummer:</translation>
    </message>
    <message>
        <source>Quote number:</source>
        <translation>Angebotsnummer:</translation>
    </message>
    <message>
        <source>Client number:</source>
        <translation>Kundennummer:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Due date:</source>
        <translation>Fälligkeitsdatum:</translation>
    </message>
    <message>
        <source>Valid until:</source>
        <translation>Gültig bis:</translation>
    </message>
    <message>
        <source>Overdue since:</source>
        <translation>Überfällig seit:</translation>
    </message>
    <message>
        <source>Dispatched:</source>
        <translation>Versandt:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>SKU:</source>
        <translation>Artikelnummer:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Menge:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Unit price:</source>
        <translation>Einzelpreis:</translation>
    </message>
    <message>
        <source>Discount:</source>
        <translation>Rabatt:</translation>
    </message>
    <message>
        <source>Net:</source>
        <translation>Netto:</translation>
    </message>
    <message>
        <source>Subtotal:</source>
        <translation>Zwischensumme:</translation>
    </message>
    <message>
        <source>Taxes:</source>
        <translation>Steuern:</translation>
    </message>
    <message>
        <source>Shipping:</source>
        <translation>Versand:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Page of pages:</source>
        <translation>Seite von Seiten:</translation>
    </message>
    <message>
        <source>Number invoices</source>
        <translation>Rechnungen nummerieren</translation>
    </message>
    <message>
        <source>Invoice number pattern:</source>
        <translation>Muster der Rechnungsnummer:</translation>
    </message>
    <message>
        <source>Invoices have a due date</source>
        <translation>Rechnungen haben ein Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Days until due:</source>
        <translation>Tage bis zur Fälligkeit:</translation>
    </message>
    <message>
        <source>Number quotes</source>
        <translation>Angebote nummerieren</translation>
    </message>
    <message>
        <source>Quote number pattern:</source>
        <translation>Muster der Angebotsnummer:</translation>
    </message>
    <message>
        <source>Quotes have a validity</source>
        <translation>Angebote sind befristet</translation>
    </message>
    <message>
        <source>Validity in days:</source>
        <translation>Gültigkeit in Tagen:</translation>
    </message>
    <message>
        <source>Invoice text:</source>
        <translation>Rechnungstext:</translation>
    </message>
    <message>
        <source>Invoice conditions:</source>
        <translation>Rechnungsbedingungen:</translation>
    </message>
    <message>
        <source>Invoice footer:</source>
        <translation>Rechnungsfußzeile:</translation>
    </message>
    <message>
        <source>Quote text:</source>
        <translation>Angebotstext:</translation>
    </message>
    <message>
        <source>Quote conditions:</source>
        <translation>Angebotsbedingungen:</translation>
    </message>
    <message>
        <source>Quote footer:</source>
        <translation>Angebotsfußzeile:</translation>
    </message>
    <message>
        <source>Reminder text:</source>
        <translation>Erinnerungstext:</translation>
    </message>
    <message>
        <source>Reminder conditions:</source>
        <translation>Erinnerungsbedingungen:</translation>
    </message>
    <message>
        <source>Reminder footer:</source>
        <translation>Erinnerungsfußzeile:</translation>
    </message>
    <message>
        <source>First tax</source>
        <translation>Erste Steuer</translation>
    </message>
    <message>
        <source>First tax name:</source>
        <translation>Name der ersten Steuer:</translation>
    </message>
    <message>
        <source>First tax rate:</source>
        <translation>Satz der ersten Steuer:</translation>
    </message>
    <message>
        <source>Second tax</source>
        <translation>Zweite Steuer</translation>
    </message>
    <message>
        <source>Second tax name:</source>
        <translation>Name der zweiten Steuer:</translation>
    </message>
    <message>
        <source>Second tax rate:</source>
        <translation>Satz der zweiten Steuer:</translation>
    </message>
    <message>
        <source>Second tax on the first</source>
        <translation>Zweite Steuer auf die erste</translation>
    </message>
    <message>
        <source>Third tax</source>
        <translation>Dritte Steuer</translation>
    </message>
    <message>
        <source>Third tax name:</source>
        <translation>Name der dritten Steuer:</translation>
    </message>
    <message>
        <source>Third tax rate:</source>
        <translation>Satz der dritten Steuer:</translation>
    </message>
    <message>
        <source>Third tax on the others</source>
        <translation>Dritte Steuer auf die anderen</translation>
    </message>
    <message>
        <source>Show each item's tax</source>
        <translation>Steuer je Position zeigen</translation>
    </message>
    <message>
        <source>Show each item's net amount</source>
        <translation>Nettobetrag je Position zeigen</translation>
    </message>
    <message>
        <source>Client number pattern:</source>
        <translation>Muster der Kundennummer:</translation>
    </message>
    <message>
        <source>Client name pattern:</source>
        <translation>Muster des Kundennamens:</translation>
    </message>
    <message>
        <source>Address pattern:</source>
        <translation>Adressmuster:</translation>
    </message>
    <message>
        <source>Print item numbers</source>
        <translation>Positionsnummern drucken</translation>
    </message>
    <message>
        <source>Print item details</source>
        <translation>Positionsdetails drucken</translation>
    </message>
    <message>
        <source>Print SKUs</source>
        <translation>Artikelnummern drucken</translation>
    </message>
    <message>
        <source>Print without margins</source>
        <translation>Ohne Ränder drucken</translation>
    </message>
    <message>
        <source>Email text:</source>
        <translation>E-Mail-Text:</translation>
    </message>
    <message>
        <source>Delivery slip text:</source>
        <translation>Lieferscheintext:</translation>
    </message>
    <message>
        <source>Delivery slip conditions:</source>
        <translation>Lieferscheinbedingungen:</translation>
    </message>
    <message>
        <source>Delivery slip footer:</source>
        <translation>Lieferscheinfußzeile:</translation>
    </message>
    <message>
        <source>Keep the data in the cloud folder</source>
        <translation>Daten im Cloud-Ordner ablegen</translation>
    </message>
    <message>
        <source>Keep the data in a folder of my own</source>
        <translation>Daten in einem eigenen Ordner ablegen</translation>
    </message>
    <message>
        <source>Footer font:</source>
        <translation>Schrift der Fußzeile:</translation>
    </message>
    <message>
        <source>Footer Font</source>
        <translation>Schrift der Fußzeile</translation>
    </message>
    <message>
        <source>Choose Font…</source>
        <translation>Schrift wählen …</translation>
    </message>
    <message>
        <source>Apply Folder…</source>
        <translation>Ordner wählen …</translation>
    </message>
    <message>
        <source>Back Up Data…</source>
        <translation>Daten sichern …</translation>
    </message>
    <message>
        <source>Restore Data…</source>
        <translation>Daten wiederherstellen …</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>CSS</source>
        <translation>CSS</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Als Standard</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Delete Design</source>
        <translation>Design löschen</translation>
    </message>
    <message>
        <source>Deleting designs is permanent and cannot be undone. Do you really want to delete the selected design?</source>
        <translation>Das Löschen von Designs ist endgültig und kann nicht widerrufen werden. Möchten Sie das ausgewählte Design wirklich löschen?</translation>
    </message>
    <message>
        <source>Import Keft Design</source>
        <translation>Keft-Design importieren</translation>
    </message>
    <message>
        <source>Export Keft Design</source>
        <translation>Keft-Design exportieren</translation>
    </message>
    <message>
        <source>The design could not be archived.</source>
        <translation>Das Design konnte nicht archiviert werden.</translation>
    </message>
    <message>
        <source>The design could not be exported.</source>
        <translation>Das Design konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>The design could not be imported.</source>
        <translation>Das Design konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>The file is too large for a design.</source>
        <translation>Die Datei ist für ein Design zu groß.</translation>
    </message>
    <message>
        <source>The preview could not be printed.</source>
        <translation>Die Vorschau konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Something went really wrong while creating the preview.</source>
        <translation>Beim Erstellen der Vorschau ist etwas gründlich schiefgegangen.</translation>
    </message>
    <message>
        <source>Choose Custom Database Path</source>
        <translation>Eigenen Datenbankordner wählen</translation>
    </message>
    <message>
        <source>For your own safety Keft will create a backup of your current data before moving your database to the changed location. You may want to save it temporarily on your desktop.

Afterwards Keft will automatically restart.</source>
        <translation>Zu Ihrer Sicherheit legt Keft eine Sicherung Ihrer aktuellen Daten an, bevor die Datenbank an den neuen Ort verschoben wird. Sie können sie vorübergehend auf Ihrem Schreibtisch sichern.

Danach startet Keft automatisch neu.</translation>
    </message>
    <message>
        <source>Legal Name:</source>
        <translation>Rechtlicher Name:</translation>
    </message>
    <message>
        <source>Street:</source>
        <translation>Straße:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>Postleitzahl:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Country Code:</source>
        <translation>Ländercode:</translation>
    </message>
    <message>
        <source>Contact Person:</source>
        <translation>Ansprechpartner:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Mail Address:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Endpoint ID:</source>
        <translation>Endpunkt-ID:</translation>
    </message>
    <message>
        <source>VAT ID:</source>
        <translation>USt-IdNr.:</translation>
    </message>
    <message>
        <source>Tax Number:</source>
        <translation>Steuernummer:</translation>
    </message>
    <message>
        <source>Tax Scheme:</source>
        <translation>Steuerschema:</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Währung:</translation>
    </message>
    <message>
        <source>IBAN:</source>
        <translation>IBAN:</translation>
    </message>
    <message>
        <source>Fill in the tax scheme for new clients</source>
        <translation>Steuerschema bei neuen Kunden eintragen</translation>
    </message>
    <message>
        <source>Fill in the currency for new clients</source>
        <translation>Währung bei neuen Kunden eintragen</translation>
    </message>
    <message>
        <source>Fill in the country code for new clients</source>
        <translation>Ländercode bei neuen Kunden eintragen</translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation>Logo:</translation>
    </message>
    <message>
        <source>Invoice counter:</source>
        <translation>Rechnungszähler:</translation>
    </message>
    <message>
        <source>Mark invoices as sent when printed, exported or mailed</source>
        <translation>Ausgegebene Rechnungen als gesendet markieren</translation>
    </message>
    <message>
        <source>Quote counter:</source>
        <translation>Angebotszähler:</translation>
    </message>
    <message>
        <source>Open the item popover on the recent items</source>
        <translation>Artikel-Popover mit den letzten Artikeln öffnen</translation>
    </message>
    <message>
        <source>Open the shipping popover on the recent entries</source>
        <translation>Versand-Popover mit letzten Einträgen öffnen</translation>
    </message>
    <message>
        <source>Open the templates popover on the list of templates</source>
        <translation>Vorlagen-Popover mit der Vorlagenliste öffnen</translation>
    </message>
    <message>
        <source>A new template keeps the client</source>
        <translation>Eine neue Vorlage übernimmt den Kunden</translation>
    </message>
    <message>
        <source>A new template keeps title and subject</source>
        <translation>Eine neue Vorlage übernimmt Titel und Betreff</translation>
    </message>
    <message>
        <source>A new template keeps the items</source>
        <translation>Eine neue Vorlage übernimmt die Artikel</translation>
    </message>
    <message>
        <source>A new template keeps the shipping</source>
        <translation>Eine neue Vorlage übernimmt den Versand</translation>
    </message>
    <message>
        <source>A new template keeps the discount</source>
        <translation>Eine neue Vorlage übernimmt den Rabatt</translation>
    </message>
    <message>
        <source>Notifications play a sound</source>
        <translation>Mitteilungen mit Ton</translation>
    </message>
    <message>
        <source>Discount before taxes</source>
        <translation>Rabatt vor Steuern</translation>
    </message>
    <message>
        <source>Client counter:</source>
        <translation>Kundenzähler:</translation>
    </message>
    <message>
        <source>Open the client popover on the recent clients</source>
        <translation>Kunden-Popover mit den letzten Kunden öffnen</translation>
    </message>
    <message>
        <source>Show the print dialog</source>
        <translation>Druckdialog anzeigen</translation>
    </message>
    <message>
        <source>Export documents as:</source>
        <translation>Dokumente exportieren als:</translation>
    </message>
    <message>
        <source>Keft document</source>
        <translation>Keft-Dokument</translation>
    </message>
    <message>
        <source>XML property list</source>
        <translation>XML-Eigenschaftsliste</translation>
    </message>
    <message>
        <source>E-Invoice Data</source>
        <translation>E-Rechnungsdaten</translation>
    </message>
    <message>
        <source>Popovers and templates</source>
        <translation>Popover und Vorlagen</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Bild auswählen …</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Logo entfernen</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Kein Logo</translation>
    </message>
    <message>
        <source>The image could not be read.</source>
        <translation>Das Bild konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>Logo-Bild auswählen</translation>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
</context>
</TS>
