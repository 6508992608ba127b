/*
 * Tests the vCard reader and the contacts-folder reader against fixture files and hand-built byte
 * strings. Each fixture row loads one file through readOne. It flattens the card's emails and
 * primary address into strings with emails and address, then compares them with the row's columns.
 * The lineForms rows wrap short bodies in card() and check only the readable flag and last name of
 * the single card read. The remaining tests cover empty input, a file holding several cards where
 * broken ones do not spoil the others, and reading a whole folder tree in a fixed order.
 */
#include "records/clients/contactsfolder.h"
#include "records/clients/vcardreader.h"

#include <QFile>
#include <QtTest>

using namespace keft;

namespace {

// Root of the fixture tree. KEFT_TEST_DATA is a string literal that is pasted in front of the path
// at compile time.
const QString kContacts = QStringLiteral(KEFT_TEST_DATA "/records/vcard/contacts");

// qFatal ends the whole test run, not just the row, when the fixture is missing or holds other
// than one card. A broken fixture therefore cannot pass as a parsing failure.
Contact readOne(const QString &relativePath)
{
    QFile file(kContacts + QLatin1Char('/') + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    const QList<Contact> contacts = readVCards(file.readAll());
    if (contacts.size() != 1)
        qFatal("fixture does not hold one card");
    return contacts.first();
}

QString emails(const Contact &contact)
{
    QStringList list;
    for (const ContactEmail &email : contact.emails)
        list << email.address + (email.work ? QStringLiteral(" (work)") : QString());
    return list.join(QStringLiteral(", "));
}

// Gives "-" when the contact has no address. Otherwise the six fields are joined by '|', so an
// empty field leaves two bars side by side, as in "Hauptplatz 1|Wien|1010||Österreich|AT" with no
// state.
QString address(const Contact &contact)
{
    if (!contact.hasAddress)
        return QStringLiteral("-");
    const ContactAddress &a = contact.primaryAddress;
    return QStringList{a.street, a.city, a.zip, a.state, a.country, a.countryCode}.join(QLatin1Char('|'));
}

// Wraps the body in BEGIN, VERSION (3.0 unless given) and END lines with CRLF endings. The body
// must end each of its own lines with CRLF.
QByteArray card(const QByteArray &body, const QByteArray &version = "3.0")
{
    return "BEGIN:VCARD\r\nVERSION:" + version + "\r\n" + body + "END:VCARD\r\n";
}

} // namespace

class VCardTest : public QObject
{
    Q_OBJECT

private slots:
    void fixtures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("organization");
        QTest::addColumn<QString>("emails");
        QTest::addColumn<QString>("address");

        // The expected street keeps its line break, so a street of two lines must reach the
        // contact with both lines intact.
        QTest::newRow("3.0, home and work, preferred grouped address with X-ABADR, folded country")
            << "personal/jane-doe.vcf" << "Jane" << "Doe" << "Acme GmbH"
            << "jane@home.example, jane@acme.example (work)"
            << "Work Road 2\nBuilding C|Hamburg|20095|HH|Germany|DE";
        QTest::newRow("4.0, lowest PREF wins, CC parameter, quoted TYPE list")
            << "personal/two-home-mails.vcf" << "Max" << "Mustermann" << ""
            << "max@home.example, max@other.example" << "Hauptplatz 1|Wien|1010||Österreich|AT";
        QTest::newRow("TYPE=pref on the second address") << "personal/single-home-mail.vcf" << "Anna" << "Rossi"
                                                         << "" << "anna@casa.example"
                                                         << "Via Dante 7|Torino|10121|TO|Italia|";
        QTest::newRow("no name") << "personal/no-name.vcf" << "" << "" << "Nameless Trading Ltd." << ""
                                 << "1 Dock Lane|Leeds|LS1 4AP||United Kingdom|";
        QTest::newRow("2.1 quoted-printable with a soft line break")
            << "personal/quoted-printable.vcf" << "Jürgen" << "Müller" << ""
            << "juergen@firma.example (work), juergen@privat.example" << "Große Straße 9|München|80331|BY|Deutschland|";
    }

    void fixtures()
    {
        QFETCH(QString, file);
        const Contact contact = readOne(file);
        // Every fixture must parse cleanly before any of its fields are compared.
        QVERIFY(contact.readable);
        QTEST(contact.firstName, "first");
        QTEST(contact.lastName, "last");
        QTEST(contact.organization, "organization");
        QTEST(emails(contact), "emails");
        QTEST(address(contact), "address");
    }

    void lineForms_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("last"); // of the first card

