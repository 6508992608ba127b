/*
 * Checks when an invoice may be exported or mailed as an E-Invoice, and what the export, mail and
 * marking actions do around that check. Each test builds a Scene, whose fixture invoice is valid
 * with one taxed item, then applies one Change to the invoice or the defaults. It calls the
 * requirement check or an action through an EvoiceEnvironment that holds scripted alerts, scripted
 * file panels, an in-memory log and a counted recalculation. Results are compared verbatim: the
 * refusal reason, the alerts shown, the save requests, the written bytes, the log lines and the
 * invoice status.
 */
#include "tst_einvoice_cases.h"

#include "app/translations.h"
#include "doubles/memorylog.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"
#include "exchange/einvoice/evoiceactions.h"
#include "exchange/einvoice/evoicerequirements.h"
#include "exchange/einvoice/evoicexmlwriter.h"
#include "records/services/alerts.h"
#include "records/services/filepanels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

#include <filesystem>
#include <functional>

using namespace einvoicetest;
using keft::EvoiceEnvironment;

// Registers the Change callable with the meta-type system, so QTest data columns can hold it and
// QFETCH can take it back out.
Q_DECLARE_METATYPE(Change)

namespace {

// Expected body of the requirements alert, compared character for character in
// requirementsAlertNamesTheFailure, so any change to the text the alert shows must be copied here
// exactly, blanks and bullets included.
const QString RequirementsText = QStringLiteral(
    "In order to be able to export or send a valid E-Invoice XML file, the following criteria must be met:\n\n"
    "• There must be at least one item or invoice amount booked.\n• Items can not have a negative value.\n"
    "• Possible discounts must be calculated before taxes.\n\n• The following minimum customer information is "
    "required:\n    • Mail Address\n    • Legal Name\n    • VAT ID\n    • Tax Scheme\n    • Mail Address\n    • "
    "Country Code\n    • Currency\n    • Street, Postal Code, City\n\n• The following minimum supplier information "
    "is required:\n    • Legal Name\n    • VAT ID\n    • Tax Scheme\n    • IBAN\n    • Contact\n    • Phone\n    • "
    "Mail Address\n    • Country Code\n    • Currency\n    • Street, Postal Code, City\n\nThe required information "
    "can be edited individually for each invoice at any time in the 'E-Invoice Details' dialog.");

// A fixture with fake panels and alerts, and an invoice that makes a valid e-invoice.
struct Scene
{
    // The initializer list binds invoice to the fixture's invoice. This works only because fixture
    // is declared before invoice, so it is built first; reordering the members would bind the
    // reference to a fixture that does not exist yet.
    Scene()
        : invoice(fixture.invoice())
    {
        // Three units of 19.99 on the default taxes form the one item that the helpers in
        // refusals_data edit through relatedSet("items").first().
        fixture.addItem(invoice, QStringLiteral("Webdesign"), 3, 19.99);
    }

    // Each call builds a fresh environment over the same alerts, panels and log, so the tests can
    // read what every action left behind. An empty workingFolder falls back to work/Keft inside
    // the fixture's folder.
    EvoiceEnvironment environment(const QString &workingFolder = {})
    {
        return {fixture.defaults, fixture.clock, alerts, panels, log,
                workingFolder.isEmpty() ? fixture.dir.filePath(QStringLiteral("work/Keft")) : workingFolder,
                [this](Record &r) {
                    ++recalculations;
                    fixture.calculate(r);
                }};
    }

    // Reads the invoice's status attribute. The tests treat 0 as not marked and 1 as marked sent
    // after a successful save or mail.
    qint64 status() const { return invoice.integer(QStringLiteral("status")); }

