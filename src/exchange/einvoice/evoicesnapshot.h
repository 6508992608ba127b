#pragma once

#include "records/store/documentkind.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

namespace keft {

class Record;
class UserDefaults;

// Everything the e-invoice is made of, read once from the document, its items and the settings, so that the
// requirement check and the writer see the same values. Texts are trimmed and keep only what XML can carry: a
// field of blanks or control characters counts as missing.

struct EvoiceSupplier
{
    QString currency;       // prefsSupplierCurrency
    QString endpointID;     // prefsSupplierEndpointID
    QString electronicMail; // prefsSupplierElectronicMail
    QString name;           // prefsName
    QString legalName;      // prefsSupplierLegalName
    QString street;         // prefsSupplierStreet
    QString city;           // prefsSupplierCity
    QString postalZone;     // prefsSupplierPostalZone
    QString countryCode;    // prefsSupplierCountryCode
    QString vatID;          // prefsSupplierID
    QString taxScheme;      // prefsSupplierTaxScheme
    QString taxID;          // prefsSupplierTaxID
    QString contact;        // prefsSupplierContact
    QString contactPhone;   // prefsSupplierContactPhone
    QString iban;           // prefsSupplierIBAN
};

struct EvoiceBuyer
{
    QString electronicMail; // emailAddress
    QString legalName;      // evoiceLegalName
    QString vatID;          // customerVATID
    QString currency;       // evoiceCurrency
    QString taxScheme;      // evoiceTaxScheme
    QString countryCode;    // evoiceCountryCode
    QString street;         // evoiceStreet
    QString postalCode;     // evoicePostalCode
    QString city;           // evoiceCity
    QString contact;        // evoiceContact
};

using TaxFlags = std::array<bool, 3>; // taxes 1, 2 and 3

struct EvoiceItem
{
    QString title;
    double unitCount = 0;
    double baseAmount = 0;
    double subAmount = 0;
    TaxFlags taxApplied{};  // isTax1Applied .. isTax3Applied
    TaxFlags taxCompound{}; // isTax2Compound, isTax3Compound (tax 1 never compounds)
};

struct EvoiceSnapshot
{
    EvoiceSupplier supplier;
    EvoiceBuyer buyer;

    DocumentKind kind = DocumentKind::Quote;
    QString number;
    QString title;
    QString currency; // the document's own, which its page prints (a code such as "USD" or a symbol)
    QDateTime date;
    QDateTime due;
    QDateTime dispatched;
    bool isDispatched = false;

    std::array<double, 3> taxPercent{}; // the document's rates, fractions
    std::array<double, 3> taxAmount{};  // the document's taxes as the calculation stored them
    std::vector<EvoiceItem> items;      // in the document's item order

    bool isShippingEnabled = false;
    QString shippingTitle;
    double shippingAmount = 0;
    TaxFlags shippingTaxEnabled{};

    bool isDiscountEnabled = false;
    QString discountTitle;
    double invoiceDiscountSum = 0;
    bool isDiscountPercentage = false; // discountKind other than 0
    double discountPercent = 0;        // a fraction

    bool isAmountSet = false;
    double amount = 0;

    // Settings of the calculation.
    bool beforeTaxes = false;        // beforeTaxesBool
    TaxFlags shippingTaxCompound{};  // tax2IsCompound, tax3IsCompound
};

EvoiceSnapshot evoiceSnapshot(const Record &invoice, const UserDefaults &defaults);

// The calendar day of `moment` in the local time zone as the e-invoice states it, or an invalid date when there
// is none or its year lies outside 1 to 9999, which the format's "yyyy-MM-dd" cannot carry.
QDate evoiceDate(const QDateTime &moment);

} // namespace keft
