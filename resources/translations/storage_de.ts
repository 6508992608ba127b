<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Keft</name>
    <message>
        <source>The settings of Keft free cannot be read. %1</source>
        <translation>Die Einstellungen von Keft free können nicht gelesen werden. %1</translation>
    </message>
    <message>
        <source>Failed to initialize the store</source>
        <translation>Die Datenbank konnte nicht eingerichtet werden</translation>
    </message>
    <message>
        <source>There was an error building up the data file.</source>
        <translation>Beim Aufbau der Datendatei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Expected a folder to store application data, found a file (%1).</source>
        <translation>Für die Programmdaten wurde ein Ordner erwartet, aber eine Datei gefunden (%1).</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Keft 2 comes with new features that require the database to be updated.
Once updated you will not be able to open and edit it with an older version of Keft.

In case you don't want to upgrade to Keft 2 - which is a paid upgrade - you need to quit Keft 2 right now and just continue working with Keft 1.

Do you want to update the database and use Keft 2?</source>
        <translation>Keft 2 bringt neue Funktionen mit, für die die Datenbank aktualisiert werden muss.
Nach der Aktualisierung können Sie sie mit einer älteren Version von Keft nicht mehr öffnen und bearbeiten.

Wenn Sie nicht auf Keft 2 umsteigen möchten – ein kostenpflichtiges Upgrade –, beenden Sie Keft 2 jetzt und arbeiten Sie einfach mit Keft 1 weiter.

Möchten Sie die Datenbank aktualisieren und Keft 2 verwenden?</translation>
    </message>
    <message>
        <source>Don't Update Database and Quit Keft 2</source>
        <translation>Datenbank nicht aktualisieren und Keft 2 beenden</translation>
    </message>
    <message>
        <source>Update Database And Use Keft 2</source>
        <translation>Datenbank aktualisieren und Keft 2 verwenden</translation>
    </message>
    <message>
        <source>No folder is chosen for the database.</source>
        <translation>Für die Datenbank ist kein Ordner gewählt.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The database could not be opened.</source>
        <translation>Die Datenbank konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The changes could not be saved.</source>
        <translation>Die Änderungen konnten nicht gesichert werden.</translation>
    </message>
    <message>
        <source>Database Updated</source>
        <translation>Datenbank aktualisiert</translation>
    </message>
    <message>
        <source>The database was successfully updated. In case your old invoices don't show up just restart Keft 2 and everything will be fine.</source>
        <translation>Die Datenbank wurde erfolgreich aktualisiert. Falls Ihre alten Rechnungen nicht erscheinen, starten Sie Keft 2 einfach neu, dann ist alles in Ordnung.</translation>
    </message>
    <message>
        <source>The folder you chose already holds a Keft database (%1).

Do you want to replace it with the database you are using now?</source>
        <translation>Der gewählte Ordner enthält bereits eine Keft-Datenbank (%1).

Möchten Sie sie durch die Datenbank ersetzen, die Sie gerade verwenden?</translation>
    </message>
    <message>
        <source>Replace Database</source>
        <translation>Datenbank ersetzen</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The database could not be moved: no folder is chosen for it.

Keft keeps using the database at its previous place.</source>
        <translation>Die Datenbank konnte nicht verschoben werden: Es ist kein Ordner für sie gewählt.

Keft verwendet weiter die Datenbank an ihrem bisherigen Ort.</translation>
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
        <source>Sorry - but there is no Keft free data available. It looks like you never actually used the free version of Keft or that you have deleted its data.</source>
        <translation>Leider sind keine Daten von Keft free vorhanden. Offenbar haben Sie die kostenlose Version von Keft nie benutzt oder ihre Daten gelöscht.</translation>
    </message>
    <message>
        <source>Migration from Keft free</source>
        <translation>Übernahme aus Keft free</translation>
    </message>
    <message>
        <source>You are about to migrate all you invoices and settings from the free Version of Keft into this full version. This will replace any existing invoices and settings.

