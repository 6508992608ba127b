<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Keft</name>
    <message>
        <source>&quot;%1&quot; is not a kind of record this program keeps.</source>
        <translation>„%1“ ist keine Art von Datensatz, die dieses Programm führt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid e-mail address and was left out. Please enter the recipient in your mail program.</source>
        <translation>„%1“ ist keine gültige E-Mail-Adresse und wurde weggelassen. Bitte tragen Sie den Empfänger in Ihrem E-Mail-Programm ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of %2 holds something that is not a record.</source>
        <translation>„%1“ in %2 enthält etwas, das kein Datensatz ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of %2 is not a list.</source>
        <translation>„%1“ in %2 ist keine Liste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of %2 is not a record.</source>
        <translation>„%1“ in %2 ist kein Datensatz.</translation>
    </message>
    <message>
        <source>%1 cannot hold a &quot;%2&quot; under &quot;%3&quot;.</source>
        <translation>%1 kann unter „%3“ kein „%2“ enthalten.</translation>
    </message>
    <message>
        <source>%1 holds its owner again under &quot;%2&quot;.</source>
        <translation>%1 enthält unter „%2“ noch einmal seinen Besitzer.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>&amp;About Keft</source>
        <translation>Übe&amp;r Keft</translation>
    </message>
    <message>
        <source>&amp;Acknowledgements</source>
        <translation>Dan&amp;ksagungen</translation>
    </message>
    <message>
        <source>&amp;Add Item</source>
        <translation>Neue &amp;Position</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresse</translation>
    </message>
    <message>
        <source>&amp;All Invoices as XML…</source>
        <translation>&amp;Alle Rechnungen als XML…</translation>
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation>&amp;Sichern</translation>
    </message>
    <message>
        <source>&amp;Brimsell…</source>
        <translation>&amp;Brimsell…</translation>
    </message>
    <message>
        <source>&amp;Client</source>
        <translation>&amp;Kunde</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>Fenster &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Database…</source>
        <translation>&amp;Datenbank…</translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation>D&amp;okument</translation>
    </message>
    <message>
        <source>&amp;Document File…</source>
        <translation>&amp;Dokumentdatei…</translation>
    </message>
    <message>
        <source>&amp;Downloads</source>
        <translation>&amp;Downloads</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>&amp;E-Invoice…</source>
        <translation>&amp;E-Rechnung…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>&amp;Feedback</source>
        <translation>&amp;Feedback</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Filter On</source>
        <translation>&amp;Filter an</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Import Document…</source>
        <translation>Dokument &amp;importieren…</translation>
    </message>
    <message>
        <source>&amp;Import from Keft Free…</source>
        <translation>Aus Keft Free &amp;importieren…</translation>
    </message>
    <message>
        <source>&amp;Importing into Ledvar…</source>
        <translation>&amp;Import in Ledvar…</translation>
    </message>
    <message>
        <source>&amp;Invoices…</source>
        <translation>&amp;Rechnungen…</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>&amp;Positionen</translation>
    </message>
    <message>
        <source>&amp;Keft</source>
        <translation>&amp;Keft</translation>
    </message>
    <message>
        <source>&amp;Ledvar…</source>
        <translation>&amp;Ledvar…</translation>
    </message>
    <message>
        <source>&amp;Listed Invoices as XML…</source>
        <translation>A&amp;ngezeigte Rechnungen als XML…</translation>
    </message>
    <message>
        <source>&amp;Mail as PDF…</source>
        <translation>Als PDF per E-&amp;Mail senden…</translation>
    </message>
    <message>
        <source>&amp;Manuals</source>
        <translation>H&amp;andbücher</translation>
    </message>
    <message>
        <source>&amp;New Invoice</source>
        <translation>Neue &amp;Rechnung</translation>
    </message>
    <message>
        <source>&amp;Notification…</source>
        <translation>&amp;Mitteilung…</translation>
    </message>
    <message>
        <source>&amp;Online Manual (English)</source>
        <translation>&amp;Online-Handbuch (Englisch)</translation>
    </message>
    <message>
        <source>&amp;Orvald Website</source>
        <translation>&amp;Orvald-Website</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Dru&amp;cken…</translation>
    </message>
    <message>
        <source>&amp;Quit Keft</source>
        <translation>Keft &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;holen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Screencast</source>
        <translation>&amp;Video</translation>
    </message>
    <message>
        <source>&amp;Send To</source>
        <translation>Senden a&amp;n</translation>
    </message>
    <message>
        <source>&amp;Setup Assistant…</source>
        <translation>Ei&amp;nrichtungsassistent…</translation>
    </message>
    <message>
        <source>&amp;Shipping</source>
        <translation>Ve&amp;rsand</translation>
    </message>
    <message>
        <source>&amp;Store Copy…</source>
        <translation>&amp;Kopie der Datenbank…</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Support</translation>
    </message>
    <message>
        <source>&amp;Tips</source>
        <translation>T&amp;ipps</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Widerrufen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Da&amp;rstellung</translation>
    </message>
    <message>
        <source>&amp;Welcome</source>
        <translation>&amp;Willkommen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Zembrova</source>
        <translation>&amp;Zembrova</translation>
    </message>
    <message>
        <source>&apos;Send To&apos; is obsolete. Please directly import invoices from within Ledvar.

Ledvar &gt; Menü &gt; Ablage &gt; Posten aus anderen Programmen importieren …</source>
        <translation>„Senden an“ ist veraltet. Bitte importieren Sie Rechnungen direkt in Ledvar.

Ledvar &gt; Menü &gt; Ablage &gt; Posten aus anderen Programmen importieren…</translation>
    </message>
    <message>
        <source>a %1 record</source>
        <translation>Datensatz %1</translation>
    </message>
    <message>
        <source>A new template keeps the client</source>
        <translation>Eine neue Vorlage übernimmt den Kunden</translation>
    </message>
    <message>
        <source>A new template keeps the discount</source>
        <translation>Eine neue Vorlage übernimmt den Rabatt</translation>
    </message>
    <message>
        <source>A new template keeps the items</source>
        <translation>Eine neue Vorlage übernimmt die Positionen</translation>
    </message>
    <message>
        <source>A new template keeps the shipping</source>
        <translation>Eine neue Vorlage übernimmt den Versand</translation>
    </message>
    <message>
        <source>A new template keeps title and subject</source>
        <translation>Eine neue Vorlage übernimmt Titel und Betreff</translation>
    </message>
    <message>
        <source>A notification could not be shown.</source>
        <translation>Eine Mitteilung konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>About &amp;E-Invoicing</source>
        <translation>Über &amp;E-Rechnungen</translation>
    </message>
    <message>
        <source>About E-Invoicing</source>
        <translation>Über E-Rechnungen</translation>
    </message>
    <message>
        <source>About Keft</source>
        <translation>Über Keft</translation>
    </message>
    <message>
        <source>Account Book</source>
        <translation>Kontenbuch</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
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
        <source>Address and contact:</source>
        <translation>Adresse und Kontakt:</translation>
    </message>
    <message>
        <source>Address pattern:</source>
        <translation>Adressmuster:</translation>
    </message>
    <message>
        <source>Adjust Counter</source>
        <translation>Zähler anpassen</translation>
    </message>
    <message>
        <source>All Invoices as XML…</source>
        <translation type="vanished">Alle Rechnungen als XML…</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>an %1 record</source>
        <translation>Datensatz %1</translation>
    </message>
    <message>
        <source>An item can carry at most one tax (&quot;%1&quot; carries several).</source>
        <translation>Eine Position kann höchstens eine Steuer tragen („%1“ trägt mehrere).</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>AVERAGE</source>
        <translation>DURCHSCHNITT</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Back Up Data…</source>
        <translation>Daten sichern…</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="vanished">Sichern</translation>
    </message>
    <message>
        <source>Backup Keft Invoices</source>
        <translation>Keft-Rechnungen sichern</translation>
    </message>
    <message>
        <source>Backup Keft Items</source>
        <translation>Keft-Katalogpositionen sichern</translation>
    </message>
    <message>
        <source>Backup Pelvo Database</source>
        <translation>Pelvo-Datenbank sichern</translation>
    </message>
    <message>
        <source>Brimsell…</source>
        <translation type="vanished">Brimsell…</translation>
    </message>
    <message>
        <source>By amount</source>
        <translation>Nach Betrag</translation>
    </message>
    <message>
        <source>By title</source>
        <translation>Nach Titel</translation>
    </message>
    <message>
        <source>C&amp;alculator</source>
        <translation>&amp;Taschenrechner</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="vanished">Taschenrechner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Versandkosten</translation>
    </message>
    <message>
        <source>Charge shipping</source>
        <translation>Versand berechnen</translation>
    </message>
    <message>
        <source>Check for &amp;Updates…</source>
        <translation>Nach &amp;Aktualisierungen suchen…</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="vanished">Nach Aktualisierungen suchen…</translation>
    </message>
    <message>
        <source>Choose a location to save your E-Invoice XML file.</source>
        <translation>Wählen Sie einen Ort, an dem Ihre E-Rechnung als XML-Datei gespeichert werden soll.</translation>
    </message>
    <message>
        <source>Choose Custom Database Path</source>
        <translation>Eigenen Datenbankordner wählen</translation>
    </message>
    <message>
        <source>Choose Font…</source>
        <translation>Schrift wählen…</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Bild auswählen…</translation>
    </message>
    <message>
        <source>Choose Logo Image</source>
        <translation>Logo-Bild auswählen</translation>
    </message>
    <message>
        <source>Choose the design of your documents:</source>
        <translation>Wählen Sie das Design Ihrer Dokumente:</translation>
    </message>
    <message>
        <source>Choose the order “In the order added” to drag items into an order of your own.</source>
        <translation>Wählen Sie die Reihenfolge „In der Reihenfolge des Hinzufügens“, um Positionen durch Ziehen selbst zu ordnen.</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Client counter:</source>
        <translation>Kundenzähler:</translation>
    </message>
    <message>
        <source>Client name pattern:</source>
        <translation>Muster des Kundennamens:</translation>
    </message>
    <message>
        <source>Client Number</source>
        <translation>Kundennummer</translation>
    </message>
    <message>
        <source>Client number pattern:</source>
        <translation>Muster der Kundennummer:</translation>
    </message>
    <message>
        <source>Client number:</source>
        <translation>Kundennummer:</translation>
    </message>
    <message>
        <source>Client Title</source>
        <translation>Anrede</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation type="vanished">Fenster schließen</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Company name:</source>
        <translation>Firmenname:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Compound taxes are not possible (&quot;%1&quot;).</source>
        <translation>Steuern auf Steuern sind nicht möglich („%1“).</translation>
    </message>
    <message>
        <source>Compound taxes are not possible (shipping).</source>
        <translation>Steuern auf Steuern sind nicht möglich (Versand).</translation>
    </message>
    <message>
        <source>Con&amp;vert into Invoice</source>
        <translation>In Rechnung &amp;umwandeln</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Contact Person:</source>
        <translation>Ansprechpartner:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Continue…</source>
        <translation>Fortfahren…</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Convert an accepted quote into an invoice: its items come along.</source>
        <translation>Wandeln Sie ein angenommenes Angebot in eine Rechnung um: Die Positionen werden übernommen.</translation>
    </message>
    <message>
        <source>Convert Into Invoice</source>
        <translation>In Rechnung umwandeln</translation>
    </message>
    <message>
        <source>Convert into Invoice</source>
        <translation type="vanished">In Rechnung umwandeln</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="vanished">Kopieren</translation>
    </message>
    <message>
        <source>Could not generate import data.
