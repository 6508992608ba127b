/*
 * Gives each e-invoice test a throwaway store and settings file inside one temporary directory,
 * with the supplier settings already filled in. A test calls invoice() to insert a document, then
 * addItem, setShipping and setDiscount to shape it, and calculate last to fill its amounts. Every
 * helper writes into the shared context, and calculate reads the shared defaults and writes to the
 * shared log. The fixed clock hands the e-invoice writer one stable "now".
 */
#pragma once

// Documents for the e-invoice tests: a temporary store and settings with a complete supplier, documents with a
// complete buyer, and the application's own calculation to fill their amounts.

#include "doubles/fixedclock.h"
#include "doubles/memorylog.h"
#include "records/calc/invoicecalculation.h"
#include "records/services/clock.h"
#include "records/services/log.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace einvoicetest {

using keft::Record;

// 12:00 UTC is the same calendar day in every zone the tests run in.
inline QDateTime noonUtc(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(12, 0), QTimeZone::utc());
}

// Each Fixture owns its own directory and store, so one can be built per test row, and documents
// from one fixture never meet another's.
class Fixture
{
public:
    Fixture()
        : defaults(dir.filePath(QStringLiteral("prefs.plist")))
    {
        // The store file lives in the same temporary directory as the settings file, so both
        // vanish with the fixture.
        QString error;
        context = keft::ObjectContext::open(dir.filePath(QStringLiteral("Keft.zdat")), &error);
        // A store that cannot be opened ends the whole test run with the store's error, instead of
        // letting every later insert fail.
        if (!context)
            qFatal("store: %s", qPrintable(error));
        // Sets the supplier fields and the two switches at once. Tests may still change any of
        // them on defaults before calling calculate.
        defaults.merge({
            {QStringLiteral("prefsSupplierCurrency"), QStringLiteral("EUR")},
            {QStringLiteral("prefsSupplierEndpointID"), QStringLiteral("4000001123452")},
            {QStringLiteral("prefsSupplierElectronicMail"), QStringLiteral("rechnung@muster-design.example")},
            {QStringLiteral("prefsName"), QStringLiteral("Muster Design")},
            {QStringLiteral("prefsSupplierLegalName"), QStringLiteral("Muster Design GmbH")},
            {QStringLiteral("prefsSupplierStreet"), QStringLiteral("Hauptstraße 1")},
            {QStringLiteral("prefsSupplierCity"), QStringLiteral("Berlin")},
            {QStringLiteral("prefsSupplierPostalZone"), QStringLiteral("10115")},
            {QStringLiteral("prefsSupplierCountryCode"), QStringLiteral("DE")},
            {QStringLiteral("prefsSupplierID"), QStringLiteral("DE123456789")},
            {QStringLiteral("prefsSupplierTaxScheme"), QStringLiteral("VAT")},
            {QStringLiteral("prefsSupplierTaxID"), QStringLiteral("12/345/67890")},
            {QStringLiteral("prefsSupplierContact"), QStringLiteral("Erika Muster")},
            {QStringLiteral("prefsSupplierContactPhone"), QStringLiteral("+49 30 1234567")},
            {QStringLiteral("prefsSupplierIBAN"), QStringLiteral("DE02120300000000202051")},
            {QStringLiteral("beforeTaxesBool"), true},
            {QStringLiteral("markInvoiceAsSent"), true},
        });
    }

