/*
 * Checks the fixed-point Decimal type, the per-tax-category totals from computeEvoiceTotals, the
 * tax category evoiceTaxCategory picks for a line, and how evoiceLines turns a negative price into
 * a negative quantity. Most slots are data-driven: a _data slot adds named rows, and the slot of
 * the same name fetches each row and compares. Amounts are compared as text from toString, so a
 * failure shows the differing digits. The helpers dec, standard and Zero build exact inputs
 * without going through double, and describe flattens a whole totals result into one multi-line
 * string per case.
 */
#include "exchange/einvoice/decimal.h"
#include "exchange/einvoice/evoicelines.h"
#include "exchange/einvoice/evoicetotals.h"

#include <QTest>

using keft::Decimal;
using keft::EvoiceTotals;
using keft::TaxCategory;
using keft::TotalsLine;

// QTest::addColumn and QFETCH can carry only types registered with the meta-type system, so each
// value type used as a data column is declared here.
Q_DECLARE_METATYPE(keft::Decimal)
Q_DECLARE_METATYPE(std::vector<keft::TotalsLine>)
Q_DECLARE_METATYPE(std::vector<keft::PrintedTax>)
Q_DECLARE_METATYPE(keft::TotalsDiscount)
Q_DECLARE_METATYPE(keft::TaxFlags)

namespace {

// "12.34" → 12.34 exactly.
Decimal dec(const char *text)
{
    // Parses by hand, not through double, so inputs like 0.105 stay exact ties; otherwise the
    // rounding rows would test binary noise instead of the rule.
    const QString s = QString::fromLatin1(text);
    // The sign is taken off first and reapplied to the whole unit count, because "-0.105" would
    // give an integer part of -0 and lose the sign if it were parsed as written.
    const bool negative = s.startsWith(u'-');
    const QStringList parts = s.mid(negative ? 1 : 0).split(u'.');
    // The fraction is padded with zeros on the right to Decimal::Places digits, so "105" means 105
    // thousandths whatever the scale. A whole number such as "19" has no second part, and value(1)
    // gives an empty string that pads to all zeros.
    const QString fraction = parts.value(1).leftJustified(Decimal::Places, u'0');
    // Integer part times units per one plus the padded fraction gives the raw unit count, e.g.
    // "12.34" becomes 12 whole units plus the 34 hundredths scaled to Places digits.
    const qint64 units = parts[0].toLongLong() * Decimal::UnitsPerOne + fraction.toLongLong();
    return Decimal::fromUnits(negative ? -units : units);
}

// A standard-rated category ("S") at the given percent; the tax number tells apart several taxes
// that share one rate.
TaxCategory standard(const char *percent, int taxNumber = 1)
{
    return {QStringLiteral("S"), dec(percent), taxNumber};
}

// Zero-rated category ("Z") at 0 %, with no tax number given.
const TaxCategory Zero{QStringLiteral("Z"), Decimal()};

// Produces one line per breakdown entry in the result's order, then a line of document totals,
// each amount at two places. Comparing this text checks the category order, each category's
// figures and the totals in a single comparison.
QString describe(const EvoiceTotals &t)
{
    QStringList parts;
    for (const auto &b : t.breakdown)
        parts << QStringLiteral("%1 %2: lines %3 allowance %4 taxable %5 tax %6 (on taxable %7)")
                     .arg(b.category.code, b.category.percent.toString(2, 2), b.lineTotal.toString(2, 2),
                          b.allowance.toString(2, 2), b.taxable.toString(2, 2), b.tax.toString(2, 2),
                          b.taxOnTaxable.toString(2, 2));
    parts << QStringLiteral("lines %1 allowances %2 exclusive %3 tax %4 inclusive %5 rounding %6 payable %7")
                 .arg(t.lineExtension.toString(2, 2), t.allowanceTotal.toString(2, 2), t.taxExclusive.toString(2, 2),
                      t.taxTotal.toString(2, 2), t.taxInclusive.toString(2, 2), t.rounding.toString(2, 2),
                      t.payable.toString(2, 2));
    return parts.join(u'\n');
}

} // namespace

