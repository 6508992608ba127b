<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Keft</name>
    <message>
        <source>Setup Assistant</source>
        <translation>Einrichtungsassistent</translation>
    </message>
    <message>
        <source>Welcome to Keft!</source>
        <translation>Willkommen bei Keft!</translation>
    </message>
    <message>
        <source>This assistant sets up Keft in a few steps. First choose the language of your invoices: Keft fills in the texts, labels and number patterns for it.</source>
        <translation>Dieser Assistent richtet Keft in wenigen Schritten ein. Wählen Sie zuerst die Sprache Ihrer Rechnungen: Keft trägt die passenden Texte, Bezeichnungen und Nummernmuster ein.</translation>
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
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Your Company</source>
        <translation>Ihre Firma</translation>
    </message>
    <message>
        <source>Who sends the invoices? Name and contact appear on every document; you can change them later in the preferences.</source>
        <translation>Wer stellt die Rechnungen aus? Name und Kontakt stehen auf jedem Dokument; Sie können sie später in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>Stay Informed</source>
        <translation>Auf dem Laufenden bleiben</translation>
    </message>
    <message>
        <source>Subscribe to the newsletter for tips and news about Keft. This is optional: leave the field empty to skip it.</source>
        <translation>Abonnieren Sie den Newsletter mit Tipps und Neuigkeiten zu Keft. Das ist freiwillig: Lassen Sie das Feld leer, um es zu überspringen.</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abonnieren</translation>
    </message>
    <message>
        <source>Subscribing</source>
        <translation>Anmeldung läuft</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>It seems that you've already setup Pelvo and have run the setup assistant at least once before. Doing this again will delete all your customizations and replace them with the default values. Do you really want to continue?</source>
        <translation>Sie haben Pelvo offenbar bereits eingerichtet und den Einrichtungsassistenten mindestens einmal durchlaufen. Wenn Sie ihn erneut ausführen, werden alle Ihre Anpassungen gelöscht und durch die Standardwerte ersetzt. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Continue…</source>
        <translation>Fortfahren…</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse an.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Erfolg!</translation>
    </message>
    <message>
        <source>Thanks for subscribing. And yes, it is much more than just boring spam for Tessu Apps. I promise.</source>
        <translation>Danke für Ihr Abonnement. Und ja, es ist viel mehr als nur langweiliger Spam für Tessu Apps. Versprochen.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Bitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>RTFM</source>
        <translation>RTFM</translation>
    </message>
    <message>
        <source>Would you like to take a quick look at the illustrated and easy-to-understand instructions before you create your first invoice?</source>
        <translation>Möchten Sie einen kurzen Blick in die bebilderte und leicht verständliche Anleitung werfen, bevor Sie Ihre erste Rechnung schreiben?</translation>
    </message>
    <message>
        <source>Yes, please!</source>
        <translation>Ja, bitte!</translation>
    </message>
    <message>
        <source>No, I prefer to suffer in silence.</source>
        <translation>Nein, ich leide lieber still vor mich hin.</translation>
    </message>
    <message>
        <source>https://zembrova.com/keft/manual/en/</source>
        <translation>https://zembrova.com/keft/manual/de/</translation>
    </message>
    <message>
        <source>Welcome to Keft</source>
        <translation>Willkommen bei Keft</translation>
    </message>
    <message>
        <source>Create your first invoice in a minute: pick a client, add items, and save it as PDF or send it by mail. The screencast shows how, the manual explains every detail.</source>
        <translation>Ihre erste Rechnung in einer Minute: Kunden wählen, Positionen hinzufügen und als PDF sichern oder per E-Mail senden. Das Video zeigt, wie es geht, die Anleitung erklärt jedes Detail.</translation>
    </message>
    <message>
        <source>Watch the Screencast</source>
        <translation>Video ansehen</translation>
    </message>
    <message>
        <source>Open the Manual</source>
        <translation>Anleitung öffnen</translation>
    </message>
    <message>
        <source>Please check your internet connection!</source>
        <translation>Bitte überprüfen Sie Ihre Internetverbindung!</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <translation>Schon gewusst?</translation>
    </message>
    <message>
        <source>Duplicate an invoice with Ctrl+D to start the next one from it.</source>
        <translation>Duplizieren Sie eine Rechnung mit Strg+D, um die nächste daraus zu beginnen.</translation>
    </message>
    <message>
        <source>Convert an accepted quote into an invoice: its items come along.</source>
        <translation>Wandeln Sie ein angenommenes Angebot in eine Rechnung um: Die Positionen werden übernommen.</translation>
    </message>
    <message>
        <source>Templates keep recurring invoices ready: apply one and only the date changes.</source>
        <translation>Vorlagen halten wiederkehrende Rechnungen bereit: Anwenden, und nur das Datum ändert sich.</translation>
    </message>
    <message>
        <source>The filter narrows the list to open, overdue or paid invoices; the totals below follow it.</source>
        <translation>Der Filter beschränkt die Liste auf offene, überfällige oder bezahlte Rechnungen; die Summen darunter folgen ihm.</translation>
    </message>
    <message>
        <source>Save your items in the catalogue to add them again with a double click.</source>
        <translation>Sichern Sie Ihre Positionen im Katalog, um sie per Doppelklick wieder hinzuzufügen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Invoicing for the Linux desktop by Zembrova.</source>
        <translation>Rechnungen schreiben auf dem Linux-Desktop, von Zembrova.</translation>
    </message>
    <message>
        <source>Manuals</source>
        <translation>Anleitungen</translation>
    </message>
    <message>
        <source>Zembrova</source>
        <translation>Zembrova</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Online Manual (English)</source>
        <translation>Online-Handbuch (Englisch)</translation>
    </message>
    <message>
        <source>Online Manual (German)</source>
        <translation>Online-Handbuch (Deutsch)</translation>
    </message>
    <message>
        <source>Manual as PDF (English)</source>
        <translation>Handbuch als PDF (Englisch)</translation>
    </message>
    <message>
        <source>Manual as PDF (German)</source>
        <translation>Handbuch als PDF (Deutsch)</translation>
    </message>
    <message>
        <source>Keft in the Software Centre</source>
        <translation>Keft im Software-Center</translation>
    </message>
    <message>
        <source>Zembrova Website</source>
        <translation>Zembrova-Website</translation>
    </message>
    <message>
        <source>Zembrova Support</source>
        <translation>Zembrova-Support</translation>
    </message>
    <message>
        <source>Zembrova Blog</source>
        <translation>Zembrova-Blog</translation>
    </message>
    <message>
        <source>Zembrova on Twitter</source>
        <translation>Zembrova auf Twitter</translation>
    </message>
    <message>
        <source>Zembrova on App.net</source>
        <translation>Zembrova auf App.net</translation>
    </message>
    <message>
        <source>Download Keft 2</source>
        <translation>Keft 2 herunterladen</translation>
    </message>
    <message>
        <source>Download Ledvar 2017</source>
        <translation>Ledvar 2017 herunterladen</translation>
    </message>
    <message>
        <source>Orvald Website</source>
        <translation>Orvald-Website</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
</context>
</TS>
