/*
 * Tests how itemsListForInvoice expands a design's row text into one copy per item, in the order
 * of the list passed in and numbered from 1. Settings merged into the fixture's defaults switch
 * optional columns and supply labels. Item values are formatted as amounts, decimals or tax rates,
 * and the document supplies the currency and discount kind. The last two tests render a whole page
 * to check how its later placeholder steps treat the rows and whose currency the rows show.
 */
#include "tst_htmlbuilder_fixture.h"

#include <QtTest>

using namespace keft;
using namespace keft::test;

namespace {

// Placeholder for an item's gross price: the base amount plus only the first applied tax,
// formatted as an amount.
const QString gross = QStringLiteral("%IKNOWITSWRONGBUTILIVEINTHEPASTITEMSINGLEGROSSAMOUNT%");

} // namespace

// A document's item rows: one copy of the row text per item, in the items list's order.
class HtmlBuilderRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void rows_data()
    {
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QVariantList>("items");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("expected");

        const QVariantMap none;
        const QVariantMap plain{{"title", "Chair"}, {"subtitle", "oak\nwaxed"}, {"unit", "pcs"}, {"unitCount", 2.5},
                                {"baseAmount", 19.99}, {"subAmount", 49.98}, {"amount", 59.47}, {"sku", "CH-1"}};
        const QVariantMap taxed{{"baseAmount", 100.0}, {"isTax1Applied", true}, {"tax1Percent", 0.19},
                                {"tax1Title", "VAT"}, {"tax1Amount", 19.0}, {"isTax2Applied", true},
                                {"tax2Percent", 0.07}, {"tax2Title", "Eco"}, {"tax2Amount", 7.0}};
        // One gross column and three tax columns of title, percent and amount, separated by bars,
        // so each row shows which tax slots are filled.
        const QString taxes = gross + QStringLiteral("|%ITEMSTAX1TITLE%,%ITEMSTAX1PERCENT%,%ITEMSTAX1AMOUNT%|"
                                                     "%ITEMSTAX2TITLE%,%ITEMSTAX2PERCENT%,%ITEMSTAX2AMOUNT%|"
                                                     "%ITEMSTAX3TITLE%,%ITEMSTAX3PERCENT%,%ITEMSTAX3AMOUNT%");

        // Quantity 2.5 and base 19.99 follow the decimal and amount formats, and the subtitle's
        // newline becomes a break. The second item lacks most values, so its fields are empty and
        // its empty unit leaves only the space after 1.
        QTest::newRow("values, numbered")
            << none << QVariantList{plain, QVariantMap{{"title", "Desk"}, {"unitCount", 1.0}}}
            << "<tr>%ITEMNUMBER%|%ITEMSQUANTITY% %ITEMSUNIT%|%ITEMSBASEAMOUNT%|%ITEMSTITLE%|%ITEMSSUBTITLE%|"
               "%ITEMSAMOUNT%</tr>"
            << "<tr>1|2.5 pcs|19.99|Chair|oak<br />waxed|59.47</tr><tr>2|1 ||Desk||</tr>";
        // The item has SKU and net values, yet both stay empty until tempUseSKU and
        // showItemSubAmount are set.
        QTest::newRow("sku and net switched off") << none << QVariantList{plain} << "[%ITEMSSKU%][%ITEMSSUBAMOUNT%]"
                                                  << "[][]";
        QTest::newRow("sku and net switched on")
            << QVariantMap{{"tempUseSKU", true}, {"showItemSubAmount", true}} << QVariantList{plain}
            << "[%ITEMSSKU%][%ITEMSSUBAMOUNT%]" << "[CH-1][49.98]";
        QTest::newRow("no tax applied shows the net price") << none << QVariantList{plain} << taxes << "19.99|,,|,,|,,";
        // A base of 100 with 19% then 7% gives 119.00, not 126.00, so only the first applied tax
        // counts. Percents show as decimals (19, not 19.00), and tax amounts stay empty without
        // showSingleTaxAmounts.
        QTest::newRow("first applied tax fixes the gross amount")
            << none << QVariantList{taxed} << taxes << "119.00|VAT,19,|Eco,7,|,,";
        QTest::newRow("single tax amounts shown")
            << QVariantMap{{"showSingleTaxAmounts", true}} << QVariantList{taxed} << taxes
            << "119.00|VAT,19,19.00|Eco,7,7.00|,,";
        // With only the third tax applied, it is the first applied one, so 10 x 1.2 gives 12.00.
        QTest::newRow("only the third tax")
            << none
            << QVariantList{QVariantMap{{"baseAmount", 10.0}, {"isTax3Applied", true}, {"tax3Percent", 0.2},
                                        {"tax3Title", "Local"}}}
            << taxes << "12.00|,,|,,|Local,20,";
        // 0.5 + 0.5 x 0.05 is 0.52499998 in single precision, 0.52500000037 in double.
        QTest::newRow("gross amount in single precision")
            << none
            << QVariantList{QVariantMap{{"baseAmount", 0.5}, {"isTax1Applied", true}, {"tax1Percent", 0.05}}}
            << gross << "0.52";
        // Labels come from the loc settings, and with the document's discountKind 0 the kind
        // character is %.
        QTest::newRow("labels of the rows")
            << QVariantMap{{"locDiscount", "Discount"}, {"locShipping", "Shipping"}, {"locSubtotal", "Sub"},
                           {"locTotal", "Total"}, {"locNo", "#"}, {"locTaxes", "Tax"}, {"locSKUNumber", "SKU"},
                           {"locUnit", "Unit"}, {"locUnitPrice", "Price"}, {"locNet", "Net"},
                           {"locDescription", "Item"}, {"locQuantity", "Qty"}}
            << QVariantList{plain}
            << "%LOCDISCOUNT% %DISCOUNTKINDCHAR% %LOCSHIPPING% %LOCSUBTOTAL% %LOCTOTAL% %LOCSHORTNUMBER% %LOCTAXES% "
               "%LOCSKUNUMBER% %LOCUNIT% %LOCUNITPRICE% %LOCNET% %LOCDESCRIPTION% %LOCQUANTITY%"
            << "Discount % Shipping Sub Total # Tax SKU Unit Price Net Item Qty";
        QTest::newRow("currency of the document") << none << QVariantList{plain} << "%CURRENCY%" << "CHF";
        // Without items the result is empty, whatever the row text.
        QTest::newRow("no items") << none << QVariantList{} << "<tr/>" << "";
    }
    void rows()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(QVariantList, items);
        QFETCH(QString, row);
        QFETCH(QString, expected);
        // Each data row gets a fresh fixture, and its settings are merged before the document
        // exists. The document's currency and discount fields feed the currency and label rows.
        RenderFixture f;
        f.setSettings(settings);
        Record *document = f.insert(QStringLiteral("Invoice"),
                                    {{"currency", "CHF"}, {"isDiscountEnabled", true}, {"discountKind", 0}});
        for (const QVariant &values : items)
            f.item(document, values.toMap());
        // The design has an empty page, so only its row text matters here.
        QCOMPARE(f.builder().itemsListForInvoice(f.design(QString(), row), *document,
                                                 document->relatedSet(QStringLiteral("items"))),
                 expected);
    }

    void rowsFollowTheGivenOrder()
    {
        RenderFixture f;
        Record *document = f.insert(QStringLiteral("Invoice"), {});
        Record *first = f.item(document, {{"title", "first"}});
        Record *second = f.item(document, {{"title", "second"}});
        // The list is passed as second then first, against creation order, and the numbering
        // follows that list.
        QCOMPARE(f.builder().itemsListForInvoice(f.design(QString(), QStringLiteral("%ITEMNUMBER%.%ITEMSTITLE% ")),
                                                 *document, {second, first}),
                 QStringLiteral("1.second 2.first "));
    }

    // Rows are built before the page's later steps, which then run over them; the page's own discount title is not
    // what the rows show.
    void pageStepsRunOverTheRows()
    {
        RenderFixture f;
        f.setSettings({{"locInvoice", "Invoice"}, {"locDiscount", "Discount"}});
        Record *document = f.insert(QStringLiteral("Invoice"),
                                    {{"isDiscountEnabled", true}, {"discountTitle", "Spring sale"}, {"discountKind", 0},
                                     {"currency", "EUR"}});
        f.item(document, {{"title", "A"}});
        // On the page, the discount label becomes the document's discount title and the kind
        // character a minus. Inside the row, they keep the label setting and %.
        QCOMPARE(f.render(QStringLiteral("%LOCDISCOUNT%:%DISCOUNTKINDCHAR%:<table>%ITEMSLIST%</table>"), document,
                          RenderMode::Normal, {}, QStringLiteral("<tr>%LOCINVOICE% %LOCDISCOUNT% %DISCOUNTKINDCHAR%</tr>")),
                 QStringLiteral("Spring sale:-:<table><tr>Invoice Discount %</tr></table>"));
    }

    void rowsShowTheRenderedDocumentsCurrency()
    {
        RenderFixture f;
        Record *shown = f.addDocument();
        shown->setValue(QStringLiteral("currency"), QStringLiteral("USD"));
        Record *exported = f.insert(QStringLiteral("Invoice"), {{"currency", "EUR"}});
        f.item(exported, {{"title", "A"}});
        // The session's current document is in USD, but the rows take EUR from the document being
        // rendered.
        QCOMPARE(f.render(QStringLiteral("%ITEMSLIST%"), exported, RenderMode::Normal, {}, QStringLiteral("%CURRENCY%")),
                 QStringLiteral("EUR"));
    }
};

QTEST_GUILESS_MAIN(HtmlBuilderRowsTest)
#include "tst_htmlbuilder_rows.moc"
