#pragma once

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>

#include <array>

namespace keft {

// A date written in digits only, such as "M/d/yy" or "dd.MM.y": the order of its fields and the text between
// them (trimmed: spaces around a separator are optional when reading).
struct NumericDateForm
{
    enum Field { Day, Month, Year };
    std::array<Field, 3> fields;
    std::array<QString, 2> separators;

    bool operator==(const NumericDateForm &) const = default;
};

// The numeric forms of the locale's short and medium dates (forms with month names are not numeric), without
// repeats.
QList<NumericDateForm> numericDateForms(const QLocale &locale);

// Full and abbreviated month names in English, German and the locale's language, keyed in lower case, without
// a trailing full stop, to the month number 1..12. Names that are not purely letters are left out.
QHash<QString, int> monthNames(const QLocale &locale);

} // namespace keft