    Fixture fixture;
    Record &invoice;
    keft::ScriptedAlerts alerts;
    keft::ScriptedFilePanels panels;
    keft::MemoryLog log;
    // Counts calls to the environment's recalculation callback only; direct fixture.calculate
    // calls made by a test are not counted.
    int recalculations = 0;
};

// Returns the whole file, or an empty array when it cannot be opened, so a file that was never
// written fails a byte comparison instead of aborting the test.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestEinvoiceRequirements : public QObject
{
    Q_OBJECT

private slots:
    void refusals_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("reason");

        // Three builders for Changes: set edits an attribute of the invoice, setting edits a key
        // in the defaults, and onItem edits the first item. Values are captured by copy, so each
        // row keeps its own.
        const auto set = [](const char *attribute, QVariant value) -> Change {
            return [=](Fixture &, Record &r) { r.setValue(QString::fromLatin1(attribute), value); };
        };
        const auto setting = [](const char *key, QVariant value) -> Change {
            return [=](Fixture &f, Record &) { f.defaults.setValue(QString::fromLatin1(key), value); };
        };
        const auto onItem = [](const char *attribute, QVariant value) -> Change {
            return [=](Fixture &, Record &r) {
                r.relatedSet(QStringLiteral("items")).first()->setValue(QString::fromLatin1(attribute), value);
            };
        };
        // Shared first sentence for the "nothing booked" reasons; each case appends its own second
        // sentence.
        const QString nothingBooked = QStringLiteral("There must be at least one item or invoice amount booked.");

        // A kind of 0 makes the document a quote, which is refused before any amount is looked at.
        QTest::newRow("a quote") << set("kind", 0) << "Only invoices can be sent as E-Invoice, not quotes.";
        const QString totalOfZero = nothingBooked
                                    + " The invoice's total is 0 (a discount of 100 % or items that cancel each "
                                      "other out).";
        // A base amount of zero, a full discount and an offsetting negative line all bring the
        // total to 0. All three give the same reason, so the check goes by the recomputed total,
        // not by how it came about.
        QTest::newRow("amount 0") << onItem("baseAmount", 0.0) << totalOfZero;
        QTest::newRow("a discount of 100 %")
            << Change([](Fixture &f, Record &r) { f.setDiscount(r, true, 1.0); }) << totalOfZero;
        QTest::newRow("items that cancel out")
            << Change([](Fixture &f, Record &r) { f.addItem(r, QStringLiteral("Storno"), 3, -19.99); })
            << totalOfZero;
        // Removing every item through the context leaves a document with no items, which gets its
        // own second sentence after the nothing-booked one.
        QTest::newRow("no items") << Change([](Fixture &f, Record &r) {
            const auto items = r.relatedSet(QStringLiteral("items"));
            for (Record *item : items)
                f.context->remove(item);
        }) << nothingBooked + " The invoice has no items.";
        QTest::newRow("discount after taxes")
            << setting("beforeTaxesBool", false) << "Possible discounts must be calculated before taxes.";
        // A null IBAN and a phone of only blanks both count as missing. The reason lists every
        // missing supplier field, comma-separated, in its own order, not only the first one found.
        QTest::newRow("supplier fields missing, all of them named")
            << Change([](Fixture &f, Record &) {
                   f.defaults.setValue(QStringLiteral("prefsSupplierIBAN"), QVariant());
                   f.defaults.setValue(QStringLiteral("prefsSupplierContactPhone"), QStringLiteral("   "));
               })
            << "The following minimum supplier information is required: IBAN, Phone";
        QTest::newRow("supplier legal name missing")
            << setting("prefsSupplierLegalName", QString())
            << "The following minimum supplier information is required: Legal Name";
        // Blank and tab characters alone count as missing, the same as an empty or null value.
        QTest::newRow("buyer street only blanks")
            << set("evoiceStreet", QStringLiteral(" \t"))
            << "The following minimum customer information is required: Street";
        QTest::newRow("buyer city missing")
            << set("evoiceCity", QString()) << "The following minimum customer information is required: City";
        // A null mail address and an empty VAT ID are both reported, in this order, in one
        // customer reason.
        QTest::newRow("buyer mail and VAT ID missing")
            << Change([](Fixture &, Record &r) {
                   r.setValue(QStringLiteral("emailAddress"), QVariant());
                   r.setValue(QStringLiteral("customerVATID"), QString());
               })
            << "The following minimum customer information is required: Mail Address, VAT ID";
        QTest::newRow("no number") << set("number", QString()) << "The invoice needs a number.";
        QTest::newRow("no title")
            << set("title", QString()) << "The invoice needs a title (it is sent as the buyer reference).";
        QTest::newRow("no due date") << set("due", QVariant()) << "The invoice needs a date and a due date.";
        // noonUtc with year 20240 shows that each of the three dates is range-checked on its own,
        // and the reason echoes the offending year.
        QTest::newRow("invoice date with a five-digit year")
            << set("date", noonUtc(20240, 3, 15)) << "The year of the invoice date (20240) must lie between 1 and 9999.";
        QTest::newRow("due date with a five-digit year")
            << set("due", noonUtc(20240, 3, 29)) << "The year of the due date (20240) must lie between 1 and 9999.";
        // The dispatch date is only checked when isDispatched is set, so both attributes are
        // changed together.
        QTest::newRow("dispatch date with a five-digit year") << Change([](Fixture &, Record &r) {
            r.setValue(QStringLiteral("isDispatched"), true);
            r.setValue(QStringLiteral("dispatched"), noonUtc(20240, 3, 14));
        }) << "The year of the dispatch date (20240) must lie between 1 and 9999.";
        // The item moves from tax 1 to tax 2 and both the invoice and the item carry -0.15, so the
        // one tax in use is negative. The rate is shown as a percentage: -0.15 becomes -15 %.
        QTest::newRow("a withholding typed as a negative tax") << Change([](Fixture &, Record &r) {
            r.setValue(QStringLiteral("tax2Percent"), -0.15);
            Record *item = r.relatedSet(QStringLiteral("items")).first();
            item->setValue(QStringLiteral("isTax1Applied"), false);
            item->setValue(QStringLiteral("isTax2Applied"), true);
            item->setValue(QStringLiteral("tax2Percent"), -0.15);
        }) << "Tax 2 has a negative rate (-15 %). An E-Invoice can only state taxes of 0 % or more; a withholding "
              "can not be booked as a tax.";
        // -2e10 times 100 gives -2000000000000.00 %. The reason still prints the full figure with
        // two decimals rather than failing on a number beyond the E-Invoice range.
        QTest::newRow("a negative rate beyond the range of the e-invoice's numbers") << Change([](Fixture &, Record &r) {
            r.setValue(QStringLiteral("tax2Percent"), -2e10);
            Record *item = r.relatedSet(QStringLiteral("items")).first();
            item->setValue(QStringLiteral("isTax1Applied"), false);
            item->setValue(QStringLiteral("isTax2Applied"), true);
            item->setValue(QStringLiteral("tax2Percent"), -2e10);
        }) << "Tax 2 has a negative rate (-2000000000000.00 %). An E-Invoice can only state taxes of 0 % or more; a "
              "withholding can not be booked as a tax.";
        // A title of two control characters and a blank counts as no title, so characters that XML
        // cannot carry are dropped before the emptiness test.
        QTest::newRow("item without title") << onItem("title", QString()) << "Every item needs a title.";
        QTest::newRow("item title of characters XML cannot carry")
            << onItem("title", QStringLiteral("\u0001\u0002 ")) << "Every item needs a title.";
        // The fixture item already carries tax 1, so turning on tax 2 gives it two taxes. The
        // reason quotes the item's title.
        QTest::newRow("two taxes on one line")
            << onItem("isTax2Applied", true) << "An item can carry at most one tax (\"Webdesign\" carries several).";
        // A compound flag set on the item's only tax is refused, and the reason names the item by
        // title.
        QTest::newRow("compound tax") << Change([](Fixture &, Record &r) {
            Record *item = r.relatedSet(QStringLiteral("items")).first();
            item->setValue(QStringLiteral("isTax1Applied"), false);
            item->setValue(QStringLiteral("isTax2Applied"), true);
            item->setValue(QStringLiteral("isTax2Compound"), true);
        }) << "Compound taxes are not possible (\"Webdesign\").";
        // Shipping gets tax 1 from setShipping plus tax 3 from its flag, which is two taxes. In
        // the next row, shipping carries only tax 3, but the defaults mark tax 3 as compound, so
        // the settings alone make it refused.
        QTest::newRow("shipping with two taxes") << Change([](Fixture &f, Record &r) {
            f.setShipping(r, 5, 1);
            r.setValue(QStringLiteral("isShippingTax3Enabled"), true);
        }) << "The shipping can carry at most one tax.";
        QTest::newRow("shipping compounding by the settings") << Change([](Fixture &f, Record &r) {
            f.setShipping(r, 5, 3);
            f.defaults.setValue(QStringLiteral("tax3IsCompound"), true);
        }) << "Compound taxes are not possible (shipping).";
        // The invoice currency in the reason is EUR here, while the customer's evoiceCurrency is
        // changed to USD.
        QTest::newRow("mismatched currencies")
            << set("evoiceCurrency", QStringLiteral("USD"))
            << "The invoice currency (EUR) and the customer's currency (USD) must be the same.";
        // Supplier and customer both get the symbol, so the currencies match and the refusal comes
        // only from the value not being an ISO code.
        QTest::newRow("currency not a code") << Change([](Fixture &f, Record &r) {
            f.defaults.setValue(QStringLiteral("prefsSupplierCurrency"), QStringLiteral("€"));
            r.setValue(QStringLiteral("evoiceCurrency"), QStringLiteral("€"));
        }) << "The currency must be an ISO 4217 code such as EUR (not \"€\").";
        // Country codes must be two upper-case letters: a country name and a lower-case code are
        // both refused, and the reason quotes the value as entered.
        QTest::newRow("supplier country not a code")
            << setting("prefsSupplierCountryCode", QStringLiteral("Deutschland"))
            << "The supplier's country code must be an ISO 3166 code such as DE (not \"Deutschland\").";
        QTest::newRow("buyer country in lower case")
            << set("evoiceCountryCode", QStringLiteral("de"))
            << "The customer's country code must be an ISO 3166 code such as DE (not \"de\").";
        // With the default VAT tax scheme, a customer VAT ID of digits only, without the country
        // prefix, is refused.
        QTest::newRow("buyer VAT ID without country")
            << set("customerVATID", QStringLiteral("987654321"))
            << "The customer's VAT ID must begin with its country code (such as DE).";
        // Three units of -100 at 19 % give a taxed base of -300.00. The document leaves tax on a
        // negative base out of its total, while an E-Invoice would have to state it, so the check
        // refuses instead of writing figures that disagree.
        QTest::newRow("tax on a negative base, which the total leaves out")
            << onItem("baseAmount", -100.0)
            << "The items taxed at 19 % add up to a negative amount (-300.00). The document charges no tax on it, "
               "while an E-Invoice would have to state it. Remove the tax from the credit items or book them "
               "separately.";
        // 1,000,000 × 9,999,999.99 and its tax at 19 % are beyond the figures an e-invoice holds: the reason
        // names the document's total as the calculation stored it (in its single-precision steps).
        QTest::newRow("figures beyond the range") << Change([](Fixture &, Record &r) {
            // The changed item keeps tax 1 at 19 %, which makes its tax part of the oversized
            // figures the reason reports.
            Record *item = r.relatedSet(QStringLiteral("items")).first();
            item->setValue(QStringLiteral("unitCount"), 1000000.0);
            item->setValue(QStringLiteral("baseAmount"), 9999999.99);
        }) << "The invoice's figures are too large for an E-Invoice: its largest is 11900000000000.00, while an "
              "E-Invoice from Keft states figures below 1000000000000.00.";
        // 2^39 twice, untaxed: exact in every step.
        QTest::newRow("two lines in range, their sum beyond") << Change([](Fixture &f, Record &r) {
            // 549755813888 is 2^39, below 1e12 on its own. The second, untaxed line doubles it to
            // 1099511627776 (2^40), so only the sum breaks the limit, which shows that totals are
            // checked as well as single lines.
            Record *item = r.relatedSet(QStringLiteral("items")).first();
            item->setValue(QStringLiteral("unitCount"), 1.0);
            item->setValue(QStringLiteral("baseAmount"), 549755813888.0);
            item->setValue(QStringLiteral("isTax1Applied"), false);
            f.addItem(r, QStringLiteral("Hochbau"), 1, 549755813888.0, 0);
        }) << "The invoice's figures are too large for an E-Invoice: its largest is 1099511627776.00, while an "
              "E-Invoice from Keft states figures below 1000000000000.00.";
    }

