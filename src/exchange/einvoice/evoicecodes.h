#pragma once

#include <QString>

namespace keft {

// The code lists the buyer's validator applies to the e-invoice (as of XRechnung 3.0.2 with the EN 16931
// rules 1.3.15), so that the requirement check refuses what the validator would reject.

// An ISO 3166-1 alpha-2 country code ("DE"), as the validator accepts them.
bool isEvoiceCountryCode(const QString &code);
// An ISO 4217 alpha-3 currency code ("EUR").
bool isEvoiceCurrencyCode(const QString &code);
// A VAT identifier beginning with the code of its country of issue ("DE123456789"; Greece uses "EL").
bool hasVATIDCountryPrefix(const QString &vatID);

} // namespace keft
