/*
 * Checks the invoice calculation: the two rounding helpers, the choice among calculations without,
 * with standard and with compound taxes, and the figures and step log that calculateInvoice writes
 * to a document and its items. Each data-driven test builds a fresh document with
 * test::DocumentFixture through documentWith, which applies settings first, then the document's
 * attributes, then its items. The test then runs the code under test and compares doubles through
 * exact, so a result that is one bit off fails. The last tests check that the total equals the sum
 * of the figures as printed, that the session's list figures follow a recalculation, and that one
 * calculation undoes as one step.
 */
#include "tst_calc_fixture.h"

#include "records/calc/invoicecalculation.h"
#include "records/calc/rounding.h"

#include <QTest>

using namespace keft;
using keft::test::exact;

namespace {

using Values = QVariantMap;

// The expected attributes as "name=value" (17 digits), or the record's values of the same attributes.
QStringList describe(const Values &expected, const Record *record = nullptr)
{
    // Gives one "name=value" line per key of expected, in the map's key order, so two calls over
    // the same map line up. With a record, each value is read back with record->real; comparing
    // both forms shows every mismatched attribute in one failure message. Attributes not named in
    // expected are never checked.
    QStringList lines;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        lines.append(it.key() + u'=' + exact(record ? record->real(it.key()) : it.value().toDouble()));
    return lines;
}

// A document of `f` with these attributes and items, the settings set.
Record *documentWith(test::DocumentFixture &f, const Values &settings, const Values &document, const QVariantList &items)
{
    // Settings are applied before the document exists, so the document and its items are created
    // with those settings in place.
    f.settings(settings);
    Record *d = f.document(document);
    // Items are attached in list order. The calculate test pairs expected items with
    // relatedSet("items") by position, so it relies on that order being kept.
    for (const QVariant &item : items)
        f.item(d, item.toMap());
    return d;
}

// Stored single-precision, as the document rates of a document computed by the compound example.
double single(double value)
{
    // Narrowing to float and widening back yields the value a single-precision field holds. For
    // example, single(0.09975) lies just below 0.09975, which is why the rounding rows expect
    // 0.0997 at four digits for it but 0.0998 for the plain double.
    return double(float(value));
}

} // namespace

// Each private slot named X runs once per row added by X_data, fetching that row's columns with
// QFETCH. Every calculating test builds its own fixture, so no state carries from row to row.
class TestCalculation : public QObject
{
    Q_OBJECT

private slots:
    void rounding_data()
    {
        // roundedTo works on the stored binary value. 2.675 is stored just below the half, so it
        // gives 2.67, whereas exact binary ties such as 0.125 and 0.375 go to the even digit. With
        // three digits, single(0.09975) = 0.09974999… gives 0.100, compared as 0.1.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<double>("expected");
        QTest::newRow("2.675 lies below the half") << 2.675 << 2 << 2.67;
        QTest::newRow("0.125 exact tie to even, down") << 0.125 << 2 << 0.12;
        QTest::newRow("0.375 exact tie to even, up") << 0.375 << 2 << 0.38;
        QTest::newRow("-0.125 tie, sign kept") << -0.125 << 2 << -0.12;
        QTest::newRow("9.975 % as a double, 4 digits") << 0.09975 << 4 << 0.0998;
        QTest::newRow("9.975 % stored single, 4 digits") << single(0.09975) << 4 << 0.0997;
        QTest::newRow("9.975 % stored single, 3 digits") << single(0.09975) << 3 << 0.1;
        QTest::newRow("19.99 stored single, 3 digits") << single(19.99) << 3 << 19.99;
        QTest::newRow("large amount") << 1234567.891 << 2 << 1234567.89;
    }

    void rounding()
    {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(double, expected);
        // Both sides go through exact, so a result one unit in the last place away from the
        // expected double fails, where a fuzzy QCOMPARE on doubles would pass.
        QCOMPARE(exact(roundedTo(value, digits)), exact(expected));
    }

    // As the locale's number formatter prints with two fraction digits: the shortest decimal text, halves to even.
    void printedRounding_data()
    {
        // Unlike roundedTo, roundedAsPrinted looks at the shortest decimal text. 2.675 reads as an
        // exact half and goes to the even 2.68, 1.005 goes to 1.00, and -2.675 mirrors 2.675.
        // 19.095000000000002 carries a trailing digit above the half, so it gives 19.1. 9.995
        // carries into the units as 10.0, and 5e-324 prints as 0.00.
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("2.675 prints as a half, to even upwards") << 2.675 << 2.68;
        QTest::newRow("1.005 prints as a half, to even downwards") << 1.005 << 1.0;
        QTest::newRow("exact tie 0.125") << 0.125 << 0.12;
        QTest::newRow("exact tie 0.375") << 0.375 << 0.38;
        QTest::newRow("negative, away from zero") << -2.675 << -2.68;
        QTest::newRow("a trace above the half") << 19.095000000000002 << 19.1;
        QTest::newRow("a trace above a cent") << 54.970000000000006 << 54.97;
        QTest::newRow("carried into the units") << 9.995 << 10.0;
        QTest::newRow("tax 11.3943") << 11.3943 << 11.39;
        QTest::newRow("whole cents stay") << 595.07 << 595.07;
        QTest::newRow("large amount") << 1234567.895 << 1234567.9;
        QTest::newRow("tiny") << 5e-324 << 0.0;
    }

