<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Keft</name>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Choose the order “In the order added” to drag items into an order of your own.</source>
        <translation>Wählen Sie die Reihenfolge „In der Reihenfolge des Hinzufügens“, um Artikel durch Ziehen selbst zu ordnen.</translation>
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
        <source>Client Title</source>
        <translation>Anrede</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Position löschen</translation>
    </message>
    <message>
        <source>E-Invoice Buyer</source>
        <translation>E-Rechnung: Käufer</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Position bearbeiten</translation>
    </message>
    <message>
        <source>Edit Item…</source>
        <translation>Position bearbeiten …</translation>
    </message>
    <message>
        <source>Fixed amount</source>
        <translation>Fester Betrag</translation>
    </message>
    <message>
        <source>Give a discount</source>
        <translation>Rabatt gewähren</translation>
    </message>
    <message>
        <source>In the order added</source>
        <translation>In der Reihenfolge des Hinzufügens</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <source>New Template</source>
        <translation>Neue Vorlage</translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Ohne Namen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Open Contacts</source>
        <translation>Kontakte öffnen</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozentsatz</translation>
    </message>
    <message>
        <source>Recent Clients</source>
        <translation>Letzte Kunden</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Show subtitle</source>
        <translation>Untertitel zeigen</translation>
    </message>
    <message>
        <source>Tax %1</source>
        <translation>Steuer %1</translation>
    </message>
    <message>
        <source>This card could not be read; please repair or delete it in your contacts.</source>
        <translation>Diese Karte konnte nicht gelesen werden; bitte reparieren oder löschen Sie sie in Ihren Kontakten.</translation>
    </message>
    <message>
        <source>Title and subject</source>
        <translation>Titel und Betreff</translation>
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
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Deleting items is permanent and cannot be undone. Do you really want to delete the selected item?</source>
        <translation>Das Löschen von Positionen ist endgültig und kann nicht rückgängig gemacht werden. Möchten Sie die ausgewählte Position wirklich löschen?</translation>
    </message>
    <message>
        <source>No contacts program is installed.</source>
        <translation>Es ist kein Kontakteprogramm installiert.</translation>
    </message>
</context>
</TS>