class TestEinvoiceTotals : public QObject
{
    Q_OBJECT

private slots:
    // fromDouble rounds the exact binary value of the double, with exact ties going to the even
    // digit. 2.675 is stored slightly below the half and so gives 2.67. 0.125 is an exact tie and
    // goes down to 0.12, while 0.375 goes up to 0.38. Floats widened to double keep only the given
    // places, so 19.99f at three places prints as 19.99. -0.001 rounds to zero and prints without
    // a sign, and NaN gives zero.
    void fromDoubleRoundsTheBinaryValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("text");
        QTest::newRow("2.675 lies below the half") << 2.675 << 2 << "2.67";
        QTest::newRow("exact tie 0.125 to even") << 0.125 << 2 << "0.12";
        QTest::newRow("exact tie 0.375 to even") << 0.375 << 2 << "0.38";
        QTest::newRow("single-precision price") << double(19.99f) << 3 << "19.99";
        QTest::newRow("single-precision rate") << double(0.19f) << 4 << "0.19";
        QTest::newRow("three places kept") << double(1.235f) << 3 << "1.235";
        QTest::newRow("negative") << -149.9 << 2 << "-149.90";
        QTest::newRow("small negative to zero") << -0.001 << 2 << "0.00";
        QTest::newRow("not a number") << std::nan("") << 2 << "0.00";
    }

    void fromDoubleRoundsTheBinaryValue()
    {
        QFETCH(double, value);
        QFETCH(int, places);
        QFETCH(QString, text);
        // toString(2, 6) prints at least two and at most six places, so a value held at three
        // places shows its third digit only when that digit is not zero.
        QCOMPARE(Decimal::fromDouble(value, places).toString(2, 6), text);
    }

    // What the document's number formatter prints: the shortest text of the number, halves to even.
    void asPrinted_data()
    {
        // asPrinted first takes the shortest text that reads back as the double, then rounds that
        // text half to even. 2.675 therefore counts as an exact half and becomes 2.68, unlike
        // fromDouble. 19.095000000000002 keeps its trace above the half in the shortest text and
        // rounds up to 19.10.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("2.675 prints as a half, to even") << 2.675 << "2.68";
        QTest::newRow("0.855 to even upwards") << 0.855 << "0.86";
        QTest::newRow("11.685 to even downwards") << 11.685 << "11.68";
        QTest::newRow("a trace above the half") << 19.095000000000002 << "19.10";
        QTest::newRow("a trace above a cent") << 54.970000000000006 << "54.97";
        QTest::newRow("negative half to even") << -0.125 << "-0.12";
        QTest::newRow("whole") << 349.0 << "349.00";
        QTest::newRow("tiny") << 5e-324 << "0.00";
        QTest::newRow("not a number") << std::nan("") << "0.00";
    }

    void asPrinted()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Decimal::asPrinted(value).toString(2, 6), text);
    }

    // toString rounds halves away from zero, in both directions (0.105 to 0.11, -0.105 to -0.11),
    // unlike the ties-to-even of the double conversions. minPlaces pads with zeros, maxPlaces caps
    // the digits, and no digit grouping is ever inserted.
    void roundingAndText_data()
    {
        QTest::addColumn<Decimal>("value");
        QTest::addColumn<int>("minPlaces");
        QTest::addColumn<int>("maxPlaces");
        QTest::addColumn<QString>("text");
        QTest::newRow("half away from zero") << dec("0.105") << 2 << 2 << "0.11";
        QTest::newRow("negative half away from zero") << dec("-0.105") << 2 << 2 << "-0.11";
        QTest::newRow("below the half") << dec("2.344999") << 2 << 2 << "2.34";
        QTest::newRow("whole number padded") << dec("19") << 2 << 2 << "19.00";
        QTest::newRow("quantity keeps a third place") << dec("2.5") << 2 << 3 << "2.50";
        QTest::newRow("price with three places") << dec("1.235") << 2 << 3 << "1.235";
        QTest::newRow("large amount, no grouping") << dec("1234567.8") << 2 << 2 << "1234567.80";
    }

    void roundingAndText()
    {
        QFETCH(Decimal, value);
        QFETCH(int, minPlaces);
        QFETCH(int, maxPlaces);
        QFETCH(QString, text);
        QCOMPARE(value.toString(minPlaces, maxPlaces), text);
    }

    // Products and scaled(a, b), which is this times a divided by b, are computed on the decimal
    // units without rounding to cents. 59.97 × 19 / 100 gives 11.3943 exactly, and 10 × 1 / 3
    // prints 3.333333 at six places. A zero divisor yields a default Decimal and does not fail the
    // test.
    void productsAreExact()
    {
        QCOMPARE((dec("2.5") * dec("1.235")).toString(2, 6), QStringLiteral("3.0875"));
        QCOMPARE(dec("59.97").scaled(dec("19"), dec("100")).toString(2, 6), QStringLiteral("11.3943"));
        QCOMPARE(dec("10").scaled(dec("1"), dec("3")).toString(2, 6), QStringLiteral("3.333333"));
        QCOMPARE(dec("10").scaled(dec("1"), Decimal()), Decimal());
    }

    // Out of range is a state of its own, kept through every step: never a smaller number that looks real.
    void outOfRange_data()
    {
        // An empty expected text marks a row whose value must be invalid. The slot then also
        // checks that the value prints as empty and is not negative.
        QTest::addColumn<Decimal>("value");
        QTest::addColumn<QString>("text"); // empty: out of range

        // The largest magnitude the rows expect to stay valid is 999999999999.99; 10^12 and beyond
        // must become invalid, whether reached directly, by rounding up, by a sum, a difference, a
        // product or a scaling.
        const Decimal largest = Decimal::fromDouble(999999999999.99, 2);
        QTest::newRow("largest amount") << largest << "999999999999.99";
        QTest::newRow("largest negative") << -largest << "-999999999999.99";
        QTest::newRow("10^12") << Decimal::fromDouble(1e12, 2) << "";
        QTest::newRow("printed 10^13") << Decimal::asPrinted(-1e13) << "";
        QTest::newRow("infinity") << Decimal::fromDouble(std::numeric_limits<double>::infinity(), 2) << "";
        QTest::newRow("largest double") << Decimal::asPrinted(std::numeric_limits<double>::max()) << "";
        QTest::newRow("rounded up to 10^12") << Decimal::fromDouble(999999999999.9999, 3).rounded(2) << "";
        QTest::newRow("sum beyond") << largest + dec("0.01") << "";
        QTest::newRow("difference beyond") << -largest - largest << "";
        QTest::newRow("a million times 9,999,999.99") << dec("1000000") * dec("9999999.99") << "";
        QTest::newRow("scaled beyond") << largest.scaled(dec("3"), dec("2")) << "";
        // 2e12 is already invalid, so the difference is invalid too, even though 2e12 − 1.5e12
        // would land in range. Invalidity must carry through arithmetic.
        QTest::newRow("out of range stays so") << (Decimal::fromDouble(2e12, 2) - Decimal::fromDouble(1.5e12, 2))
                                               << "";
        // 100000 × 9999999.99 = 999999999000, just under the limit, so the product stays valid,
        // while the row with a million times the same price above goes out of range.
        QTest::newRow("product in range") << dec("100000") * dec("9999999.99") << "999999999000.00";
    }

    void outOfRange()
    {
        QFETCH(Decimal, value);
        QFETCH(QString, text);
        QCOMPARE(value.isValid(), !text.isEmpty());
        QCOMPARE(value.toString(2, 2), text);
        // An invalid value reports itself as not negative even when it came from a negative input
        // such as -1e13, matching its empty text.
        QCOMPARE(value.isNegative(), text.startsWith(u'-'));
    }

    void totals_data()
    {
        // Each row gives the document lines (net amount and category), the document discount, the
        // tax amounts the document prints per category, the printed total, and the expected
        // describe text of the result.
        QTest::addColumn<std::vector<TotalsLine>>("lines");
        QTest::addColumn<keft::TotalsDiscount>("discount");
        QTest::addColumn<std::vector<keft::PrintedTax>>("printedTaxes");
        QTest::addColumn<Decimal>("printed");
        QTest::addColumn<QString>("expected");
        using Lines = std::vector<TotalsLine>;
        using Taxes = std::vector<keft::PrintedTax>;
        const keft::TotalsDiscount none;
        // TotalsDiscount holds the amount, whether it is a percentage, and the rate. A fixed
        // discount uses rate zero.
        const auto fixed = [](const char *amount) { return keft::TotalsDiscount{dec(amount), false, Decimal()}; };
        const auto percent = [](const char *amount, const char *rate) {
            return keft::TotalsDiscount{dec(amount), true, dec(rate)};
        };

        QTest::newRow("one rate")
            << Lines{{dec("59.97"), standard("19")}} << none << Taxes{{standard("19"), dec("11.39")}} << dec("71.36")
            << "S 19.00: lines 59.97 allowance 0.00 taxable 59.97 tax 11.39 (on taxable 11.39)\n"
               "lines 59.97 allowances 0.00 exclusive 59.97 tax 11.39 inclusive 71.36 rounding 0.00 payable 71.36";
        // Breakdown entries follow the order of the printed taxes (7 % before 19 %), not the order
        // of the lines. The zero-rated category comes last, and lines of one category are summed,
        // 50 + 10 = 60.
        QTest::newRow("categories in the order of the document's taxes, zero rated last")
            << Lines{{dec("20"), Zero}, {dec("50"), standard("19", 2)}, {dec("100"), standard("7", 1)},
                     {dec("10"), standard("19", 2)}}
            << none << Taxes{{standard("7", 1), dec("7")}, {standard("19", 2), dec("11.40")}} << dec("198.40")
            << "S 7.00: lines 100.00 allowance 0.00 taxable 100.00 tax 7.00 (on taxable 7.00)\n"
               "S 19.00: lines 60.00 allowance 0.00 taxable 60.00 tax 11.40 (on taxable 11.40)\n"
               "Z 0.00: lines 20.00 allowance 0.00 taxable 20.00 tax 0.00 (on taxable 0.00)\n"
               "lines 180.00 allowances 0.00 exclusive 180.00 tax 18.40 inclusive 198.40 rounding 0.00 payable 198.40";
        // Taxes 1 and 3 are both 19 %, so they merge into one category whose tax is 9.50 + 19 =
        // 28.50. The merged entry comes first because tax 1 at 19 % is the first printed tax.
        QTest::newRow("two taxes at one rate are one category, placed by the first, their taxes added")
            << Lines{{dec("30"), standard("7", 2)}, {dec("100"), standard("19", 3)}, {dec("50"), standard("19", 1)}}
            << none
            << Taxes{{standard("19", 1), dec("9.50")}, {standard("7", 2), dec("2.10")}, {standard("19", 3), dec("19")}}
            << dec("210.60")
            << "S 19.00: lines 150.00 allowance 0.00 taxable 150.00 tax 28.50 (on taxable 28.50)\n"
               "S 7.00: lines 30.00 allowance 0.00 taxable 30.00 tax 2.10 (on taxable 2.10)\n"
               "lines 180.00 allowances 0.00 exclusive 180.00 tax 30.60 inclusive 210.60 rounding 0.00 payable 210.60";
        // With a percentage, each category's allowance is its lines times the rate: 100 × 0.1 = 10
        // and 50 × 0.1 = 5, adding up to the stated 15.
        QTest::newRow("a percentage discount takes its share off every rate")
            << Lines{{dec("100"), standard("19", 1)}, {dec("50"), standard("7", 2)}} << percent("15", "0.1")
            << Taxes{{standard("19", 1), dec("17.10")}, {standard("7", 2), dec("3.15")}} << dec("155.25")
            << "S 19.00: lines 100.00 allowance 10.00 taxable 90.00 tax 17.10 (on taxable 17.10)\n"
               "S 7.00: lines 50.00 allowance 5.00 taxable 45.00 tax 3.15 (on taxable 3.15)\n"
               "lines 150.00 allowances 15.00 exclusive 135.00 tax 20.25 inclusive 155.25 rounding 0.00 payable 155.25";
        // The stated amount is 0, yet each category still takes 10 %: 10 off the 19 % lines and
        // −10 off the −100 credit. This leaves allowances of 0 and taxable amounts of 90 and −90.
        QTest::newRow("a percentage reduces every category also where the lines add up to 0")
            << Lines{{dec("100"), standard("19", 1)}, {dec("-100"), Zero}} << percent("0", "0.1")
            << Taxes{{standard("19", 1), dec("17.10")}} << dec("17.10")
            << "S 19.00: lines 100.00 allowance 10.00 taxable 90.00 tax 17.10 (on taxable 17.10)\n"
               "Z 0.00: lines -100.00 allowance -10.00 taxable -90.00 tax 0.00 (on taxable 0.00)\n"
               "lines 0.00 allowances 0.00 exclusive 0.00 tax 17.10 inclusive 17.10 rounding 0.00 payable 17.10";
        // The fixed 10 is split by each category's share of the 40 in positive lines: 10 × 20/40 =
        // 5 for the 19 % category and 2.50 each for the others, the zero-rated category included.
        QTest::newRow("a fixed discount is shared in proportion to the categories")
            << Lines{{dec("10"), standard("7", 2)}, {dec("20"), standard("19", 1)}, {dec("10"), Zero}} << fixed("10")
            << Taxes{{standard("19", 1), dec("2.85")}, {standard("7", 2), dec("0.53")}} << dec("33.38")
            << "S 19.00: lines 20.00 allowance 5.00 taxable 15.00 tax 2.85 (on taxable 2.85)\n"
               "S 7.00: lines 10.00 allowance 2.50 taxable 7.50 tax 0.53 (on taxable 0.53)\n"
               "Z 0.00: lines 10.00 allowance 2.50 taxable 7.50 tax 0.00 (on taxable 0.00)\n"
               "lines 40.00 allowances 10.00 exclusive 30.00 tax 3.38 inclusive 33.38 rounding 0.00 payable 33.38";
        // The shares of 1 over 21 are 0.3333, 0.5238 and 0.1428, which round to 0.33, 0.52 and
        // 0.14 and sum to 0.99. The missing cent goes to the 11.00 category, giving 0.53.
        QTest::newRow("cents left by sharing go to the largest category, not the first")
            << Lines{{dec("7"), standard("19", 1)}, {dec("11"), standard("7", 2)}, {dec("3"), Zero}} << fixed("1")
            << Taxes{{standard("19", 1), dec("1.27")}, {standard("7", 2), dec("0.73")}} << dec("22")
            << "S 19.00: lines 7.00 allowance 0.33 taxable 6.67 tax 1.27 (on taxable 1.27)\n"
               "S 7.00: lines 11.00 allowance 0.53 taxable 10.47 tax 0.73 (on taxable 0.73)\n"
               "Z 0.00: lines 3.00 allowance 0.14 taxable 2.86 tax 0.00 (on taxable 0.00)\n"
               "lines 21.00 allowances 1.00 exclusive 20.00 tax 2.00 inclusive 22.00 rounding 0.00 payable 22.00";
        // The 9 is split only over the 150 in positive lines, 6 and 3, and the −60 credit category
        // gets an allowance of 0.
        QTest::newRow("a fixed discount is borne by the positive lines, credit lines bear nothing")
            << Lines{{dec("100"), standard("19", 1)}, {dec("50"), standard("7", 2)}, {dec("-60"), Zero}} << fixed("9")
            << Taxes{{standard("19", 1), dec("17.86")}, {standard("7", 2), dec("3.29")}} << dec("102.15")
            << "S 19.00: lines 100.00 allowance 6.00 taxable 94.00 tax 17.86 (on taxable 17.86)\n"
               "S 7.00: lines 50.00 allowance 3.00 taxable 47.00 tax 3.29 (on taxable 3.29)\n"
               "Z 0.00: lines -60.00 allowance 0.00 taxable -60.00 tax 0.00 (on taxable 0.00)\n"
               "lines 90.00 allowances 9.00 exclusive 81.00 tax 21.15 inclusive 102.15 rounding 0.00 payable 102.15";
        // Only 0.01 can fall on the 19 % category. The remaining 4.99 goes to a zero-rated entry
        // with no lines, so the taxable total turns negative without reducing any tax.
        QTest::newRow("the discount beyond the positive lines falls on no tax")
            << Lines{{dec("0.01"), standard("19", 1)}} << fixed("5") << Taxes{{standard("19", 1), Decimal()}}
            << dec("-4.99")
            << "S 19.00: lines 0.01 allowance 0.01 taxable 0.00 tax 0.00 (on taxable 0.00)\n"
               "Z 0.00: lines 0.00 allowance 4.99 taxable -4.99 tax 0.00 (on taxable 0.00)\n"
               "lines 0.01 allowances 5.00 exclusive -4.99 tax 0.00 inclusive -4.99 rounding 0.00 payable -4.99";
        // The 19 % category nets to 2 (10 − 8), and its allowance stops at 2 so its taxable amount
        // is 0. The other 48 of the 50 falls on the zero-rated category.
        QTest::newRow("a category's taxable amount never goes below 0")
            << Lines{{dec("10"), standard("19", 1)}, {dec("-8"), standard("19", 1)}, {dec("90"), Zero}} << fixed("50")
            << Taxes{{standard("19", 1), Decimal()}} << dec("42")
            << "S 19.00: lines 2.00 allowance 2.00 taxable 0.00 tax 0.00 (on taxable 0.00)\n"
               "Z 0.00: lines 90.00 allowance 48.00 taxable 42.00 tax 0.00 (on taxable 0.00)\n"
               "lines 92.00 allowances 50.00 exclusive 42.00 tax 0.00 inclusive 42.00 rounding 0.00 payable 42.00";
        // 1.50 at 7 % is 0.105, which gives 0.11 on the taxable amount, but the printed 0.10 is
        // the tax stated. The inclusive total is then 1.60, and the printed 1.61 turns the 0.01
        // gap into rounding.
        QTest::newRow("the printed tax is stated, the total's difference is rounding")
            << Lines{{dec("1.50"), standard("7")}} << none << Taxes{{standard("7"), dec("0.10")}} << dec("1.61")
            << "S 7.00: lines 1.50 allowance 0.00 taxable 1.50 tax 0.10 (on taxable 0.11)\n"
               "lines 1.50 allowances 0.00 exclusive 1.50 tax 0.10 inclusive 1.60 rounding 0.01 payable 1.61";
        // 899 − 149.90 = 749.10, and 19 % of that is 142.329, which matches the printed 142.33
        // with no rounding left.
        QTest::newRow("a refund line reduces its category")
            << Lines{{dec("899"), standard("19")}, {dec("-149.90"), standard("19")}} << none
            << Taxes{{standard("19"), dec("142.33")}} << dec("891.43")
            << "S 19.00: lines 749.10 allowance 0.00 taxable 749.10 tax 142.33 (on taxable 142.33)\n"
               "lines 749.10 allowances 0.00 exclusive 749.10 tax 142.33 inclusive 891.43 rounding 0.00 payable 891.43";
        // With no printed taxes at all, the zero-rated category still appears, and a negative
        // payable comes out as is.
        QTest::newRow("untaxed refund only")
            << Lines{{dec("-50"), Zero}} << none << Taxes{} << dec("-50")
            << "Z 0.00: lines -50.00 allowance 0.00 taxable -50.00 tax 0.00 (on taxable 0.00)\n"
               "lines -50.00 allowances 0.00 exclusive -50.00 tax 0.00 inclusive -50.00 rounding 0.00 payable -50.00";
    }

    void totals()
    {
        QFETCH(std::vector<TotalsLine>, lines);
        QFETCH(keft::TotalsDiscount, discount);
        QFETCH(std::vector<keft::PrintedTax>, printedTaxes);
        QFETCH(Decimal, printed);
        QFETCH(QString, expected);
        QCOMPARE(describe(keft::computeEvoiceTotals(lines, discount, printedTaxes, printed)), expected);
    }

    void lineCategory_data()
    {
        // Each flag says whether tax 1, 2 or 3 applies to the line, matched against the three
        // document rates given in the slot.
        QTest::addColumn<keft::TaxFlags>("applied");
        QTest::addColumn<QString>("category");
        QTest::newRow("no tax") << keft::TaxFlags{false, false, false} << "Z 0.00 of tax 0";
        QTest::newRow("tax 1 at the document's rate") << keft::TaxFlags{true, false, false} << "S 19.00 of tax 1";
        // The rate 0.09975 is 9.975 %, shown as 9.98 at two places.
        QTest::newRow("tax 2, rate rounded to four places") << keft::TaxFlags{false, true, false} << "S 9.98 of tax 2";
        // A tax that applies at a 0 % rate gives the same zero-rated category, with tax number 0,
        // as a line with no tax.
        QTest::newRow("a tax at 0 % is zero rated") << keft::TaxFlags{false, false, true} << "Z 0.00 of tax 0";
    }

    void lineCategory()
    {
        QFETCH(keft::TaxFlags, applied);
        QFETCH(QString, category);
        // Rate 1 is passed through float, so the category's 19.00 shows the conversion does not
        // carry float noise into the percent.
        const TaxCategory c = keft::evoiceTaxCategory(applied, {double(0.19f), 0.09975, 0.0});
        QCOMPARE(QStringLiteral("%1 %2 of tax %3").arg(c.code, c.percent.toString(2, 2)).arg(c.taxNumber), category);
    }

    // The standard forbids a negative price: a refund keeps its amount and carries the sign in the quantity.
    void negativePriceBecomesNegativeQuantity()
    {
        // One item with quantity 2 at −19.95 plus enabled shipping of −4.90 should give two lines:
        // the item first, then shipping.
        keft::EvoiceSnapshot s;
        s.items.push_back({QStringLiteral("Refund"), 2, double(-19.95f), 2 * double(-19.95f), {}, {}});
        s.isShippingEnabled = true;
        s.shippingAmount = double(-4.9f);
        const auto lines = keft::evoiceLines(s);
        QCOMPARE(lines.size(), size_t(2));
        // Quantity, price and net are joined into one string so a single comparison shows all
        // three. The price turns positive, the quantity takes the minus, and the net stays −39.90.
        QCOMPARE(lines[0].quantity.toString(2, 3) + u' ' + lines[0].price.toString(2, 3) + u' '
                     + lines[0].net.toString(2, 2),
                 QStringLiteral("-2.00 19.95 -39.90"));
        // Shipping becomes a line of quantity −1 at price 4.90, following the same sign rule as
        // the item.
        QCOMPARE(lines[1].quantity.toString(2, 3) + u' ' + lines[1].price.toString(2, 3) + u' '
                     + lines[1].net.toString(2, 2),
                 QStringLiteral("-1.00 4.90 -4.90"));
    }
};

QTEST_GUILESS_MAIN(TestEinvoiceTotals)
#include "tst_einvoicetotals.moc"
