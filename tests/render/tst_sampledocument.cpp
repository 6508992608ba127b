/*
 * Checks the design preview's sample invoice, where a SampleDocument fills a design's page and row
 * templates with made-up values. Those values come from fixed settings, a fixed clock and a
 * property list of sample items. SampleFixture builds each document fresh from its defaults,
 * clock, locale, temporary folder and items path, so a test changes those first and calls sample()
 * afterwards. The data-driven slots pair a template of tokens with the exact text expected. They
 * cover number formats per locale, settings texts, taxes, item rows, broken designs, unreadable
 * item lists and the invoice number, which must not advance the stored count.
 */
#include "tst_htmlbuilder_fixture.h"

#include "render/html/designtexts.h"
#include "render/sample/sampledocument.h"

#include <QtTest>

using namespace keft;
using namespace keft::test;

namespace {

// KEFT_TEST_DATA is a string literal pasted in front of the relative path, so this is the items
// file in the test data folder.
const QString previewItems = QStringLiteral(KEFT_TEST_DATA "/render/html/PreviewItems.plist");

struct SampleFixture : RenderFixture
{
    // Defaults to the test data items; the unreadable-items test points it into its temporary
    // folder before calling sample().
    QString itemsPath = previewItems;

    SampleFixture()
    {
        // A fixed 5 March 2026, 10:00 makes every date and invoice number in the expectations
        // exact; the expected due date, 19.03.2026, is 14 days later.
        clock.set(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        setSettings({{"prefsDatePattern", "%DAY%.%MONTHSHORT%.%YEARLONG%"}, {"prefsCurrency", "USD"}});
    }

    // A new document on each call reads the fixture's state at that moment, so sample() must come
    // after any change to defaults, clock, locale or itemsPath.
    SampleDocument sample() const { return SampleDocument(defaults, clock, locale, dir.path(), itemsPath); }
};

// Puts every per-item token on one line: fields split by '|', a tax's title, percent and amount
// split by ',', and each row ended by ';', so a whole items list compares as one string.
const QString rowText = QStringLiteral("%ITEMNUMBER%|%ITEMSTITLE%|%ITEMSTAX1TITLE%,%ITEMSTAX1PERCENT%,%ITEMSTAX1AMOUNT%|"
                                       "%ITEMSTAX2TITLE%,%ITEMSTAX2PERCENT%,%ITEMSTAX2AMOUNT%|"
                                       "%ITEMSTAX3TITLE%,%ITEMSTAX3PERCENT%,%ITEMSTAX3AMOUNT%|"
                                       "%IKNOWITSWRONGBUTILIVEINTHEPASTITEMSINGLEGROSSAMOUNT%|%CURRENCY%;");

} // namespace

// The design preview's made-up invoice: the document builder's steps with sample values.
class SampleDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void samplePage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");

