#pragma once

#include <QList>
#include <QString>

namespace keft {

struct ContactEmail
{
    QString address;
    bool work = false; // labelled as a work address
};

struct ContactAddress
{
    QString street;
    QString city;
    QString zip;
    QString state;
    QString country;
    QString countryCode; // ISO 3166 alpha-2 in upper case, "" when the card has none
};

// One person of the user's contacts with the values the address popover takes from it.
struct Contact
{
    QString displayName; // as the picker lists it; "" when the card names nobody
    QString firstName;
    QString lastName;
    QString organization;
    QList<ContactEmail> emails;      // in the card's order
    bool hasAddress = false;
    ContactAddress primaryAddress;   // the preferred address, else the first
    // False for a card that could not be read (truncated, undecodable, unknown version): it is listed so the user
    // can find it, and picking it reports it instead of filling the form with half of it.
    bool readable = true;
    QString sourceFile;
};

} // namespace keft