Please check your import settings in Ledvar.</source>
        <translation>Importdaten konnten nicht erzeugt werden.
Bitte prüfen Sie Ihre Importeinstellungen in Ledvar.</translation>
    </message>
    <message>
        <source>Could not restore Keft database automatically. Please do this by hand. In case of problems, simply contact the Tessu support.</source>
        <translation>Die Keft-Datenbank konnte nicht automatisch wiederhergestellt werden. Bitte tun Sie das von Hand. Bei Problemen wenden Sie sich einfach an den Tessu-Support.</translation>
    </message>
    <message>
        <source>Could not save changes while quitting. Quit anyway?</source>
        <translation>Die Änderungen konnten beim Beenden nicht gespeichert werden. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Could not write Ledvar/Brimsell export data.</source>
        <translation>Die Exportdaten für Ledvar/Brimsell konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Ländercode</translation>
    </message>
    <message>
        <source>Country Code:</source>
        <translation>Ländercode:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Create an E-Invoice (XRechnung) of this invoice.</source>
        <translation>Eine E-Rechnung (XRechnung) dieser Rechnung erstellen.</translation>
    </message>
    <message>
        <source>Create Reminder</source>
        <translation>Zahlungserinnerung erstellen</translation>
    </message>
    <message>
        <source>Create Slip</source>
        <translation>Lieferschein erstellen</translation>
    </message>
    <message>
        <source>Create your first invoice in a minute: pick a client, add items, and save it as PDF or send it by mail. The screencast shows how, the manual explains every detail.</source>
        <translation>Ihre erste Rechnung in einer Minute: Kunden wählen, Positionen hinzufügen und als PDF speichern oder per E-Mail senden. Das Video zeigt, wie es geht, das Handbuch erklärt jedes Detail.</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>CSS</source>
        <translation>CSS</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Currency code:</source>
        <translation>Währungscode:</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Währung:</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="vanished">Ausschneiden</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Database Updated</source>
        <translation>Datenbank aktualisiert</translation>
    </message>
    <message>
        <source>Database…</source>
        <translation type="vanished">Datenbank…</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date pattern:</source>
        <translation>Datumsmuster:</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Days until due:</source>
        <translation>Tage bis zur Fälligkeit:</translation>
    </message>
    <message>
        <source>De&amp;lete Invoice</source>
        <translation>Rechnung &amp;löschen</translation>
    </message>
    <message>
        <source>De&amp;lete Quote</source>
        <translation>Angebot &amp;löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Design</source>
        <translation>Design löschen</translation>
    </message>
    <message>
        <source>Delete Invoice</source>
        <translation>Rechnung löschen</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Position löschen</translation>
    </message>
    <message>
        <source>Delete Quote</source>
        <translation>Angebot löschen</translation>
    </message>
    <message>
        <source>Deleting designs is permanent and cannot be undone. Do you really want to delete the selected design?</source>
        <translation>Das Löschen von Designs ist endgültig und kann nicht widerrufen werden. Möchten Sie das ausgewählte Design wirklich löschen?</translation>
    </message>
    <message>
        <source>Deleting invoices is permanent and cannot be undone. Do you really want to delete the selected invoice?</source>
        <translation>Das Löschen von Rechnungen ist endgültig und kann nicht widerrufen werden. Möchten Sie die ausgewählte Rechnung wirklich löschen?</translation>
    </message>
    <message>
        <source>Deleting items is permanent and cannot be undone. Do you really want to delete the selected item?</source>
        <translation>Das Löschen von Positionen ist endgültig und kann nicht widerrufen werden. Möchten Sie die ausgewählte Position wirklich löschen?</translation>
    </message>
    <message>
        <source>Deleting quotes is permanent and cannot be undone. Do you really want to delete the selected quote?</source>
        <translation>Das Löschen von Angeboten ist endgültig und kann nicht widerrufen werden. Möchten Sie das ausgewählte Angebot wirklich löschen?</translation>
    </message>
    <message>
        <source>Delivery S&amp;lip…</source>
        <translation>&amp;Lieferschein…</translation>
    </message>
    <message>
        <source>Delivery Slip</source>
        <translation>Lieferschein</translation>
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
        <source>Delivery slip text:</source>
        <translation>Lieferscheintext:</translation>
    </message>
    <message>
        <source>Delivery slip:</source>
        <translation>Lieferschein:</translation>
    </message>
    <message>
        <source>Delivery Slip…</source>
        <translation type="vanished">Lieferschein…</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Desi&amp;gn…</source>
        <translation>&amp;Design…</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Designs</translation>
    </message>
    <message>
        <source>Design…</source>
        <translation type="vanished">Design…</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <translation>Schon gewusst?</translation>
    </message>
    <message>
        <source>Disc&amp;ount</source>
        <translation>Ra&amp;batt</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>Discount before taxes</source>
        <translation>Rabatt vor Steuern</translation>
    </message>
    <message>
        <source>Discount:</source>
        <translation>Rabatt:</translation>
    </message>
    <message>
        <source>Dispatch Number</source>
        <translation>Lieferscheinnummer</translation>
    </message>
    <message>
        <source>Dispatched on %1</source>
        <translation>Geliefert am %1</translation>
    </message>
    <message>
        <source>Dispatched:</source>
        <translation>Lieferdatum:</translation>
    </message>
    <message>
        <source>Do you really want to convert the selected quote into an invoice? This will also change the title, the boilerplate text, the counter for your invoice numbering, and you can&apos;t undo this action.</source>
        <translation>Möchten Sie das ausgewählte Angebot wirklich in eine Rechnung umwandeln? Dabei ändern sich auch der Titel, die Textbausteine und der Zähler Ihrer Rechnungsnummern, und Sie können diesen Schritt nicht widerrufen.</translation>
    </message>
    <message>
        <source>Do you want Keft to automatically adjust your invoice counter so that you won&apos;t use the same invoice number twice?</source>
        <translation>Soll Keft Ihren Rechnungszähler automatisch anpassen, damit Sie dieselbe Rechnungsnummer nicht zweimal verwenden?</translation>
    </message>
    <message>
        <source>Do you want Keft to automatically adjust your quote counter so that you won&apos;t use the same quote number twice?</source>
        <translation>Soll Keft Ihren Angebotszähler automatisch anpassen, damit Sie dieselbe Angebotsnummer nicht zweimal verwenden?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Document File…</source>
        <translation type="vanished">Dokumentdatei…</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Don&apos;t Update Database and Quit Keft 2</source>
        <translation>Datenbank nicht aktualisieren und Keft 2 beenden</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Download &amp;Keft 2</source>
        <translation>&amp;Keft 2 herunterladen</translation>
    </message>
    <message>
        <source>Download &amp;Ledvar 2017</source>
        <translation>&amp;Ledvar 2017 herunterladen</translation>
    </message>
    <message>
        <source>Download Keft 2</source>
        <translation type="vanished">Keft 2 herunterladen</translation>
    </message>
    <message>
        <source>Download Ledvar 2017</source>
        <translation type="vanished">Ledvar 2017 herunterladen</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Downloads</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>FÄLLIG</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Due date:</source>
        <translation>Fälligkeitsdatum:</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <translation>Offen: %1</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="vanished">Duplizieren</translation>
    </message>
    <message>
        <source>Duplicate &amp;without Items</source>
        <translation>&amp;Ohne Positionen duplizieren</translation>
    </message>
    <message>
        <source>Duplicate an invoice with Ctrl+D to start the next one from it.</source>
        <translation>Duplizieren Sie eine Rechnung mit Strg+D, um die nächste daraus zu beginnen.</translation>
    </message>
    <message>
        <source>Duplicate without Items</source>
        <translation type="vanished">Ohne Positionen duplizieren</translation>
    </message>
    <message>
        <source>E-&amp;Invoice Details…</source>
        <translation>E-Rechnungsde&amp;tails…</translation>
    </message>
    <message>
        <source>E-Invoice</source>
        <translation>E-Rechnung</translation>
    </message>
    <message>
        <source>E-Invoice Buyer</source>
        <translation>E-Rechnung: Käufer</translation>
    </message>
    <message>
        <source>E-Invoice Data</source>
        <translation>E-Rechnungsdaten</translation>
    </message>
    <message>
        <source>E-Invoice Details</source>
        <translation>E-Rechnungsdetails</translation>
    </message>
    <message>
        <source>E-Invoice Details…</source>
        <translation type="vanished">E-Rechnungsdetails…</translation>
    </message>
    <message>
        <source>E-Invoice Requirements</source>
        <translation>Anforderungen an E-Rechnungen</translation>
    </message>
    <message>
        <source>E-Invoice…</source>
        <translation type="vanished">E-Rechnung…</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="vanished">Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Position bearbeiten</translation>
    </message>
    <message>
        <source>Edit Item…</source>
        <translation>Position bearbeiten…</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Email text:</source>
        <translation>E-Mail-Text:</translation>
    </message>
    <message>
        <source>Endpoint ID:</source>
        <translation>Endpunkt-ID:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Every item needs a title.</source>
        <translation>Jede Position braucht einen Titel.</translation>
    </message>
    <message>
        <source>Expected a folder to store application data, found a file (%1).</source>
        <translation>Für die Programmdaten wurde ein Ordner erwartet, aber eine Datei gefunden (%1).</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export As Invoices Dump</source>
        <translation>Als Rechnungsarchiv exportieren</translation>
    </message>
    <message>
        <source>Export As Keft Document</source>
        <translation>Als Keft-Dokument exportieren</translation>
    </message>
    <message>
        <source>Export As PDF File</source>
        <translation>Als PDF-Datei exportieren</translation>
    </message>
    <message>
        <source>Export As XML Document</source>
        <translation>Als XML-Dokument exportieren</translation>
    </message>
    <message>
        <source>Export documents as:</source>
        <translation>Dokumente exportieren als:</translation>
    </message>
    <message>
        <source>Export Invoice</source>
        <translation>Rechnung exportieren</translation>
    </message>
    <message>
        <source>Export Invoice As PDF File</source>
        <translation>Rechnung als PDF-Datei exportieren</translation>
    </message>
    <message>
        <source>Export Keft Database As XML</source>
        <translation>Keft-Datenbank als XML exportieren</translation>
    </message>
    <message>
        <source>Export Keft Design</source>
        <translation>Keft-Design exportieren</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>FAIL! YOUR SELECTED DESIGN IS EITHER BROKEN, CORRUPTED, OR DAMAGED! YOU NEED TO FIX THIS!</source>
        <translation>FEHLER! DAS GEWÄHLTE DESIGN IST ENTWEDER DEFEKT, BESCHÄDIGT ODER ZERSTÖRT! SIE MÜSSEN DAS BEHEBEN!</translation>
    </message>
    <message>
        <source>Failed to initialize the store</source>
        <translation>Die Datenbank konnte nicht eingerichtet werden</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="vanished">Feedback</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">Datei</translation>
    </message>
    <message>
        <source>Fill in the country code for new clients</source>
        <translation>Ländercode bei neuen Kunden eintragen</translation>
    </message>
    <message>
        <source>Fill in the currency for new clients</source>
        <translation>Währung bei neuen Kunden eintragen</translation>
    </message>
    <message>
        <source>Fill in the tax scheme for new clients</source>
        <translation>Steuerschema bei neuen Kunden eintragen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter On</source>
        <translation type="vanished">Filter an</translation>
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
        <source>Fixed amount</source>
        <translation>Fester Betrag</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>Footer Font</source>
        <translation>Schrift der Fußzeile</translation>
    </message>
    <message>
        <source>Footer font:</source>
        <translation>Schrift der Fußzeile:</translation>
    </message>
    <message>
        <source>For your own safety Keft will create a backup of your current data before moving your database to the changed location. You may want to save it temporarily on your desktop.