    void printedRounding()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        // The exact comparison makes 1234567.9 and a neighbouring double count as different, so
        // the row for a large amount checks that no precision is lost at seven integer digits.
        QCOMPARE(exact(roundedAsPrinted(value)), exact(expected));
    }

    void calculationChoice_data()
    {
        // Each row gives the settings, the document and the items, and expects the Calculation
        // value. The value is stored as int so that QCOMPARE prints plain numbers.
        QTest::addColumn<Values>("settings");
        QTest::addColumn<Values>("document");
        QTest::addColumn<QVariantList>("items");
        QTest::addColumn<int>("expected");

        const Values taxed{{"isTax1Applied", true}};
        const Values untaxed{{"baseAmount", 5}};
        // compound2 applies tax 2 with its compound flag set. compoundNotApplied sets the compound
        // flags of taxes 2 and 3 but applies only tax 1, so the rows show that a compound flag
        // counts only on a tax that is applied.
        const Values compound2{{"isTax2Applied", true}, {"isTax2Compound", true}};
        const Values compoundNotApplied{{"isTax1Applied", true}, {"isTax2Compound", true}, {"isTax3Compound", true}};
        const int without = int(Calculation::WithoutTaxes), standard = int(Calculation::StandardTaxes),
                  compound = int(Calculation::CompoundTaxes);

        // Without taxes holds when no item applies a tax and no shipping tax counts, and this
        // includes a document with no items at all.
        QTest::newRow("no item taxed") << Values{} << Values{} << QVariantList{untaxed} << without;
        QTest::newRow("no items") << Values{} << Values{} << QVariantList{} << without;
        QTest::newRow("an item taxed") << Values{} << Values{} << QVariantList{untaxed, taxed} << standard;
        QTest::newRow("an item compounds") << Values{} << Values{} << QVariantList{taxed, compound2} << compound;
        QTest::newRow("compound flag of a tax not applied")
            << Values{} << Values{} << QVariantList{compoundNotApplied} << standard;
        // A shipping tax alone, with no taxed item, is enough to choose standard taxes.
        QTest::newRow("shipping taxed")
            << Values{} << Values{{"isShippingEnabled", true}, {"isShippingTax1Enabled", true}} << QVariantList{}
            << standard;
        // Shipping taxes 2 and 3 compound through the settings tax2IsCompound and tax3IsCompound,
        // not through item flags. Tax 1 on shipping stays standard even with both settings on.
        QTest::newRow("shipping tax 3 compounds by the setting")
            << Values{{"tax3IsCompound", true}}
            << Values{{"isShippingEnabled", true}, {"isShippingTax3Enabled", true}} << QVariantList{taxed}
            << compound;
        QTest::newRow("shipping tax 2 compounds by the setting")
            << Values{{"tax2IsCompound", true}}
            << Values{{"isShippingEnabled", true}, {"isShippingTax2Enabled", true}} << QVariantList{} << compound;
        QTest::newRow("shipping tax 1 never compounds")
            << Values{{"tax2IsCompound", true}, {"tax3IsCompound", true}}
            << Values{{"isShippingEnabled", true}, {"isShippingTax1Enabled", true}} << QVariantList{} << standard;
        // isShippingEnabled is absent, so the shipping tax flags are ignored and the untaxed item
        // leaves the choice at without taxes.
        QTest::newRow("shipping taxes of a document without shipping")
            << Values{{"tax2IsCompound", true}}
            << Values{{"isShippingTax1Enabled", true}, {"isShippingTax2Enabled", true}} << QVariantList{untaxed}
            << without;
    }

    void calculationChoice()
    {
        QFETCH(Values, settings);
        QFETCH(Values, document);
        QFETCH(QVariantList, items);
        QFETCH(int, expected);
        test::DocumentFixture f;
        const Record *d = documentWith(f, settings, document, items);
        // calculationFor reads the document together with the fixture's defaults. The document is
        // const here, so choosing a calculation is checked apart from running one.
        QCOMPARE(int(calculationFor(*d, f.defaults)), expected);
    }

    void calculate_data()
    {
        // expectedDocument and expectedItems list only the attributes each row checks;
        // expectedItems pairs with the items by position. log is the full sequence of step names
        // the calculation appends to f.log. In these rows, compound calculations and calculations
        // without taxes log only "calculateInvoice".
        QTest::addColumn<Values>("settings");
        QTest::addColumn<Values>("document");
        QTest::addColumn<QVariantList>("items");
        QTest::addColumn<Values>("expectedDocument");
        QTest::addColumn<QVariantList>("expectedItems");
        QTest::addColumn<QStringList>("log");

        const Values before{{"beforeTaxesBool", true}};
        const Values after{{"beforeTaxesBool", false}};
        const Values net100at19{{"baseAmount", 100}, {"unitCount", 1}, {"isTax1Applied", true}, {"tax1Percent", 0.19}};
        const Values rate19{{"tax1Percent", 0.19}};
        // Standard calculations log "discountBefore" or "calculateTaxesStandardAfter" by the
        // beforeTaxesBool setting. Rows with the discount enabled expect one more line,
        // "isDiscountEnabled" or "afterTaxesDiscount".
        const QStringList standardBefore{"calculateInvoice", "calculateInvoiceTaxesStandard", "discountBefore"};
        const QStringList standardAfter{"calculateInvoice", "calculateInvoiceTaxesStandard",
                                        "calculateTaxesStandardAfter"};
        const QStringList dispatcherOnly{"calculateInvoice"};
        // Returns a copy of values with more inserted. QVariantMap::insert overwrites keys present
        // in both, so later values win; for example, with(net50at7, {{"baseAmount", 100}}) turns
        // the 50 into 100.
        auto with = [](Values values, const Values &more) {
            values.insert(more);
            return values;
        };
        // Per the rows, discountKind 0 takes discountAmount off and kinds 1 and 2 take
        // discountPercent as a fraction.
        const Values percent10{{"isDiscountEnabled", true}, {"discountKind", 1}, {"discountPercent", 0.1}};
        auto fixed = [](double amount) {
            return Values{{"isDiscountEnabled", true}, {"discountKind", 0}, {"discountAmount", amount}};
        };

        // 19.99 × 3 = 59.97 and 59.97 × 0.19 = 11.3943. The document keeps that tax unrounded,
        // while the item stores 11.39. The total 59.97 + 11.3943 = 71.3643 is written as 71.36.
        QTest::newRow("19.99 x 3 at 19 %, discount before taxes")
            << before << rate19
            << QVariantList{Values{{"baseAmount", 19.99}, {"unitCount", 3}, {"isTax1Applied", true}, {"tax1Percent", 0.19}}}
            << Values{{"subAmount", 59.97}, {"tax1TaxableAmount", 59.97}, {"tax1Amount", 11.3943},
                      {"taxExclusiveAmount", 59.97}, {"amount", 71.36}, {"tax2Amount", 0}, {"tax2TaxableAmount", 0},
                      {"hasInvoiceTaxableAmounts", 1}}
            << QVariantList{Values{{"subAmount", 59.97}, {"tax1Amount", 11.39}, {"tax2Amount", 0}, {"amount", 71.36}}}
            << standardBefore;

        // The document's tax 1 of 5.5 is the item's 5 plus 10 × 0.05 on the shipping. The total
        // 100 + 10 + 5.5 + 11.547… ≈ 127.047 is written as 127.05, and taxExclusiveAmount stays 0
        // in the compound calculation.
        QTest::newRow("compound taxes with compound shipping tax, single-precision inputs")
            << Values{{"tax2IsCompound", true}}
            << Values{{"tax1Percent", single(0.05)}, {"tax2Percent", single(0.09975)}, {"isShippingEnabled", true},
                      {"shippingAmount", 10}, {"isShippingTax1Enabled", true}, {"isShippingTax2Enabled", true}}
            << QVariantList{Values{{"baseAmount", 100}, {"unitCount", 1}, {"isTax1Applied", true},
                                   {"isTax2Applied", true}, {"isTax2Compound", true}, {"tax1Percent", 0.05},
                                   {"tax2Percent", 0.09975}}}
            << Values{{"subAmount", 100}, {"tax1TaxableAmount", 100}, {"tax2TaxableAmount", 100}, {"tax1Amount", 5.5},
                      {"tax2Amount", 11.547374963760376}, {"taxExclusiveAmount", 0}, {"amount", 127.05},
                      {"hasInvoiceTaxableAmounts", 1}}
            << QVariantList{Values{{"tax1Amount", 5}, {"tax2Amount", 10.5}, {"amount", 115.5}}} << dispatcherOnly;

        // Without taxes, the stale tax figures on the document and the item's tax1Amount of 2 are
        // all written back as 0. The fixed discount of 5 is recorded as 4.999999999999999, and
        // exact compares that literally. The total is 59.97 − 5 = 54.97.
        QTest::newRow("without taxes: fixed 5 off 59.97; stale taxes cleared")
            << Values{} << with(fixed(5), {{"tax1Amount", 3}, {"tax1TaxableAmount", 50}, {"hasInvoiceTaxableAmounts", true}})
            << QVariantList{Values{{"baseAmount", 59.97}, {"unitCount", 1}, {"tax1Amount", 2}}}
            << Values{{"invoiceDiscountSum", 4.999999999999999}, {"amount", 54.97}, {"taxExclusiveAmount", 54.97},
                      {"subAmount", 59.97}, {"tax1Amount", 0}, {"tax1TaxableAmount", 0},
                      {"hasInvoiceTaxableAmounts", 0}}
            << QVariantList{Values{{"tax1Amount", 0}, {"amount", 59.97}}} << dispatcherOnly;

        // 10 % of 100 leaves a taxable base of 90, tax 90 × 0.19 = 17.1 and a total of 107.1. The
        // item keeps its own undiscounted tax of 19 and gross of 119.
        QTest::newRow("discount before taxes reduces the taxable base")
            << before << with(rate19, percent10) << QVariantList{net100at19}
            << Values{{"tax1TaxableAmount", 90}, {"tax1Amount", 17.1}, {"taxExclusiveAmount", 90},
                      {"amount", 107.1}, {"invoiceDiscountSum", 10}}
            << QVariantList{Values{{"tax1Amount", 19}, {"amount", 119}}} << standardBefore + QStringList{"isDiscountEnabled"};

        // The 30 is split by base size over 100 and 50, giving 20 and 10, so the bases become 80
        // and 40 with taxes 15.2 and 2.8. The total is 120 + 15.2 + 2.8 = 138. The second item
        // still shows 50 × 0.07 = 3.5.
        QTest::newRow("fixed discount before taxes shared over the bases by size")
            << before << with(fixed(30), {{"tax1Percent", 0.19}, {"tax2Percent", 0.07}})
            << QVariantList{net100at19, Values{{"baseAmount", 50}, {"unitCount", 1}, {"isTax2Applied", true},
                                               {"tax2Percent", 0.07}}}
            << Values{{"tax1TaxableAmount", 80}, {"tax2TaxableAmount", 40}, {"tax1Amount", 15.2},
                      {"tax2Amount", 2.8000000000000003}, {"invoiceDiscountSum", 30}, {"taxExclusiveAmount", 120},
                      {"amount", 138}}
            << QVariantList{Values{}, Values{{"tax2Amount", 3.5}, {"amount", 53.5}}}
            << standardBefore + QStringList{"isDiscountEnabled"};

        // A credit line outside the taxed base makes the net smaller than the base, or 0, or negative: the taxed
        // base still bears the discount once, never a multiple of it and never a negative share.
        const Values taxedSale = net100at19;
        // A credit line has a negative base and applies no tax, so it lowers the net without
        // touching any taxed base.
        auto untaxedCredit = [](double amount) { return Values{{"baseAmount", -amount}, {"unitCount", 1}}; };
        // 10 % of a net of 0 records a discount sum of 0, yet the taxed base of 100 still drops to
        // 90. The total is 0 + 17.1.
        QTest::newRow("percentage before taxes on a net of 0 still reduces the base")
            << before << with(rate19, percent10) << QVariantList{taxedSale, untaxedCredit(100)}
            << Values{{"invoiceDiscountSum", 0}, {"tax1TaxableAmount", 90}, {"tax1Amount", 17.1},
                      {"taxExclusiveAmount", 0}, {"amount", 17.1}}
            << QVariantList{} << standardBefore + QStringList{"isDiscountEnabled"};
        // taxExclusiveAmount is net less discount (100 − 50 − 10 = 40), while the taxed base loses
        // only the 10, giving 90. The total is 40 + 17.1 = 57.1.
        QTest::newRow("fixed discount before taxes on a base larger than the net")
            << before << with(rate19, fixed(10)) << QVariantList{taxedSale, untaxedCredit(50)}
            << Values{{"invoiceDiscountSum", 10}, {"tax1TaxableAmount", 90}, {"tax1Amount", 17.1},
                      {"taxExclusiveAmount", 40}, {"amount", 57.1}}
            << QVariantList{} << standardBefore + QStringList{"isDiscountEnabled"};
        // The net of 0 less 10 gives −10 and a total of 7.1. The next row's net of −50 gives −60
        // and a total of −42.9.
        QTest::newRow("fixed discount before taxes on a net of 0")
            << before << with(rate19, fixed(10)) << QVariantList{taxedSale, untaxedCredit(100)}
            << Values{{"invoiceDiscountSum", 10}, {"tax1TaxableAmount", 90}, {"tax1Amount", 17.1},
                      {"taxExclusiveAmount", -10}, {"amount", 7.1}}
            << QVariantList{} << standardBefore + QStringList{"isDiscountEnabled"};
        QTest::newRow("fixed discount before taxes on a negative net")
            << before << with(rate19, fixed(10)) << QVariantList{taxedSale, untaxedCredit(150)}
            << Values{{"invoiceDiscountSum", 10}, {"tax1TaxableAmount", 90}, {"tax1Amount", 17.1},
                      {"taxExclusiveAmount", -60}, {"amount", -42.9}}
            << QVariantList{} << standardBefore + QStringList{"isDiscountEnabled"};

        // A fixed discount is borne by the lines with a positive net in proportion to their size; credit lines
        // bear nothing, so the bases lose exactly the discount in total (here 9.00, not 14.00).
        const Values net50at7{{"baseAmount", 50}, {"unitCount", 1}, {"isTax2Applied", true}, {"tax2Percent", 0.07}};
        const Values rates19and7{{"tax1Percent", 0.19}, {"tax2Percent", 0.07}};
        // Only the positive lines of 100 and 50 share the 9, as 6 and 3. Taxes are 94 × 0.19 =
        // 17.86 and 47 × 0.07 = 3.29, taxExclusiveAmount is 150 − 60 − 9 = 81, and the total is
        // 102.15.
        QTest::newRow("fixed discount before taxes with an untaxed credit line: shares add up to the discount")
            << before << with(rates19and7, fixed(9)) << QVariantList{taxedSale, net50at7, untaxedCredit(60)}
            << Values{{"invoiceDiscountSum", 9}, {"tax1TaxableAmount", 94}, {"tax2TaxableAmount", 47},
                      {"tax1Amount", 17.86}, {"tax2Amount", 3.2900000000000005}, {"taxExclusiveAmount", 81},
                      {"amount", 102.15}}
            << QVariantList{} << standardBefore + QStringList{"isDiscountEnabled"};
        // Two taxed lines of 100 bear 5 each, giving bases of 95. The net of 200 − 190 = 10 less
        // 10 gives 0, so the total is 18.05 + 6.65 = 24.7.
        QTest::newRow("fixed discount before taxes, two rates, credit line leaving a net of 10")
            << before << with(rates19and7, fixed(10))
            << QVariantList{taxedSale, with(net50at7, {{"baseAmount", 100}}), untaxedCredit(190)}
            << Values{{"invoiceDiscountSum", 10}, {"tax1TaxableAmount", 95}, {"tax2TaxableAmount", 95},
                      {"tax1Amount", 18.05}, {"tax2Amount", 6.6500000000000004}, {"taxExclusiveAmount", 0},
                      {"amount", 24.7}}
            << QVariantList{} << standardBefore + QStringList{"isDiscountEnabled"};
        // The net of 0.01 less 10 gives −9.99, and the total is −9.99 + 17.1 = 7.11.
        QTest::newRow("fixed discount before taxes on a net of 0.01")
            << before << with(rate19, fixed(10)) << QVariantList{taxedSale, untaxedCredit(99.99)}
            << Values{{"invoiceDiscountSum", 10}, {"tax1TaxableAmount", 90}, {"tax1Amount", 17.1},
                      {"taxExclusiveAmount", -9.99}, {"amount", 7.11}}
            << QVariantList{} << standardBefore + QStringList{"isDiscountEnabled"};
        // The only line's share, 5, exceeds its base of 0.01, so the base stops at 0 rather than
        // going negative and the tax is 0. taxExclusiveAmount is 0.01 − 5 = −4.99.
        QTest::newRow("fixed discount before taxes larger than the only line of 0.01: its base goes to 0")
            << before << with(rate19, fixed(5))
            << QVariantList{with(net100at19, {{"baseAmount", 0.01}})}
            << Values{{"invoiceDiscountSum", 5}, {"tax1TaxableAmount", 0}, {"tax1Amount", 0},
                      {"taxExclusiveAmount", -4.99}, {"amount", -4.99}}
            << QVariantList{} << standardBefore + QStringList{"isDiscountEnabled"};
        // With the same shares as the credit-line row, only the net changes: 150 − 200 − 9 = −59,
        // and the total is −59 + 17.86 + 3.29 = −37.85.
        QTest::newRow("fixed discount before taxes on a negative net, two rates")
            << before << with(rates19and7, fixed(9)) << QVariantList{taxedSale, net50at7, untaxedCredit(200)}
            << Values{{"invoiceDiscountSum", 9}, {"tax1TaxableAmount", 94}, {"tax2TaxableAmount", 47},
                      {"tax1Amount", 17.86}, {"tax2Amount", 3.2900000000000005}, {"taxExclusiveAmount", -59},
                      {"amount", -37.85}}
            << QVariantList{} << standardBefore + QStringList{"isDiscountEnabled"};
        // Shipping of 20 counts as a positive base in tax 2. The 12 is split over 100 and 20 as 10
        // and 2, giving bases of 90 and 18 and taxes of 17.1 and 1.26. taxExclusiveAmount is 100 −
        // 30 + 20 − 12 = 78, and the total is 96.36.
        QTest::newRow("fixed discount before taxes: the shipping bears its share in its own tax")
            << before
            << with(with(rates19and7, fixed(12)), {{"isShippingEnabled", true}, {"shippingAmount", 20},
                                                    {"isShippingTax2Enabled", true}})
            << QVariantList{taxedSale, untaxedCredit(30)}
            << Values{{"invoiceDiscountSum", 12}, {"tax1TaxableAmount", 90}, {"tax2TaxableAmount", 18},
                      {"tax1Amount", 17.1}, {"tax2Amount", 1.2600000000000002}, {"taxExclusiveAmount", 78}, {"amount", 96.36}}
            << QVariantList{} << standardBefore + QStringList{"isDiscountEnabled"};
        // The 10 is split evenly between two lines of 100. The share of the line in both taxes
        // comes off both bases, giving 95 each, and taxExclusiveAmount is 200 − 10.
        QTest::newRow("fixed discount before taxes: a line in two taxes reduces both")
            << before << with(rates19and7, fixed(10))
            << QVariantList{with(taxedSale, {{"isTax2Applied", true}, {"tax2Percent", 0.07}}),
                            Values{{"baseAmount", 100}, {"unitCount", 1}}}
            << Values{{"invoiceDiscountSum", 10}, {"tax1TaxableAmount", 95}, {"tax2TaxableAmount", 95},
                      {"taxExclusiveAmount", 190}}
            << QVariantList{} << standardBefore + QStringList{"isDiscountEnabled"};
        // Kind 2 ignores the discountAmount of 3 and still takes 10 %, giving the same figures as
        // the plain percentage row.
        QTest::newRow("discount kind 2 counts as a percentage")
            << before << with(with(rate19, percent10), {{"discountKind", 2}, {"discountAmount", 3}})
            << QVariantList{net100at19}
            << Values{{"tax1TaxableAmount", 90}, {"tax1Amount", 17.1}, {"taxExclusiveAmount", 90},
                      {"amount", 107.1}, {"invoiceDiscountSum", 10}}
            << QVariantList{} << standardBefore + QStringList{"isDiscountEnabled"};

        // The 10 % applies to 100 plus the shipping of 20, giving 12. That leaves a base of 108,
        // tax 108 × 0.19 = 20.52 and a total of 128.52.
        QTest::newRow("percentage before taxes includes the shipping")
            << before
            << with(with(rate19, percent10), {{"isShippingEnabled", true}, {"shippingAmount", 20}, {"isShippingTax1Enabled", true}})
            << QVariantList{net100at19}
            << Values{{"invoiceDiscountSum", 12}, {"tax1TaxableAmount", 108}, {"tax1Amount", 20.52},
                      {"taxExclusiveAmount", 108}, {"amount", 128.52}}
            << QVariantList{} << standardBefore + QStringList{"isDiscountEnabled"};

        // Without taxes, the 10 % is taken on the items only: 100 + 20 − 10 = 110.
        QTest::newRow("percentage without taxes leaves the shipping alone")
            << Values{} << with(percent10, {{"isShippingEnabled", true}, {"shippingAmount", 20}})
            << QVariantList{Values{{"baseAmount", 100}, {"unitCount", 1}}}
            << Values{{"invoiceDiscountSum", 10}, {"amount", 110}, {"taxExclusiveAmount", 110}} << QVariantList{}
            << dispatcherOnly;

        // The fixed 5.004 is recorded as 5, and with no items the total goes to −5.
        QTest::newRow("fixed discount on a zero base, without taxes")
            << Values{} << fixed(5.004) << QVariantList{}
            << Values{{"invoiceDiscountSum", 5}, {"amount", -5}, {"taxExclusiveAmount", -5}, {"subAmount", 0}}
            << QVariantList{} << dispatcherOnly;

        // With a zero base, the taxable base stays 0 instead of turning negative, while the total
        // still falls to −5.
        QTest::newRow("fixed discount on a zero base, standard")
            << before << with(rate19, fixed(5))
            << QVariantList{Values{{"baseAmount", 0}, {"unitCount", 1}, {"isTax1Applied", true}}}
            << Values{{"invoiceDiscountSum", 5}, {"tax1TaxableAmount", 0}, {"tax1Amount", 0}, {"amount", -5},
                      {"taxExclusiveAmount", -5}}
            << QVariantList{} << standardBefore + QStringList{"isDiscountEnabled"};

        // After taxes, 10 % of the gross of 119 is recorded as 11.900000177323818, not as 11.9,
        // and the total is 107.1. The bases keep their full 100 and taxExclusiveAmount stays 0.
        QTest::newRow("discount after taxes: percentage of the gross taken off the total")
            << after << with(rate19, percent10) << QVariantList{net100at19}
            << Values{{"invoiceDiscountSum", 11.900000177323818}, {"tax1TaxableAmount", 100}, {"tax1Amount", 19},
                      {"taxExclusiveAmount", 0}, {"amount", 107.1}}
            << QVariantList{} << standardAfter + QStringList{"afterTaxesDiscount"};

        QTest::newRow("discount after taxes: fixed amount taken off the total")
            << after << with(rate19, fixed(10)) << QVariantList{net100at19}
            << Values{{"invoiceDiscountSum", 10}, {"amount", 109}} << QVariantList{}
            << standardAfter + QStringList{"afterTaxesDiscount"};

        // With the discount disabled, the invoiceDiscountSum found on the document stays 7, the
        // total is the undiscounted 119, and no discount step is logged.
        QTest::newRow("discount after taxes, off: total without discount, old discount sum kept")
            << after << with(rate19, {{"invoiceDiscountSum", 7}}) << QVariantList{net100at19}
            << Values{{"invoiceDiscountSum", 7}, {"amount", 119}} << QVariantList{} << standardAfter;

        // No item applies tax 2, so the document's stale tax 2 amount and base and the item's
        // tax2Amount are all written as 0.
        QTest::newRow("taxes that no longer apply are written as 0")
            << after << Values{{"tax1Percent", 0.19}, {"tax2Percent", 0.07}, {"tax2Amount", 7}, {"tax2TaxableAmount", 100}}
            << QVariantList{with(net100at19, {{"tax2Amount", 5}})}
            << Values{{"tax2Amount", 0}, {"tax2TaxableAmount", 0}, {"tax1Amount", 19}, {"amount", 119}}
            << QVariantList{Values{{"tax2Amount", 0}, {"amount", 119}}} << standardAfter;

        const Values compoundItem{{"baseAmount", 100}, {"unitCount", 1}, {"isTax1Applied", true}, {"isTax2Applied", true},
                                  {"isTax2Compound", true}, {"tax1Percent", 0.05}, {"tax2Percent", 0.09975}};
        const Values compoundRates{{"tax1Percent", 0.05}, {"tax2Percent", 0.09975}};
        // Even with the discount set before taxes, the compound calculation takes 10 % of the
        // gross of 115.5, giving 11.55, off the total: 103.95.
        QTest::newRow("compound: the discount is taken off also with the discount before taxes")
            << before << with(compoundRates, percent10) << QVariantList{compoundItem}
            << Values{{"invoiceDiscountSum", 11.550000172108412}, {"amount", 103.95}}
            << QVariantList{} << dispatcherOnly;

        // The fixed 10 replaces the stale sum of 99, and the total is 115.5 − 10 = 105.5.
        QTest::newRow("compound: the discount taken off is recorded")
            << after << with(compoundRates, with(fixed(10), {{"invoiceDiscountSum", 99}})) << QVariantList{compoundItem}
            << Values{{"invoiceDiscountSum", 10}, {"amount", 105.5}} << QVariantList{} << dispatcherOnly;

        // Tax 3 compounds on the net with taxes 1 and 2 at the item's rates, tax 2 counting although not applied:
        // R2(0.1 × R2(a + a × 0.07)), a = R2(100 + 100 × 0.05) = 105; 0.1 × 112.35 lies just below 11.235.
        QTest::newRow("compound: tax 3 on an item compounds on taxes 1 and 2")
            << Values{} << Values{{"tax1Percent", 0.05}, {"tax2Percent", 0.07}, {"tax3Percent", 0.1}}
            << QVariantList{Values{{"baseAmount", 100}, {"unitCount", 1}, {"isTax1Applied", true},
                                   {"isTax3Applied", true}, {"isTax3Compound", true}, {"tax1Percent", 0.05},
                                   {"tax2Percent", 0.07}, {"tax3Percent", 0.1}}}
            << Values{{"subAmount", 100}, {"tax1TaxableAmount", 100}, {"tax2TaxableAmount", 0},
                      {"tax3TaxableAmount", 100}, {"tax1Amount", 5}, {"tax2Amount", 0}, {"tax3Amount", 11.23},
                      {"amount", 116.23}}
            << QVariantList{Values{{"tax1Amount", 5}, {"tax3Amount", 11.23}, {"amount", 116.23}}} << dispatcherOnly;

        // The shipping enters the base as 10.01, as the expected 110.01 shows. Its tax is 20.9019,
        // and the total 130.9119 is written as 130.91.
        QTest::newRow("standard: the rounded shipping joins the taxed base")
            << before
            << with(rate19, {{"isShippingEnabled", true}, {"shippingAmount", 10.005}, {"isShippingTax1Enabled", true}})
            << QVariantList{net100at19}
            << Values{{"tax1TaxableAmount", 110.01}, {"tax1Amount", 20.9019}, {"taxExclusiveAmount", 110.01},
                      {"amount", 130.91}}
            << QVariantList{} << standardBefore;

        // The document's tax 1 includes the shipping's tax 1, computed in single precision, hence
        // 20.899999976158142. The shipping is left out of the tax 3 base, which stays 0. The total
        // is 100 + 10 + 20.9 + 1.19 = 132.09.
        QTest::newRow("compound: shipping taxed in single precision, outside the bases")
            << Values{{"tax3IsCompound", true}}
            << Values{{"tax1Percent", 0.19}, {"tax3Percent", 0.1}, {"isShippingEnabled", true}, {"shippingAmount", 10},
                      {"isShippingTax1Enabled", true}, {"isShippingTax3Enabled", true}}
            << QVariantList{net100at19}
            << Values{{"tax1TaxableAmount", 100}, {"tax3TaxableAmount", 0}, {"tax1Amount", 20.899999976158142},
                      {"tax3Amount", 1.1899999380111694}, {"amount", 132.09}, {"taxExclusiveAmount", 0}}
            << QVariantList{Values{{"tax1Amount", 19}, {"amount", 119}}} << dispatcherOnly;

        // An item rate is stored in single precision (0.0997499972...), the document's in double precision.
        QTest::newRow("9.975 %: 0.0997 on the item, 0.0998 on the document")
            << before << Values{{"tax1Percent", 0.09975}}
            << QVariantList{Values{{"baseAmount", 100}, {"unitCount", 1}, {"isTax1Applied", true}, {"tax1Percent", 0.09975}}}
            << Values{{"tax1Amount", 9.98}} << QVariantList{Values{{"tax1Amount", 9.97}}} << standardBefore;

        // Quantities count to three decimals, as prices do (R3 of each, both stored in single precision): the
        // item's net, taxes and gross and the item subtotal, in each calculation.
        auto pricedLine = [](double price, double quantity, const Values &taxes = {}) {
            // Price and quantity are narrowed to single precision, as the fields store them.
            Values item{{"baseAmount", single(price)}, {"unitCount", single(quantity)}};
            item.insert(taxes);
            return item;
        };
        auto itemFigures = [](double net, double gross, const Values &taxes) {
            // Builds the expected figures of one item: net, gross and any tax amounts.
            Values item{{"subAmount", net}, {"amount", gross}};
            item.insert(taxes);
            return item;
        };

        // 12.345 × 2.345 = 28.949025, kept unrounded as the item's subAmount, with a gross of
        // 28.95. 0.99 × 10.125 = 10.02375 gives 10.02. The document subtotal is 28.95 + 10.02 =
        // 38.97.
        QTest::newRow("without taxes: 12.345 x 2.345 and 0.99 x 10.125")
            << Values{} << Values{} << QVariantList{pricedLine(12.345, 2.345), pricedLine(0.99, 10.125)}
            << Values{{"subAmount", 38.97}}
            << QVariantList{itemFigures(28.949025000000002, 28.95, {{"tax1Amount", 0}}),
                            itemFigures(10.02375, 10.02, {{"tax1Amount", 0}})}
            << QStringList{"calculateInvoice"};

        const Values at19{{"isTax1Applied", true}, {"tax1Percent", single(0.19)}};
        const Values at7{{"isTax2Applied", true}, {"tax2Percent", single(0.07)}};
        // 19.99 × 0.333 = 6.65667 with tax 1.2647 gives 1.26 and a gross of 7.92. 4.5 × 1.875 =
        // 8.4375 with tax 0.590625 gives 0.59 and a gross of 9.03. The subtotal is 6.66 + 8.44 =
        // 15.10.
        QTest::newRow("standard: 19.99 x 0.333 at 19 %, 4.5 x 1.875 at 7 %")
            << Values{{"beforeTaxesBool", true}} << Values{{"tax1Percent", 0.19}, {"tax2Percent", 0.07}}
            << QVariantList{pricedLine(19.99, 0.333, at19), pricedLine(4.5, 1.875, at7)} << Values{{"subAmount", 15.1}}
            << QVariantList{itemFigures(6.65667, 7.92, {{"tax1Amount", 1.26}, {"tax2Amount", 0}}),
                            itemFigures(8.4375, 9.03, {{"tax1Amount", 0}, {"tax2Amount", 0.59}})}
            << QStringList{"calculateInvoice", "calculateInvoiceTaxesStandard", "discountBefore"};

        // 100 × 2.345 = 234.5, which the item stores as 234.50000000000003. Tax 1 is 11.725,
        // stored as 11.73, and the gross is 234.5 + 11.73 + 24.62 = 270.85.
        QTest::newRow("compound: 100 x 2.345, tax 2 on tax 1")
            << Values{} << Values{{"tax1Percent", single(0.05)}, {"tax2Percent", single(0.09975)}}
            << QVariantList{pricedLine(100, 2.345, {{"isTax1Applied", true}, {"isTax2Applied", true}, {"isTax2Compound", true},
                                              {"tax1Percent", single(0.05)}, {"tax2Percent", single(0.09975)}})}
            << Values{{"subAmount", 234.5}}
            << QVariantList{itemFigures(234.50000000000003, 270.85, {{"tax1Amount", 11.73}, {"tax2Amount", 24.62}})}
            << QStringList{"calculateInvoice"};
    }

    void calculate()
    {
        QFETCH(Values, settings);
        QFETCH(Values, document);
        QFETCH(QVariantList, items);
        QFETCH(Values, expectedDocument);
        QFETCH(QVariantList, expectedItems);
        QFETCH(QStringList, log);

        test::DocumentFixture f;
        Record *d = documentWith(f, settings, document, items);
        // The item records are taken before the calculation, so the comparisons read the same
        // objects that the calculation updates.
        const QList<Record *> lines = d->relatedSet(QStringLiteral("items"));

        calculateInvoice(*d, f.defaults, f.log);

        // Both sides go through describe, so one failure lists every mismatched attribute of the
        // document.
        QCOMPARE(describe(expectedDocument, d), describe(expectedDocument));
        // Only as many items as expectedItems holds are checked; an empty list checks none.
        for (qsizetype i = 0; i < expectedItems.size(); ++i)
            QCOMPARE(describe(expectedItems[i].toMap(), lines[i]), describe(expectedItems[i].toMap()));
        // The whole log must match in order, so an extra or a reordered step fails the row.
        QCOMPARE(f.log.lines, log);
    }

    // The total is the sum of the figures the page prints, each rounded to the cent as it prints (the shortest
    // decimal text, halves to even): subtotal, shipping, less the discount of money, plus each tax. Every row was
    // a cent off before, when the total was rounded from the unrounded taxes and discount; the old total is named.
    void totalIsTheSumOfThePrintedFigures_data()
    {
        // printed is the expected page row: subtotal, shipping, the discount with a minus sign,
        // taxes 1 to 3, then "=" and the total. taxExclusiveAmount is also compared exactly.
        QTest::addColumn<Values>("settings");
        QTest::addColumn<Values>("document");
        QTest::addColumn<QVariantList>("items");
        QTest::addColumn<QString>("printed"); // subtotal shipping -discount tax1 tax2 tax3 = total
        QTest::addColumn<QVariant>("taxExclusiveAmount");

        const Values before{{"beforeTaxesBool", true}};
        const Values after{{"beforeTaxesBool", false}};
        const Values rates{{"tax1Percent", 0.19}, {"tax2Percent", 0.07}};
        // A tax number of 0 leaves the line untaxed; 1 or 2 applies that tax. Every line carries
        // both rates.
        auto item = [](double price, double quantity, int tax) {
            Values line{{"baseAmount", price}, {"unitCount", quantity}, {"tax1Percent", 0.19}, {"tax2Percent", 0.07}};
            if (tax)
                line.insert(QStringLiteral("isTax%1Applied").arg(tax), true);
            return line;
        };
        // Applies tax 1 and a compounding tax 2 to the same line.
        auto compounding = [&](double price, double quantity) {
            Values line = item(price, quantity, 1);
            line.insert({{"isTax2Applied", true}, {"isTax2Compound", true}});
            return line;
        };
        auto with = [](Values values, const Values &more) {
            values.insert(more);
            return values;
        };
        auto percent = [](double fraction) {
            return Values{{"isDiscountEnabled", true}, {"discountKind", 1}, {"discountPercent", fraction}};
        };
        const Values fixed5{{"isDiscountEnabled", true}, {"discountKind", 0}, {"discountAmount", 5}};
        // Enables shipping with the given amount, taxed by the given tax number.
        auto shipping = [](double amount, int tax) {
            return Values{{"isShippingEnabled", true}, {"shippingAmount", amount},
                          {QStringLiteral("isShippingTax%1Enabled").arg(tax), true}};
        };

        // 399.99 + 59.99 + 4 × 24.95 = 559.78. Adding shipping of 5.90 gives 565.68, whose 10 %
        // prints as 56.57. Tax 1 is 0.9 × 465.88 × 0.19 = 79.66548, printed 79.67. Tax 2 is 0.9 ×
        // 99.8 × 0.07 = 6.2874, printed 6.29. Summing the printed figures gives 595.07, and 565.68
        // − 56.57 = 509.11.
        QTest::newRow("standard before: 10 % off 565.68, taxes 79.67 and 6.29 (was 595.06)")
            << before << with(with(rates, percent(0.1)), shipping(5.9, 1))
            << QVariantList{item(399.99, 1, 1), item(59.99, 1, 1), item(24.95, 4, 2)}
            << "559.78 5.90 -56.57 79.67 6.29 0.00 = 595.07" << QVariant(509.11);
        // 2.003 × 2 + 8.49 = 12.496 prints as 12.50. The taxes 0.76114 and 0.5943 print as 0.76
        // and 0.59, so the sum is 13.85.
        QTest::newRow("standard before: two taxes just below half a cent each (was 13.86)")
            << before << rates << QVariantList{item(2.003, 2, 1), item(8.49, 1, 2)}
            << "12.50 0.00 -0.00 0.76 0.59 0.00 = 13.85" << QVariant(12.5);
        QTest::newRow("standard before: three-decimal quantity, taxes rounding up (was 34.12)")
            << before << rates << QVariantList{item(19.99, 1, 1), item(7.25, 1.333, 2)}
            << "29.65 0.00 -0.00 3.80 0.68 0.00 = 34.13" << QVariant(29.65);
        // The base is 12.50 − 5 = 7.50. Its tax of 1.425 prints as 1.42, and 12.50 − 5.00 + 1.42 =
        // 8.92.
        QTest::newRow("standard before: fixed 5 off, the tax on 7.50 prints as 1.42 (was 8.93)")
            << before << with(rates, fixed5) << QVariantList{item(12.5, 1, 1)}
            << "12.50 0.00 -5.00 1.42 0.00 0.00 = 8.92" << QVariant(7.5);
        // 10 % of the gross of 71.3643 prints as 7.14, and 59.97 − 7.14 + 11.39 = 64.22. After
        // taxes, taxExclusiveAmount stays 0.
        QTest::newRow("standard after: 10 % off the gross 71.3643 (was 64.23)")
            << after << with(rates, percent(0.1)) << QVariantList{item(19.99, 3, 1)}
            << "59.97 0.00 -7.14 11.39 0.00 0.00 = 64.22" << QVariant(0);
        // 19.99 × 2.25 = 44.9775 prints as 44.98, and its tax of 3.148425 prints as 3.15. 3 % of
        // the gross of 48.125925 prints as 1.44, so the total is 46.69.
        QTest::newRow("standard after: 3 % off, three-decimal quantity (was 46.68)")
            << after << with(rates, percent(0.03)) << QVariantList{item(19.99, 2.25, 2)}
            << "44.98 0.00 -1.44 0.00 3.15 0.00 = 46.69" << QVariant(0);
        QTest::newRow("compound: single-precision shipping tax, 10 % off (was 30.94)")
            << after << with(with(rates, percent(0.1)), shipping(7.49, 1)) << QVariantList{compounding(19.99, 1)}
            << "19.99 7.49 -3.44 5.22 1.67 0.00 = 30.93" << QVariant(0);
        QTest::newRow("compound: three-decimal quantity, 5 % off (was 36.74)")
            << after << with(with(rates, percent(0.05)), shipping(3.99, 1)) << QVariantList{compounding(19.99, 1.333)}
            << "26.65 3.99 -1.93 5.82 2.22 0.00 = 36.75" << QVariant(0);
        // 14.50 − 0.73 = 13.77, and the total is stored as taxExclusiveAmount too, since there are
        // no taxes.
        QTest::newRow("without taxes: 5 % of 14.50 prints as 0.73 (was 13.775, printed 13.78)")
            << Values{} << percent(0.05) << QVariantList{item(7.25, 2, 0)}
            << "14.50 0.00 -0.73 0.00 0.00 0.00 = 13.77" << QVariant(13.77);
        // 12.3 × 1.5 = 18.45. Its 10 % of 1.845 prints as 1.84, so the total is 18.45 − 1.84 =
        // 16.61.
        QTest::newRow("without taxes: 10 % of 18.45 prints as 1.84, to even (was 16.605, printed 16.60)")
            << Values{} << percent(0.1) << QVariantList{item(12.3, 1.5, 0)}
            << "18.45 0.00 -1.84 0.00 0.00 0.00 = 16.61" << QVariant(16.61);
        // 1.235 × 0.125 = 0.154375 prints as 0.15, the discount prints as 0.02, and 0.15 − 0.02 =
        // 0.13.
        QTest::newRow("without taxes: three-decimal price and quantity (was 0.135, printed 0.14)")
            << Values{} << percent(0.1) << QVariantList{item(1.235, 0.125, 0)}
            << "0.15 0.00 -0.02 0.00 0.00 0.00 = 0.13" << QVariant(0.13);
    }

    void totalIsTheSumOfThePrintedFigures()
    {
        QFETCH(Values, settings);
        QFETCH(Values, document);
        QFETCH(QVariantList, items);
        QFETCH(QString, printed);
        QFETCH(QVariant, taxExclusiveAmount);

        test::DocumentFixture f;
        Record *d = documentWith(f, settings, document, items);
        calculateInvoice(*d, f.defaults, f.log);

        const auto cents = [&](const char *attribute) {
            // Rounds an attribute as the page does and formats it with two decimals.
            return QString::number(roundedAsPrinted(d->real(QLatin1String(attribute))), 'f', 2);
        };
        const QString none = QStringLiteral("0.00");
        const double amount = d->real(QStringLiteral("amount"));
        // Shipping and discount print only when enabled, otherwise "0.00". The discount always
        // gets its minus sign, hence "-0.00". The total is formatted straight from amount, without
        // roundedAsPrinted, so it must already hold the cents.
        const QStringList parts{cents("subAmount"),
                                d->flag(QStringLiteral("isShippingEnabled")) ? cents("shippingAmount") : none,
                                u'-' + (d->flag(QStringLiteral("isDiscountEnabled")) ? cents("invoiceDiscountSum") : none),
                                cents("tax1Amount"), cents("tax2Amount"), cents("tax3Amount"), QStringLiteral("="),
                                QString::number(amount, 'f', 2)};
        QCOMPARE(parts.join(u' '), printed);
        // Stored as the double nearest the printed cents, so that whatever reads it sees those cents.
        QCOMPARE(exact(amount), exact(printed.section(u' ', -1).toDouble()));
        // taxExclusiveAmount is compared exactly as well, and it is 0 in calculations after taxes.
        QCOMPARE(exact(d->real(QStringLiteral("taxExclusiveAmount"))), exact(taxExclusiveAmount.toDouble()));
    }

    // The application's entry point leaves the list figures describing the new amounts.
    void calculationUpdatesTheListFigures()
    {
        test::DocumentFixture f;
        // The document has kind 1, status 1 and a due date seven days ahead of the fixture's
        // clock. relist is called before calculating, so the figures must come from the
        // recalculation through the session overload: 12.5 × 2 = 25.
        Record *d = f.document({{"kind", 1}, {"status", 1}, {"due", f.clock.now().addDays(7)}});
        f.item(d, {{"baseAmount", 12.5}, {"unitCount", 2}});
        f.relist();
        calculateInvoice(f.session, *d);
        QCOMPARE(f.session.figures().totalAmount, 25.0);
        QCOMPARE(f.session.figures().invoiceCount, 1u);
    }

    // The list's sums read the total the document prints: a paid invoice of 595.07 adds 595.07, not 595.06.
    void listFiguresAddThePrintedTotal()
    {
        test::DocumentFixture f;
        // Uses the same data as the first printed-total row. With status 3, the total of 595.07
        // must appear exactly in both totalAmount and paidAmount.
        Record *d = documentWith(
            f, {{"beforeTaxesBool", true}},
            {{"kind", 1}, {"status", 3}, {"due", f.clock.now().addDays(7)}, {"tax1Percent", 0.19},
             {"tax2Percent", 0.07}, {"isShippingEnabled", true}, {"shippingAmount", 5.9}, {"isShippingTax1Enabled", true},
             {"isDiscountEnabled", true}, {"discountKind", 1}, {"discountPercent", 0.1}},
            {Values{{"baseAmount", 399.99}, {"unitCount", 1}, {"isTax1Applied", true}, {"tax1Percent", 0.19}},
             Values{{"baseAmount", 59.99}, {"unitCount", 1}, {"isTax1Applied", true}, {"tax1Percent", 0.19}},
             Values{{"baseAmount", 24.95}, {"unitCount", 4}, {"isTax2Applied", true}, {"tax2Percent", 0.07}}});
        f.relist();
        calculateInvoice(f.session, *d);
        QCOMPARE(exact(f.session.figures().totalAmount), exact(595.07));
        QCOMPARE(exact(f.session.figures().paidAmount), exact(595.07));
    }

    // The whole calculation is one undo step.
    void calculationUndoesAsOneStep()
    {
        test::DocumentFixture f;
        Record *d = f.document({{"tax1Percent", 0.19}});
        f.item(d, {{"baseAmount", 10}, {"unitCount", 1}, {"isTax1Applied", true}, {"tax1Percent", 0.19}});
        f.item(d, {{"baseAmount", 20}, {"unitCount", 1}, {"isTax1Applied", true}, {"tax1Percent", 0.19}});
        // Setting amount to 1.0 gives the document a known prior value that undo must restore. The
        // items get no amount beforehand, so after undo they must be unset again. The calculation
        // itself gives (10 + 20) × 1.19 = 35.7.
        d->setValue(QStringLiteral("amount"), 1.0);
        calculateInvoice(*d, f.defaults, f.log);
        QCOMPARE(d->real(QStringLiteral("amount")), 35.7);
        f.context->undo();
        QCOMPARE(d->real(QStringLiteral("amount")), 1.0);
        QVERIFY(!d->relatedSet(QStringLiteral("items")).first()->isSet(QStringLiteral("amount")));
    }
};

// Generates main for a test that needs no GUI. The included moc file supplies the Q_OBJECT code of
// the class declared in this source file.
QTEST_GUILESS_MAIN(TestCalculation)
#include "tst_calc.moc"