    // The check recomputes the document first, then names the first requirement it misses.
    void refusals()
    {
        // Every row starts from a fresh Scene, so Changes never carry over from one row to the
        // next.
        QFETCH(Change, change);
        QFETCH(QString, reason);
        Scene scene;
        change(scene.fixture, scene.invoice);
        QString failure;
        QVERIFY(!keft::isEvoiceActionPossible(scene.invoice, scene.environment(), &failure));
        QCOMPARE(failure, reason);
        // Exactly one recalculation, even for a refusal, shows that the check recomputes the
        // document once before judging it and never skips or repeats that step.
        QCOMPARE(scene.recalculations, 1);
    }

    void admitted_data()
    {
        QTest::addColumn<Change>("change");
        // The unchanged Scene must pass, which makes it the baseline that each refusal row departs
        // from by one change.
        QTest::newRow("complete") << Change([](Fixture &, Record &) {});
        // A zero stored amount is not refused, because the recalculation done by the check
        // restores the real total first.
        QTest::newRow("stale amount, recomputed")
            << Change([](Fixture &, Record &r) { r.setValue(QStringLiteral("amount"), 0.0); });
        // The only item is replaced by an untaxed line of -50, so a negative total on its own is
        // allowed; only a taxed negative base is refused.
        QTest::newRow("negative amount") << Change([](Fixture &f, Record &r) {
            f.context->remove(r.relatedSet(QStringLiteral("items")).first());
            f.addItem(r, QStringLiteral("Erstattung"), 1, -50, 0);
        });
        // These supplier keys may be null without a refusal, unlike IBAN, phone and legal name.
        QTest::newRow("optional supplier fields missing") << Change([](Fixture &f, Record &) {
            for (const char *key : {"prefsSupplierEndpointID", "prefsName", "prefsSupplierTaxID"})
                f.defaults.setValue(QString::fromLatin1(key), QVariant());
        });
        // The FC scheme needs no country prefix, so a tax number made of digits and slashes is
        // accepted.
        QTest::newRow("tax scheme other than VAT needs no prefix") << Change([](Fixture &, Record &r) {
            r.setValue(QStringLiteral("evoiceTaxScheme"), QStringLiteral("FC"));
            r.setValue(QStringLiteral("customerVATID"), QStringLiteral("143/815/08150"));
        });
        // Country GR is accepted with a VAT ID that starts with EL, so the prefix test does not
        // require the prefix to equal the country code here.
        QTest::newRow("Greek VAT prefix") << Change([](Fixture &, Record &r) {
            r.setValue(QStringLiteral("evoiceCountryCode"), QStringLiteral("GR"));
            r.setValue(QStringLiteral("customerVATID"), QStringLiteral("EL123456789"));
        });
    }

