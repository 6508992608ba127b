/*
 * Exercises HtmlBuilder through RenderFixture: one-pass token substitution, the fixed order of
 * page and row steps, and how document values, settings and labels are filled in. It also covers
 * the texts chosen per RenderMode, the discount, shipping and tax cells, the failure text for
 * broken or missing designs, and the logo file with its hint. Most tests insert an invoice record
 * with chosen values and render a short page of tokens separated by marks, so each expected string
 * shows which value landed where. Steps run in table order, so a value may carry a token that only
 * a later step replaces.
 */
#include "tst_htmlbuilder_fixture.h"

#include "app/translations.h"

#include "render/html/designtexts.h"
#include "render/html/substitution.h"
#include "render/html/tokens.h"

#include <QtTest>

using namespace keft;
using namespace keft::test;

namespace {

// Counts calls to countedValue during one substitute call. It is reset to 0 just before that call.
int computedValues = 0;

// A step's value function. It ignores the context and returns the key from the step table, so a
// token is replaced by its own entry's key text.
QString countedValue(const int &, QLatin1String key)
{
    ++computedValues;
    return key;
}

// Each setting a page step reads, holding its own name.
QVariantMap everyPageSetting()
{
    // Used by settingTexts, where the rendered token must equal the key of the setting it read.
    QVariantMap settings;
    for (const char *key :
         {"prefsName", "prefsSlogan", "prefsContact", "prefsLetterbox", "locDate", "locDue", "locExpiration",
          "locOverdue", "locDispatched", "locNumber", "locClientNumber", "locSubtotal", "locTotal", "locDiscount",
          "locShipping", "locInvoice", "locQuoteNumber", "locReminder", "locInvoiceNumber", "locTaxes", "locNo",
          "locUnit", "locUnitPrice", "locNet", "locSKUNumber", "locDescription", "locQuantity", "tax1Title",
          "tax2Title", "tax3Title"})
        settings.insert(QString::fromLatin1(key), QString::fromLatin1(key));
    return settings;
}

// What a design that cannot be rendered turns into. brokenDesignText and both builder entry points
// must return exactly this.
const QString failureText = QStringLiteral(
    "FAIL! YOUR SELECTED DESIGN IS EITHER BROKEN, CORRUPTED, OR DAMAGED! YOU NEED TO FIX THIS!");

} // namespace

// A document's page: the substitution rule, the page steps in their modes, the broken design and the logo.
class HtmlBuilderTest : public QObject
{
    Q_OBJECT

private slots:
    void stepsRunOnlyForPresentTokensInOnePass()
    {
        using namespace Qt::Literals::StringLiterals;
        // Each entry pairs a token with a value function and the key handed to it. The value for
        // %A% brings in %A% and %B% again.
        constexpr SubstitutionStep<int> steps[] = {
            {"%A%"_L1, countedValue, "[%A%%B%]"_L1},
            {"%B%"_L1, countedValue, "b"_L1},
            {"%C%"_L1, countedValue, "c"_L1},
        };
        QString text = u"%A%-%A%"_s;
        computedValues = 0;
        // Both %A% become "[%A%%B%]". The %A% inside that value stays because its step has already
        // run. The later %B% step then turns %B% into b, giving "[%A%b]-[%A%b]".
        substitute<int>(text, steps, 0);
        QCOMPARE(text, u"[%A%b]-[%A%b]"_s);
        QCOMPARE(computedValues, 2); // %A% once for both occurrences, %B% once, %C% never
    }

