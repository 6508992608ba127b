#pragma once

#include <QString>

namespace keft {

class UserDefaults;

// The person values an address pattern can show.
struct PersonValues
{
    QString firstName;
    QString lastName;
    QString company;
    QString street;
    QString city;
    QString zip;
    QString state;
    QString country;
};

// The address text from the setting prefsAddressPattern (a hint when it is missing): the eight tokens replaced in
// a fixed order, each in one literal pass, so a value that holds a later token gets that token replaced too.
QString composeAddress(const UserDefaults &defaults, const PersonValues &person);

// The customer name by clientNamePatternTag: 1 "first last", 2 "title last", 3 "title first",
// 4 "title first last", any other value the last name alone.
QString composeCustomerName(qint64 patternTag, const QString &title, const QString &first, const QString &last);

} // namespace keft