    void admitted()
    {
        QFETCH(Change, change);
        Scene scene;
        change(scene.fixture, scene.invoice);
        QString failure;
        // QVERIFY2 shows the refusal reason when a row that should pass is refused.
        QVERIFY2(keft::isEvoiceActionPossible(scene.invoice, scene.environment(), &failure), qPrintable(failure));
    }

    // The currency the page prints is the document's own; the e-invoice states the supplier's (and the buyer's,
    // which must be the same). Two codes must be one; a symbol or a word that names no code is not compared.
    void printedCurrency_data()
    {
        // printed is a QVariant so that one row can leave the printed currency null.
        QTest::addColumn<QVariant>("printed");
        QTest::addColumn<QString>("stated");
        QTest::addColumn<QString>("reason");
        const auto differ = [](const char *printed, const char *stated) {
            return QStringLiteral("The invoice prints its amounts in %1, while the E-Invoice would state them in %2. "
                                  "Both must be the same currency (the E-Invoice's is set in the Company preferences "
                                  "and in the E-Invoice Details).")
                .arg(QLatin1String(printed), QLatin1String(stated));
        };
        QTest::newRow("the same code") << QVariant(QStringLiteral("EUR")) << "EUR" << QString();
        QTest::newRow("the same code in lower case") << QVariant(QStringLiteral("eur")) << "EUR" << QString();
        // Symbols, words and a null value are never compared. Only a value that reads as a
        // three-letter code is compared with the E-Invoice currency, ignoring case.
        QTest::newRow("a symbol") << QVariant(QStringLiteral("€")) << "EUR" << QString();
        QTest::newRow("another currency's symbol") << QVariant(QStringLiteral("US$")) << "EUR" << QString();
        QTest::newRow("a word") << QVariant(QStringLiteral("Euro")) << "EUR" << QString();
        QTest::newRow("no currency") << QVariant() << "EUR" << QString();
        QTest::newRow("another code") << QVariant(QStringLiteral("USD")) << "EUR" << differ("USD", "EUR");
        QTest::newRow("another code in lower case") << QVariant(QStringLiteral("usd")) << "EUR" << differ("usd", "EUR");
        // Blanks around the code are trimmed before the comparison, and the reason shows the
        // trimmed code. Case is kept as typed: the reason shows "usd" in lower case.
        QTest::newRow("another code between blanks") << QVariant(QStringLiteral(" GBP ")) << "EUR" << differ("GBP", "EUR");
        QTest::newRow("the e-invoice in another currency") << QVariant(QStringLiteral("EUR")) << "CHF" << differ("EUR", "CHF");
    }

