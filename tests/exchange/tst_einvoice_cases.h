/*
 * The cases are pairs of a row name and a Change that fills a fresh fixture document through
 * Fixture::addItem, setShipping, setDiscount or direct setValue calls on the record and defaults.
 * cases() builds the vector once, as a function-local static, and hands out a reference to it.
 * addCaseRows makes one QTest row per index, so a test fetches "index" and runs
 * cases()[index].build on its own document. The cases cover single and mixed tax slots, taxed and
 * untaxed shipping, percent and fixed discounts, credit and refund lines, negative totals,
 * half-cent and three-decimal values, and extreme texts.
 */
#pragma once

#include <QtTest>

// The documents every e-invoice test runs over: one of each kind the e-invoice must express, all of them
// accepted by the application's requirements and by the validator.

#include "tst_einvoice_fixture.h"

#include <functional>
#include <vector>

namespace einvoicetest {

// Adds items, shipping, a discount or changed settings to a fresh document of the fixture.
using Change = std::function<void(Fixture &, Record &)>;

// The name also serves as the QTest row name, and it points at a string literal that outlives
// every test.
struct Case
{
    const char *name;
    Change build;
};

// `count` lines of half an hour at 12.25, taxed at 19 %.
inline void addHalfHours(Fixture &f, Record &invoice, int count)
{
    // Each line is 0.5 × 12.25 = 6.125, titled "Support 1" up to "Support count".
    for (int i = 1; i <= count; ++i)
        f.addItem(invoice, QStringLiteral("Support %1").arg(i), 0.5, 12.25);
}

// Every kind of document the e-invoice must express. Each is computed by the application's calculation.
inline const std::vector<Case> &cases()
{
    // The static is initialized once, on the first call; the lambdas capture nothing, so the
    // vector doesn't depend on any particular fixture.
    static const std::vector<Case> all = {
        {"no-tax",
         [](Fixture &f, Record &r) {
             // Net 3 × 80 + 24.5 = 264.5, with both lines given 0 as their trailing addItem
             // argument.
             f.addItem(r, QStringLiteral("Beratung"), 3, 80, 0);
             f.addItem(r, QStringLiteral("Fahrtkosten"), 1, 24.5, 0);
         }},
        {"tax-19",
         [](Fixture &f, Record &r) {
             // Net 3 × 19.99 + 12 × 4.95 = 59.97 + 59.40 = 119.37.
             f.addItem(r, QStringLiteral("Webdesign"), 3, 19.99);
             f.addItem(r, QStringLiteral("Hosting"), 12, 4.95);
         }},
        {"tax-7-and-19",
         [](Fixture &f, Record &r) {
             // Two tax slots, 1 and 2, on lines of 79.8, 450 and 19.5.
             f.addItem(r, QStringLiteral("Fachbuch"), 2, 39.9, 2);
             f.addItem(r, QStringLiteral("Schulung"), 1, 450, 1);
             f.addItem(r, QStringLiteral("Handout"), 15, 1.3, 2);
         }},
        {"shipping-taxed",
         [](Fixture &f, Record &r) {
             // The same 69.96 of goods (4 × 17.49) in this case and the next; only the shipping's
             // amount and tax slot differ.
             f.addItem(r, QStringLiteral("Druckerpatrone"), 4, 17.49);
             f.setShipping(r, 5.95, 1);
         }},
        {"shipping-untaxed",
         [](Fixture &f, Record &r) {
             f.addItem(r, QStringLiteral("Druckerpatrone"), 4, 17.49);
             f.setShipping(r, 4.9, 0);
         }},
        {"discount-percent",
         [](Fixture &f, Record &r) {
             // setDiscount(r, true, 0.05) is 5 %: 1249 + 99.99 = 1348.99 gives a discount of
             // 67.4495, which falls between cents.
             f.addItem(r, QStringLiteral("Wartungsvertrag"), 1, 1249);
             f.addItem(r, QStringLiteral("Ersatzteile"), 3, 33.33);
             f.setDiscount(r, true, 0.05);
         }},
        {"discount-percent-two-rates",
         [](Fixture &f, Record &r) {
             // A 10 % discount over lines in two tax slots plus taxed shipping.
             f.addItem(r, QStringLiteral("Kaffeemaschine"), 1, 349, 1);
             f.addItem(r, QStringLiteral("Kaffeebohnen"), 6, 12.9, 2);
             f.setShipping(r, 6.9, 1);
             f.setDiscount(r, true, 0.1);
         }},
        {"discount-fixed-two-rates",
         [](Fixture &f, Record &r) {
             // setDiscount(r, false, 25) is a fixed 25 over lines in three slots, one of them 0.
             f.addItem(r, QStringLiteral("Regal"), 2, 129.5, 1);
             f.addItem(r, QStringLiteral("Zeitschrift"), 3, 7.8, 2);
             f.addItem(r, QStringLiteral("Gutschein"), 1, 20, 0);
             f.setDiscount(r, false, 25);
         }},
        {"price-three-decimals",
         [](Fixture &f, Record &r) {
             // Line totals with a third decimal: 7 × 1.235 = 8.645 and 13 × 0.899 = 11.687.
             f.addItem(r, QStringLiteral("Schrauben"), 7, 1.235);
             f.addItem(r, QStringLiteral("Kabel (Meter)"), 13, 0.899);
         }},
        {"quantity-two-and-a-half",
         [](Fixture &f, Record &r) { f.addItem(r, QStringLiteral("Arbeitsstunden"), 2.5, 65); }},
        {"refund-line",
         [](Fixture &f, Record &r) {
             // One refund comes as a negative price and one as a negative quantity (−2 × 19.95 =
             // −39.9), for a net of 899 − 149.9 − 39.9 = 709.2.
             f.addItem(r, QStringLiteral("Laptop"), 1, 899);
             f.addItem(r, QStringLiteral("Gutschrift Rücksendung"), 1, -149.9);
             f.addItem(r, QStringLiteral("Rückgabe Maus"), -2, 19.95);
         }},
        {"refund-only-untaxed",
         [](Fixture &f, Record &r) { f.addItem(r, QStringLiteral("Erstattung"), 1, -50, 0); }},
        {"special-characters",
         [](Fixture &f, Record &r) {
             // The text mixes XML markup characters, quotes, a dash and umlauts and ends in
             // U+0001, which XML 1.0 cannot carry at all.
             f.addItem(r,
                       QStringLiteral("Planung & Umsetzung <Phase 1> des Projekts \"Neubau\" – inklusive aller "
                                      "Abstimmungen, Protokolle, Änderungswünsche und 'Nacharbeiten' gemäß "
                                      "Angebot vom 01.02.2024; Leistungszeitraum Februar bis März 2024, "
                                      "Ausführung nach DIN 276 & HOAI \u0001"),
                       1, 4200);
             // Markup characters also reach the legal name, not only the item text.
             r.setValue(QStringLiteral("evoiceLegalName"), QStringLiteral("Meier & Co. <Bau> \"GmbH\""));
         }},
        {"buyer-required-only",
         [](Fixture &f, Record &r) {
             // The contact and three supplier settings are cleared, so the e-invoice must be built
             // without them.
             r.setValue(QStringLiteral("evoiceContact"), QVariant());
             for (const char *key : {"prefsSupplierEndpointID", "prefsName", "prefsSupplierTaxID"})
                 f.defaults.setValue(QString::fromLatin1(key), QVariant());
             f.addItem(r, QStringLiteral("Lizenz"), 1, 99);
         }},
        {"dispatched-tax-3",
         [](Fixture &f, Record &r) {
             // A dispatched document with lines in slots 3 and 1.
             r.setValue(QStringLiteral("isDispatched"), true);
             f.addItem(r, QStringLiteral("Übernachtung"), 2, 89, 3);
             f.addItem(r, QStringLiteral("Seminar"), 1, 300, 1);
         }},
        {"many-lines-rounding",
         [](Fixture &f, Record &r) {
             // Prices run from 0.16 to 0.24 (summing to 1.80), with odd lines in slot 1 and even
             // lines in slot 2, before a 3 % discount.
             for (int i = 1; i <= 9; ++i)
                 f.addItem(r, QStringLiteral("Position %1").arg(i), 1, 0.15 + i * 0.01, i % 2 ? 1 : 2);
             f.setDiscount(r, true, 0.03);
         }},
        {"tax-rounding-cent",
         [](Fixture &f, Record &r) {
             // Lines of 58 × 0.2 = 11.6 and 3 × 1.4 = 4.2 in two slots.
             f.addItem(r, QStringLiteral("Kopien"), 58, 0.2, 1);
             f.addItem(r, QStringLiteral("Broschüre"), 3, 1.4, 2);
         }},
        {"no-tax-discount-on-a-half-cent",
         [](Fixture &f, Record &r) {
             // 5 % of 12.3 is 0.615, exactly on a half cent.
             f.addItem(r, QStringLiteral("Porto"), 1, 12.3, 0);
             f.setDiscount(r, true, 0.05);
         }},
        {"quantity-three-decimals",
         [](Fixture &f, Record &r) {
             // Quantities with three decimals: 2.333 × 4.99 = 11.64167 and 0.125 × 12.345 =
             // 1.543125.
             f.addItem(r, QStringLiteral("Kabel (Meter)"), 2.333, 4.99);
             f.addItem(r, QStringLiteral("Gewürz (kg)"), 0.125, 12.345, 2);
         }},
        {"long-texts",
         [](Fixture &f, Record &r) {
             // Texts of 2000, 1000 and 8000 characters in the title, the legal name and the item.
             r.setValue(QStringLiteral("title"), QString(2000, u'T'));
             r.setValue(QStringLiteral("evoiceLegalName"), QString(1000, u'L'));
             f.addItem(r, QString(8000, u'x'), 1, 10);
         }},
        {"discount-with-untaxed-refund",
         [](Fixture &f, Record &r) {
             // Net 100 − 50 = 50, with the credit line in slot 0, before a 10 % discount.
             f.addItem(r, QStringLiteral("Beratung"), 1, 100, 1);
             f.addItem(r, QStringLiteral("Gutschrift"), 1, -50, 0);
             f.setDiscount(r, true, 0.1);
         }},
        {"negative-total-with-tax",
         [](Fixture &f, Record &r) {
             // The total goes negative: 10 − 100 = −90.
             f.addItem(r, QStringLiteral("Zubehör"), 1, 10, 1);
             f.addItem(r, QStringLiteral("Erstattung"), 1, -100, 0);
         }},
        {"two-taxes-at-one-rate",
         [](Fixture &f, Record &r) {
             // double(0.19f) is the float nearest 0.19 widened to double, so slot 3 differs from
             // the double 0.19 in its later digits.
             r.setValue(QStringLiteral("tax3Percent"), double(0.19f));
             f.addItem(r, QStringLiteral("Miete"), 3, 33.33, 3);
             f.addItem(r, QStringLiteral("Reinigung"), 1, 0.05, 1);
         }},
        {"zero-rate-tax",
         [](Fixture &f, Record &r) {
             // Slot 3 holds a rate of exactly zero, beside a line in slot 1.
             r.setValue(QStringLiteral("tax3Percent"), 0.0);
             f.addItem(r, QStringLiteral("Export Lieferung"), 1, 500, 3);
             f.addItem(r, QStringLiteral("Inland"), 1, 100, 1);
         }},
        // A fixed discount before taxes with credit lines: borne by the positive lines only.
        {"fixed-discount-untaxed-credit",
         [](Fixture &f, Record &r) {
             // Net 100 + 50 − 60 = 90 before a fixed 9.
             f.addItem(r, QStringLiteral("Beratung"), 1, 100, 1);
             f.addItem(r, QStringLiteral("Fachbuch"), 1, 50, 2);
             f.addItem(r, QStringLiteral("Gutschrift"), 1, -60, 0);
             f.setDiscount(r, false, 9);
         }},
        {"fixed-discount-credit-leaves-10",
         [](Fixture &f, Record &r) {
             // Net 100 + 100 − 190 = 10, and the fixed discount is also 10.
             f.addItem(r, QStringLiteral("Beratung"), 1, 100, 1);
             f.addItem(r, QStringLiteral("Fachbuch"), 1, 100, 2);
             f.addItem(r, QStringLiteral("Gutschrift"), 1, -190, 0);
             f.setDiscount(r, false, 10);
         }},
        {"fixed-discount-net-of-a-cent",
         [](Fixture &f, Record &r) {
             // Net 100 − 99.99 = 0.01 before a fixed 10.
             f.addItem(r, QStringLiteral("Beratung"), 1, 100, 1);
             f.addItem(r, QStringLiteral("Gutschrift"), 1, -99.99, 0);
             f.setDiscount(r, false, 10);
         }},
        {"fixed-discount-beyond-the-only-line",
         [](Fixture &f, Record &r) {
             // A fixed 5 off a single line of 0.01.
             f.addItem(r, QStringLiteral("Briefmarke"), 1, 0.01, 1);
             f.setDiscount(r, false, 5);
         }},
        {"fixed-discount-negative-net",
         [](Fixture &f, Record &r) {
             // Net 150 − 200 = −50 before a fixed 9.
             f.addItem(r, QStringLiteral("Beratung"), 1, 100, 1);
             f.addItem(r, QStringLiteral("Fachbuch"), 1, 50, 2);
             f.addItem(r, QStringLiteral("Gutschrift"), 1, -200, 0);
             f.setDiscount(r, false, 9);
         }},
        {"fixed-discount-shipping-bears-a-share",
         [](Fixture &f, Record &r) {
             // Net 100 − 30 = 70 plus shipping of 20 in slot 2, before a fixed 12.
             f.addItem(r, QStringLiteral("Beratung"), 1, 100, 1);
             f.addItem(r, QStringLiteral("Gutschrift"), 1, -30, 0);
             f.setShipping(r, 20, 2);
             f.setDiscount(r, false, 12);
         }},
        // Net 559.78, shipping 5.90 at 19 %, 10 % off: taxes 79.67 (19 %) and 6.29 (7 %). The printed parts add up
        // to 595.07, which the total was a cent short of when it was rounded from the unrounded taxes.
        {"printed-parts-595.07",
         [](Fixture &f, Record &r) {
             f.addItem(r, QStringLiteral("Laserdrucker"), 1, 399.99, 1);
             f.addItem(r, QStringLiteral("Tonerkartusche"), 1, 59.99, 1);
             f.addItem(r, QStringLiteral("Fachbuch"), 4, 24.95, 2);
             f.setShipping(r, 5.9, 1);
             f.setDiscount(r, true, 0.1);
         }},
        // Half hours at 12.25: each line prints 6.12 (half to even), the document's subtotal keeps the halves.
        {"half-hours-5", [](Fixture &f, Record &r) { addHalfHours(f, r, 5); }},
        {"half-hours-12", [](Fixture &f, Record &r) { addHalfHours(f, r, 12); }},
        {"half-hours-200", [](Fixture &f, Record &r) { addHalfHours(f, r, 200); }},
    };
    return all;
}

// One data row per case, named after it, for a test that runs over every case.
inline void addCaseRows()
{
    // The test reads the column with QFETCH(int, index) and looks its case up through cases().
    QTest::addColumn<int>("index");
    // Each row is named after its case, so test output names the document that failed.
    for (size_t i = 0; i < cases().size(); ++i)
        QTest::newRow(cases()[i].name) << int(i);
}

} // namespace einvoicetest