Do you really want to do that now?</source>
        <translation>Sie sind dabei, alle Rechnungen und Einstellungen aus der kostenlosen Version von Keft in diese Vollversion zu übernehmen. Dabei werden alle vorhandenen Rechnungen und Einstellungen ersetzt.

Möchten Sie das wirklich jetzt tun?</translation>
    </message>
    <message>
        <source>Migrate invoices and settings from Keft free</source>
        <translation>Rechnungen und Einstellungen aus Keft free übernehmen</translation>
    </message>
    <message>
        <source>It looks like you have been using the free version of Keft.

If you like, you can now migrate all your invoices and all your settings into this full version.

This will replace any existing invoices and settings. Do you want to import them now?

You can do this at any time from within the 'File' menu as well.</source>
        <translation>Sie haben offenbar die kostenlose Version von Keft verwendet.

Wenn Sie möchten, können Sie jetzt alle Ihre Rechnungen und Einstellungen in diese Vollversion übernehmen.

Dabei werden alle vorhandenen Rechnungen und Einstellungen ersetzt. Möchten Sie sie jetzt importieren?

Sie können das auch jederzeit über das Menü „Ablage“ tun.</translation>
    </message>
    <message>
        <source>Migrate data from Keft free</source>
        <translation>Daten aus Keft free übernehmen</translation>
    </message>
    <message>
        <source>The data of Keft free could not be imported. Your data is left as it was.

%1</source>
        <translation>Die Daten von Keft free konnten nicht importiert werden. Ihre Daten bleiben, wie sie waren.

%1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation>Die wiederhergestellte Datenbank konnte nicht geöffnet werden.</translation>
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
        <source>Record %1 of the backup cannot be read: %2</source>
        <translation>Datensatz %1 der Sicherung kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file is too large to be a backup of Keft.</source>
        <translation>Die Datei ist zu groß für eine Sicherung von Keft.</translation>
    </message>
    <message>
        <source>The records could not be written as a property list.</source>
        <translation>Die Datensätze konnten nicht als Property-Liste geschrieben werden.</translation>
    </message>
    <message>
        <source>The backup could not be written.

%1</source>
        <translation>Die Sicherung konnte nicht geschrieben werden.

%1</translation>
    </message>
    <message>
        <source>The backup could not be restored. Your data is left as it was.

%1</source>
        <translation>Die Sicherung konnte nicht wiederhergestellt werden. Ihre Daten bleiben, wie sie waren.