        // en_US uses ',' for grouping and '.' for decimals; de_DE swaps the two marks, so 3,204.00
        // becomes 3.204,00.
        QTest::newRow("amounts en_US")
            << "en_US" << "%SUBTOTAL%|%SHIPPING%|%DISCOUNT%%DISCOUNTKINDCHAR%|%TOTAL%|%PAIDAMOUNT%"
            << "3,204.00|6.99|10%|3,351.27|1,000.00";
        QTest::newRow("amounts de_DE")
            << "de_DE" << "%SUBTOTAL%|%SHIPPING%|%TOTAL%|%PAIDAMOUNT%" << "3.204,00|6,99|3.351,27|1.000,00";
        // Address lines are joined with <br />, and the client name carries its salutation.
        QTest::newRow("client") << "en_US" << "%CLIENTADDRESS%|%CLIENTNUMBER%|%CLIENTNAME%|%CLIENTVATID%"
                                << "Alex Sample<br />12 Example Road<br />Sampletown<br />United States|1234|"
                                   "Dear Alex Sample|ATU99999999";
        QTest::newRow("document") << "en_US" << "%SUBJECT%|%DISPATCHED%|%DATE%|%DUEDATE%|%CURRENCY%|%NUMBER%"
                                  << "A Lot of Things|Parcel 123.45.6.789|05.03.2026|19.03.2026|USD|2026-42";
        // Settings texts are copied in with their line breaks turned into <br />, as the
        // conditions' "Pay in\n14 days" shows.
        QTest::newRow("texts from the settings")
            << "en_US" << "%COMPANY%|%CONDITIONS%|%MISCELLANEOUS%|%FOOTER%|%LOCDUE%|%LOCDISCOUNT%|%WINDOW%"
            << "Acme|Pay in<br />14 days|Thanks|Bank 1|Due|Discount|Acme, Road 1";
        // The disabled second tax leaves all three of its tokens empty, hence the two bare spaces;
        // 320.40 and 32.04 are 10 % and 1 % of the 3,204.00 subtotal.
        QTest::newRow("taxes") << "en_US" << "%TAX1TITLE% %TAX1RATE% %TAX1%|%TAX2TITLE% %TAX2RATE% %TAX2%|"
                                             "%TAX3TITLE% %TAX3RATE% %TAX3%"
                               << "VAT 10 320.40|  |Extra 1 32.04";
        // Tokens the sample does not know, and lower-case spellings of known ones, pass through
        // unchanged.
        QTest::newRow("unknown tokens stay") << "en_US" << "%LOCQUOTE% %total%" << "%LOCQUOTE% %total%";
    }
    void samplePage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, page);
        QFETCH(QString, expected);
        SampleFixture f;
        f.locale = locale;
        // invCount 41 with %YEAR%-%COUNT% gives the document row's number 2026-42; tax2Title is
        // set but does not appear while tax2 is disabled.
        f.setSettings({{"prefsName", "Acme"}, {"tempInvConditions", "Pay in\n14 days"}, {"tempInvMisc", "Thanks"},
                       {"tempInvFooter", "Bank 1"}, {"locDue", "Due"}, {"locDiscount", "Discount"},
                       {"prefsLetterbox", "Acme, Road 1"}, {"invPattern", "%YEAR%-%COUNT%"}, {"invCount", 41},
                       {"tax1Enabled", true}, {"tax1Title", "VAT"}, {"tax2Enabled", false}, {"tax2Title", "Eco"},
                       {"tax3Enabled", true}, {"tax3Title", "Extra"}});
        QCOMPARE(f.sample().invoiceHTMLString(f.design(page)), expected);
    }

    void letterTitle_data()
    {
        QTest::addColumn<QVariant>("label");
        QTest::addColumn<QString>("expected");
        // A label fills both tokens; an empty or missing label falls back to "Invoice" for the
        // letter title only, while %LOCINVOICE% stays empty.
        QTest::newRow("label") << QVariant("Rechnung") << "Rechnung|Rechnung";
        QTest::newRow("empty label") << QVariant("") << "Invoice|";
        QTest::newRow("no label") << QVariant() << "Invoice|";
    }
    void letterTitle()
    {
        QFETCH(QVariant, label);
        QFETCH(QString, expected);
        SampleFixture f;
        f.defaults.setValue(QStringLiteral("locInvoice"), label);
        QCOMPARE(f.sample().invoiceHTMLString(f.design(QStringLiteral("%LETTERTITLE%|%LOCINVOICE%"))), expected);
    }

    void sampleRows_data()
    {
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QString>("expected");

        // A tax that is enabled without a title shows a default one (State Tax, Third Tax), and
        // the third row has no third tax even when that tax is on. The single gross is the net
        // plus the first tax only: 95.00 × 1.10 = 104.50, with the 5 % and 1 % left out.
        QTest::newRow("taxes on, titles and stand-ins")
            << QVariantMap{{"tax1Enabled", true}, {"tax1Title", "VAT"}, {"tax2Enabled", true}, {"tax3Enabled", true}}
            << "1|Design work|VAT,10,228.00|State Tax,5,114.00|Third Tax,1,22.80|104.50|USD;"
               "2|Printing|VAT,10,75.00|State Tax,5,37.50|Third Tax,1,7.50|1.65|USD;"
               "3|Paper|VAT,10,17.40|State Tax,5,8.70|,,|95.70|USD;";
        // Without tax1Title the first tax shows "Federal Tax"; the disabled second tax empties its
        // three fields but keeps their commas.
        QTest::newRow("second tax off in the settings")
            << QVariantMap{{"tax1Enabled", true}, {"tax2Enabled", false}, {"tax3Enabled", true}}
            << "1|Design work|Federal Tax,10,228.00|,,|Third Tax,1,22.80|104.50|USD;"
               "2|Printing|Federal Tax,10,75.00|,,|Third Tax,1,7.50|1.65|USD;"
               "3|Paper|Federal Tax,10,17.40|,,|,,|95.70|USD;";
        // With no tax enabled, the single gross equals the net price of each row: 95.00, 1.50 and
        // 87.00.
        QTest::newRow("all taxes off: net price as gross")
            << QVariantMap{} << "1|Design work|,,|,,|,,|95.00|USD;2|Printing|,,|,,|,,|1.50|USD;3|Paper|,,|,,|,,|87.00|USD;";
    }
    void sampleRows()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(QString, expected);
        SampleFixture f;
        f.setSettings(settings);
        // The list on its own and the list placed through %ITEMSLIST% must give the same rows.
        QCOMPARE(f.sample().itemsList(f.design(QString(), rowText)), expected);
        QCOMPARE(f.sample().invoiceHTMLString(f.design(QStringLiteral("<table>%ITEMSLIST%</table>"), rowText)),
                 "<table>" + expected + "</table>");
    }

    void sampleItems()
    {
        SampleFixture f;
        // The entries follow the order of PreviewItems.plist; the subtitle keeps its raw newline
        // here, not converted to <br />.
        const QList<QVariantMap> entries = f.sample().previewItems();
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.first().value(QStringLiteral("subtitle")).toString(), QStringLiteral("Logo\nand letterhead"));
    }

    // The application's own resource answers every key the rows read.
    void builtInSampleItems()
    {
        SampleFixture f;
        const QList<QVariantMap> entries = SampleDocument(f.defaults, f.clock, f.locale, f.dir.path()).previewItems();
        QVERIFY(!entries.isEmpty());
        // Each missing key is reported by name as the failure message.
        const QStringList keys = {"unitCount", "unit", "baseAmount", "sku", "subAmount", "title", "subtitle", "amount",
                                  "isTax1Applied", "isTax2Applied", "isTax3Applied", "tax1Percent", "tax2Percent",
                                  "tax3Percent", "tax1Amount", "tax2Amount", "tax3Amount"};
        for (const QVariantMap &entry : entries) {
            for (const QString &key : keys)
                QVERIFY2(entry.contains(key), qPrintable(key));
        }
    }

    void missingOrUnreadableItemsGiveNoRows_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("missing") << QByteArray() << true;
        QTest::newRow("not a property list") << QByteArray("<plist><dict><key>array</key>") << true;
        QTest::newRow("no list") << QByteArray("<plist version=\"1.0\"><dict><key>array</key><string>x</string>"
                                               "</dict></plist>")
                                 << false;
    }
    void missingOrUnreadableItemsGiveNoRows()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, unreadable);
        SampleFixture f;
        // The file lies in the fixture's empty temporary folder, so in the missing case nothing is
        // written and the path does not exist.
        f.itemsPath = f.dir.filePath(QStringLiteral("PreviewItems.plist"));
        if (!content.isEmpty()) {
            QFile file(f.itemsPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // ignoreMessage also fails the test if the warning never comes, so the missing file and
        // the malformed list must log it; a valid list with a string where the array belongs is
        // read without that warning and still gives no rows.
        if (unreadable)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not read the sample items")));
        QCOMPARE(f.sample().invoiceHTMLString(f.design(QStringLiteral("[%ITEMSLIST%]"), rowText)),
                 QStringLiteral("[]"));
    }

    void brokenDesign()
    {
        SampleFixture f;
        // With no css key at all, the whole page becomes the broken-design text.
        Record *noCss = f.insert(QStringLiteral("Design"), {{"invoice", "%ITEMSLIST%"}, {"item", "x"}});
        // An empty css is accepted, but with no row template only the list's place gets the
        // broken-design text, and itemsList returns that text alone.
        Record *noRow = f.insert(QStringLiteral("Design"), {{"invoice", "[%ITEMSLIST%]"}, {"css", ""}});
        QCOMPARE(f.sample().invoiceHTMLString(noCss), brokenDesignText());
        QCOMPARE(f.sample().invoiceHTMLString(noRow), "[" + brokenDesignText() + "]");
        QCOMPARE(f.sample().itemsList(noRow), brokenDesignText());
    }

    void invoiceNumber_data()
    {
        QTest::addColumn<QVariant>("pattern");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("expected");
        const QDateTime march5(QDate(2026, 3, 5), QTime(10, 0));
        QTest::newRow("year and count") << QVariant("%YEAR%-%COUNT%") << march5 << "2026-42";
        // %DAY% and %MONTH% drop leading zeros here, unlike the date pattern's 05.03.2026.
        QTest::newRow("no leading zeros") << QVariant("%DAY%.%MONTH%.%YEAR%/%COUNT%") << march5 << "5.3.2026/42";
        // Every %COUNT% receives the next count, 41 + 1.
        QTest::newRow("every occurrence") << QVariant("%COUNT%%COUNT%") << march5 << "4242";
        // With no pattern, the number is empty rather than the bare count.
        QTest::newRow("no pattern") << QVariant() << march5 << "";
        // The tests run in Europe/Berlin, where a late evening in UTC is already the next day, as the page's date.
        QTest::newRow("local day of a clock in UTC")
            << QVariant("%DAY%.%MONTH%.%YEAR%/%COUNT%") << QDateTime(QDate(2026, 3, 5), QTime(23, 30), Qt::UTC)
            << "6.3.2026/42";
    }
    void invoiceNumber()
    {
        QFETCH(QVariant, pattern);
        QFETCH(QDateTime, now);
        QFETCH(QString, expected);
        SampleFixture f;
        f.clock.set(now);
        f.defaults.setValue(QStringLiteral("invPattern"), pattern);
        f.defaults.setValue(QStringLiteral("invCount"), 41);
        QCOMPARE(f.sample().invoiceNumberString(), expected);
        QCOMPARE(f.sample().invoiceHTMLString(f.design(QStringLiteral("%NUMBER%"))), expected);
        // Building the sample number reads the next count but never stores it back.
        QCOMPARE(f.defaults.integer(QStringLiteral("invCount")), 41);
    }
};

QTEST_GUILESS_MAIN(SampleDocumentTest)
#include "tst_sampledocument.moc"
