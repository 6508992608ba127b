<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Keft</name>
    <message>
        <source>Export As Keft Document</source>
        <translation>Als Keft-Dokument exportieren</translation>
    </message>
    <message>
        <source>Export As XML Document</source>
        <translation>Als XML-Dokument exportieren</translation>
    </message>
    <message>
        <source>Export Keft Database As XML</source>
        <translation>Keft-Datenbank als XML exportieren</translation>
    </message>
    <message>
        <source>Keft Database</source>
        <translation>Keft-Datenbank</translation>
    </message>
    <message>
        <source>Export As Invoices Dump</source>
        <translation>Als Rechnungsarchiv exportieren</translation>
    </message>
    <message>
        <source>Invoices Dump</source>
        <translation>Rechnungsarchiv</translation>
    </message>
    <message>
        <source>Import Keft Document</source>
        <translation>Keft-Dokument importieren</translation>
    </message>
    <message>
        <source>The integrity of your data is your responsibility, and yours alone. Keft is just a stupid App and by design it can't know or care about duplicate invoices, messed up numbers, or if you're having a bad hair day. So please, do yourself a favor and check what you are doing here. Do you still want to import the invoice?</source>
        <translation>Für die Richtigkeit Ihrer Daten sind Sie allein verantwortlich. Keft ist nur eine dumme App und kann von sich aus weder doppelte Rechnungen noch durcheinandergeratene Nummern erkennen, und auch nicht, ob Sie einen schlechten Tag haben. Tun Sie sich also selbst einen Gefallen und prüfen Sie, was Sie hier tun. Möchten Sie die Rechnung trotzdem importieren?</translation>
    </message>
    <message>
        <source>The file %1 is unreadable: it is no Keft document.</source>
        <translation>Die Datei %1 ist nicht lesbar: Sie ist kein Keft-Dokument.</translation>
    </message>
    <message>
        <source>Could not generate import data.
Please check your import settings in Ledvar.</source>
        <translation>Importdaten konnten nicht erzeugt werden.
Bitte prüfen Sie Ihre Importeinstellungen in Ledvar.</translation>
    </message>
    <message>
        <source>Send Invoices To Ledvar</source>
        <translation>Rechnungen an Ledvar senden</translation>
    </message>
    <message>
        <source>Send Invoices To Brimsell</source>
        <translation>Rechnungen an Brimsell senden</translation>
    </message>
    <message>
        <source>Could not write Ledvar/Brimsell export data.</source>
        <translation>Die Exportdaten für Ledvar/Brimsell konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Ledvar/Brimsell export file couldn't be opened. Please ensure that Ledvar or Brimsell is installed on your Mac and running.</source>
        <translation>Die Exportdatei für Ledvar/Brimsell konnte nicht geöffnet werden. Bitte stellen Sie sicher, dass Ledvar oder Brimsell installiert ist und läuft.</translation>
    </message>
    <message>
        <source>'Send To' is obsolete. Please directly import invoices from within Ledvar.

Ledvar &gt; Menü &gt; Ablage &gt; Posten aus anderen Programmen importieren …</source>
        <translation>„Senden an“ ist veraltet. Bitte importieren Sie Rechnungen direkt in Ledvar.

Ledvar &gt; Menü &gt; Ablage &gt; Posten aus anderen Programmen importieren …</translation>
    </message>
    <message>
        <source>Notification Already Created</source>
        <translation>Mitteilung bereits erstellt</translation>
    </message>
    <message>
        <source>You've already created a notification for this invoice. Do you really want to create another one?</source>
        <translation>Sie haben für diese Rechnung bereits eine Mitteilung erstellt. Möchten Sie wirklich eine weitere erstellen?</translation>
    </message>
    <message>
        <source>Notifications cannot be shown: the desktop has no notification service running.</source>
        <translation>Mitteilungen können nicht angezeigt werden: Auf dem Desktop läuft kein Mitteilungsdienst.</translation>
    </message>
    <message>
        <source>The notification could not be stored.</source>
        <translation>Die Mitteilung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Mitteilung</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>A notification could not be shown.</source>
        <translation>Eine Mitteilung konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The desktop's notification service did not take the notification "%1". Keft keeps it and shows it again at its next start.</source>
        <translation>Der Mitteilungsdienst des Desktops hat die Mitteilung „%1“ nicht angenommen. Keft behält sie und zeigt sie beim nächsten Start erneut an.</translation>
    </message>
    <message>
        <source>The notification has no date.</source>
        <translation>Die Mitteilung hat kein Datum.</translation>
    </message>
    <message>
        <source>Please choose the day and time of the notification.</source>
        <translation>Bitte wählen Sie Tag und Uhrzeit der Mitteilung.</translation>
    </message>
</context>
</TS>