    void printedCurrency()
    {
        QFETCH(QString, stated);
        // The supplier's and the buyer's currency are both set to stated, so the earlier
        // currency-mismatch refusal cannot fire and only the printed currency decides the result.
        Scene scene;
        // The supplier's currency is the e-invoice's; the buyer's must be the same.
        scene.fixture.defaults.setValue(QStringLiteral("prefsSupplierCurrency"), stated);
        scene.invoice.setValue(QStringLiteral("evoiceCurrency"), stated);
        QFETCH(QVariant, printed);
        scene.invoice.setValue(QStringLiteral("currency"), printed);
        QString failure;
        const bool possible = keft::isEvoiceActionPossible(scene.invoice, scene.environment(), &failure);
        QFETCH(QString, reason);
        QCOMPARE(failure, reason);
        // An empty reason means the check must pass; any reason means it must be refused with
        // exactly that text.
        QCOMPARE(possible, reason.isEmpty());
    }

    // Five lines of 0.5 h × 12.25 at 19 % print 6.12 each, 30.60 in all, while the document's subtotal keeps the
    // halves (30.62) and its tax is 30.625 × 19 % (5.82): total 36.44, the lines and printed taxes 36.42. Half a cent
    // per line and per rate plus a cent admits up to 0.04 between the two; the tax may differ from 19 % of 30.60
    // (5.81) by its lines' half cents at 19 % and a cent (0.01475).
    void roundingTolerance_data()
    {
        // Offsets applied to the snapshot's total and first tax figure after calculation, so the
        // rounding check itself is tested without recalculating.
        QTest::addColumn<double>("totalChange");
        QTest::addColumn<double>("taxChange");
        QTest::addColumn<QString>("reason");
        QTest::newRow("as calculated") << 0.0 << 0.0 << QString();
        // Stored total 36.44 minus printed sum 36.42 is already 0.02. Adding 0.02 gives exactly
        // 0.04, the tolerance, and passes; adding 0.03 gives 0.05 and is refused.
        QTest::newRow("total at the tolerance") << 0.02 << 0.0 << QString();
        QTest::newRow("total a cent beyond")
            << 0.03 << 0.0
            << "The invoice total (36.47) differs from the sum of its items, discount and taxes (36.42) by 0.05, "
               "more than rounding its 5 lines to cents explains (0.04 at most).";
        // Going down, -0.06 gives 36.38, a difference of -0.04, which is at the tolerance. -0.07
        // gives 36.37, which is -0.05, so the limit applies to the size of the difference either
        // way.
        QTest::newRow("total at the tolerance below") << -0.06 << 0.0 << QString();
        QTest::newRow("total a cent beyond below")
            << -0.07 << 0.0
            << "The invoice total (36.37) differs from the sum of its items, discount and taxes (36.42) by -0.05, "
               "more than rounding its 5 lines to cents explains (0.04 at most).";
        // The tax of 5.82 is 0.006 above 19 % of 30.60 (5.814). Adding 0.01 makes the gap 0.016,
        // and lowering the tax by 0.03 makes it 0.024; both exceed the 0.01475 tolerance.
        QTest::newRow("tax a cent beyond")
            << 0.0 << 0.01 << "The tax at 19 % (5.83) differs from the tax on its items (5.81) by more than the "
                              "rounding of its items explains.";
        QTest::newRow("tax a cent beyond below")
            << 0.0 << -0.03 << "The tax at 19 % (5.79) differs from the tax on its items (5.81) by more than the "
                              "rounding of its items explains.";
    }

