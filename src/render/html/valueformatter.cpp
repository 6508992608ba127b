/*
 * Formats a document's numbers, dates and tax rates for printing. For a locale name, the
 * constructor derives two ICU number formatters from one half-to-even style. Only when the
 * date-pattern setting yields a non-empty pattern that ICU accepts does it also build a date
 * formatter. The formatting methods then run these stored formatters, which are kept behind a
 * pointer to a private struct. Tax rates bypass ICU, so their digits follow no locale.
 */
#include "render/html/valueformatter.h"

#include <QLocale>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>

#include <charconv>

namespace keft {

namespace {

icu::UnicodeString toIcu(const QString &text)
{
    // Qt and ICU both hold UTF-16, so the code units pass over without conversion.
    return icu::UnicodeString(reinterpret_cast<const char16_t *>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

QString format(const icu::number::LocalizedNumberFormatter &formatter, double number)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatter.formatDouble(number, status).toString(status);
    // On any ICU error the result is the empty text, never a partial one.
    return U_SUCCESS(status) ? fromIcu(text) : QString();
}

// The date-pattern setting with its placeholders turned into UTS #35 fields; every other character of the
// setting stays part of the pattern.
QString datePatternFromSetting(const QString &setting)
{
    // The replacements run in this order over the whole text, so "%DAY%.%MONTHSHORT%.%YEARLONG%"
    // becomes "dd.MM.yyyy".
    return QString(setting)
        .replace(QLatin1String("%MONTHSHORT%"), QLatin1String("MM"))
        .replace(QLatin1String("%MONTHLONG%"), QLatin1String("MMMM"))
        .replace(QLatin1String("%DAY%"), QLatin1String("dd"))
        .replace(QLatin1String("%YEARSHORT%"), QLatin1String("yy"))
        .replace(QLatin1String("%YEARLONG%"), QLatin1String("yyyy"));
}

} // namespace

QString userLocaleName()
{
    const QString name = QLocale::system().name();
    return name == QLatin1String("C") ? QStringLiteral("en_US_POSIX") : name;
}

struct ValueFormatter::Icu
{
    icu::number::LocalizedNumberFormatter amount;
    icu::number::LocalizedNumberFormatter decimal;
    std::unique_ptr<icu::SimpleDateFormat> date; // null without a usable pattern
};

ValueFormatter::ValueFormatter(const QString &localeName, const QString &datePatternSetting)
    : m_icu(std::make_unique<Icu>())
{
    const icu::Locale locale(localeName.toUtf8().constData());
    const auto decimalStyle =
        icu::number::NumberFormatter::withLocale(locale).roundingMode(UNUM_ROUND_HALFEVEN);
    // Each precision call returns a new settings object, so the two formatters share locale and
    // rounding and differ only in fraction digits.
    m_icu->amount = decimalStyle.precision(icu::number::Precision::fixedFraction(2));
    m_icu->decimal = decimalStyle.precision(icu::number::Precision::maxFraction(3));

    const QString pattern = datePatternFromSetting(datePatternSetting);
    // An empty pattern leaves the date formatter null, so every date prints as the empty text.
    if (pattern.isEmpty())
        return;
    UErrorCode status = U_ZERO_ERROR;
    auto date = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), locale, status);
    // A pattern that ICU rejects likewise leaves the date formatter null.
    if (U_SUCCESS(status))
        m_icu->date = std::move(date);
}

ValueFormatter::~ValueFormatter() = default;

QString ValueFormatter::htmlLineBreakStringFromString(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1String("<br />"));
}

QString ValueFormatter::stringFromNumber(double number) const
{
    return format(m_icu->amount, number);
}

QString ValueFormatter::stringFromNumber(const QVariant &number) const
{
    return number.isValid() ? stringFromNumber(number.toDouble()) : QString();
}

QString ValueFormatter::decimalStringFromNumber(double number) const
{
    return format(m_icu->decimal, number);
}

QString ValueFormatter::decimalStringFromNumber(const QVariant &number) const
{
    return number.isValid() ? decimalStringFromNumber(number.toDouble()) : QString();
}

QString ValueFormatter::getPatternDateStringFromDate(const QDateTime &date) const
{
    if (!m_icu->date || !date.isValid())
        return {};
    icu::UnicodeString text;
    m_icu->date->format(UDate(date.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

QString ValueFormatter::taxRateString(float fraction)
{
    const float percent = fraction * 100.0f;
    char buffer[64];
    // Fixed format with precision 2 rounds to two decimals and, unlike the ICU formatters, ignores
    // the locale.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, double(percent), std::chars_format::fixed, 2);
    return error == std::errc() ? QString::fromLatin1(buffer, end - buffer) : QString();
}

} // namespace keft