    void tokenTables()
    {
        const QStringList page = pageStepTokens();
        const QStringList rows = rowStepTokens();
        // There are 59 page steps and 35 row steps. The row list holds the single-gross token
        // three times, once before each tax's title, so entries are not unique names.
        QCOMPARE(page.size(), 59);
        QCOMPARE(rows.size(), 35);
        QCOMPARE(page.first(), QStringLiteral("%CSS%"));
        QCOMPARE(page.indexOf(QStringLiteral("%ITEMSLIST%")), 42);
        QCOMPARE(page.last(), QStringLiteral("%LOGO%"));
        QCOMPARE(rows.count(QStringLiteral("%IKNOWITSWRONGBUTILIVEINTHEPASTITEMSINGLEGROSSAMOUNT%")), 3);
        QCOMPARE(rows.last(), QStringLiteral("%CURRENCY%"));
        // The order decides what a token brought in by a value becomes, so it is fixed step by step.
        QCOMPARE(page.join(u' '),
                 QStringLiteral(
                     "%CSS% %COMPANY% %SLOGAN% %COMPANYCONTACT% %LETTERTITLE% %CLIENTADDRESS% %CONDITIONS% "
                     "%MISCELLANEOUS% %FOOTER% %DISPATCHED% %DATE% %DUEDATE% %NUMBER% %CLIENTNUMBER% %CLIENTNAME% "
                     "%CLIENTVATID% %LOCDATE% %LOCDUE% %LOCNUMBER% %LOCCLIENTNUMBER% %LOCDISPATCHED% %CURRENCY% "
                     "%SUBJECT% %SUBTOTAL% %TOTAL% %LOCSUBTOTAL% %PAIDAMOUNT% %LOCDISCOUNT% %DISCOUNTKINDCHAR% "
                     "%DISCOUNT% %SHIPPING% %LOCSHIPPING% %LOCTOTAL% %TAX1TITLE% %TAX1% %TAX1RATE% %TAX2TITLE% %TAX2% "
                     "%TAX2RATE% %TAX3TITLE% %TAX3% %TAX3RATE% %ITEMSLIST% %LOCINVOICE% %LOCEXPIRATION% "
                     "%LOCQUOTENUMBER% %LOCREMINDER% %LOCOVERDUE% %LOCINVOICENUMBER% %LOCTAXES% %WINDOW% "
                     "%LOCSHORTNUMBER% %LOCUNIT% %LOCUNITPRICE% %LOCNET% %LOCSKUNUMBER% %LOCDESCRIPTION% "
                     "%LOCQUANTITY% %LOGO%"));
        // Stripping the long prefix turns those three entries into %GROSSAMOUNT%, so the compared
        // string stays short.
        QCOMPARE(QStringList(rows).replaceInStrings(QStringLiteral("IKNOWITSWRONGBUTILIVEINTHEPASTITEMSINGLE"),
                                                    QString())
                     .join(u' '),
                 QStringLiteral(
                     "%ITEMNUMBER% %ITEMSQUANTITY% %ITEMSUNIT% %ITEMSBASEAMOUNT% %ITEMSSKU% %ITEMSSUBAMOUNT% "
                     "%ITEMSTITLE% %ITEMSSUBTITLE% %ITEMSAMOUNT% %GROSSAMOUNT% %ITEMSTAX1TITLE% %ITEMSTAX1PERCENT% "
                     "%ITEMSTAX1AMOUNT% %GROSSAMOUNT% %ITEMSTAX2TITLE% %ITEMSTAX2PERCENT% %ITEMSTAX2AMOUNT% "
                     "%GROSSAMOUNT% %ITEMSTAX3TITLE% %ITEMSTAX3PERCENT% %ITEMSTAX3AMOUNT% %LOCDISCOUNT% "
                     "%DISCOUNTKINDCHAR% %LOCSUBTOTAL% %LOCSHIPPING% %LOCTOTAL% %LOCSHORTNUMBER% %LOCUNIT% "
                     "%LOCUNITPRICE% %LOCNET% %LOCSKUNUMBER% %LOCDESCRIPTION% %LOCQUANTITY% %LOCTAXES% %CURRENCY%"));
        QVERIFY(isKnownToken(u"%ITEMSTAX3AMOUNT%"));
        QVERIFY(isKnownToken(u"%WINDOW%"));
        // Lookup is case sensitive and matches whole tokens: %total% is no token, and neither is
        // %LOCQUOTE%, a shorter form of %LOCQUOTENUMBER%.
        QVERIFY(!isKnownToken(u"%total%"));
        QVERIFY(!isKnownToken(u"%LOCQUOTE%"));
    }

    void substitution_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QVariantMap>("document");
        QTest::addColumn<QString>("expected");

