#include "exchange/einvoice/evoicesnapshot.h"

#include "exchange/einvoice/xmlnode.h"
#include "records/settings/userdefaults.h"
#include "records/store/record.h"

namespace keft {

namespace {

// What the e-invoice can state of a text: a field of blanks or control characters is missing, and the check
// must see it so.
QString field(const QString &text)
{
    return xmlText(text).trimmed();
}

QString textOf(const Record &record, const char *attribute)
{
    return field(record.text(QString::fromLatin1(attribute)));
}

EvoiceSupplier supplierOf(const UserDefaults &defaults)
{
    const auto text = [&](const Setting<QString> &key) { return field(defaults.value(key)); };
    EvoiceSupplier supplier;
    supplier.currency = text(setting::prefsSupplierCurrency);
    supplier.endpointID = text(setting::prefsSupplierEndpointID);
    supplier.electronicMail = text(setting::prefsSupplierElectronicMail);
    supplier.name = text(setting::prefsName);
    supplier.legalName = text(setting::prefsSupplierLegalName);
    supplier.street = text(setting::prefsSupplierStreet);
    supplier.city = text(setting::prefsSupplierCity);
    supplier.postalZone = text(setting::prefsSupplierPostalZone);
    supplier.countryCode = text(setting::prefsSupplierCountryCode);
    supplier.vatID = text(setting::prefsSupplierID);
    supplier.taxScheme = text(setting::prefsSupplierTaxScheme);
    supplier.taxID = text(setting::prefsSupplierTaxID);
    supplier.contact = text(setting::prefsSupplierContact);
    supplier.contactPhone = text(setting::prefsSupplierContactPhone);
    supplier.iban = text(setting::prefsSupplierIBAN);
    return supplier;
}

EvoiceBuyer buyerOf(const Record &invoice)
{
    EvoiceBuyer buyer;
    buyer.electronicMail = textOf(invoice, "emailAddress");
    buyer.legalName = textOf(invoice, "evoiceLegalName");
    buyer.vatID = textOf(invoice, "customerVATID");
    buyer.currency = textOf(invoice, "evoiceCurrency");
    buyer.taxScheme = textOf(invoice, "evoiceTaxScheme");
    buyer.countryCode = textOf(invoice, "evoiceCountryCode");
    buyer.street = textOf(invoice, "evoiceStreet");
    buyer.postalCode = textOf(invoice, "evoicePostalCode");
    buyer.city = textOf(invoice, "evoiceCity");
    buyer.contact = textOf(invoice, "evoiceContact");
    return buyer;
}

TaxFlags flags(const Record &record, const char *first, const char *second, const char *third)
{
    const auto flag = [&](const char *name) { return name && record.flag(QString::fromLatin1(name)); };
    return {flag(first), flag(second), flag(third)};
}

EvoiceItem itemOf(const Record &item)
{
    EvoiceItem line;
    line.title = textOf(item, "title");
    line.unitCount = item.real(QStringLiteral("unitCount"));
    line.baseAmount = item.real(QStringLiteral("baseAmount"));
    line.subAmount = item.real(QStringLiteral("subAmount"));
    line.taxApplied = flags(item, "isTax1Applied", "isTax2Applied", "isTax3Applied");
    line.taxCompound = flags(item, nullptr, "isTax2Compound", "isTax3Compound");
    return line;
}

} // namespace

EvoiceSnapshot evoiceSnapshot(const Record &invoice, const UserDefaults &defaults)
{
    EvoiceSnapshot s;
    s.supplier = supplierOf(defaults);
    s.buyer = buyerOf(invoice);

    s.kind = invoice.integer(QStringLiteral("kind"));
    s.number = textOf(invoice, "number");
    s.title = textOf(invoice, "title");
    s.date = invoice.date(QStringLiteral("date"));
    s.due = invoice.date(QStringLiteral("due"));
    s.dispatched = invoice.date(QStringLiteral("dispatched"));
    s.isDispatched = invoice.flag(QStringLiteral("isDispatched"));

    s.taxPercent = {invoice.real(QStringLiteral("tax1Percent")), invoice.real(QStringLiteral("tax2Percent")),
                    invoice.real(QStringLiteral("tax3Percent"))};
    s.taxAmount = {invoice.real(QStringLiteral("tax1Amount")), invoice.real(QStringLiteral("tax2Amount")),
                   invoice.real(QStringLiteral("tax3Amount"))};
    for (const Record *item : invoice.relatedSet(QStringLiteral("items")))
        s.items.push_back(itemOf(*item));

    s.isShippingEnabled = invoice.flag(QStringLiteral("isShippingEnabled"));
    s.shippingTitle = textOf(invoice, "shippingTitle");
    s.shippingAmount = invoice.real(QStringLiteral("shippingAmount"));
    s.shippingTaxEnabled = flags(invoice, "isShippingTax1Enabled", "isShippingTax2Enabled", "isShippingTax3Enabled");

    s.isDiscountEnabled = invoice.flag(QStringLiteral("isDiscountEnabled"));
    s.discountTitle = textOf(invoice, "discountTitle");
    s.invoiceDiscountSum = invoice.real(QStringLiteral("invoiceDiscountSum"));
    s.isDiscountPercentage = invoice.integer(QStringLiteral("discountKind")) != 0;
    s.discountPercent = invoice.real(QStringLiteral("discountPercent"));

    s.isAmountSet = invoice.isSet(QStringLiteral("amount"));
    s.amount = invoice.real(QStringLiteral("amount"));

    s.beforeTaxes = defaults.value(setting::beforeTaxesBool);
    s.shippingTaxCompound = {false, defaults.value(setting::tax2IsCompound),
                             defaults.value(setting::tax3IsCompound)};
    return s;
}

QDate evoiceDate(const QDateTime &moment)
{
    const QDate day = moment.isValid() ? moment.toLocalTime().date() : QDate();
    return day.isValid() && day.year() >= 1 && day.year() <= 9999 ? day : QDate();
}

} // namespace keft