    void roundingTolerance()
    {
        QFETCH(double, totalChange);
        QFETCH(double, taxChange);
        QFETCH(QString, reason);
        // Uses a bare Fixture instead of a Scene, because the rounding check works on a snapshot
        // and needs no environment.
        Fixture f;
        Record &invoice = f.invoice();
        addHalfHours(f, invoice, 5);
        f.calculate(invoice);
        // The snapshot copies the calculated figures into a value that can be tampered with.
        // Comparing its amount with 36.44 first shows the baseline is the one the tolerance
        // arithmetic assumes.
        keft::EvoiceSnapshot s = keft::evoiceSnapshot(invoice, f.defaults);
        QCOMPARE(s.amount, 36.44);
        s.amount += totalChange;
        s.taxAmount[0] += taxChange;
        QCOMPARE(keft::evoiceRequirementFailure(s), reason);
    }

    void reasonsInGerman()
    {
        Scene scene;
        // Removing the only item gives a known reason to translate.
        scene.fixture.context->remove(scene.invoice.relatedSet(QStringLiteral("items")).first());
        // installTranslations must load at least one translator, or the German comparison below
        // would mean nothing.
        QVERIFY(keft::installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
        QString failure;
        keft::isEvoiceActionPossible(scene.invoice, scene.environment(), &failure);
        // The translators are removed and deleted before the comparison. A failing QCOMPARE
        // returns at once and would otherwise leave German installed for the later tests, whose
        // expected texts are in English.
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QCOMPARE(failure, QStringLiteral("Es muss mindestens eine Position oder ein Rechnungsbetrag gebucht sein. Die "
                                         "Rechnung hat keine Positionen."));
    }

    // The writer's own refusal reaches the user the same way and writes no file, on the road without the check.
    void writerRefusalIsShownAndWritesNothing()
    {
        Scene scene;
        // A five-digit due-date year goes straight to the writer, which does not run the
        // requirement check, and the writer reports the DueDate element as having no value.
        scene.invoice.setValue(QStringLiteral("due"), noonUtc(20240, 3, 29));
        const QString path = scene.fixture.dir.filePath(QStringLiteral("chosen.xml"));
        // The queued path answers the save panel, so the writer gets as far as choosing a file
        // before it refuses.
        scene.panels.answerNext(path);
        QVERIFY(!keft::writeEvoiceXMLToDisk(scene.invoice, scene.environment()));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(scene.status(), 0);
        QCOMPARE(scene.alerts.shown().size(), size_t(1));
        QCOMPARE(scene.alerts.shown().front().title, QStringLiteral("E-Invoice Requirements"));
        // Only the end of the message is compared, because the requirements text comes first; on
        // failure, the last 200 characters are printed.
        QVERIFY2(scene.alerts.shown().front().message.endsWith(QStringLiteral(
                     "The E-Invoice cannot be written: the required element Invoice/cbc:DueDate has no value.")),
                 qPrintable(scene.alerts.shown().front().message.right(200)));
    }

    // Nor does it write figures beyond its range, which it could only state cut down.
    void writerRefusesFiguresBeyondTheRange()
    {
        Scene scene;
        Record *item = scene.invoice.relatedSet(QStringLiteral("items")).first();
        item->setValue(QStringLiteral("unitCount"), 1000000.0);
        item->setValue(QStringLiteral("baseAmount"), 9999999.99);
        // Calculated directly so that the stored figures hold the oversized total before the
        // writer, not the check, refuses them.
        scene.fixture.calculate(scene.invoice);
        const QString path = scene.fixture.dir.filePath(QStringLiteral("chosen.xml"));
        scene.panels.answerNext(path);
        QVERIFY(!keft::writeEvoiceXMLToDisk(scene.invoice, scene.environment()));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(scene.status(), 0);
        QCOMPARE(scene.alerts.shown().size(), size_t(1));
        QVERIFY(scene.alerts.shown().front().message.endsWith(
            QStringLiteral("its largest is 11900000000000.00, while an E-Invoice from Keft states figures below "
                           "1000000000000.00.")));
    }

    void requirementsAlertNamesTheFailure()
    {
        keft::ScriptedAlerts alerts;
        // Calls the alert helper directly with a reason, without any invoice.
        keft::showEvoiceActionErrorAlert(alerts, QStringLiteral("Every item needs a title."));
        QCOMPARE(alerts.shown().size(), size_t(1));
        const keft::Alert &alert = alerts.shown().front();
        QCOMPARE(alert.title, QStringLiteral("E-Invoice Requirements"));
        // The alert is the fixed requirements text, a blank line, then "Not met by this invoice: "
        // with the reason, and only an OK button.
        QCOMPARE(alert.message,
                 RequirementsText + QStringLiteral("\n\nNot met by this invoice: Every item needs a title."));
        QCOMPARE(alert.buttons, QStringList{QStringLiteral("OK")});
    }

    void saveWritesThenMarksSent()
    {
        Scene scene;
        const QString path = scene.fixture.dir.filePath(QStringLiteral("chosen.xml"));
        scene.panels.answerNext(path);
        // A full export: the check passes, the panel returns the queued path, the file is written
        // and the invoice is marked sent.
        QVERIFY(keft::exportEvoiceAction(scene.invoice, scene.environment()));

        const keft::SavePanelRequest &request = scene.panels.saveRequests().at(0);
        QCOMPARE(request.title, QStringLiteral("Save E-Invoice XML File"));
        // The proposed name joins the supplier name, the title and the number with " - " and ends
        // in .xml.
        QCOMPARE(request.proposedName, QStringLiteral("Muster Design GmbH - Rechnung - RE-2024-0042.xml"));
        QCOMPARE(request.allowedExtensions, QStringList{QStringLiteral("xml")});
        // The written bytes must equal the XML string encoded as UTF-8, built from the same
        // defaults and clock, so a fixed fixture clock keeps both timestamps identical.
        QCOMPARE(contents(path),
                 keft::evoiceXMLString(scene.invoice, scene.fixture.defaults, scene.fixture.clock).toUtf8());
        QCOMPARE(scene.status(), 1);
        // The log holds the action name, then the success line with the chosen path, and nothing
        // else.
        QCOMPARE(scene.log.lines,
                 QStringList({QStringLiteral("exportEvoiceAction"),
                              QStringLiteral("File saved successfully at ") + path}));
        QVERIFY(scene.alerts.shown().empty());
    }

    // Nothing was sent, so nothing is marked.
    void cancelledSaveMarksNothing()
    {
        Scene scene;
        // A nullopt answer stands for the user cancelling the save panel.
        scene.panels.answerNext(std::nullopt);
        QVERIFY(!keft::exportEvoiceAction(scene.invoice, scene.environment()));
        QCOMPARE(scene.status(), 0);
    }

    void failedSaveIsShownAndMarksNothing()
    {
        Scene scene;
        // The parent folders of this path do not exist and are not created, so the write fails
        // after the panel has answered.
        const QString path = scene.fixture.dir.filePath(QStringLiteral("missing/folder/chosen.xml"));
        scene.panels.answerNext(path);
        QVERIFY(!keft::exportEvoiceAction(scene.invoice, scene.environment()));
        QCOMPARE(scene.status(), 0);
        QCOMPARE(scene.alerts.shown().size(), size_t(1));
        QCOMPARE(scene.alerts.shown().front().title, QStringLiteral("Error!"));
        QVERIFY(scene.alerts.shown().front().message.contains(path));
        // The error alert names the path, and the last log line starts with the save-error prefix.
        QVERIFY(scene.log.lines.last().startsWith(QStringLiteral("Error saving file: ")));
    }

    // The details sheet's road leads here too, without a check of its own.
    void refusedDocumentAsksForNoFile()
    {
        Scene scene;
        // An empty street makes the check fail before any panel is asked for, so the queued answer
        // stays unused and no save request is recorded.
        scene.invoice.setValue(QStringLiteral("evoiceStreet"), QString());
        scene.panels.answerNext(scene.fixture.dir.filePath(QStringLiteral("chosen.xml")));
        QVERIFY(!keft::exportEvoiceAction(scene.invoice, scene.environment()));
        QVERIFY(scene.panels.saveRequests().empty());
        QCOMPARE(scene.alerts.shown().size(), size_t(1));
        QCOMPARE(scene.alerts.shown().front().title, QStringLiteral("E-Invoice Requirements"));
        QVERIFY(scene.alerts.shown().front().message.endsWith(
            QStringLiteral("The following minimum customer information is required: Street")));
        // The mail action is refused by the same check, and neither action marks the invoice.
        QVERIFY(!keft::mailEvoiceAction(scene.invoice, scene.environment()));
        QCOMPARE(scene.status(), 0);
    }

    void mailedFileNameStaysWithinFileSystemLimits()
    {
        Scene scene;
        // 300 copies of U+00FC take 600 bytes in UTF-8, more than the 255-byte name limit checked
        // below. The mail action must shorten the name while keeping the .xml ending.
        scene.invoice.setValue(QStringLiteral("title"), QString(300, QChar(0x00FC)));
        const std::optional<QString> path =
            keft::mailEvoiceAction(scene.invoice, scene.environment(scene.fixture.dir.filePath(QStringLiteral("w"))));
        QVERIFY(path);
        QVERIFY(QFileInfo(*path).fileName().toUtf8().size() <= 255);
        QVERIFY(QFileInfo(*path).fileName().endsWith(QStringLiteral(".xml")));
    }

    void mailWritesIntoThePrivateWorkingFolder()
    {
        Scene scene;
        // Slashes in the title and the number, plus a newline in the number, must not leave the
        // working folder. The expected name shows each slash replaced by "-" and the newline by a
        // blank.
        scene.invoice.setValue(QStringLiteral("title"), QStringLiteral("Rechnung ../../etc"));
        scene.invoice.setValue(QStringLiteral("number"), QStringLiteral("2024/05\n1"));
        const QString folder = scene.fixture.dir.filePath(QStringLiteral("share/Keft"));
        const std::optional<QString> path = keft::mailEvoiceAction(scene.invoice, scene.environment(folder));
        QVERIFY(path);
        QCOMPARE(QFileInfo(*path).absolutePath(), folder);
        QCOMPARE(QFileInfo(*path).fileName(),
                 QStringLiteral("Muster Design GmbH - Rechnung ..-..-etc - 2024-05 1.xml"));
        // The working folder must end up with owner read, write and execute permissions and
        // nothing for group or others.
        QCOMPARE(std::filesystem::status(folder.toStdString()).permissions(), std::filesystem::perms::owner_all);
        QCOMPARE(contents(*path),
                 keft::evoiceXMLString(scene.invoice, scene.fixture.defaults, scene.fixture.clock).toUtf8());
        QCOMPARE(scene.status(), 1);
        // The mail log records the action name, the written path, then the success line.
        QCOMPARE(scene.log.lines, QStringList({QStringLiteral("mailEvoiceAction"), *path,
                                               QStringLiteral("File saved successfully at ") + *path}));

        // A second mail replaces the file.
        scene.invoice.setValue(QStringLiteral("status"), 0);
        QCOMPARE(keft::mailEvoiceAction(scene.invoice, scene.environment(folder)), path);
    }

    void failedMailIsShown()
    {
        Scene scene;
        const QString folder = scene.fixture.dir.filePath(QStringLiteral("occupied"));
        // A plain file created where the working folder should be keeps the folder from being
        // created, so the mail fails with an error alert and the invoice is not marked.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!keft::mailEvoiceAction(scene.invoice, scene.environment(folder)));
        QCOMPARE(scene.alerts.shown().size(), size_t(1));
        QCOMPARE(scene.alerts.shown().front().title, QStringLiteral("Error!"));
        QCOMPARE(scene.status(), 0);
    }

    void marking_data()
    {
        // kind 1 is an invoice and 0 a quote. status starts at 0 for a created document; 2, 3 and
        // 4 are the overdue, paid and partly paid states named by the rows.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("markInvoiceAsSent");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("recalculations");
        // Only a created invoice with markInvoiceAsSent on moves to status 1, and only that change
        // triggers a recalculation. A quote, the setting off, or a later status are all left alone
        // without one.
        QTest::newRow("created invoice") << 1 << 0 << true << 1 << 1;
        QTest::newRow("setting off") << 1 << 0 << false << 0 << 0;
        QTest::newRow("quote") << 0 << 0 << true << 0 << 0;
        QTest::newRow("overdue stays overdue") << 1 << 2 << true << 2 << 0;
        QTest::newRow("paid stays paid") << 1 << 3 << true << 3 << 0;
        QTest::newRow("partly paid stays partly paid") << 1 << 4 << true << 4 << 0;
    }

    void marking()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(bool, markInvoiceAsSent);
        QFETCH(int, expected);
        QFETCH(int, recalculations);
        Scene scene;
        scene.invoice.setValue(QStringLiteral("kind"), kind);
        scene.invoice.setValue(QStringLiteral("status"), status);
        scene.fixture.defaults.setValue(QStringLiteral("markInvoiceAsSent"), markInvoiceAsSent);
        // markEvoiceSent is called directly, without an export or a mail, so only the marking
        // rules are tested.
        keft::markEvoiceSent(scene.invoice, scene.environment());
        QCOMPARE(scene.status(), expected);
        QCOMPARE(scene.recalculations, recalculations);
    }
};

// The GUI-less main provides the QCoreApplication that reasonsInGerman uses for its translators,
// and the .moc include builds the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestEinvoiceRequirements)
#include "tst_einvoicerequirements.moc"