%1</translation>
    </message>
    <message>
        <source>Backup Keft Invoices</source>
        <translation>Keft-Rechnungen sichern</translation>
    </message>
    <message>
        <source>Keft Invoices</source>
        <translation>Keft-Rechnungen</translation>
    </message>
    <message>
        <source>Restore Keft Invoices</source>
        <translation>Keft-Rechnungen wiederherstellen</translation>
    </message>
    <message>
        <source>You are about to restore your Keft invoices from a backup. This will irretrievably replace any existing invoices. Do you really want to do that?</source>
        <translation>Sie sind dabei, Ihre Keft-Rechnungen aus einer Sicherung wiederherzustellen. Dabei werden alle vorhandenen Rechnungen unwiderruflich ersetzt. Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>Backup Keft Items</source>
        <translation>Keft-Artikel sichern</translation>
    </message>
    <message>
        <source>Keft Items</source>
        <translation>Keft-Artikel</translation>
    </message>
    <message>
        <source>Restore Keft Items</source>
        <translation>Keft-Artikel wiederherstellen</translation>
    </message>
    <message>
        <source>You are about to restore your Keft items from a backup. This will irretrievably replace any existing items. Do you really want to do that?</source>
        <translation>Sie sind dabei, Ihre Keft-Artikel aus einer Sicherung wiederherzustellen. Dabei werden alle vorhandenen Artikel unwiderruflich ersetzt. Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Wiederherstellen…</translation>
    </message>
    <message>
        <source>No valid backup file available. Please restore your Keft database from your own (Time Machine) backups.</source>
        <translation>Keine gültige Sicherungsdatei vorhanden. Bitte stellen Sie Ihre Keft-Datenbank aus Ihren eigenen Sicherungen wieder her.</translation>
    </message>
    <message>
        <source>Backup Pelvo Database</source>
        <translation>Pelvo-Datenbank sichern</translation>
    </message>
    <message>
        <source>Pelvo Database</source>
        <translation>Pelvo-Datenbank</translation>
    </message>
    <message>
        <source>You are about to restore your entire Pelvo database from a backup. This will irretrievably replace any existing data. Do you really want to do that?</source>
        <translation>Sie sind dabei, Ihre gesamte Pelvo-Datenbank aus einer Sicherung wiederherzustellen. Dabei werden alle vorhandenen Daten unwiderruflich ersetzt. Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>Restore Pelvo Database</source>
        <translation>Pelvo-Datenbank wiederherstellen</translation>
    </message>
    <message>
        <source>Pelvo Database Backup.sqlite</source>
        <translation>Pelvo-Datenbank Sicherung.sqlite</translation>
    </message>
    <message>
        <source>Could not restore Keft database automatically. Please do this by hand. In case of problems, simply contact the Tessu support.</source>
        <translation>Die Keft-Datenbank konnte nicht automatisch wiederhergestellt werden. Bitte tun Sie das von Hand. Bei Problemen wenden Sie sich einfach an den Tessu-Support.</translation>
    </message>
    <message>
        <source>an %1 record</source>
        <translation>Datensatz %1</translation>
    </message>
    <message>
        <source>a %1 record</source>
        <translation>Datensatz %1</translation>
    </message>
    <message>
        <source>The records are nested too deeply.</source>
        <translation>Die Datensätze sind zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>The value of "%1" is not a date.</source>
        <translation>Der Wert von „%1“ ist kein Datum.</translation>
    </message>
    <message>
        <source>The value of "%1" of %2 is not a %3.</source>
        <translation>Der Wert von „%1“ in %2 hat nicht die Art %3.</translation>
    </message>
    <message>
        <source>%1 holds its owner again under "%2".</source>
        <translation>%1 enthält unter „%2“ noch einmal seinen Besitzer.</translation>
    </message>
    <message>
        <source>%1 cannot hold a "%2" under "%3".</source>
        <translation>%1 kann unter „%3“ kein „%2“ enthalten.</translation>
    </message>
    <message>
        <source>"%1" of %2 is not a list.</source>
        <translation>„%1“ in %2 ist keine Liste.</translation>
    </message>
    <message>
        <source>"%1" of %2 holds something that is not a record.</source>
        <translation>„%1“ in %2 enthält etwas, das kein Datensatz ist.</translation>
    </message>
    <message>
        <source>"%1" of %2 is not a record.</source>
        <translation>„%1“ in %2 ist kein Datensatz.</translation>
    </message>
    <message>
        <source>The record has no class.</source>
        <translation>Der Datensatz hat keine Klasse.</translation>
    </message>
    <message>
        <source>"%1" is not a kind of record this program keeps.</source>
        <translation>„%1“ ist keine Art von Datensatz, die dieses Programm führt.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The file is not a Keft database.</source>
        <translation>Die Datei ist keine Keft-Datenbank.</translation>
    </message>
    <message>
        <source>The database is damaged: %1</source>
        <translation>Die Datenbank ist beschädigt: %1</translation>
    </message>
    <message>
        <source>The file is not a Keft database: %1</source>
        <translation>Die Datei ist keine Keft-Datenbank: %1</translation>
    </message>
    <message>
        <source>The file belongs to another program.</source>
        <translation>Die Datei gehört zu einem anderen Programm.</translation>
    </message>
</context>
</TS>
