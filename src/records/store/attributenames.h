/*
 * Declares one inline QString constant for each stored attribute name, so every translation unit
 * shares a single object for that name. It also groups the per-tax names into three-element
 * arrays, so code can loop over taxes by index 0 to 2 instead of naming each tax. Relationship
 * names sit in a separate namespace because a name such as "invoice" is used both as an attribute
 * and as a relationship.
 */
#pragma once

#include <QString>

#include <array>

namespace keft {

// The stored names of the records' attributes and relationships, the one way the code names them: a misspelt
// name is a compile error here, where a string would read as nothing. The names are those of the store and of
// the record dictionaries, and must not change. One list for all entities, which share many names (title,
// amount, date); the data model in schema.cpp is built from them.
namespace attr {
// Given a fresh value from newUniqueID() when a catalogue entry is inserted.
inline const QString uniqueID = QStringLiteral("uniqueID");
inline const QString number = QStringLiteral("number");
inline const QString title = QStringLiteral("title");
inline const QString subject = QStringLiteral("subject");
inline const QString address = QStringLiteral("address");
inline const QString clientNumber = QStringLiteral("clientNumber");
inline const QString customerTitle = QStringLiteral("customerTitle");
inline const QString customerName = QStringLiteral("customerName");
inline const QString customerVATID = QStringLiteral("customerVATID");
inline const QString emailAddress = QStringLiteral("emailAddress");
inline const QString currency = QStringLiteral("currency");
inline const QString conditions = QStringLiteral("conditions");
inline const QString footer = QStringLiteral("footer");
inline const QString notes = QStringLiteral("notes");
inline const QString dispatchNumber = QStringLiteral("dispatchNumber");
// A document's shipping charge uses its own names. A catalogue entry keeps the same data under the
// shared title and subtitle names, and selecting an entry copies from those into these.
inline const QString shippingTitle = QStringLiteral("shippingTitle");
inline const QString shippingSubtitle = QStringLiteral("shippingSubtitle");
inline const QString discountTitle = QStringLiteral("discountTitle");
inline const QString discountSubtitle = QStringLiteral("discountSubtitle");
inline const QString evoiceContact = QStringLiteral("evoiceContact");
inline const QString evoiceName = QStringLiteral("evoiceName");
inline const QString evoiceLegalName = QStringLiteral("evoiceLegalName");
inline const QString evoiceStreet = QStringLiteral("evoiceStreet");
inline const QString evoicePostalCode = QStringLiteral("evoicePostalCode");
inline const QString evoiceCity = QStringLiteral("evoiceCity");
inline const QString evoiceCountryCode = QStringLiteral("evoiceCountryCode");
inline const QString evoiceTaxScheme = QStringLiteral("evoiceTaxScheme");
inline const QString evoiceCurrency = QStringLiteral("evoiceCurrency");
inline const QString invoiceMisc2 = QStringLiteral("invoiceMisc2");
inline const QString miscString1 = QStringLiteral("miscString1");
inline const QString miscString2 = QStringLiteral("miscString2");
inline const QString miscString3 = QStringLiteral("miscString3");
// Both hold integers: documentKind and documentStatus read them with integer() and cast the result
// to their enums.
inline const QString kind = QStringLiteral("kind");
inline const QString status = QStringLiteral("status");
inline const QString tax1Kind = QStringLiteral("tax1Kind");
inline const QString tax2Kind = QStringLiteral("tax2Kind");
inline const QString tax3Kind = QStringLiteral("tax3Kind");
inline const QString discountKind = QStringLiteral("discountKind");
inline const QString date = QStringLiteral("date");
inline const QString due = QStringLiteral("due");
inline const QString sent = QStringLiteral("sent");
inline const QString dispatched = QStringLiteral("dispatched");
inline const QString paid = QStringLiteral("paid");
inline const QString reminderSentDate = QStringLiteral("reminderSentDate");
inline const QString isPaid = QStringLiteral("isPaid");
inline const QString isDispatched = QStringLiteral("isDispatched");
inline const QString hasInvoiceTaxableAmounts = QStringLiteral("hasInvoiceTaxableAmounts");
// The document's shipping switches, written together by ShippingForm::writeTo and set from a
// catalogue entry by selectRecentShipping.
inline const QString isShippingEnabled = QStringLiteral("isShippingEnabled");
inline const QString hasShippingSubtitle = QStringLiteral("hasShippingSubtitle");
inline const QString isShippingTax1Enabled = QStringLiteral("isShippingTax1Enabled");
inline const QString isShippingTax2Enabled = QStringLiteral("isShippingTax2Enabled");
inline const QString isShippingTax3Enabled = QStringLiteral("isShippingTax3Enabled");
inline const QString isDiscountEnabled = QStringLiteral("isDiscountEnabled");
inline const QString hasDiscountSubtitle = QStringLiteral("hasDiscountSubtitle");
inline const QString isReminderSent = QStringLiteral("isReminderSent");
// Shared by several entities. A shipping catalogue entry keeps its charge here, and the duplicate
// check compares it after narrowing to float.
inline const QString amount = QStringLiteral("amount");
inline const QString subAmount = QStringLiteral("subAmount");
inline const QString paidAmount = QStringLiteral("paidAmount");
inline const QString dueAmount = QStringLiteral("dueAmount");
inline const QString tax1Percent = QStringLiteral("tax1Percent");
inline const QString tax2Percent = QStringLiteral("tax2Percent");
inline const QString tax3Percent = QStringLiteral("tax3Percent");
inline const QString tax1Amount = QStringLiteral("tax1Amount");
inline const QString tax2Amount = QStringLiteral("tax2Amount");
inline const QString tax3Amount = QStringLiteral("tax3Amount");
inline const QString tax1TaxableAmount = QStringLiteral("tax1TaxableAmount");
inline const QString tax2TaxableAmount = QStringLiteral("tax2TaxableAmount");
inline const QString tax3TaxableAmount = QStringLiteral("tax3TaxableAmount");
inline const QString taxExclusiveAmount = QStringLiteral("taxExclusiveAmount");
inline const QString invoiceDiscountSum = QStringLiteral("invoiceDiscountSum");
inline const QString discountAmount = QStringLiteral("discountAmount");
inline const QString discountPercent = QStringLiteral("discountPercent");
// Written as the form's float and read back through real(), so shipping amounts round-trip in
// single precision.
inline const QString shippingAmount = QStringLiteral("shippingAmount");
inline const QString subtitle = QStringLiteral("subtitle");
inline const QString unit = QStringLiteral("unit");
inline const QString sku = QStringLiteral("sku");
// Only the shipping catalogue entry receives the popover's note; the document side has no shipping
// note.
inline const QString note = QStringLiteral("note");
inline const QString tax1Title = QStringLiteral("tax1Title");
inline const QString tax2Title = QStringLiteral("tax2Title");
inline const QString tax3Title = QStringLiteral("tax3Title");
inline const QString unitCount = QStringLiteral("unitCount");
inline const QString baseAmount = QStringLiteral("baseAmount");
inline const QString isTax1Applied = QStringLiteral("isTax1Applied");
inline const QString isTax2Applied = QStringLiteral("isTax2Applied");
inline const QString isTax3Applied = QStringLiteral("isTax3Applied");
inline const QString isTax2Compound = QStringLiteral("isTax2Compound");
inline const QString isTax3Compound = QStringLiteral("isTax3Compound");
// On a catalogue entry these three flags, together with hasSubtitle, become the document's
// hasShippingSubtitle and isShippingTaxNEnabled when the entry is selected.
inline const QString hasSubtitle = QStringLiteral("hasSubtitle");
inline const QString isTax1Enabled = QStringLiteral("isTax1Enabled");
inline const QString isTax2Enabled = QStringLiteral("isTax2Enabled");
inline const QString isTax3Enabled = QStringLiteral("isTax3Enabled");
inline const QString street = QStringLiteral("street");
inline const QString streetNumber = QStringLiteral("streetNumber");
inline const QString zip = QStringLiteral("zip");
inline const QString city = QStringLiteral("city");
inline const QString country = QStringLiteral("country");
inline const QString phone = QStringLiteral("phone");
inline const QString ibanNumber = QStringLiteral("ibanNumber");
inline const QString customerEmail = QStringLiteral("customerEmail");
inline const QString customerFirstName = QStringLiteral("customerFirstName");
inline const QString customerLastName = QStringLiteral("customerLastName");
inline const QString customerSurName = QStringLiteral("customerSurName");
inline const QString customerReference = QStringLiteral("customerReference");
inline const QString customerReferenceCode = QStringLiteral("customerReferenceCode");
inline const QString invoice = QStringLiteral("invoice");
inline const QString item = QStringLiteral("item");
inline const QString css = QStringLiteral("css");
inline const QString isDefault = QStringLiteral("isDefault");
// insertRecentShipping fills these with text, integer, real, boolean and date values respectively,
// with misc5 set to the insertion time.
inline const QString misc1 = QStringLiteral("misc1");
inline const QString misc2 = QStringLiteral("misc2");
inline const QString misc3 = QStringLiteral("misc3");
inline const QString misc4 = QStringLiteral("misc4");
inline const QString misc5 = QStringLiteral("misc5");

// The numbered attributes of the three taxes, tax 1 first.
inline const std::array<QString, 3> taxTitle{tax1Title, tax2Title, tax3Title};
// Each array copies the single names defined above it in this header, so the arrays must stay
// below them.
inline const std::array<QString, 3> taxPercent{tax1Percent, tax2Percent, tax3Percent};
inline const std::array<QString, 3> taxAmount{tax1Amount, tax2Amount, tax3Amount};
inline const std::array<QString, 3> taxableAmount{tax1TaxableAmount, tax2TaxableAmount, tax3TaxableAmount};
inline const std::array<QString, 3> isTaxApplied{isTax1Applied, isTax2Applied, isTax3Applied};
// Paired by index with isShippingTaxEnabled: selectRecentShipping copies element i of this array
// on the entry into element i of that array on the document.
inline const std::array<QString, 3> isTaxEnabled{isTax1Enabled, isTax2Enabled, isTax3Enabled};
inline const std::array<QString, 3> isShippingTaxEnabled{isShippingTax1Enabled, isShippingTax2Enabled,
                                                         isShippingTax3Enabled};
} // namespace attr

namespace relation {
// Relationship names resolved through EntityDef::relationshipIndex; "invoice" is spelt like
// attr::invoice, but the two are separate constants used in separate lookups.
inline const QString items = QStringLiteral("items");
inline const QString invoice = QStringLiteral("invoice");
// "template" is a keyword.
inline const QString template_ = QStringLiteral("template");
} // namespace relation

} // namespace keft
