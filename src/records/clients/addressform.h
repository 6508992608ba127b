#pragma once

#include <QString>

namespace keft {

// The fields of the address popover.
struct AddressForm
{
    QString address; // several lines
    QString clientNumber;
    QString emailAddress;
    QString vatId;
    QString clientTitle;
    // The e-invoice buyer fields.
    QString evoiceContact;
    QString evoicePostalCode;
    QString evoiceStreet;
    QString evoiceCity;
    QString evoiceCountryCode;
    QString evoiceTaxScheme;
    QString evoiceName;
    QString evoiceLegalName;
    QString evoiceCurrency;
    // A readable contact was picked since the popover opened: only then does it name the client, by these names.
    bool contactPicked = false;
    QString clientFirstName;
    QString clientLastName;
    // The card last picked could not be read.
    bool unreadableCard = false;
};

} // namespace keft