Afterwards Keft will automatically restart.</source>
        <translation>Zu Ihrer Sicherheit legt Keft eine Sicherung Ihrer aktuellen Daten an, bevor die Datenbank an den neuen Ort verschoben wird. Sie können sie vorübergehend auf Ihrem Schreibtisch speichern.

Danach startet Keft automatisch neu.</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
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
        <source>Generating the invoices for Ledvar…</source>
        <translation>Die Rechnungen für Ledvar werden erstellt…</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Give a discount</source>
        <translation>Rabatt gewähren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="vanished">Hilfe</translation>
    </message>
    <message>
        <source>Hint!</source>
        <translation>Hinweis!</translation>
    </message>
    <message>
        <source>https://ec.europa.eu/digital-building-blocks/sites/display/DIGITAL/eInvoicing+in+Germany</source>
        <translation>https://www.bundesfinanzministerium.de/Content/DE/FAQ/e-rechnung.html</translation>
    </message>
    <message>
        <source>https://zembrova.com/keft/manual/en/</source>
        <translation>https://zembrova.com/keft/manual/de/</translation>
    </message>
    <message>
        <source>I&amp;nfo</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>I&amp;tems…</source>
        <translation>Katalog&amp;positionen…</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>IBAN:</source>
        <translation>IBAN:</translation>
    </message>
    <message>
        <source>iCloud</source>
        <translation type="vanished">iCloud</translation>
    </message>
    <message>
        <source>Import Document…</source>
        <translation type="vanished">Dokument importieren…</translation>
    </message>
    <message>
        <source>Import from Keft Free…</source>
        <translation type="vanished">Aus Keft Free importieren…</translation>
    </message>
    <message>
        <source>Import Keft Design</source>
        <translation>Keft-Design importieren</translation>
    </message>
    <message>
        <source>Import Keft Document</source>
        <translation>Keft-Dokument importieren</translation>
    </message>
    <message>
        <source>Importing into Ledvar…</source>
        <translation type="vanished">Import in Ledvar…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>In order to avoid duplicate entries, hiccups, and to keep the database intact - please use the &apos;File Menu&apos; to open documents and to restore the Keft database.</source>
        <translation>Um doppelte Einträge und Störungen zu vermeiden und die Datenbank intakt zu halten, öffnen Sie Dokumente bitte über das Menü „Datei“ und stellen Sie auch die Keft-Datenbank dort wieder her.</translation>
    </message>
    <message>
        <source>In order to be able to export or send a valid E-Invoice XML file, the following criteria must be met:

• There must be at least one item or invoice amount booked.
• Items can not have a negative value.
• Possible discounts must be calculated before taxes.

• The following minimum customer information is required:
    • Mail Address
    • Legal Name
    • VAT ID
    • Tax Scheme
    • Mail Address
    • Country Code
    • Currency
    • Street, Postal Code, City

• The following minimum supplier information is required:
    • Legal Name
    • VAT ID
    • Tax Scheme
    • IBAN
    • Contact
    • Phone
    • Mail Address
    • Country Code
    • Currency
    • Street, Postal Code, City

The required information can be edited individually for each invoice at any time in the &apos;E-Invoice Details&apos; dialog.</source>
        <translation>Um eine gültige E-Rechnung als XML-Datei exportieren oder senden zu können, müssen folgende Bedingungen erfüllt sein:

• Es muss mindestens eine Position oder ein Rechnungsbetrag gebucht sein.
• Positionen dürfen keinen negativen Wert haben.
• Etwaige Rabatte müssen vor Steuern berechnet werden.

• Folgende Mindestangaben zum Kunden sind erforderlich:
    • E-Mail-Adresse
    • Rechtlicher Name
    • USt-IdNr.
    • Steuerschema
    • E-Mail-Adresse
    • Ländercode
    • Währung
    • Straße, Postleitzahl, Ort

• Folgende Mindestangaben zum Verkäufer sind erforderlich:
    • Rechtlicher Name
    • USt-IdNr.
    • Steuerschema
    • IBAN
    • Kontakt
    • Telefon
    • E-Mail-Adresse
    • Ländercode
    • Währung
    • Straße, Postleitzahl, Ort

Die erforderlichen Angaben lassen sich für jede Rechnung jederzeit einzeln im Dialog „E-Rechnungsdetails“ bearbeiten.</translation>
    </message>
    <message>
        <source>In the order added</source>
        <translation>In der Reihenfolge des Hinzufügens</translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="vanished">Info</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Invoice conditions:</source>
        <translation>Rechnungsbedingungen:</translation>
    </message>
    <message>
        <source>Invoice counter:</source>
        <translation>Rechnungszähler:</translation>
    </message>
    <message>
        <source>Invoice footer:</source>
        <translation>Rechnungsfußzeile:</translation>
    </message>
    <message>
        <source>Invoice number pattern:</source>
        <translation>Muster der Rechnungsnummer:</translation>
    </message>
    <message>
        <source>Invoice number:</source>
        <translation>Rechnungsnummer:</translation>
    </message>
    <message>
        <source>Invoice text:</source>
        <translation>Rechnungstext:</translation>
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
        <source>Invoice:</source>
        <translation>Rechnung:</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Rechnungen</translation>
    </message>
    <message>
        <source>Invoices D&amp;ump…</source>
        <translation>&amp;Rechnungsarchiv…</translation>
    </message>
    <message>
        <source>Invoices Dump</source>
        <translation>Rechnungsarchiv</translation>
    </message>
    <message>
        <source>Invoices Dump…</source>
        <translation type="vanished">Rechnungsarchiv…</translation>
    </message>
    <message>
        <source>Invoices have a due date</source>
        <translation>Rechnungen haben ein Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Invoices: %1</source>
        <translation>Rechnungen: %1</translation>
    </message>
    <message>
        <source>Invoices…</source>
        <translation type="vanished">Rechnungen…</translation>
    </message>
    <message>
        <source>Invoicing for the Linux desktop by Zembrova.</source>
        <translation>Rechnungen schreiben auf dem Linux-Desktop, von Zembrova.</translation>
    </message>
    <message>
        <source>It looks like you have been using the free version of Keft.

If you like, you can now migrate all your invoices and all your settings into this full version.

This will replace any existing invoices and settings. Do you want to import them now?

You can do this at any time from within the &apos;File&apos; menu as well.</source>
        <translation>Sie haben offenbar die kostenlose Version von Keft verwendet.

Wenn Sie möchten, können Sie jetzt alle Ihre Rechnungen und Einstellungen in diese Vollversion übernehmen.

