/*
 * Reads a document record, its items and the user settings into one EvoiceSnapshot, so that the
 * requirement check and the XML writer work from the same values. Every text goes through field,
 * which passes it through xmlText and then trims it, so a text of blanks alone comes out empty and
 * counts as missing. Numbers, dates and flags are copied as the record or the settings store them,
 * with no checks here. evoiceDate later turns a stored moment into the day the e-invoice states.
 */
#include "exchange/einvoice/evoicesnapshot.h"

#include "exchange/einvoice/xmlnode.h"
#include "records/settings/userdefaults.h"
#include "records/store/documentkind.h"

namespace keft {

namespace {

// What the e-invoice can state of a text: a field of blanks or control characters is missing, and the check
// must see it so.
QString field(const QString &text)
{
    // The trim runs on what xmlText returns, not on the raw text, so the emptiness the requirement
    // check tests is that of the text the e-invoice would carry.
    return xmlText(text).trimmed();
}

QString textOf(const Record &record, const QString &attribute)
{
    return field(record.text(attribute));
}

EvoiceSupplier supplierOf(const UserDefaults &defaults)
{
    // Settings get the same cleanup as record texts. The supplier name comes from prefsName and
    // the VAT ID from prefsSupplierID, not from settings named after them.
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
    buyer.electronicMail = textOf(invoice, attr::emailAddress);
    buyer.legalName = textOf(invoice, attr::evoiceLegalName);
    buyer.vatID = textOf(invoice, attr::customerVATID);
    buyer.currency = textOf(invoice, attr::evoiceCurrency);
    buyer.taxScheme = textOf(invoice, attr::evoiceTaxScheme);
    buyer.countryCode = textOf(invoice, attr::evoiceCountryCode);
    buyer.street = textOf(invoice, attr::evoiceStreet);
    buyer.postalCode = textOf(invoice, attr::evoicePostalCode);
    buyer.city = textOf(invoice, attr::evoiceCity);
    buyer.contact = textOf(invoice, attr::evoiceContact);
    return buyer;
}

// An empty name stands for a flag the record does not have.
TaxFlags flags(const Record &record, const std::array<QString, 3> &names)
{
    // An empty name gives false without asking the record, so a flag the record lacks is always
    // reported as not set.
    const auto flag = [&](const QString &name) { return !name.isEmpty() && record.flag(name); };
    return {flag(names[0]), flag(names[1]), flag(names[2])};
}

EvoiceItem itemOf(const Record &item)
{
    EvoiceItem line;
    line.title = textOf(item, attr::title);
    line.unitCount = item.real(attr::unitCount);
    line.baseAmount = item.real(attr::baseAmount);
    line.subAmount = item.real(attr::subAmount);
    line.taxApplied = flags(item, attr::isTaxApplied);
    // The empty first name keeps taxCompound[0] false, because tax 1 has no compound attribute to
    // read.
    line.taxCompound = flags(item, {QString(), attr::isTax2Compound, attr::isTax3Compound});
    return line;
}

} // namespace

EvoiceSnapshot evoiceSnapshot(const Record &invoice, const UserDefaults &defaults)
{
    EvoiceSnapshot s;
    s.supplier = supplierOf(defaults);
    s.buyer = buyerOf(invoice);

    s.kind = documentKind(invoice);
    s.number = textOf(invoice, attr::number);
    s.title = textOf(invoice, attr::title);
    s.currency = textOf(invoice, attr::currency);
    // Dates are copied unchecked; an invalid or far-off date only shows up later, through
    // evoiceDate.
    s.date = invoice.date(attr::date);
    s.due = invoice.date(attr::due);
    s.dispatched = invoice.date(attr::dispatched);
    s.isDispatched = invoice.flag(attr::isDispatched);

    s.taxPercent = {invoice.real(attr::tax1Percent), invoice.real(attr::tax2Percent),
                    invoice.real(attr::tax3Percent)};
    s.taxAmount = {invoice.real(attr::tax1Amount), invoice.real(attr::tax2Amount),
                   invoice.real(attr::tax3Amount)};
    // Each related item becomes one EvoiceItem, in the order relatedSet yields them. A document
    // without items leaves the vector empty, and the requirement check reports that.
    for (const Record *item : invoice.relatedSet(relation::items))
        s.items.push_back(itemOf(*item));

    s.isShippingEnabled = invoice.flag(attr::isShippingEnabled);
    s.shippingTitle = textOf(invoice, attr::shippingTitle);
    s.shippingAmount = invoice.real(attr::shippingAmount);
    s.shippingTaxEnabled = flags(invoice, attr::isShippingTaxEnabled);

    s.isDiscountEnabled = invoice.flag(attr::isDiscountEnabled);
    s.discountTitle = textOf(invoice, attr::discountTitle);
    s.invoiceDiscountSum = invoice.real(attr::invoiceDiscountSum);
    // Any discountKind other than 0 counts as a percentage; 1 and 2 both do.
    s.isDiscountPercentage = invoice.integer(attr::discountKind) != 0;
    s.discountPercent = invoice.real(attr::discountPercent);

    // Whether the amount is set is kept apart from its value, so the check can tell an unset
    // amount from a stored one.
    s.isAmountSet = invoice.isSet(attr::amount);
    s.amount = invoice.real(attr::amount);

    s.beforeTaxes = defaults.value(setting::beforeTaxesBool);
    // The shipping compound flags come from the settings, not the record. As with items, tax 1 is
    // never compound.
    s.shippingTaxCompound = {false, defaults.value(setting::tax2IsCompound),
                             defaults.value(setting::tax3IsCompound)};
    return s;
}

QDate evoiceDate(const QDateTime &moment)
{
    // An invalid moment gives an invalid day at once. Otherwise the day is taken in local time: a
    // moment late in the evening UTC can fall on the next day in a zone east of UTC.
    const QDate day = moment.isValid() ? moment.toLocalTime().date() : QDate();
    // Year 0 and years past 9999 are refused as well as invalid days, so every day returned fits
    // the four-digit year form.
    return day.isValid() && day.year() >= 1 && day.year() <= 9999 ? day : QDate();
}

} // namespace keft