        const QVariantMap none;
        QTest::newRow("no tokens") << "<p>100% <b>fine</b></p>" << none << "<p>100% <b>fine</b></p>";
        // Text that is not a known token is left alone, and 3204 comes out grouped with two
        // decimals.
        QTest::newRow("lower case and unknown tokens stay")
            << "%total% %UNKNOWN% %LOCQUOTE% %TOTAL%" << QVariantMap{{"amount", 3204.0}}
            << "%total% %UNKNOWN% %LOCQUOTE% 3,204.00";
        QTest::newRow("every occurrence") << "%TOTAL%%TOTAL%" << QVariantMap{{"amount", 1.0}} << "1.001.00";
        // %SUBJECT% comes before %TOTAL% in the page table, so a %TOTAL% inside the subject is
        // replaced afterwards.
        QTest::newRow("a later step replaces what a value brings in")
            << "%SUBJECT%" << QVariantMap{{"subject", "Pay %TOTAL% now"}, {"amount", 3204.0}} << "Pay 3,204.00 now";
        // %CLIENTADDRESS% comes before %SUBJECT%, so the same token arriving inside the subject
        // stays as text.
        QTest::newRow("an earlier step does not")
            << "%SUBJECT%" << QVariantMap{{"subject", "see %CLIENTADDRESS%"}} << "see %CLIENTADDRESS%";
        // The address's own token survives inside its value because each step replaces only once.
        // The line feed still becomes <br />.
        QTest::newRow("a value's own token stays")
            << "%CLIENTADDRESS%" << QVariantMap{{"address", "Ann\n%CLIENTADDRESS%"}} << "Ann<br />%CLIENTADDRESS%";
        // Only \n becomes a break. The \r before it is kept, which is why the expected text reads
        // "Ann\r<br />".
        QTest::newRow("address lines") << "%CLIENTADDRESS%" << QVariantMap{{"address", "Ann\r\nMain St 1\nTown"}}
                                       << "Ann\r<br />Main St 1<br />Town";
        // Unlike the address, the subject goes in with its line feed unchanged.
        QTest::newRow("subject keeps its line feeds") << "%SUBJECT%" << QVariantMap{{"subject", "a\nb"}} << "a\nb";
        // Markup, ampersands and quotes in values go into the page as they are, so a value can add
        // HTML.
        QTest::newRow("values are not escaped")
            << "<h1>%SUBJECT%</h1>" << QVariantMap{{"subject", "<i>R&D</i> \"x\""}} << "<h1><i>R&D</i> \"x\"</h1>";
        // Absent text, amount and date values all give empty strings, not zero or a placeholder.
        QTest::newRow("missing values are empty")
            << "[%NUMBER%][%SUBTOTAL%][%DATE%][%CLIENTVATID%]" << none << "[][][][]";
        QTest::newRow("document texts")
            << "%NUMBER%|%CLIENTNUMBER%|%CLIENTNAME%|%CLIENTVATID%|%DISPATCHED%|%CURRENCY%"
            << QVariantMap{{"number", "RE-7"}, {"clientNumber", "K-1"}, {"customerName", "Ann"},
                           {"customerVATID", "DE123"}, {"dispatchNumber", "P-9"}, {"currency", "EUR"}}
            << "RE-7|K-1|Ann|DE123|P-9|EUR";
        // Amounts are shown with two decimals, and a paid amount of 0.005 shows as 0.00.
        QTest::newRow("amounts") << "%SUBTOTAL%|%TOTAL%|%PAIDAMOUNT%"
                                 << QVariantMap{{"subAmount", 3000.0}, {"amount", 3570.0}, {"paidAmount", 0.005}}
                                 << "3,000.00|3,570.00|0.00";
    }
    void substitution()
    {
        QFETCH(QString, page);
        QFETCH(QVariantMap, document);
        QFETCH(QString, expected);
        RenderFixture f;
        QCOMPARE(f.render(page, f.insert(QStringLiteral("Invoice"), document)), expected);
    }

    void settingsAndLabels()
    {
        RenderFixture f;
        // Contact and letterbox come from the settings, and the contact's line feed becomes <br
        // />.
        f.setSettings({{"prefsName", "Acme"}, {"prefsSlogan", "Best"}, {"prefsContact", "Road 1\nTown"},
                       {"prefsLetterbox", "Acme, Road 1"}, {"locDate", "Date"}, {"locNumber", "No."},
                       {"locInvoice", "Invoice"}, {"locTaxes", "Taxes"}, {"locQuantity", "Qty"}});
        // Under de_DE the label texts still come out exactly as stored in the settings.
        f.locale = QStringLiteral("de_DE");
        const QString page = QStringLiteral(
            "<style>%CSS%</style>%COMPANY%|%SLOGAN%|%COMPANYCONTACT%|%WINDOW%|%LOCDATE%|%LOCNUMBER%|%LOCINVOICE%|"
            "%LOCTAXES%|%LOCQUANTITY%|%LOCREMINDER%");
        Record *document = f.insert(QStringLiteral("Invoice"), {});
        // Rendering through the builder directly lets the design's CSS text reach %CSS%.
        // %LOCREMINDER% has no setting, so it comes out empty at the end.
        const QString html = f.builder().invoiceHTMLStringFromInvoice(
            {f.design(page, QString(), QStringLiteral("p{}")), document, RenderMode::Normal, {}, {}});
        QCOMPARE(html, QStringLiteral("<style>p{}</style>Acme|Best|Road 1<br />Town|Acme, Road 1|Date|No.|Invoice|"
                                      "Taxes|Qty|"));
    }

    // Every page value that is the text of one setting, with every such setting set to a text of its own, so a
    // step that reads the wrong setting shows.
    void settingTexts_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("key");
        const char *const steps[][2] = {
            {"%COMPANY%", "prefsName"}, {"%SLOGAN%", "prefsSlogan"}, {"%LOCDATE%", "locDate"},
            {"%LOCNUMBER%", "locNumber"}, {"%LOCCLIENTNUMBER%", "locClientNumber"},
            {"%LOCDISPATCHED%", "locDispatched"}, {"%LOCSUBTOTAL%", "locSubtotal"}, {"%LOCTOTAL%", "locTotal"},
            {"%LOCINVOICE%", "locInvoice"}, {"%LOCEXPIRATION%", "locExpiration"},
            {"%LOCQUOTENUMBER%", "locQuoteNumber"}, {"%LOCREMINDER%", "locReminder"}, {"%LOCOVERDUE%", "locOverdue"},
            {"%LOCINVOICENUMBER%", "locInvoiceNumber"}, {"%LOCTAXES%", "locTaxes"}, {"%WINDOW%", "prefsLetterbox"},
            {"%LOCSHORTNUMBER%", "locNo"}, {"%LOCUNIT%", "locUnit"}, {"%LOCUNITPRICE%", "locUnitPrice"},
            {"%LOCNET%", "locNet"}, {"%LOCSKUNUMBER%", "locSKUNumber"}, {"%LOCDESCRIPTION%", "locDescription"},
            {"%LOCQUANTITY%", "locQuantity"},
        };
        for (const auto &[token, key] : steps)
            QTest::newRow(token) << QString::fromLatin1(token) << QString::fromLatin1(key);
    }
    void settingTexts()
    {
        QFETCH(QString, token);
        QFETCH(QString, key);
        RenderFixture f;
        // Every setting holds its own name, so the bracketed output names the setting the step
        // read.
        f.setSettings(everyPageSetting());
        // Kind 1 is an invoice, as in the modes data.
        QCOMPARE(f.render("[" + token + "]", f.insert(QStringLiteral("Invoice"), {{"kind", 1}})), "[" + key + "]");
    }

    void modes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("dispatched");
        QTest::addColumn<QString>("expected");

        const int invoice = 1, quote = 0;
        const int normal = int(RenderMode::Normal), reminder = int(RenderMode::PaymentReminder),
                  slip = int(RenderMode::DeliverySlip);
        // Normal mode takes title, conditions, miscellaneous and footer from the document, and an
        // invoice labels the date with locDue.
        QTest::newRow("invoice normal") << invoice << normal << true << "Doc title|Doc<br />cond|Doc misc|Doc foot|Due|19.03.2026";
        // A reminder uses the sheet's texts and the overdue label but still shows the document's
        // due date.
        QTest::newRow("invoice reminder") << invoice << reminder << true << "Sheet title|Sheet<br />cond||Sheet foot|Overdue|19.03.2026";
        // A delivery slip shows the dispatch date in %DUEDATE% under the dispatched label. Without
        // a dispatch date that cell is empty rather than the due date.
        QTest::newRow("invoice slip") << invoice << slip << true << "Sheet title|Sheet<br />cond||Sheet foot|Shipped|07.03.2026";
        QTest::newRow("invoice slip undispatched") << invoice << slip << false << "Sheet title|Sheet<br />cond||Sheet foot|Shipped|";
        // Quotes label the date with the expiration text in every mode. The quote slip still shows
        // the dispatch date.
        QTest::newRow("quote normal") << quote << normal << true << "Doc title|Doc<br />cond|Doc misc|Doc foot|Valid until|19.03.2026";
        QTest::newRow("quote reminder") << quote << reminder << true << "Sheet title|Sheet<br />cond||Sheet foot|Valid until|19.03.2026";
        QTest::newRow("quote slip") << quote << slip << true << "Sheet title|Sheet<br />cond||Sheet foot|Valid until|07.03.2026";
    }
    void modes()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(bool, dispatched);
        QFETCH(QString, expected);
        RenderFixture f;
        // With this pattern, 19 March 2026 prints as 19.03.2026.
        f.setSettings({{"prefsDatePattern", "%DAY%.%MONTHSHORT%.%YEARLONG%"}, {"locDue", "Due"},
                       {"locExpiration", "Valid until"}, {"locOverdue", "Overdue"}, {"locDispatched", "Shipped"}});
        Record *document = f.insert(QStringLiteral("Invoice"),
                                    {{"kind", kind}, {"title", "Doc title"}, {"conditions", "Doc\ncond"},
                                     {"misc1", "Doc misc"}, {"footer", "Doc foot"},
                                     {"due", QDateTime(QDate(2026, 3, 19), QTime(10, 0))}});
        if (dispatched)
            document->setValue(QStringLiteral("dispatched"), QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
        // The sheet's miscellaneous field is empty: the document's text must not show through.
        const ModeTexts sheet{QStringLiteral("Sheet title"), QStringLiteral("Sheet\ncond"), QString(),
                              QStringLiteral("Sheet foot")};
        // Conditions from either the document or the sheet get their line feed turned into <br />.
        QCOMPARE(f.render(QStringLiteral("%LETTERTITLE%|%CONDITIONS%|%MISCELLANEOUS%|%FOOTER%|%LOCDUE%|%DUEDATE%"),
                          document, RenderMode(mode), sheet),
                 expected);
    }

    void discountAndShipping_data()
    {
        QTest::addColumn<QVariantMap>("document");
        QTest::addColumn<QString>("expected");

        const QVariantMap discount{{"discountTitle", "Rebate"}, {"discountSubtitle", "loyal client"},
                                   {"discountPercent", 0.1}, {"discountAmount", 5.0}};
        const QVariantMap shipping{{"shippingTitle", "Post"}, {"shippingSubtitle", "parcel"},
                                   {"shippingAmount", 6.99}};
        auto with = [](QVariantMap base, const QVariantMap &more) {
            base.insert(more);
            return base;
        };
        // Without the enable flags every cell is empty, although titles and amounts are set.
        QTest::newRow("both off") << with(discount, shipping) << "[][][]/[][]";
        QTest::newRow("percent discount")
            << with(discount, {{"isDiscountEnabled", true}, {"discountKind", 1}}) << "[Rebate][%][10]/[][]";
        QTest::newRow("percent in single precision")
            << with(discount, {{"isDiscountEnabled", true}, {"discountKind", 1}, {"discountPercent", 0.075}})
            << "[Rebate][%][7.5]/[][]";
        QTest::newRow("amount discount")
            << with(discount, {{"isDiscountEnabled", true}, {"discountKind", 0}}) << "[Rebate][-][5.00]/[][]";
        QTest::newRow("discount subtitle")
            << with(discount, {{"isDiscountEnabled", true}, {"hasDiscountSubtitle", true}})
            << "[Rebate<br /><small>loyal client</small>][-][5.00]/[][]";
        QTest::newRow("shipping")
            << with(shipping, {{"isShippingEnabled", true}}) << "[][][]/[6.99][Post]";
        QTest::newRow("shipping subtitle")
            << with(shipping, {{"isShippingEnabled", true}, {"hasShippingSubtitle", true}})
            << "[][][]/[6.99][Post<br /><small>parcel</small>]";
        // The subtitle flag alone adds the small block, empty when there is no subtitle text.
        QTest::newRow("shipping subtitle flag without text")
            << QVariantMap{{"isShippingEnabled", true}, {"hasShippingSubtitle", true}, {"shippingTitle", "Post"},
                           {"shippingAmount", 4.0}}
            << "[][][]/[4.00][Post<br /><small></small>]";
        // %1 and %2 in titles are copied as written and never filled as arguments.
        QTest::newRow("titles are not format strings")
            << QVariantMap{{"isShippingEnabled", true}, {"hasShippingSubtitle", true}, {"shippingTitle", "%1 %2"},
                           {"shippingSubtitle", "%1"}, {"shippingAmount", 1.0}}
            << "[][][]/[1.00][%1 %2<br /><small>%1</small>]";
    }
    void discountAndShipping()
    {
        QFETCH(QVariantMap, document);
        QFETCH(QString, expected);
        RenderFixture f;
        QCOMPARE(f.render(QStringLiteral("[%LOCDISCOUNT%][%DISCOUNTKINDCHAR%][%DISCOUNT%]/[%SHIPPING%][%LOCSHIPPING%]"),
                          f.insert(QStringLiteral("Invoice"), document)),
                 expected);
    }

    void taxes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QString>("expected");

        const QVariantMap titles{{"tax1Title", "VAT"}, {"tax2Title", "Reduced"}, {"tax3Title", "Extra"}};
        auto with = [](QVariantMap base, const QVariantMap &more) {
            base.insert(more);
            return base;
        };
        QTest::newRow("all on") << "en_US"
                                << with(titles, {{"tax1Enabled", true}, {"tax2Enabled", true}, {"tax3Enabled", true}})
                                << "VAT|1,900.00|19.00;Reduced|3.50|7.00;Extra|0.50|2.50";
        // In de_DE the amounts use German separators, while every rate keeps its full stop, as in
        // 19.00.
        QTest::newRow("rates keep a full stop in de_DE")
            << "de_DE" << with(titles, {{"tax1Enabled", true}, {"tax2Enabled", true}, {"tax3Enabled", true}})
            << "VAT|1.900,00|19.00;Reduced|3,50|7.00;Extra|0,50|2.50";
        // A tax switched off in the settings empties its title, amount and rate, though the
        // document holds values for it.
        QTest::newRow("second switched off in the settings")
            << "en_US" << with(titles, {{"tax1Enabled", true}, {"tax2Enabled", false}, {"tax3Enabled", true}})
            << "VAT|1,900.00|19.00;||;Extra|0.50|2.50";
        // With no enable settings at all, every tax counts as off.
        QTest::newRow("all off") << "en_US" << titles << "||;||;||";
    }
    void taxes()
    {
        QFETCH(QString, locale);
        QFETCH(QVariantMap, settings);
        QFETCH(QString, expected);
        RenderFixture f;
        f.locale = locale;
        f.setSettings(settings);
        Record *document = f.insert(QStringLiteral("Invoice"),
                                    {{"tax1Amount", 1900.0}, {"tax1Percent", 0.19}, {"tax2Amount", 3.5},
                                     {"tax2Percent", 0.07}, {"tax3Amount", 0.5}, {"tax3Percent", 0.025}});
        QCOMPARE(f.render(QStringLiteral("%TAX1TITLE%|%TAX1%|%TAX1RATE%;%TAX2TITLE%|%TAX2%|%TAX2RATE%;"
                                         "%TAX3TITLE%|%TAX3%|%TAX3RATE%"),
                          document),
                 expected);
    }

    void brokenDesign_data()
    {
        QTest::addColumn<QString>("unset");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");

        // Without the page text the whole result is the failure text.
        QTest::newRow("no page text") << "invoice" << "" << failureText;
        // Without the CSS text the whole page fails, even though the page text is present.
        QTest::newRow("no css text") << "css" << "<p>%ITEMSLIST%</p>" << failureText;
        // Missing row text matters only where the list is built: the failure text stands in place
        // of %ITEMSLIST%.
        QTest::newRow("no row text") << "item" << "<p>%ITEMSLIST%</p>" << "<p>" + failureText + "</p>";
        // A page that never asks for %ITEMSLIST% renders normally without row text.
        QTest::newRow("no row text, no rows asked for") << "item" << "<p>%NUMBER%</p>" << "<p>RE-1</p>";
        // All three attributes are set to empty strings, so none counts as missing and the empty
        // page renders as empty.
        QTest::newRow("empty texts are values") << "" << "" << "";
    }
    void brokenDesign()
    {
        QFETCH(QString, unset);
        QFETCH(QString, page);
        QFETCH(QString, expected);
        RenderFixture f;
        Record *design = f.insert(QStringLiteral("Design"), {});
        for (const QString &attribute : {QStringLiteral("invoice"), QStringLiteral("item"), QStringLiteral("css")}) {
            if (attribute != unset)
                design->setValue(attribute, attribute == QLatin1String("invoice") ? page : QString(""));
        }
        Record *document = f.insert(QStringLiteral("Invoice"), {{"number", "RE-1"}});
        f.item(document, {{"title", "A"}});
        // The rows come from the document's "items" relation, which holds the one item added
        // above.
        QCOMPARE(f.builder().invoiceHTMLStringFromInvoice(
                     {design, document, RenderMode::Normal, {}, document->relatedSet(QStringLiteral("items"))}),
                 expected);
    }

    void noDesign()
    {
        RenderFixture f;
        Record *document = f.insert(QStringLiteral("Invoice"), {});
        // A null design gives the failure text both for the whole page and for the item list.
        QCOMPARE(f.builder().invoiceHTMLStringFromInvoice({nullptr, document, RenderMode::Normal, {}, {}}),
                 failureText);
        QCOMPARE(f.builder().itemsListForInvoice(nullptr, *document, {}), failureText);
        QCOMPARE(brokenDesignText(), failureText);
    }

    void logoWrittenOnEveryBuild_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("design shows the logo") << "<div>%LOGO%</div>";
        QTest::newRow("design without the logo") << "<div></div>";
    }
    void logoWrittenOnEveryBuild()
    {
        QFETCH(QString, page);
        RenderFixture f;
        // The directory name holds a space and a double quote, so the logo URL must percent-encode
        // both.
        QTemporaryDir working(QDir::tempPath() + QStringLiteral("/logo dir \"x\"-XXXXXX"));
        QImage image(7, 5, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "PNG"));
        // The logo setting holds the PNG bytes of a 7 by 5 red image.
        f.setSettings({{"prefsLogo", png}});

        Record *document = f.insert(QStringLiteral("Invoice"), {});
        // The builder gets the working directory as its third argument, and that is where Logo.png
        // must appear.
        const QString html = HtmlBuilder(f.defaults, f.locale, working.path())
                                 .invoiceHTMLStringFromInvoice({f.design(page), document, RenderMode::Normal, {}, {}});

        const QString path = working.filePath(QStringLiteral("Logo.png"));
        const QImage written(path);
        // Logo.png is written on every build, also when the design does not show the logo.
        QCOMPARE(written.size(), QSize(7, 5));
        if (page.contains(QLatin1String("%LOGO%"))) {
            const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
            QVERIFY(url.contains(QLatin1String("logo%20dir%20%22x%22")));
            // The tag uses the fully encoded file URL, which must convert back to the very same
            // local path.
            QCOMPARE(html, QStringLiteral("<div><img src=\"") + url + QStringLiteral("\" alt=\"logo\"></div>"));
            QCOMPARE(QUrl(url).toLocalFile(), path);
        } else {
            // Without %LOGO% the page comes back unchanged.
            QCOMPARE(html, page);
        }
    }

    void logoThatIsNoImage()
    {
        RenderFixture f;
        const QString path = f.dir.filePath(QStringLiteral("Logo.png"));
        // An earlier Logo.png with known bytes shows whether undecodable logo data touches the
        // file.
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();
        f.setSettings({{"prefsLogo", QByteArray("not an image")}});

        const QString html = f.render(QStringLiteral("%LOGO%"), f.insert(QStringLiteral("Invoice"), {}));
        // The tag is still written and points at the file, while the file keeps its earlier bytes.
        QVERIFY(html.startsWith(QLatin1String("<img src=\"file:///")));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("earlier"));
    }

    void logoHint_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("hint");
        QTest::newRow("English") << false
                                 << "<small><small>Please provide a 'Logo Image' in the Preferences<br />or remove the "
                                    "'LOGO' substitute from the design/template.</small></small>";
        QTest::newRow("German")
            << true // last: the tables stay installed
            << "<small><small>Bitte geben Sie in den Einstellungen ein „Logobild“ an<br />oder "
               "entfernen Sie den Platzhalter „LOGO“ aus dem Design bzw. der Vorlage.</small></small>";
    }

    void logoHint()
    {
        QFETCH(bool, german);
        QFETCH(QString, hint);
        if (german)
            QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
        RenderFixture f;
        // With no logo setting, %LOGO% becomes the hint and no Logo.png is written.
        QCOMPARE(f.render(QStringLiteral("%LOGO%"), f.insert(QStringLiteral("Invoice"), {})), hint);
        QVERIFY(!QFile::exists(f.dir.filePath(QStringLiteral("Logo.png"))));
    }
};

QTEST_MAIN(HtmlBuilderTest)
#include "tst_htmlbuilder.moc"