Dabei werden alle vorhandenen Rechnungen und Einstellungen ersetzt. Möchten Sie sie jetzt importieren?

Sie können das auch jederzeit über das Menü „Datei“ tun.</translation>
    </message>
    <message>
        <source>It seems that you&apos;ve already setup Pelvo and have run the setup assistant at least once before. Doing this again will delete all your customizations and replace them with the default values. Do you really want to continue?</source>
        <translation>Sie haben Pelvo offenbar bereits eingerichtet und den Einrichtungsassistenten mindestens einmal durchlaufen. Wenn Sie ihn erneut ausführen, werden alle Ihre Anpassungen gelöscht und durch die Standardwerte ersetzt. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>Items…</source>
        <translation type="vanished">Katalogpositionen…</translation>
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
        <source>Keep the data in a folder of my own</source>
        <translation>Daten in einem eigenen Ordner ablegen</translation>
    </message>
    <message>
        <source>Keep the data in the cloud folder</source>
        <translation>Daten im Cloud-Ordner ablegen</translation>
    </message>
    <message>
        <source>Keft</source>
        <translation type="vanished">Keft</translation>
    </message>
    <message>
        <source>Keft &amp;Help</source>
        <translation>Keft-&amp;Hilfe</translation>
    </message>
    <message>
        <source>Keft &amp;Website</source>
        <translation>Keft-&amp;Website</translation>
    </message>
    <message>
        <source>Keft 2 comes with new features that require the database to be updated.
Once updated you will not be able to open and edit it with an older version of Keft.

In case you don&apos;t want to upgrade to Keft 2 - which is a paid upgrade - you need to quit Keft 2 right now and just continue working with Keft 1.

Do you want to update the database and use Keft 2?</source>
        <translation>Keft 2 bringt neue Funktionen mit, für die die Datenbank aktualisiert werden muss.
Nach der Aktualisierung können Sie sie mit einer älteren Version von Keft nicht mehr öffnen und bearbeiten.

Wenn Sie nicht auf Keft 2 umsteigen möchten – ein kostenpflichtiges Upgrade –, beenden Sie Keft 2 jetzt und arbeiten Sie einfach mit Keft 1 weiter.