    // An invoice with a complete buyer, rates 19 %, 7 % and 10 %, no items yet.
    Record &invoice()
    {
        Record &r = *context->insert(QStringLiteral("Invoice"));
        const QVariantMap values{
            {QStringLiteral("kind"), 1},
            {QStringLiteral("status"), 0},
            {QStringLiteral("number"), QStringLiteral("RE-2024-0042")},
            {QStringLiteral("title"), QStringLiteral("Rechnung")},
            {QStringLiteral("date"), noonUtc(2024, 3, 15)},
            {QStringLiteral("due"), noonUtc(2024, 3, 29)},
            {QStringLiteral("dispatched"), noonUtc(2024, 3, 14)},
            {QStringLiteral("isDispatched"), false},
            {QStringLiteral("tax1Percent"), double(0.19f)},
            {QStringLiteral("tax2Percent"), double(0.07f)},
            {QStringLiteral("tax3Percent"), double(0.10f)},
            {QStringLiteral("emailAddress"), QStringLiteral("einkauf@kunde.example")},
            {QStringLiteral("evoiceLegalName"), QStringLiteral("Kunde & Söhne AG")},
            {QStringLiteral("customerVATID"), QStringLiteral("DE987654321")},
            {QStringLiteral("evoiceCurrency"), QStringLiteral("EUR")},
            {QStringLiteral("evoiceTaxScheme"), QStringLiteral("VAT")},
            {QStringLiteral("evoiceCountryCode"), QStringLiteral("DE")},
            {QStringLiteral("evoiceStreet"), QStringLiteral("Marktplatz 5")},
            {QStringLiteral("evoicePostalCode"), QStringLiteral("80331")},
            {QStringLiteral("evoiceCity"), QStringLiteral("München")},
            {QStringLiteral("evoiceContact"), QStringLiteral("Max Kunde")},
        };
        // A QVariantMap iterates in key order, so the fields are written alphabetically, not in
        // the order listed.
        for (auto it = values.begin(); it != values.end(); ++it)
            r.setValue(it.key(), it.value());
        return r;
    }

    // tax: 0 none, 1..3 that tax at the document's rate. Prices and quantities are stored in single precision,
    // as the item popover stores them.
    Record &addItem(Record &invoice, const QString &title, double quantity, double price, int tax = 1)
    {
        Record &item = *context->insert(QStringLiteral("Item"));
        item.setValue(QStringLiteral("title"), title);
        item.setValue(QStringLiteral("unitCount"), quantity);
        item.setValue(QStringLiteral("baseAmount"), price);
        // Exactly one applied flag matches tax. For example, tax 2 sets isTax2Applied and clears
        // isTax1Applied and isTax3Applied, while tax 0 clears all three.
        for (int n = 1; n <= 3; ++n) {
            item.setValue(QStringLiteral("isTax%1Applied").arg(n), n == tax);
            // Copies the invoice's rate into the item when the item is added. A rate changed on
            // the invoice later does not reach items that already exist.
            item.setValue(QStringLiteral("tax%1Percent").arg(n), invoice.real(QStringLiteral("tax%1Percent").arg(n)));
        }
        // Without this link the item is only in the store. It would not be in the invoice's items
        // set, which the tests hand to the HTML builder.
        invoice.addToSet(QStringLiteral("items"), &item);
        return item;
    }

    // tax: 0 untaxed shipping, 1..3 that tax.
    void setShipping(Record &invoice, double amount, int tax)
    {
        invoice.setValue(QStringLiteral("isShippingEnabled"), true);
        invoice.setValue(QStringLiteral("shippingTitle"), QStringLiteral("Versand"));
        invoice.setValue(QStringLiteral("shippingAmount"), amount);
        for (int n = 1; n <= 3; ++n)
            invoice.setValue(QStringLiteral("isShippingTax%1Enabled").arg(n), n == tax);
    }

    // A percentage (a fraction) or a fixed amount, before taxes.
    void setDiscount(Record &invoice, bool percentage, double value)
    {
        invoice.setValue(QStringLiteral("isDiscountEnabled"), true);
        invoice.setValue(QStringLiteral("discountTitle"), QStringLiteral("Treuerabatt"));
        // Kind 1 means a percentage and 0 a fixed amount, and only the matching field is written.
        // For example, (true, 0.05) sets discountPercent to 0.05 and leaves discountAmount alone.
        invoice.setValue(QStringLiteral("discountKind"), percentage ? 1 : 0);
        invoice.setValue(percentage ? QStringLiteral("discountPercent") : QStringLiteral("discountAmount"), value);
    }

    // Reads the fixture's current defaults, so a setting changed just before this call, such as
    // beforeTaxesBool, takes effect.
    void calculate(Record &invoice) { keft::calculateInvoice(invoice, defaults, log); }

    // Declared first, so the directory exists before defaults and context use its paths, and is
    // destroyed last, after the store has closed.
    QTemporaryDir dir;
    keft::UserDefaults defaults;
    std::unique_ptr<keft::ObjectContext> context;
    keft::MemoryLog log;
    // 20 March 2024 falls between the invoice's date of the 15th and its due date of the 29th.
    keft::FixedClock clock{noonUtc(2024, 3, 20)};
};

} // namespace einvoicetest
