/*
 * Tests the client side of a document: composing an address text from the address pattern setting,
 * filling the address form from a vCard contact, writing a confirmed form into the document and
 * into the address catalogue, taking a catalogue entry back into the document, and launching the
 * contacts program. Every test starts in init() with a fresh SessionFixture, an empty recording
 * view and ClientActions bound to that session and view. Confirmations go through
 * actions->selectAddress(form), while picks go through selectAddressRecord on the form alone.
 * Results are read back from the document record, the Address records in the store and the calls
 * the view recorded.
 */
#include "records/clients/clientactions.h"
#include "records/clients/clientnames.h"
#include "records/clients/contact.h"
#include "records/clients/vcardreader.h"

#include "sessionfixture.h"

#include <QFile>
#include <QtTest>

using namespace keft;
using namespace keft::test;

namespace {

// Logs each view call by name, so a test can check that confirming closes the address popover
// before it focuses the subject field.
struct RecordingAddressView : AddressView
{
    QStringList calls;
    void closeAddressPopover() override { calls << QStringLiteral("close"); }
    void focusSubjectField() override { calls << QStringLiteral("focusSubject"); }
};

// Reads a vCard file from the test data folder and returns its first card; a file holding no card
// gives a default Contact, and a missing file aborts the run.
Contact contactFrom(const QString &fixture)
{
    QFile file(QStringLiteral(KEFT_TEST_DATA "/records/vcard/contacts/") + fixture);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return readVCards(file.readAll()).value(0);
}

// Uses every address token, grouped on lines, so a filled form shows which value went where; for
// example Jane Doe at Acme becomes "Jane Doe", "Acme", the street, "zip city state" and the
// country.
const QString kPattern = QStringLiteral("%FIRSTNAME% %LASTNAME%\n%COMPANY%\n%STREET%\n%ZIP% %CITY% %STATE%\n%COUNTRY%");

} // namespace

class ClientsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> f;
    RecordingAddressView view;
    std::unique_ptr<ClientActions> actions;

    QList<Record *> catalogue() { return f->context->fetchAll(QStringLiteral("Address")); }