Möchten Sie die Datenbank aktualisieren und Keft 2 verwenden?</translation>
    </message>
    <message>
        <source>Keft and E-Invoicing</source>
        <translation>Keft und die E-Rechnung</translation>
    </message>
    <message>
        <source>Keft Database</source>
        <translation>Keft-Datenbank</translation>
    </message>
    <message>
        <source>Keft document</source>
        <translation>Keft-Dokument</translation>
    </message>
    <message>
        <source>Keft Help</source>
        <translation type="vanished">Keft-Hilfe</translation>
    </message>
    <message>
        <source>Keft in the Software &amp;Centre</source>
        <translation>Keft im Software-&amp;Center</translation>
    </message>
    <message>
        <source>Keft in the Software Centre</source>
        <translation type="vanished">Keft im Software-Center</translation>
    </message>
    <message>
        <source>Keft Invoices</source>
        <translation>Keft-Rechnungen</translation>
    </message>
    <message>
        <source>Keft is installed and updated by your system&apos;s package manager: its software updates bring new versions of Keft.</source>
        <translation>Keft wird über die Paketverwaltung Ihres Systems installiert und aktualisiert: Neue Versionen von Keft kommen mit deren Softwareaktualisierungen.</translation>
    </message>
    <message>
        <source>Keft Items</source>
        <translation>Keft-Katalogpositionen</translation>
    </message>
    <message>
        <source>Keft Website</source>
        <translation>Keft-Website</translation>
    </message>
    <message>
        <source>Keft, Keft Documents, and the Keft Database</source>
        <translation>Keft, Keft-Dokumente und die Keft-Datenbank</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Language of the invoices</source>
        <translation>Sprache der Rechnungen</translation>
    </message>
    <message>
        <source>Language of the invoices:</source>
        <translation>Sprache der Rechnungen:</translation>
    </message>
    <message>
        <source>Last 12 Hours</source>
        <translation>Letzte 12 Stunden</translation>
    </message>
    <message>
        <source>Last 15½ Days</source>
        <translation>Letzte 15½ Tage</translation>
    </message>
    <message>
        <source>Last 3½ Days</source>
        <translation>Letzte 3½ Tage</translation>
    </message>
    <message>
        <source>Last 6 Months</source>
        <translation>Letzte 6 Monate</translation>
    </message>
    <message>
        <source>Ledvar Import</source>
        <translation>Ledvar-Import</translation>
    </message>
    <message>
        <source>Ledvar/Brimsell export file couldn&apos;t be opened. Please ensure that Ledvar or Brimsell is installed on your Mac and running.</source>
        <translation>Die Exportdatei für Ledvar/Brimsell konnte nicht geöffnet werden. Bitte stellen Sie sicher, dass Ledvar oder Brimsell installiert ist und läuft.</translation>
    </message>
    <message>
        <source>Ledvar…</source>
        <translation type="vanished">Ledvar…</translation>
    </message>
    <message>
        <source>Legal Name</source>
        <translation>Rechtlicher Name</translation>
    </message>
    <message>
        <source>Legal Name:</source>
        <translation>Rechtlicher Name:</translation>
    </message>
    <message>
        <source>Limit to date range</source>
        <translation>Auf Zeitraum beschränken</translation>
    </message>
    <message>
        <source>Listed Invoices as XML…</source>
        <translation type="vanished">Angezeigte Rechnungen als XML…</translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation>Logo:</translation>
    </message>
    <message>
        <source>Mail Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Mail Address:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Mail as PDF…</source>
        <translation>Als PDF per E-Mail senden…</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Als Standard</translation>
    </message>
    <message>
        <source>Manual as &amp;PDF (English)</source>
        <translation>Handbuch als &amp;PDF (Englisch)</translation>
    </message>
    <message>
        <source>Manual as PDF (English)</source>
        <translation type="vanished">Handbuch als PDF (Englisch)</translation>
    </message>
    <message>
        <source>Manual as PDF (Ger&amp;man)</source>
        <translation>Handbuch als PDF (De&amp;utsch)</translation>
    </message>
    <message>
        <source>Manual as PDF (German)</source>
        <translation type="vanished">Handbuch als PDF (Deutsch)</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>Handbücher</translation>
    </message>
    <message>
        <source>Mark invoices as sent when printed, exported or mailed</source>
        <translation>Rechnungen beim Drucken, Exportieren oder Senden per E-Mail als versendet markieren</translation>
    </message>
    <message>
        <source>Migrate data from Keft free</source>
        <translation>Daten aus Keft free übernehmen</translation>
    </message>
    <message>
        <source>Migrate invoices and settings from Keft free</source>
        <translation>Rechnungen und Einstellungen aus Keft free übernehmen</translation>
    </message>
    <message>
        <source>Migration from Keft free</source>
        <translation>Übernahme aus Keft free</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Net:</source>
        <translation>Netto:</translation>
    </message>
    <message>
        <source>New &amp;Quote</source>
        <translation>Neues &amp;Angebot</translation>
    </message>
    <message>
        <source>New Invoice</source>
        <translation type="vanished">Neue Rechnung</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>Neue Position</translation>
    </message>
    <message>
        <source>New Number</source>
        <translation>Neue Nummer</translation>
    </message>
    <message>
        <source>New Quote</source>
        <translation type="vanished">Neues Angebot</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Neue Vorlage</translation>
    </message>
    <message>
        <source>No Calculator</source>
        <translation>Kein Taschenrechner</translation>
    </message>
    <message>
        <source>No calculator is installed. Install one with your system&apos;s software manager, for example GNOME Calculator or KCalc.</source>
        <translation>Es ist kein Taschenrechner installiert. Installieren Sie einen über die Softwareverwaltung Ihres Systems, zum Beispiel GNOME Rechner oder KCalc.</translation>
    </message>
    <message>
        <source>No contacts program is installed.</source>
        <translation>Es ist kein Kontakteprogramm installiert.</translation>
    </message>
    <message>
        <source>No design available. Please download or create a design.</source>
        <translation>Kein Design verfügbar. Bitte laden Sie ein Design herunter oder erstellen Sie eines.</translation>
    </message>
    <message>
        <source>No folder is chosen for the database.</source>
        <translation>Für die Datenbank ist kein Ordner gewählt.</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Kein Logo</translation>
    </message>
    <message>
        <source>No mail program was found. The file is in %1.</source>
        <translation>Es wurde kein E-Mail-Programm gefunden. Die Datei liegt in %1.</translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Ohne Namen</translation>
    </message>
    <message>
        <source>No paper to print the document on.</source>
        <translation>Es gibt kein Papier, auf das das Dokument gedruckt werden kann.</translation>
    </message>
    <message>
        <source>No printer is set up. Please add a printer in the system settings.</source>
        <translation>Es ist kein Drucker eingerichtet. Bitte fügen Sie in den Systemeinstellungen einen Drucker hinzu.</translation>
    </message>
    <message>
        <source>No valid backup file available. Please restore your Keft database from your own (Time Machine) backups.</source>
        <translation>Keine gültige Sicherungsdatei vorhanden. Bitte stellen Sie Ihre Keft-Datenbank aus Ihren eigenen Sicherungen wieder her.</translation>
    </message>
    <message>
        <source>No, I prefer to suffer in silence.</source>
        <translation>Nein, ich leide lieber still vor mich hin.</translation>
    </message>
    <message>
        <source>Not met by this invoice: %1</source>
        <translation>Von dieser Rechnung nicht erfüllt: %1</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Mitteilung</translation>
    </message>
    <message>
        <source>Notification Already Created</source>
        <translation>Mitteilung bereits erstellt</translation>
    </message>
    <message>
        <source>Notifications cannot be shown: the desktop has no notification service running.</source>
        <translation>Mitteilungen können nicht angezeigt werden: Auf dem Desktop läuft kein Mitteilungsdienst.</translation>
    </message>
    <message>
        <source>Notifications play a sound</source>
        <translation>Mitteilungen mit Ton</translation>
    </message>
    <message>
        <source>Notification…</source>
        <translation type="vanished">Mitteilung…</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Number invoices</source>
        <translation>Rechnungen nummerieren</translation>
    </message>
    <message>
        <source>Number quotes</source>
        <translation>Angebote nummerieren</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Online Manual (&amp;German)</source>
        <translation>Online-Handbuch (&amp;Deutsch)</translation>
    </message>
    <message>
        <source>Online Manual (English)</source>
        <translation type="vanished">Online-Handbuch (Englisch)</translation>
    </message>
    <message>
        <source>Online Manual (German)</source>
        <translation type="vanished">Online-Handbuch (Deutsch)</translation>
    </message>
    <message>
        <source>Only invoices can be sent as E-Invoice, not quotes.</source>
        <translation>Nur Rechnungen können als E-Rechnung versendet werden, keine Angebote.</translation>
    </message>
    <message>
        <source>Ooops!</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>Open Contacts</source>
        <translation>Kontakte öffnen</translation>
    </message>
    <message>
        <source>Open the client popover on the recent clients</source>
        <translation>Kunden-Popover mit den letzten Kunden öffnen</translation>
    </message>
    <message>
        <source>Open the item popover on the recent items</source>
        <translation>Positions-Popover mit dem Katalog öffnen</translation>
    </message>
    <message>
        <source>Open the Manual</source>
        <translation>Handbuch öffnen</translation>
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
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Orvald Website</source>
        <translation type="vanished">Orvald-Website</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Overdue Invoices</source>
        <translation>Überfällige Rechnungen</translation>
    </message>
    <message>
        <source>Overdue invoices</source>
        <translation>Überfällige Rechnungen</translation>
    </message>
    <message>
        <source>Overdue since:</source>
        <translation>Überfällig seit:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Page of pages:</source>
        <translation>Seite von Seiten:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>BEZAHLT</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Bezahlter Betrag</translation>
    </message>
    <message>
        <source>Paid Invoices</source>
        <translation>Bezahlte Rechnungen</translation>
    </message>
    <message>
        <source>Paid invoices</source>
        <translation>Bezahlte Rechnungen</translation>
    </message>
    <message>
        <source>Paid On</source>
        <translation>Bezahlt am</translation>
    </message>
    <message>
        <source>Paid: %1</source>
        <translation>Bezahlt: %1</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <source>Partly paid</source>
        <translation>Teilbezahlt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="vanished">Einfügen</translation>
    </message>
    <message>
        <source>Payment &amp;Reminder…</source>
        <translation>&amp;Zahlungserinnerung…</translation>
    </message>
    <message>
        <source>Payment Reminder</source>
        <translation>Zahlungserinnerung</translation>
    </message>
    <message>
        <source>Payment reminder:</source>
        <translation>Zahlungserinnerung:</translation>
    </message>
    <message>
        <source>Payment Reminder…</source>
        <translation type="vanished">Zahlungserinnerung…</translation>
    </message>
    <message>
        <source>Pelvo Database</source>
        <translation>Pelvo-Datenbank</translation>
    </message>
    <message>
        <source>Pelvo Database Backup.sqlite</source>
        <translation>Pelvo-Datenbank Sicherung.sqlite</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozentsatz</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Bitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please check your internet connection!</source>
        <translation>Bitte überprüfen Sie Ihre Internetverbindung!</translation>
    </message>
    <message>
        <source>Please choose the day and time of the notification.</source>
        <translation>Bitte wählen Sie Tag und Uhrzeit der Mitteilung.</translation>
    </message>
    <message>
        <source>Please provide a &apos;Logo Image&apos; in the Preferences&lt;br /&gt;or remove the &apos;LOGO&apos; substitute from the design/template.</source>
        <translation>Bitte geben Sie in den Einstellungen ein „Logobild“ an&lt;br /&gt;oder entfernen Sie den Platzhalter „LOGO“ aus dem Design bzw. der Vorlage.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse an.</translation>
    </message>
    <message>
        <source>Popovers and templates</source>
        <translation>Popover und Vorlagen</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Possible discounts must be calculated before taxes.</source>
        <translation>Etwaige Rabatte müssen vor Steuern berechnet werden.</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>Postleitzahl:</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>V&amp;orschau</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation type="vanished">Einstellungen…</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print &amp;Account Book…</source>
        <translation>&amp;Kontenbuch drucken…</translation>
    </message>
    <message>
        <source>Print Account Book…</source>
        <translation type="vanished">Kontenbuch drucken…</translation>
    </message>
    <message>
        <source>Print Invoice</source>
        <translation>Rechnung drucken</translation>
    </message>
    <message>
        <source>Print item details</source>
        <translation>Positionsdetails drucken</translation>
    </message>
    <message>
        <source>Print item numbers</source>
        <translation>Positionsnummern drucken</translation>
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
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Menge:</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Quit Keft</source>
        <translation type="vanished">Keft beenden</translation>
    </message>
    <message>
        <source>Quitting now will lose any changes you have made since the last successful save</source>
        <translation>Wenn Sie jetzt beenden, gehen alle Änderungen seit dem letzten erfolgreichen Speichern verloren.</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>Quote conditions:</source>
        <translation>Angebotsbedingungen:</translation>
    </message>
    <message>
        <source>Quote counter:</source>
        <translation>Angebotszähler:</translation>
    </message>
    <message>
        <source>Quote footer:</source>
        <translation>Angebotsfußzeile:</translation>
    </message>
    <message>
        <source>Quote number pattern:</source>
        <translation>Muster der Angebotsnummer:</translation>
    </message>
    <message>
        <source>Quote number:</source>
        <translation>Angebotsnummer:</translation>
    </message>
    <message>
        <source>Quote text:</source>
        <translation>Angebotstext:</translation>
    </message>
    <message>
        <source>Quote:</source>
        <translation>Angebot:</translation>
    </message>
    <message>
        <source>Quotes</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>Quotes have a validity</source>
        <translation>Angebote sind befristet</translation>
    </message>
    <message>
        <source>Quotes: %1</source>
        <translation>Angebote: %1</translation>
    </message>
    <message>
        <source>Re&amp;port</source>
        <translation>Beric&amp;ht</translation>
    </message>
    <message>
        <source>Recent Clients</source>
        <translation>Letzte Kunden</translation>
    </message>
    <message>
        <source>Record %1 of the backup cannot be read: %2</source>
        <translation>Datensatz %1 der Sicherung kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="vanished">Wiederholen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Zahlungserinnerung</translation>
    </message>
    <message>
        <source>Reminder conditions:</source>
        <translation>Bedingungen der Zahlungserinnerung:</translation>
    </message>
    <message>
        <source>Reminder footer:</source>
        <translation>Fußzeile der Zahlungserinnerung:</translation>
    </message>
    <message>
        <source>Reminder text:</source>
        <translation>Text der Zahlungserinnerung:</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Logo entfernen</translation>
    </message>
    <message>
        <source>Rendering</source>
        <translation>Wird erstellt</translation>
    </message>
    <message>
        <source>Replace Database</source>
        <translation>Datenbank ersetzen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="vanished">Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore Data…</source>
        <translation>Daten wiederherstellen…</translation>
    </message>
    <message>
        <source>Restore Keft Invoices</source>
        <translation>Keft-Rechnungen wiederherstellen</translation>
    </message>
    <message>
        <source>Restore Keft Items</source>
        <translation>Keft-Katalogpositionen wiederherstellen</translation>
    </message>
    <message>
        <source>Restore Pelvo Database</source>
        <translation>Pelvo-Datenbank wiederherstellen</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Wiederherstellen…</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>RTFM</source>
        <translation>Handbuch lesen!</translation>
    </message>
    <message>
        <source>S&amp;tatus…</source>
        <translation>&amp;Status…</translation>
    </message>
    <message>
        <source>Save as PD&amp;F…</source>
        <translation>Als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Save E-Invoice XML File</source>
        <translation>E-Rechnung als XML-Datei speichern</translation>
    </message>
    <message>
        <source>Save XML File…</source>
        <translation>XML-Datei speichern…</translation>
    </message>
    <message>
        <source>Save your items in the catalogue to add them again with a double click.</source>
        <translation>Speichern Sie Ihre Positionen im Katalog, um sie per Doppelklick wieder hinzuzufügen.</translation>
    </message>
    <message>
        <source>Screencast</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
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
        <source>Second tax on the first</source>
        <translation>Zweite Steuer auf die erste</translation>
    </message>
    <message>
        <source>Second tax rate:</source>
        <translation>Satz der zweiten Steuer:</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="vanished">Alles auswählen</translation>
    </message>
    <message>
        <source>Send Invoices To Brimsell</source>
        <translation>Rechnungen an Brimsell senden</translation>
    </message>
    <message>
        <source>Send Invoices To Ledvar</source>
        <translation>Rechnungen an Ledvar senden</translation>
    </message>
    <message>
        <source>Send PDF Invoice As Mail Attachment</source>
        <translation>PDF-Rechnung als E-Mail-Anhang senden</translation>
    </message>
    <message>
        <source>Send per Mail…</source>
        <translation>Per E-Mail senden…</translation>
    </message>
    <message>
        <source>Send To</source>
        <translation type="vanished">Senden an</translation>
    </message>
    <message>
        <source>Sender line:</source>
        <translation>Absenderzeile:</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Versendet</translation>
    </message>
    <message>
        <source>Sent Invoices</source>
        <translation>Versendete Rechnungen</translation>
    </message>
    <message>
        <source>Sent, overdue and paid invoices</source>
        <translation>Versendete, überfällige und bezahlte Rechnungen</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Versendet: %1</translation>
    </message>
    <message>
        <source>Set &amp;Dispatched</source>
        <translation>&amp;Als geliefert markieren</translation>
    </message>
    <message>
        <source>Set Dispatched</source>
        <translation type="vanished">Als geliefert markieren</translation>
    </message>
    <message>
        <source>Setup Assistant</source>
        <translation>Einrichtungsassistent</translation>
    </message>
    <message>
        <source>Setup Assistant…</source>
        <translation type="vanished">Einrichtungsassistent…</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Versand</translation>
    </message>
    <message>
        <source>Shipping:</source>
        <translation>Versand:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Show each item&apos;s net amount</source>
        <translation>Nettobetrag je Position zeigen</translation>
    </message>
    <message>
        <source>Show each item&apos;s tax</source>
        <translation>Steuer je Position zeigen</translation>
    </message>
    <message>
        <source>Show Only</source>
        <translation>Nur anzeigen</translation>
    </message>
    <message>
        <source>Show subtitle</source>
        <translation>Untertitel zeigen</translation>
    </message>
    <message>
        <source>Show the print dialog</source>
        <translation>Druckdialog anzeigen</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>SKU:</source>
        <translation>Artikelnummer:</translation>
    </message>
    <message>
        <source>Slogan:</source>
        <translation>Slogan:</translation>
    </message>
    <message>
        <source>Something went really wrong while creating the design preview.</source>
        <translation>Beim Erstellen der Designvorschau ist etwas gründlich schiefgegangen.</translation>
    </message>
    <message>
        <source>Something went really wrong while creating the preview.</source>
        <translation>Beim Erstellen der Vorschau ist etwas gründlich schiefgegangen.</translation>
    </message>
    <message>
        <source>Sorry - but there is no Keft free data available. It looks like you never actually used the free version of Keft or that you have deleted its data.</source>
        <translation>Leider sind keine Daten von Keft free vorhanden. Offenbar haben Sie die kostenlose Version von Keft nie benutzt oder ihre Daten gelöscht.</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Entschuldigung!</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status…</source>
        <translation type="vanished">Status…</translation>
    </message>
    <message>
        <source>Stay Informed</source>
        <translation>Auf dem Laufenden bleiben</translation>
    </message>
    <message>
        <source>Store Copy…</source>
        <translation type="vanished">Kopie der Datenbank…</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Street:</source>
        <translation>Straße:</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abonnieren</translation>
    </message>
    <message>
        <source>Subscribe to the newsletter for tips and news about Keft. This is optional: leave the field empty to skip it.</source>
        <translation>Abonnieren Sie den Newsletter mit Tipps und Neuigkeiten zu Keft. Das ist freiwillig: Lassen Sie das Feld leer, um es zu überspringen.</translation>
    </message>
    <message>
        <source>Subscribing</source>
        <translation>Anmeldung läuft</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Subtotal %1 %3 · Total %2 %3</source>
        <translation>Zwischensumme %1 %3 · Gesamt %2 %3</translation>
    </message>
    <message>
        <source>Subtotal:</source>
        <translation>Zwischensumme:</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Erfolg!</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Tax %1</source>
        <translation>Steuer %1</translation>
    </message>
    <message>
        <source>Tax %1 has a negative rate (%2 %). An E-Invoice can only state taxes of 0 % or more; a withholding can not be booked as a tax.</source>
        <translation>Steuer %1 hat einen negativen Satz (%2 %). Eine E-Rechnung kann nur Steuern ab 0 % ausweisen; ein Einbehalt kann nicht als Steuer gebucht werden.</translation>
    </message>
    <message>
        <source>Tax Number:</source>
        <translation>Steuernummer:</translation>
    </message>
    <message>
        <source>Tax Scheme</source>
        <translation>Steuerschema</translation>
    </message>
    <message>
        <source>Tax Scheme:</source>
        <translation>Steuerschema:</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Steuern</translation>
    </message>
    <message>
        <source>Taxes:</source>
        <translation>Steuern:</translation>
    </message>
    <message>
        <source>Te&amp;mplates</source>
        <translation>Vorla&amp;gen</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Templates keep recurring invoices ready: apply one and only the date changes.</source>
        <translation>Vorlagen halten wiederkehrende Rechnungen bereit: Anwenden, und nur das Datum ändert sich.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Thanks for subscribing. And yes, it is much more than just boring spam for Tessu Apps. I promise.</source>
        <translation>Danke für Ihr Abonnement. Und ja, es ist viel mehr als nur langweiliger Spam für Tessu Apps. Versprochen.</translation>
    </message>
    <message>
        <source>The account book could not be printed.</source>
        <translation>Das Kontenbuch konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The account book could not be written to %1.</source>
        <translation>Das Kontenbuch konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The automatic backup could not be written to %1.

