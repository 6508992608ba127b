#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>

namespace keft {

// The user's locale as ICU names it ("de_DE"); the C locale reads as ICU's POSIX English.
QString userLocaleName();

// How a document prints its values: numbers in the decimal style of the given locale, dates through the
// date-pattern setting as a UTS #35 pattern in that locale. A missing number or date prints as the empty text.
class ValueFormatter
{
public:
    // `datePatternSetting` is the text of `prefsDatePattern`, with its %DAY%-style placeholders.
    ValueFormatter(const QString &localeName, const QString &datePatternSetting);
    ~ValueFormatter();
    ValueFormatter(const ValueFormatter &) = delete;
    ValueFormatter &operator=(const ValueFormatter &) = delete;

    // Every line feed becomes "<br />"; carriage returns stay.
    static QString htmlLineBreakStringFromString(const QString &text);

    // Exactly two fraction digits, grouping, half-to-even: 3204 gives "3,204.00" in en_US, "3.204,00" in de_DE.
    QString stringFromNumber(double number) const;
    QString stringFromNumber(const QVariant &number) const;

    // The decimal style's defaults: grouping, no fraction digits for whole numbers, at most three otherwise.
    QString decimalStringFromNumber(double number) const;
    QString decimalStringFromNumber(const QVariant &number) const;

    // The date in the user's time zone through the pattern; "" without a pattern or a date.
    QString getPatternDateStringFromDate(const QDateTime &date) const;

    // A tax rate fraction as percent with two decimals and a full stop in every locale (0.19 gives "19.00").
    // The fraction is taken in single precision, as it is stored.
    static QString taxRateString(float fraction);

private:
    struct Icu;
    std::unique_ptr<Icu> m_icu;
};

} // namespace keft
