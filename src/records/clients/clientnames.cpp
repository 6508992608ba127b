/*
 * Builds two client texts from settings: the address text from the user's address pattern and the
 * customer name from a numbered name pattern.
 */
#include "records/clients/clientnames.h"
#include "records/helpers/localizedstring.h"

#include "records/settings/userdefaults.h"


namespace keft {

QString composeAddress(const UserDefaults &defaults, const PersonValues &person)
{
    QString text = defaults.contains(setting::prefsAddressPattern)
                       ? defaults.value(setting::prefsAddressPattern)
                       : localizedString("You need to provide an address pattern in the Preferences.");
    const std::pair<const char *, const QString &> tokens[] = {
        {"%FIRSTNAME%", person.firstName}, {"%LASTNAME%", person.lastName}, {"%COMPANY%", person.company},
        {"%STREET%", person.street},       {"%CITY%", person.city},         {"%ZIP%", person.zip},
        {"%STATE%", person.state},         {"%COUNTRY%", person.country},
    };
    // QString::replace is case sensitive here, so "%firstname%" stays; example: "%FIRSTNAME%
    // %LASTNAME%" with Ann and Lee gives "Ann Lee".
    for (const auto &[token, value] : tokens)
        text.replace(QLatin1String(token), value);
    return text;
}

QString composeCustomerName(qint64 patternTag, const QString &title, const QString &first, const QString &last)
{
    const QChar space(QLatin1Char(' '));
    switch (patternTag) {
    case 1:
        return first + space + last;
    case 2:
        return title + space + last;
    case 3:
        return title + space + first;
    case 4:
        // Parts are joined by one space even when empty: tag 4 with title "Dr.", no first name and
        // Lee gives "Dr.  Lee" with two spaces.
        return title + space + first + space + last;
    default:
        return last;
    }
}

} // namespace keft