%2</source>
        <translation>Die automatische Sicherung konnte nicht nach %1 geschrieben werden.

%2</translation>
    </message>
    <message>
        <source>The backup could not be restored. Your data is left as it was.

%1</source>
        <translation>Die Sicherung konnte nicht wiederhergestellt werden. Ihre Daten bleiben, wie sie waren.

%1</translation>
    </message>
    <message>
        <source>The backup could not be written.

%1</source>
        <translation>Die Sicherung konnte nicht geschrieben werden.

%1</translation>
    </message>
    <message>
        <source>The buyer&apos;s information of this invoice&apos;s E-Invoice:</source>
        <translation>Die Angaben zum Käufer in der E-Rechnung dieser Rechnung:</translation>
    </message>
    <message>
        <source>The calculator could not be started.</source>
        <translation>Der Taschenrechner konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The changes could not be saved.</source>
        <translation>Die Änderungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The currency must be an ISO 4217 code such as EUR (not &quot;%1&quot;).</source>
        <translation>Die Währung muss ein Code nach ISO 4217 sein, etwa EUR (nicht „%1“).</translation>
    </message>
    <message>
        <source>The customer&apos;s country code must be an ISO 3166 code such as DE (not &quot;%1&quot;).</source>
        <translation>Der Ländercode des Kunden muss ein Code nach ISO 3166 sein, etwa DE (nicht „%1“).</translation>
    </message>
    <message>
        <source>The customer&apos;s VAT ID must begin with its country code (such as DE).</source>
        <translation>Die USt-IdNr. des Kunden muss mit ihrem Ländercode beginnen (etwa DE).</translation>
    </message>
    <message>
        <source>The data of Keft free could not be imported. Your data is left as it was.

%1</source>
        <translation>Die Daten von Keft free konnten nicht importiert werden. Ihre Daten bleiben, wie sie waren.

%1</translation>
    </message>
    <message>
        <source>The database could not be moved to %1.

%2

Keft keeps using the database at its previous place.</source>
        <translation>Die Datenbank konnte nicht nach %1 verschoben werden.

%2

Keft verwendet weiter die Datenbank an ihrem bisherigen Ort.</translation>
    </message>
    <message>
        <source>The database could not be moved: no folder is chosen for it.

Keft keeps using the database at its previous place.</source>
        <translation>Die Datenbank konnte nicht verschoben werden: Es ist kein Ordner für sie gewählt.

Keft verwendet weiter die Datenbank an ihrem bisherigen Ort.</translation>
    </message>
    <message>
        <source>The database could not be opened.</source>
        <translation>Die Datenbank konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The database is damaged: %1</source>
        <translation>Die Datenbank ist beschädigt: %1</translation>
    </message>
    <message>
        <source>The database was successfully updated. In case your old invoices don&apos;t show up just restart Keft 2 and everything will be fine.</source>
        <translation>Die Datenbank wurde erfolgreich aktualisiert. Falls Ihre alten Rechnungen nicht erscheinen, starten Sie Keft 2 einfach neu, dann ist alles in Ordnung.</translation>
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
        <source>The desktop&apos;s notification service did not take the notification &quot;%1&quot;. Keft keeps it and shows it again at its next start.</source>
        <translation>Der Mitteilungsdienst des Desktops hat die Mitteilung „%1“ nicht angenommen. Keft behält sie und zeigt sie beim nächsten Start erneut an.</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Das Dokument konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The document could not be read.</source>
        <translation>Das Dokument konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The document has no e-mail address. Please enter the recipient in your mail program.</source>
        <translation>Das Dokument hat keine E-Mail-Adresse. Bitte tragen Sie den Empfänger in Ihrem E-Mail-Programm ein.</translation>
    </message>
    <message>
        <source>The document page could not be loaded.</source>
        <translation>Die Seite des Dokuments konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The document renderer stopped.</source>
        <translation>Die Darstellung des Dokuments wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The document took too long to load and print.</source>
        <translation>Das Laden und Drucken des Dokuments hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>The E-Invoice cannot be written: the required element %1 has no value.</source>
        <translation>Die E-Rechnung kann nicht geschrieben werden: Das Pflichtelement %1 hat keinen Wert.</translation>
    </message>
    <message>
        <source>The E-Invoice XML file could not be saved at %1: %2</source>
        <translation>Die XML-Datei der E-Rechnung konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file %1 is too large.</source>
        <translation>Die Datei %1 ist zu groß.</translation>
    </message>
    <message>
        <source>The file %1 is unreadable: it is no Keft document.</source>
        <translation>Die Datei %1 ist nicht lesbar: Sie ist kein Keft-Dokument.</translation>
    </message>
    <message>
        <source>The file belongs to another program.</source>
        <translation>Die Datei gehört zu einem anderen Programm.</translation>
    </message>
    <message>
        <source>The file could not be copied into %1.</source>
        <translation>Die Datei konnte nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The file holds no design.</source>
        <translation>Die Datei enthält kein Design.</translation>
    </message>
    <message>
        <source>The file is %1 MB large; Keft restores backups of up to %2 MB.</source>
        <translation>Die Datei ist %1 MB groß; Keft stellt Sicherungen bis zu %2 MB wieder her.</translation>
    </message>
    <message>
        <source>The file is not a backup of Keft: %1</source>
        <translation>Die Datei ist keine Sicherung von Keft: %1</translation>
    </message>
    <message>
        <source>The file is not a backup of Keft: it holds no list of records.</source>
        <translation>Die Datei ist keine Sicherung von Keft: Sie enthält keine Liste von Datensätzen.</translation>
    </message>
    <message>
        <source>The file is not a backup of Keft: record %1 is not a record of Keft.</source>
        <translation>Die Datei ist keine Sicherung von Keft: Datensatz %1 ist kein Datensatz von Keft.</translation>
    </message>
    <message>
        <source>The file is not a Keft database.</source>
        <translation>Die Datei ist keine Keft-Datenbank.</translation>
    </message>
    <message>
        <source>The file is not a Keft database: %1</source>
        <translation>Die Datei ist keine Keft-Datenbank: %1</translation>
    </message>
    <message>
        <source>The file is too large for a design.</source>
        <translation>Die Datei ist für ein Design zu groß.</translation>
    </message>
    <message>
        <source>The file to attach is missing.</source>
        <translation>Die anzuhängende Datei fehlt.</translation>
    </message>
    <message>
        <source>The file was not attached.</source>
        <translation>Die Datei wurde nicht angehängt.</translation>
    </message>
    <message>
        <source>The filter narrows the list to open, overdue or paid invoices; the totals below follow it.</source>
        <translation>Der Filter beschränkt die Liste auf offene, überfällige oder bezahlte Rechnungen; die Summen darunter folgen ihm.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The folder you chose already holds a Keft database (%1).

