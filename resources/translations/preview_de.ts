<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Keft</name>
    <message>
        <source>Choose the design of your documents:</source>
        <translation>Wählen Sie das Design Ihrer Dokumente:</translation>
    </message>
    <message>
        <source>Choose a location to save your E-Invoice XML file.</source>
        <translation>Wählen Sie einen Ort, an dem Ihre E-Rechnung als XML-Datei gespeichert werden soll.</translation>
    </message>
    <message>
        <source>Save E-Invoice XML File</source>
        <translation>E-Rechnung als XML-Datei sichern</translation>
    </message>
    <message>
        <source>Create an E-Invoice (XRechnung) of this invoice.</source>
        <translation>Eine E-Rechnung (XRechnung) dieser Rechnung erstellen.</translation>
    </message>
    <message>
        <source>E-Invoice</source>
        <translation>E-Rechnung</translation>
    </message>
    <message>
        <source>E-Invoice Details</source>
        <translation>E-Rechnungsdetails</translation>
    </message>
    <message>
        <source>Export As PDF File</source>
        <translation>Als PDF-Datei exportieren</translation>
    </message>
    <message>
        <source>No mail program was found. The file is in %1.</source>
        <translation>Es wurde kein E-Mail-Programm gefunden. Die Datei liegt in %1.</translation>
    </message>
    <message>
        <source>No printer is set up. Please add a printer in the system settings.</source>
        <translation>Es ist kein Drucker eingerichtet. Bitte fügen Sie in den Systemeinstellungen einen Drucker hinzu.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Rendering</source>
        <translation>Wird erstellt</translation>
    </message>
    <message>
        <source>The PDF file could not be saved.</source>
        <translation>Die PDF-Datei konnte nicht gesichert werden.</translation>
    </message>
    <message>
        <source>The buyer's information of this invoice's E-Invoice:</source>
        <translation>Die Angaben zum Käufer in der E-Rechnung dieser Rechnung:</translation>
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
        <source>The file could not be copied into %1.</source>
        <translation>Die Datei konnte nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <source>The file to attach is missing.</source>
        <translation>Die anzuhängende Datei fehlt.</translation>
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
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The printer stopped.</source>
        <translation>Der Drucker hat angehalten.</translation>
    </message>
    <message>
        <source>Your mail program could not take the message. The file is in %1.</source>
        <translation>Ihr E-Mail-Programm konnte die Nachricht nicht übernehmen. Die Datei liegt in %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid e-mail address and was left out. Please enter the recipient in your mail program.</source>
        <translation>„%1“ ist keine gültige E-Mail-Adresse und wurde weggelassen. Bitte tragen Sie den Empfänger in Ihrem E-Mail-Programm ein.</translation>
    </message>
    <message>
        <source>Print Invoice</source>
        <translation>Rechnung drucken</translation>
    </message>
    <message>
        <source>Export Invoice As PDF File</source>
        <translation>Rechnung als PDF-Datei exportieren</translation>
    </message>
    <message>
        <source>Send PDF Invoice As Mail Attachment</source>
        <translation>PDF-Rechnung als E-Mail-Anhang senden</translation>
    </message>
    <message>
        <source>Export Invoice</source>
        <translation>Rechnung exportieren</translation>
    </message>
    <message>
        <source>Mail Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Save XML File…</source>
        <translation>XML-Datei sichern …</translation>
    </message>
    <message>
        <source>Send per Mail…</source>
        <translation>Per E-Mail senden …</translation>
    </message>
    <message>
        <source>The file was not attached.</source>
        <translation>Die Datei wurde nicht angehängt.</translation>
    </message>
    <message>
        <source>Your mail program is a web mailer, which cannot take the file from Keft. The message is open there: please attach the file from %1 yourself.</source>
        <translation>Ihr E-Mail-Programm ist ein Web-Mailer, der die Datei nicht von Keft übernehmen kann. Die Nachricht ist dort geöffnet: Bitte hängen Sie die Datei aus %1 selbst an.</translation>
    </message>
</context>
</TS>