private slots:
    // The actions are made last because they take the new session and the cleared view.
    void init()
    {
        f = std::make_unique<SessionFixture>();
        view = {};
        actions = std::make_unique<ClientActions>(f->session, view);
    }

    // Only the first name and the city vary; the pattern is a QVariant so an empty string and an
    // absent setting can be told apart, as the last two rows show.
    void addressPattern_data()
    {
        QTest::addColumn<QVariant>("pattern");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every token in order")
            << QVariant(kPattern) << "Jane" << "Berlin" << "Jane Doe\nAcme\nMain St 1\n10115 Berlin BE\nGermany";
        QTest::newRow("missing first name leaves the separator")
            << QVariant(QStringLiteral("%FIRSTNAME% %LASTNAME%")) << "" << "Berlin" << " Doe";
        QTest::newRow("token twice") << QVariant(QStringLiteral("%CITY%/%CITY%")) << "Jane" << "Rom" << "Rom/Rom";
        // These two rows show the substitution order: the first name goes in before the city token
        // is replaced, so a first name holding %CITY% is expanded while one holding %FIRSTNAME%
        // stays as text.
        QTest::newRow("a value holding its own token stays")
            << QVariant(QStringLiteral("%FIRSTNAME%")) << "%FIRSTNAME%" << "Rom" << "%FIRSTNAME%";
        QTest::newRow("a value holding a later token is replaced")
            << QVariant(QStringLiteral("%FIRSTNAME%")) << "from %CITY%" << "Rom" << "from Rom";
        QTest::newRow("tokens match case-sensitively")
            << QVariant(QStringLiteral("%city% %CITY%")) << "Jane" << "Rom" << "%city% Rom";
        QTest::newRow("empty pattern") << QVariant(QString(QLatin1String(""))) << "Jane" << "Rom" << "";
        QTest::newRow("missing pattern gives the hint")
            << QVariant() << "Jane" << "Rom" << "You need to provide an address pattern in the Preferences.";
    }

    void addressPattern()
    {
        QFETCH(QVariant, pattern);
        QFETCH(QString, first);
        QFETCH(QString, city);
        f->defaults.setValue(QStringLiteral("prefsAddressPattern"), pattern);
        // Fields are given by position; from the first row's expectation the order is first name,
        // last name, company, street, city, zip, state, country.
        const PersonValues person{first,  QStringLiteral("Doe"), QStringLiteral("Acme"), QStringLiteral("Main St 1"),
                                  city,   QStringLiteral("10115"), QStringLiteral("BE"), QStringLiteral("Germany")};
        QTEST(composeAddress(f->defaults, person), "expected");
    }

    void pickFillsTheForm_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("countryPrefill");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<QString>("legalName");
        QTest::addColumn<QString>("contact");

        QTest::newRow("home and work e-mail: the work one; card's country code beats the prefill")
            << "personal/jane-doe.vcf" << true << "jane@acme.example"
            << "Jane Doe\nAcme GmbH\nWork Road 2\nBuilding C\n20095 Hamburg HH\nGermany" << "DE" << "Acme GmbH"
            << "Jane Doe";
        // Neither the preferred nor the last address: the last of those labelled work.
        QTest::newRow("several work e-mails among home ones: the last work one")
            << "work/team.vcf" << false << "commandes@atelier.example" << "Louis Martin\nAtelier Martin\n\n  \n" << ""
            << "Atelier Martin" << "Louis Martin";
        QTest::newRow("two home e-mails: none") << "personal/two-home-mails.vcf" << false << ""
                                                << "Max Mustermann\n\nHauptplatz 1\n1010 Wien \nÖsterreich" << "AT"
                                                << "" << "Max Mustermann";
        QTest::newRow("a single home e-mail is taken; no code on the card keeps the prefill")
            << "personal/single-home-mail.vcf" << true << "anna@casa.example"
            << "Anna Rossi\n\nVia Dante 7\n10121 Torino TO\nItalia" << "CH" << "" << "Anna Rossi";
        // Without names the pattern keeps its separating space, so the address begins with " " and
        // the contact is a single space.
        QTest::newRow("no name") << "personal/no-name.vcf" << false << ""
                                 << " \nNameless Trading Ltd.\n1 Dock Lane\nLS1 4AP Leeds \nUnited Kingdom" << ""
                                 << "Nameless Trading Ltd." << " ";
    }

    // The country prefill varies by row while the tax scheme prefill is always on, so every pick
    // must set VAT; the form starts flagged unreadable and with a stale e-voice name to prove a
    // good pick clears both.
    void pickFillsTheForm()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, countryPrefill);
        f->defaults.setValue(QStringLiteral("prefsAddressPattern"), kPattern);
        f->defaults.setValue(QStringLiteral("prefsSupplierCountryCodeBool"), countryPrefill);
        f->defaults.setValue(QStringLiteral("prefsSupplierCountryCode"), QStringLiteral("CH"));
        f->defaults.setValue(QStringLiteral("prefsSupplierTaxSchemeBool"), true);
        f->defaults.setValue(QStringLiteral("prefsSupplierTaxScheme"), QStringLiteral("VAT"));
        AddressForm form;
        form.unreadableCard = true;
        form.evoiceName = QStringLiteral("left over");
        const Contact person = contactFrom(fixture);
        selectAddressRecord(f->session, form, &person);

        QTEST(form.emailAddress, "email");
        QTEST(form.address, "address");
        QTEST(form.evoiceCountryCode, "countryCode");
        QTEST(form.evoiceLegalName, "legalName");
        QTEST(form.evoiceContact, "contact");
        QCOMPARE(form.evoiceTaxScheme, QStringLiteral("VAT"));
        QCOMPARE(form.evoiceCurrency, QString());
        QCOMPARE(form.evoiceName, QString());
        // Street and postal code come straight from the card's primary address.
        QCOMPARE(form.evoiceStreet, person.primaryAddress.street);
        QCOMPARE(form.evoicePostalCode, person.primaryAddress.zip);
        QCOMPARE(form.clientFirstName, person.firstName);
        QCOMPARE(form.clientLastName, person.lastName);
        QVERIFY(!form.unreadableCard);
    }

    // The second card in team.vcf does not parse; picking it must flag the form, clear the picked
    // mark and empty every value, including a last name the form held before.
    void brokenCardIsReportedAndGivesNoValues()
    {
        f->defaults.setValue(QStringLiteral("prefsAddressPattern"), QStringLiteral("%FIRSTNAME% %LASTNAME%"));
        QFile file(QStringLiteral(KEFT_TEST_DATA "/records/vcard/contacts/work/team.vcf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Contact broken = readVCards(file.readAll()).value(1);
        QVERIFY(!broken.readable);
        AddressForm form;
        form.clientLastName = QStringLiteral("Earlier");
        selectAddressRecord(f->session, form, &broken);
        QVERIFY(form.unreadableCard);
        QVERIFY(!form.contactPicked);
        // The address is the pattern with both names empty: only the separating space.
        QCOMPARE(form.address, QStringLiteral(" "));
        QCOMPARE(form.emailAddress, QString());
        QCOMPARE(form.clientLastName, QString());

        // A readable card picked after the broken one clears the flag again.
        const Contact good = contactFrom(QStringLiteral("personal/jane-doe.vcf"));
        selectAddressRecord(f->session, form, &good);
        QVERIFY(!form.unreadableCard);
        QVERIFY(form.contactPicked);
        selectAddressRecord(f->session, form, nullptr); // no pick: every value empty
        QVERIFY(!form.contactPicked);
        QCOMPARE(form.address, QStringLiteral(" "));
        QCOMPARE(form.clientFirstName, QString());
    }

    // Tag 1 gives first and last name, 2 title and last, 3 title and first, 4 all three; any other
    // value, as 0 and 9 show, falls back to the last name alone. An empty title still leaves its
    // space.
    void customerName_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1") << 1 << "Dr." << "Jane Doe";
        QTest::newRow("2") << 2 << "Dr." << "Dr. Doe";
        QTest::newRow("2, no title") << 2 << "" << " Doe";
        QTest::newRow("3") << 3 << "Dr." << "Dr. Jane";
        QTest::newRow("4") << 4 << "Dr." << "Dr. Jane Doe";
        QTest::newRow("0") << 0 << "Dr." << "Doe";
        QTest::newRow("9") << 9 << "Dr." << "Doe";
    }

    void customerName()
    {
        QFETCH(int, tag);
        QFETCH(QString, title);
        // The composed name must reach both the document and the catalogue entry made by the same
        // confirmation.
        Record *document = f->addDocument();
        f->defaults.setValue(QStringLiteral("clientNamePatternTag"), tag);
        AddressForm form;
        form.clientFirstName = QStringLiteral("Jane");
        form.clientLastName = QStringLiteral("Doe");
        form.clientTitle = title;
        form.contactPicked = true;
        actions->selectAddress(form);
        QTEST(document->text(QStringLiteral("customerName")), "expected");
        QTEST(catalogue().first()->text(QStringLiteral("customerName")), "expected");
    }

    // The name typed into the document is what the client is called until a picked person names them: a
    // confirmation without a pick, or with a person the pattern finds no name of, leaves it.
    void typedNameStaysWithoutAPickedName_data()
    {
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing picked, no names known") << false << "" << "" << "Muster GmbH";
        QTest::newRow("nothing picked, earlier pick's names") << false << "Jane" << "Doe" << "Muster GmbH";
        QTest::newRow("picked a card without names") << true << "" << "" << "Muster GmbH";
        QTest::newRow("picked a person") << true << "Jane" << "Doe" << "Dr. Jane Doe";
    }
    void typedNameStaysWithoutAPickedName()
    {
        QFETCH(bool, picked);
        Record *document = f->addDocument();
        document->setValue(QStringLiteral("customerName"), QStringLiteral("Muster GmbH"));
        // Tag 4 would give "Dr. Jane Doe", so the typed name survives only where no pick, or no
        // names, keeps the pattern from applying.
        f->defaults.setValue(QStringLiteral("clientNamePatternTag"), 4);
        QFETCH(QString, first);
        QFETCH(QString, last);
        AddressForm form;
        form.clientFirstName = first;
        form.clientLastName = last;
        form.clientTitle = QStringLiteral("Dr.");
        form.address = QStringLiteral("Muster GmbH\nHauptstr. 1");
        form.contactPicked = picked;
        actions->selectAddress(form);
        QTEST(document->text(QStringLiteral("customerName")), "expected");
        QTEST(catalogue().first()->text(QStringLiteral("customerName")), "expected");
    }

    void confirmWritesTheDocument()
    {
        Record *document = f->addDocument();
        document->setValue(QStringLiteral("address"), QStringLiteral("Old address"));
        document->setValue(QStringLiteral("clientNumber"), QStringLiteral("K-1"));
        document->setValue(QStringLiteral("emailAddress"), QStringLiteral("old@example.org"));
        document->setValue(QStringLiteral("customerTitle"), QStringLiteral("Mr."));
        document->setValue(QStringLiteral("evoiceCity"), QStringLiteral("Old city"));
        AddressForm form; // empty address, client number, e-mail, title
        form.vatId = QStringLiteral("DE123");
        form.evoiceName = QStringLiteral("Buyer");
        actions->selectAddress(form);

        QCOMPARE(document->text(QStringLiteral("address")), QString()); // an empty address clears
        QVERIFY(document->isSet(QStringLiteral("address")));
        QCOMPARE(document->text(QStringLiteral("clientNumber")), QStringLiteral("K-1")); // empty fields keep
        QCOMPARE(document->text(QStringLiteral("emailAddress")), QStringLiteral("old@example.org"));
        QCOMPARE(document->text(QStringLiteral("customerTitle")), QStringLiteral("Mr."));
        QCOMPARE(document->text(QStringLiteral("customerVATID")), QStringLiteral("DE123"));
        QCOMPARE(document->text(QStringLiteral("evoiceName")), QStringLiteral("Buyer"));
        QCOMPARE(document->text(QStringLiteral("evoiceCity")), QString()); // buyer fields always written
        QCOMPARE(view.calls, (QStringList{QStringLiteral("close"), QStringLiteral("focusSubject")}));

        // The catalogue entry takes the form as it is, so the empty title is stored as an empty,
        // set value even though the document kept "Mr."; the entry is dated with the fixed clock
        // and leaves misc1 unset.
        const Record *entry = catalogue().first();
        QCOMPARE(entry->text(QStringLiteral("customerTitle")), QString());
        QVERIFY(entry->isSet(QStringLiteral("customerTitle")));
        QCOMPARE(entry->date(QStringLiteral("date")), f->clock.now());
        QVERIFY(!entry->isSet(QStringLiteral("misc1")));
    }

    // Entries are matched by exact address text: a second confirmation with the same text neither
    // adds an entry nor updates the stored e-mail, while a change of case alone makes a new one.
    void catalogueByExactAddressText()
    {
        f->addDocument();
        AddressForm form;
        form.address = QStringLiteral("Jane Doe\nMain St 1");
        form.emailAddress = QStringLiteral("a@example.org");
        actions->selectAddress(form);
        form.emailAddress = QStringLiteral("b@example.org");
        form.vatId = QStringLiteral("X");
        actions->selectAddress(form);
        QCOMPARE(catalogue().size(), 1);
        QCOMPARE(catalogue().first()->text(QStringLiteral("emailAddress")), QStringLiteral("a@example.org"));
        form.address = QStringLiteral("jane doe\nMain St 1");
        actions->selectAddress(form);
        QCOMPARE(catalogue().size(), 2);
        // The addresses list shows the new entry without a manual rearrange.
        QCOMPARE(f->session.addressesController.arrangedObjects().size(), 2);
    }

    void takingACatalogueEntry()
    {
        Record *document = f->addDocument();
        document->setValue(QStringLiteral("customerVATID"), QStringLiteral("DE999"));
        document->setValue(QStringLiteral("address"), QStringLiteral("Old"));
        Record *entry = f->insert(QStringLiteral("Address"), {{QStringLiteral("clientNumber"), QStringLiteral("K-7")},
                                                              {QStringLiteral("customerName"), QStringLiteral("Doe")}});
        // The inserted entry must be rearranged into the addresses list before it can be selected.
        f->session.addressesController.rearrange();

        // With nothing selected the call changes nothing and makes no view call, since the list
        // checked below holds a single close and focus.
        actions->selectRecentAdress(); // nothing selected
        QCOMPARE(document->text(QStringLiteral("address")), QStringLiteral("Old"));

        f->session.addressesController.setSelectedObjects({entry});
        actions->selectRecentAdress();
        QVERIFY(!document->isSet(QStringLiteral("address"))); // taken unchanged, also when missing
        QCOMPARE(document->text(QStringLiteral("clientNumber")), QStringLiteral("K-7"));
        // The VAT ID the entry lacks replaces DE999 with an empty, set value, while the missing
        // address leaves the document's address unset.
        QCOMPARE(document->text(QStringLiteral("customerVATID")), QString());
        QVERIFY(document->isSet(QStringLiteral("customerVATID")));
        QCOMPARE(document->text(QStringLiteral("customerName")), QStringLiteral("Doe"));
        QCOMPARE(view.calls, (QStringList{QStringLiteral("close"), QStringLiteral("focusSubject")}));
        // Taking an entry adds no new catalogue entry.
        QCOMPARE(catalogue().size(), 1);
    }

    // With no handler an alert is shown and nothing is launched; once a handler is set each press
    // launches it and logs success or failure as the fake desktop reports.
    void contactsProgram()
    {
        actions->contactsButtonAction();
        QVERIFY(f->desktop.launched.empty());
        QCOMPARE(f->alertMessages(), QStringList{QStringLiteral("No contacts program is installed.")});

        f->desktop.handler = QStringLiteral("gnome-contacts");
        actions->contactsButtonAction();
        QCOMPARE(f->desktop.launched.size(), size_t(1));
        QCOMPARE(f->desktop.launched.front().program, QStringLiteral("gnome-contacts"));
        QCOMPARE(f->log.lines.last(), QStringLiteral("Successfully launched app: gnome-contacts"));

        f->desktop.succeed = false;
        actions->contactsButtonAction();
        QCOMPARE(f->log.lines.last(), QStringLiteral("Failed to launch app: gnome-contacts"));
    }
};

QTEST_GUILESS_MAIN(ClientsTest)
#include "tst_clients.moc"