Do you want to replace it with the database you are using now?</source>
        <translation>Der gewählte Ordner enthält bereits eine Keft-Datenbank (%1).

Möchten Sie sie durch die Datenbank ersetzen, die Sie gerade verwenden?</translation>
    </message>
    <message>
        <source>The following minimum customer information is required: %1</source>
        <translation>Folgende Mindestangaben zum Kunden sind erforderlich: %1</translation>
    </message>
    <message>
        <source>The following minimum supplier information is required: %1</source>
        <translation>Folgende Mindestangaben zum Verkäufer sind erforderlich: %1</translation>
    </message>
    <message>
        <source>The image could not be read.</source>
        <translation>Das Bild konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The integrity of your data is your responsibility, and yours alone. Keft is just a stupid App and by design it can&apos;t know or care about duplicate invoices, messed up numbers, or if you&apos;re having a bad hair day. So please, do yourself a favor and check what you are doing here. Do you still want to import the invoice?</source>
        <translation>Für die Richtigkeit Ihrer Daten sind Sie allein verantwortlich. Keft ist nur eine dumme App und kann von sich aus weder doppelte Rechnungen noch durcheinandergeratene Nummern erkennen, und auch nicht, ob Sie einen schlechten Tag haben. Tun Sie sich also selbst einen Gefallen und prüfen Sie, was Sie hier tun. Möchten Sie die Rechnung trotzdem importieren?</translation>
    </message>
    <message>
        <source>The invoice currency (%1) and the customer&apos;s currency (%2) must be the same.</source>
        <translation>Die Währung der Rechnung (%1) und die Währung des Kunden (%2) müssen gleich sein.</translation>
    </message>
    <message>
        <source>The invoice has no items.</source>
        <translation>Die Rechnung hat keine Positionen.</translation>
    </message>
    <message>
        <source>The invoice needs a date and a due date.</source>
        <translation>Die Rechnung braucht ein Datum und ein Fälligkeitsdatum.</translation>
    </message>
    <message>
        <source>The invoice needs a number.</source>
        <translation>Die Rechnung braucht eine Nummer.</translation>
    </message>
    <message>
        <source>The invoice needs a title (it is sent as the buyer reference).</source>
        <translation>Die Rechnung braucht einen Titel (er wird als Käuferreferenz übermittelt).</translation>
    </message>
    <message>
        <source>The invoice prints its amounts in %1, while the E-Invoice would state them in %2. Both must be the same currency (the E-Invoice&apos;s is set in the Company preferences and in the E-Invoice Details).</source>
        <translation>Die Rechnung druckt ihre Beträge in %1, die E-Rechnung würde sie in %2 angeben. Beides muss dieselbe Währung sein (die der E-Rechnung wird in den Einstellungen unter „Firma“ und in den E-Rechnungsdetails festgelegt).</translation>
    </message>
    <message>
        <source>The invoice total (%1) differs from the sum of its items, discount and taxes (%2) by %3, more than rounding its %4 lines to cents explains (%5 at most).</source>
        <translation>Der Rechnungsbetrag (%1) weicht von der Summe aus Positionen, Rabatt und Steuern (%2) um %3 ab, mehr als das Runden seiner %4 Zeilen auf Cent erklärt (höchstens %5).</translation>
    </message>
    <message>
        <source>The invoice&apos;s figures are too large for an E-Invoice: its largest is %1, while an E-Invoice from Keft states figures below %2.</source>
        <translation>Die Zahlen der Rechnung sind für eine E-Rechnung zu groß: Die größte ist %1, während eine E-Rechnung aus Keft nur Zahlen unter %2 angibt.</translation>
    </message>
    <message>
        <source>The invoice&apos;s total is 0 (a discount of 100 % or items that cancel each other out).</source>
        <translation>Der Rechnungsbetrag ist 0 (ein Rabatt von 100 % oder Positionen, die sich aufheben).</translation>
    </message>
    <message>
        <source>The items taxed at %1 % add up to a negative amount (%2). The document charges no tax on it, while an E-Invoice would have to state it. Remove the tax from the credit items or book them separately.</source>
        <translation>Die mit %1 % besteuerten Positionen ergeben einen negativen Betrag (%2). Das Dokument berechnet darauf keine Steuer, eine E-Rechnung müsste sie aber ausweisen. Entfernen Sie die Steuer von den Gutschriftpositionen oder buchen Sie diese getrennt.</translation>
    </message>
    <message>
        <source>The message could not be handed to your mail program.</source>
        <translation>Die Nachricht konnte nicht an Ihr E-Mail-Programm übergeben werden.</translation>
    </message>
    <message>
        <source>The message has no recipient.</source>
        <translation>Die Nachricht hat keinen Empfänger.</translation>
    </message>
    <message>
        <source>The notification could not be stored.</source>
        <translation>Die Mitteilung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The notification has no date.</source>
        <translation>Die Mitteilung hat kein Datum.</translation>
    </message>
    <message>
        <source>The page could not be staged for loading: %1</source>
        <translation>Die Seite konnte nicht zum Laden bereitgelegt werden: %1</translation>
    </message>
    <message>
        <source>The page footer could not be drawn.</source>
        <translation>Die Fußzeile der Seite konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The pages chosen are not in the document.</source>
        <translation>Die gewählten Seiten sind nicht im Dokument.</translation>
    </message>
    <message>
        <source>The PDF file could not be read: %1</source>
        <translation>Die PDF-Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The PDF file could not be saved.</source>
        <translation>Die PDF-Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The PDF file could not be written: %1</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The PDF file has no pages.</source>
        <translation>Die PDF-Datei hat keine Seiten.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The printer stopped.</source>
        <translation>Der Drucker hat angehalten.</translation>
    </message>
    <message>
        <source>The record has no class.</source>
        <translation>Der Datensatz hat keine Klasse.</translation>
    </message>
    <message>
        <source>The records are nested too deeply.</source>
        <translation>Die Datensätze sind zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>The records could not be written as a property list.</source>
        <translation>Die Datensätze konnten nicht als Property-Liste geschrieben werden.</translation>
    </message>
    <message>
        <source>The report is bound to the arranged invoices in Keft&apos;s main window. This means you can, for example, search for a client and therefore see the report just for this single client or you can pre-filter all your invoices to see a report only for overdue invoices.</source>
        <translation>Der Bericht richtet sich nach den angezeigten Rechnungen im Hauptfenster von Keft. Sie können zum Beispiel nach einem Kunden suchen und so den Bericht nur für diesen einen Kunden sehen, oder Sie filtern Ihre Rechnungen vorab, um einen Bericht nur über überfällige Rechnungen zu sehen.</translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation>Die wiederhergestellte Datenbank konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The selected invoice is marked as already sent. If you really need to delete it, please set its status back to &apos;Created&apos; first.</source>
        <translation>Die ausgewählte Rechnung ist als bereits versendet markiert. Wenn Sie sie wirklich löschen müssen, setzen Sie ihren Status bitte zuerst auf „Erstellt“ zurück.</translation>
    </message>
    <message>
        <source>The selected invoice is marked as already sent. If you really need to make changes, please set its status back to &apos;Created&apos; first. Then you will also be able to resend the modified invoice.</source>
        <translation>Die ausgewählte Rechnung ist als bereits versendet markiert. Wenn Sie sie wirklich ändern müssen, setzen Sie ihren Status bitte zuerst auf „Erstellt“ zurück. Dann können Sie die geänderte Rechnung auch erneut versenden.</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The settings of Keft free cannot be read. %1</source>
        <translation>Die Einstellungen von Keft free können nicht gelesen werden. %1</translation>
    </message>
    <message>
        <source>The shipping can carry at most one tax.</source>
        <translation>Der Versand kann höchstens eine Steuer tragen.</translation>
    </message>
    <message>
        <source>The shipping needs a title.</source>
        <translation>Der Versand braucht einen Titel.</translation>
    </message>
    <message>
        <source>The supplier&apos;s country code must be an ISO 3166 code such as DE (not &quot;%1&quot;).</source>
        <translation>Der Ländercode des Verkäufers muss ein Code nach ISO 3166 sein, etwa DE (nicht „%1“).</translation>
    </message>
    <message>
        <source>The supplier&apos;s VAT ID must begin with its country code (such as DE).</source>
        <translation>Die USt-IdNr. des Verkäufers muss mit ihrem Ländercode beginnen (etwa DE).</translation>
    </message>
    <message>
        <source>The tax at %1 % (%2) differs from the tax on its items (%3) by more than the rounding of its items explains.</source>
        <translation>Die Steuer zu %1 % (%2) weicht von der Steuer auf ihre Positionen (%3) stärker ab, als die Rundung der Positionen erklärt.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a date.</source>
        <translation>Der Wert von „%1“ ist kein Datum.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; of %2 is not a %3.</source>
        <translation>Der Wert von „%1“ in %2 hat nicht die Art %3.</translation>
    </message>
    <message>
        <source>The year of the dispatch date (%1) must lie between 1 and 9999.</source>
        <translation>Das Jahr des Lieferdatums (%1) muss zwischen 1 und 9999 liegen.</translation>
    </message>
    <message>
        <source>The year of the due date (%1) must lie between 1 and 9999.</source>
        <translation>Das Jahr des Fälligkeitsdatums (%1) muss zwischen 1 und 9999 liegen.</translation>
    </message>
    <message>
        <source>The year of the invoice date (%1) must lie between 1 and 9999.</source>
        <translation>Das Jahr des Rechnungsdatums (%1) muss zwischen 1 und 9999 liegen.</translation>
    </message>
    <message>
        <source>There must be at least one item or invoice amount booked.</source>
        <translation>Es muss mindestens eine Position oder ein Rechnungsbetrag gebucht sein.</translation>
    </message>
    <message>
        <source>There was an error building up the data file.</source>
        <translation>Beim Aufbau der Datendatei ist ein Fehler aufgetreten.</translation>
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
        <source>Third tax on the others</source>
        <translation>Dritte Steuer auf die anderen</translation>
    </message>
    <message>
        <source>Third tax rate:</source>
        <translation>Satz der dritten Steuer:</translation>
    </message>
    <message>
        <source>This assistant sets up Keft in a few steps. First choose the language of your invoices: Keft fills in the texts, labels and number patterns for it.</source>
        <translation>Dieser Assistent richtet Keft in wenigen Schritten ein. Wählen Sie zuerst die Sprache Ihrer Rechnungen: Keft trägt die passenden Texte, Bezeichnungen und Nummernmuster ein.</translation>
    </message>
    <message>
        <source>This card could not be read; please repair or delete it in your contacts.</source>
        <translation>Diese Karte konnte nicht gelesen werden; bitte reparieren oder löschen Sie sie in Ihren Kontakten.</translation>
    </message>
    <message>
        <source>This feature is bound to the arranged invoices in Keft&apos;s main window. This means you can, for example, search for a client and therefore print out the account book just for this single client or you can pre-filter all your invoices to print out the account book only for paid or overdue invoices.</source>
        <translation>Diese Funktion richtet sich nach den angezeigten Rechnungen im Hauptfenster von Keft. Sie können zum Beispiel nach einem Kunden suchen und so das Kontenbuch nur für diesen einen Kunden drucken, oder Sie filtern Ihre Rechnungen vorab, um das Kontenbuch nur für bezahlte oder überfällige Rechnungen zu drucken.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="vanished">Tipps</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title and subject</source>
        <translation>Titel und Betreff</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Gesamt: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="vanished">Widerrufen</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Unit price:</source>
        <translation>Einzelpreis:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Unreadable card (%1)</source>
        <translation>Unlesbare Karte (%1)</translation>
    </message>
    <message>
        <source>Unsorted</source>
        <translation>Unsortiert</translation>
    </message>
    <message>
        <source>Update Database And Use Keft 2</source>
        <translation>Datenbank aktualisieren und Keft 2 verwenden</translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation>US Legal</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>Valid until:</source>
        <translation>Gültig bis:</translation>
    </message>
    <message>
        <source>Validity in days:</source>
        <translation>Gültigkeit in Tagen:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>VAT ID:</source>
        <translation>USt-IdNr.:</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>View</source>
        <translation type="vanished">Darstellung</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Watch the Screencast</source>
        <translation>Video ansehen</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="vanished">Willkommen</translation>
    </message>
    <message>
        <source>Welcome to Keft</source>
        <translation>Willkommen bei Keft</translation>
    </message>
    <message>
        <source>Welcome to Keft!</source>
        <translation>Willkommen bei Keft!</translation>
    </message>
    <message>
        <source>Who sends the invoices? Name and contact appear on every document; you can change them later in the preferences.</source>
        <translation>Wer stellt die Rechnungen aus? Name und Kontakt stehen auf jedem Dokument; Sie können sie später in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="vanished">Fenster</translation>
    </message>
    <message>
        <source>Would you like to take a quick look at the illustrated and easy-to-understand instructions before you create your first invoice?</source>
        <translation>Möchten Sie einen kurzen Blick in das bebilderte und leicht verständliche Handbuch werfen, bevor Sie Ihre erste Rechnung schreiben?</translation>
    </message>
    <message>
        <source>XML property list</source>
        <translation>XML-Eigenschaftsliste</translation>
    </message>
    <message>
        <source>Yes, please!</source>
        <translation>Ja, bitte!</translation>
    </message>
    <message>
        <source>You are about to migrate all you invoices and settings from the free Version of Keft into this full version. This will replace any existing invoices and settings.