        // The tab-led line continues "n:Fo", so the folded name reads "Foo" once the tab is
        // dropped.
        QTest::newRow("LF endings, lower-case names, tab folding")
            << QByteArray("begin:vcard\nversion:4.0\nn:Fo\n\to;Bar;;;\nend:vcard\n") << true << "Foo";
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") + card("N:Bom;;;;\r\n") << true << "Bom";
        QTest::newRow("escaped separators")
            << card("N:Smith\\, Jr.\\;x;John;;;\r\n") << true << "Smith, Jr.;x";
        QTest::newRow("quoted parameter with colon and semicolon")
            << card("N;X-NOTE=\"a:b;c\":Quoted;;;;\r\n") << true << "Quoted";
        QTest::newRow("grouped name") << card("item3.N:Grouped;;;;\r\n") << true << "Grouped";
        QTest::newRow("Latin-1 charset")
            << card("N;CHARSET=ISO-8859-1:M\xFCller;;;;\r\n", "2.1") << true << "Müller";
        // A name that fails to decode makes the whole card unreadable, and its last name is handed
        // on empty rather than half decoded.
        QTest::newRow("undecodable name") << card("N:M\xFC\xFFller;;;;\r\n") << false << "";
        // Bytes that fail to decode in a property the reader does not use are ignored, and the
        // card stays readable.
        QTest::newRow("undecodable unknown property is skipped")
            << card("NOTE:\xFF\xFE\r\nN:Kept;;;;\r\n") << true << "Kept";
        QTest::newRow("unknown version") << card("N:Future;;;;\r\n", "5.0") << false << "";
        // A BEGIN:VCARD inside an open card makes that card unreadable.
        QTest::newRow("nested card") << card("N:Outer;;;;\r\nAGENT:BEGIN:VCARD\r\nBEGIN:VCARD\r\n") << false << "";
        QTest::newRow("line without colon") << card("N:Lost;;;;\r\nGARBAGE\r\n") << false << "";
        QTest::newRow("property name with spaces") << card("MY NAME:x\r\nN:Lost;;;;\r\n") << false << "";
        QTest::newRow("missing END") << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Open;;;;\r\n") << false << "";
        QTest::newRow("text that holds no card") << QByteArray("hello world\n") << false << "";
        // The escape "=C" is cut short, so it is kept literally and the last name reads "A=C".
        QTest::newRow("truncated quoted-printable escape")
            << card("N;ENCODING=QUOTED-PRINTABLE:A=C;;;;\r\n", "2.1") << true << "A=C";
    }

    void lineForms()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        const QList<Contact> contacts = readVCards(bytes);
        // Every row, including the broken ones, must give exactly one card: an unreadable card is
        // still returned as an entry.
        QCOMPARE(contacts.size(), 1);
        QCOMPARE(contacts.first().readable, readable);
        QTEST(contacts.first().lastName, "last");
    }

    void emptyInputHoldsNoCard()
    {
        QVERIFY(readVCards(QByteArray()).isEmpty());
        // Input of blank lines only holds no card, so nothing is returned, just as for empty
        // input.
        QVERIFY(readVCards("\r\n \n").isEmpty());
    }

    void severalCardsInOneFileEachStandAlone()
    {
        QFile file(kContacts + QStringLiteral("/work/team.vcf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<Contact> contacts = readVCards(file.readAll());
        QCOMPARE(contacts.size(), 3);
        QVERIFY(contacts[0].readable);
        QCOMPARE(contacts[0].displayName, QStringLiteral("Louis Martin"));
        QVERIFY(!contacts[1].readable); // a line that is no property
        QVERIFY(!contacts[2].readable); // the file ends inside the card
        QVERIFY(contacts[1].emails.isEmpty()); // nothing half-read is handed on
        // A card that failed still carries its display name, so a caller can tell which card it
        // was.
        QCOMPARE(contacts[1].displayName, QStringLiteral("Card Broken"));
    }

    void folderReadsEveryVcfFileBelowIt()
    {
        const QList<Contact> contacts = readContactsFolder(kContacts);
        QStringList names;
        for (const Contact &contact : contacts) {
            QVERIFY(contact.sourceFile.startsWith(kContacts));
            names << contact.displayName;
        }
        // The list fixes both the names and the order in which the folder reader returns the
        // cards, taken across the personal and work subfolders.
        QCOMPARE(names, (QStringList{"Dr. Jane Marie Doe", "Nameless Trading Ltd.", "Jürgen Müller", "Anna Rossi",
                                     "Max Mustermann", "Louis Martin", "Card Broken", "Tom Truncated"}));
        // A folder that does not exist gives an empty list rather than a failure.
        QVERIFY(readContactsFolder(kContacts + QStringLiteral("/missing")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(VCardTest)
#include "tst_vcard.moc"
