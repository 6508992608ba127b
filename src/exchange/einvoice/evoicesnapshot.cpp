#include "exchange/einvoice/evoicesnapshot.h"

#include "records/settings/userdefaults.h"
#include "records/store/record.h"

namespace keft {

namespace {

EvoiceSupplier supplierOf(const UserDefaults &defaults)
{
    const auto setting = [&](const char *key) { return defaults.string(QString::fromLatin1(key)).trimmed(); };
    EvoiceSupplier supplier;
    supplier.currency = setting("prefsSupplierCurrency");
    supplier.endpointID = setting("prefsSupplierEndpointID");
    supplier.electronicMail = setting("prefsSupplierElectronicMail");
    supplier.name = setting("prefsName");
    supplier.legalName = setting("prefsSupplierLegalName");
    supplier.street = setting("prefsSupplierStreet");
    supplier.city = setting("prefsSupplierCity");
    supplier.postalZone = setting("prefsSupplierPostalZone");
    supplier.countryCode = setting("prefsSupplierCountryCode");
    supplier.vatID = setting("prefsSupplierID");
    supplier.taxScheme = setting("prefsSupplierTaxScheme");
    supplier.taxID = setting("prefsSupplierTaxID");
    supplier.contact = setting("prefsSupplierContact");
    supplier.contactPhone = setting("prefsSupplierContactPhone");
    supplier.iban = setting("prefsSupplierIBAN");
    return supplier;
}

EvoiceBuyer buyerOf(const Record &invoice)
{
    const auto text = [&](const char *attribute) { return invoice.text(QString::fromLatin1(attribute)).trimmed(); };
    EvoiceBuyer buyer;
    buyer.electronicMail = text("emailAddress");
    buyer.legalName = text("evoiceLegalName");
    buyer.vatID = text("customerVATID");
    buyer.currency = text("evoiceCurrency");
    buyer.taxScheme = text("evoiceTaxScheme");
    buyer.countryCode = text("evoiceCountryCode");
    buyer.street = text("evoiceStreet");
    buyer.postalCode = text("evoicePostalCode");
    buyer.city = text("evoiceCity");
    buyer.contact = text("evoiceContact");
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
    line.title = item.text(QStringLiteral("title")).trimmed();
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
    s.number = invoice.text(QStringLiteral("number")).trimmed();
    s.title = invoice.text(QStringLiteral("title")).trimmed();
    s.date = invoice.date(QStringLiteral("date"));
    s.due = invoice.date(QStringLiteral("due"));
    s.dispatched = invoice.date(QStringLiteral("dispatched"));
    s.isDispatched = invoice.flag(QStringLiteral("isDispatched"));

    s.taxPercent = {invoice.real(QStringLiteral("tax1Percent")), invoice.real(QStringLiteral("tax2Percent")),
                    invoice.real(QStringLiteral("tax3Percent"))};
    for (const Record *item : invoice.relatedSet(QStringLiteral("items")))
        s.items.push_back(itemOf(*item));

    s.isShippingEnabled = invoice.flag(QStringLiteral("isShippingEnabled"));
    s.shippingTitle = invoice.text(QStringLiteral("shippingTitle")).trimmed();
    s.shippingAmount = invoice.real(QStringLiteral("shippingAmount"));
    s.shippingTaxEnabled = flags(invoice, "isShippingTax1Enabled", "isShippingTax2Enabled", "isShippingTax3Enabled");

    s.isDiscountEnabled = invoice.flag(QStringLiteral("isDiscountEnabled"));
    s.discountTitle = invoice.text(QStringLiteral("discountTitle")).trimmed();
    s.invoiceDiscountSum = invoice.real(QStringLiteral("invoiceDiscountSum"));

    s.isAmountSet = invoice.isSet(QStringLiteral("amount"));
    s.amount = invoice.real(QStringLiteral("amount"));

    s.beforeTaxes = defaults.boolean(QStringLiteral("beforeTaxesBool"));
    s.shippingTaxCompound = {false, defaults.boolean(QStringLiteral("tax2IsCompound")),
                             defaults.boolean(QStringLiteral("tax3IsCompound"))};
    return s;
}

} // namespace keft