Do you really want to do that now?</source>
        <translation>Sie sind dabei, alle Rechnungen und Einstellungen aus der kostenlosen Version von Keft in diese Vollversion zu übernehmen. Dabei werden alle vorhandenen Rechnungen und Einstellungen ersetzt.

Möchten Sie das wirklich jetzt tun?</translation>
    </message>
    <message>
        <source>You are about to restore your entire Pelvo database from a backup. This will irretrievably replace any existing data. Do you really want to do that?</source>
        <translation>Sie sind dabei, Ihre gesamte Pelvo-Datenbank aus einer Sicherung wiederherzustellen. Dabei werden alle vorhandenen Daten unwiderruflich ersetzt. Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>You are about to restore your Keft invoices from a backup. This will irretrievably replace any existing invoices. Do you really want to do that?</source>
        <translation>Sie sind dabei, Ihre Keft-Rechnungen aus einer Sicherung wiederherzustellen. Dabei werden alle vorhandenen Rechnungen unwiderruflich ersetzt. Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>You are about to restore your Keft items from a backup. This will irretrievably replace any existing items. Do you really want to do that?</source>
        <translation>Sie sind dabei, Ihre Keft-Katalogpositionen aus einer Sicherung wiederherzustellen. Dabei werden alle vorhandenen Katalogpositionen unwiderruflich ersetzt. Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>You can&apos;t convert an invoice into a quote.</source>
        <translation>Eine Rechnung lässt sich nicht in ein Angebot umwandeln.</translation>
    </message>
    <message>
        <source>You have one ore more broken vcards in your Contacts.app; probably from a corrupted iCloud sync.

Please open your Contacts.app and delete it or them. Usually, they are very easy to spot. Just look for &apos;No Name&apos; or &apos;(null)&apos; and you may need to do this on your others devices as well, in case it is happening again.

After doing that, just restart Keft and you will be able to select people and addresses without any problems.</source>
        <translation>In Ihren Kontakten befinden sich eine oder mehrere beschädigte vCards, wahrscheinlich durch eine fehlerhafte Synchronisierung.

Bitte öffnen Sie Ihre Kontakte und löschen Sie diese. Meist sind sie leicht zu finden: Suchen Sie nach „No Name“ oder „(null)“. Eventuell müssen Sie das auch auf Ihren anderen Geräten tun, falls es wieder auftritt.

Starten Sie Keft danach neu, dann können Sie Personen und Adressen ohne Probleme auswählen.</translation>
    </message>
    <message>
        <source>You need to provide an address pattern in the Preferences.</source>
        <translation>Sie müssen in den Einstellungen ein Adressmuster angeben.</translation>
    </message>
    <message>
        <source>You&apos;ve already created a notification for this invoice. Do you really want to create another one?</source>
        <translation>Sie haben für diese Rechnung bereits eine Mitteilung erstellt. Möchten Sie wirklich eine weitere erstellen?</translation>
    </message>
    <message>
        <source>Your Company</source>
        <translation>Ihre Firma</translation>
    </message>
    <message>
        <source>Your mail program could not take the message. The file is in %1.</source>
        <translation>Ihr E-Mail-Programm konnte die Nachricht nicht übernehmen. Die Datei liegt in %1.</translation>
    </message>
    <message>
        <source>Your mail program is a web mailer, which cannot take the file from Keft. The message is open there: please attach the file from %1 yourself.</source>
        <translation>Ihr E-Mail-Programm ist ein Web-Mailer, der die Datei nicht von Keft übernehmen kann. Die Nachricht ist dort geöffnet: Bitte hängen Sie die Datei aus %1 selbst an.</translation>
    </message>
    <message>
        <source>Zembrova</source>
        <translation>Zembrova</translation>
    </message>
    <message>
        <source>Zembrova &amp;Blog</source>
        <translation>Zembrova-&amp;Blog</translation>
    </message>
    <message>
        <source>Zembrova &amp;Support</source>
        <translation>Zembrova-&amp;Support</translation>
    </message>
    <message>
        <source>Zembrova &amp;Website</source>
        <translation>Zembrova-&amp;Website</translation>
    </message>
    <message>
        <source>Zembrova Blog</source>
        <translation type="vanished">Zembrova-Blog</translation>
    </message>
    <message>
        <source>Zembrova on &amp;App.net</source>
        <translation>Zembrova auf &amp;App.net</translation>
    </message>
    <message>
        <source>Zembrova on &amp;Twitter</source>
        <translation>Zembrova auf &amp;Twitter</translation>
    </message>
    <message>
        <source>Zembrova on App.net</source>
        <translation type="vanished">Zembrova auf App.net</translation>
    </message>
    <message>
        <source>Zembrova on Twitter</source>
        <translation type="vanished">Zembrova auf Twitter</translation>
    </message>
    <message>
        <source>Zembrova Support</source>
        <translation type="vanished">Zembrova-Support</translation>
    </message>
    <message>
        <source>Zembrova Website</source>
        <translation type="vanished">Zembrova-Website</translation>
    </message>
    <message>
        <source>“%1” is not a date; the %2 stays as it was.</source>
        <translation>„%1“ ist kein Datum; %2 bleibt unverändert.</translation>
    </message>
    <message>
        <source>“%1” is not a number; the %2 stays as it was.</source>
        <translation>„%1“ ist keine Zahl; %2 bleibt unverändert.</translation>
    </message>
</context>
</TS>
