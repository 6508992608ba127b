/*
 * Implements the exact six-place decimal. Doubles enter through their correctly rounded decimal
 * text, which is parsed into integer units of one millionth. All arithmetic runs on those units
 * with 128-bit intermediates and half-away-from-zero rounding. Every result passes through
 * checked, so a value that reaches the limit becomes the out-of-range marker, and any operation on
 * that marker stays out of range.
 */
#include "exchange/einvoice/decimal.h"

#include "records/calc/rounding.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace keft {

namespace {

constexpr qint64 powerOfTen(int exponent)
{
    qint64 result = 1;
    while (exponent-- > 0)
        result *= 10;
    return result;
}

// The limit as a whole number, 10^12, so doubles can be tested before they are converted.
constexpr double Limit = double(Decimal::LimitUnits / Decimal::UnitsPerOne);

struct DecimalText
{
    bool negative = false;
    QByteArray integer;
    QByteArray fraction;
};

// The number's decimal text with `places` fraction digits (correctly rounded from the binary value). Nothing for
// not-a-number; the caller has refused magnitudes out of range.
std::optional<DecimalText> textOf(double value, int places)
{
    if (std::isnan(value))
        return std::nullopt;
    // Magnitudes below 10^12 with at most six fraction digits fit well within 64 characters.
    std::array<char, 64> buffer{};
    char *const first = buffer.data();
    char *const last = first + buffer.size();
    const auto written = std::to_chars(first, last, value, std::chars_format::fixed, places);
    if (written.ec != std::errc())
        return std::nullopt;
    DecimalText text;
    const char *c = first;
    if (*c == '-') {
        text.negative = true;
        ++c;
    }
    // With zero places the text has no point, and the fraction stays empty.
    const char *point = std::find(c, static_cast<const char *>(written.ptr), '.');
    text.integer = QByteArray(c, int(point - c));
    if (point < written.ptr)
        text.fraction = QByteArray(point + 1, int(written.ptr - point - 1));
    return text;
}

qint64 unitsOf(const DecimalText &text)
{
    qint64 units = text.integer.toLongLong() * Decimal::UnitsPerOne;
    // Example: the text "12.34" gives 12 × 1000000 plus "340000", so 12340000 units. Any digits
    // beyond six are cut off.
    const QByteArray fraction = text.fraction.left(Decimal::Places).leftJustified(Decimal::Places, '0');
    return units + fraction.toLongLong();
}

// numerator ÷ denominator with halves rounded away from zero; denominator > 0.
__int128 divideRounded(__int128 numerator, __int128 denominator)
{
    const __int128 magnitude = numerator < 0 ? -numerator : numerator;
    // Example: rounded(2) on 2.675 divides 2675000 by 10000, and (2675000 + 5000) / 10000 = 268,
    // so the result is 2.68. The sign is reapplied afterwards, so -2.675 gives -2.68.
    const __int128 quotient = (magnitude + denominator / 2) / denominator;
    return numerator < 0 ? -quotient : quotient;
}

bool inRange(double value)
{
    // Not-a-number passes this test: textOf refuses it, and fromDouble then returns zero.
    // Infinities fail the test.
    return std::isnan(value) || std::fabs(value) < Limit;
}

} // namespace

Decimal Decimal::fromDouble(double value, int places)
{
    if (!inRange(value))
        return outOfRange();
    const std::optional<DecimalText> text = textOf(value, places);
    // The sign is applied to the parsed units, because the integer and fraction digits are held
    // unsigned.
    return text ? checked(text->negative ? -unitsOf(*text) : unitsOf(*text)) : Decimal();
}

Decimal Decimal::asPrinted(double value)
{
    if (!inRange(value))
        return outOfRange();
    // The range is checked before roundedAsPrinted runs, so it only sees numbers that can be
    // converted.
    return fromDouble(roundedAsPrinted(value), 2);
}

Decimal Decimal::rounded(int places) const
{
    if (!isValid())
        return *this;
    // Rounding can carry a value up to the limit, so the result is checked again.
    const qint64 step = powerOfTen(Places - places);
    return checked(divideRounded(m_units, step) * step);
}

QString Decimal::toString(int minPlaces, int maxPlaces) const
{
    const Decimal shown = rounded(maxPlaces);
    if (!shown.isValid())
        return {};
    const qint64 units = shown.m_units;
    const quint64 magnitude = units < 0 ? quint64(-units) : quint64(units);
    QString text = QString::number(magnitude / UnitsPerOne);
    // Example: -1234500 units with min 2 and max 2 round to -1230000, giving integer 1 and
    // fraction "23", so "-1.23". 1500000 units with min 0 and max 2 give "1.5".
    QString fraction = QString::number(magnitude % UnitsPerOne).rightJustified(Places, u'0').left(maxPlaces);
    while (fraction.size() > minPlaces && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += u'.' + fraction;
    return units < 0 ? u'-' + text : text;
}

// Example: 1.5 × 2.25 is 1500000 × 2250000 = 3375000000000 units squared, and dividing by 1000000
// gives 3375000, which is 3.375.
Decimal Decimal::operator*(Decimal other) const
{
    if (!isValid() || !other.isValid())
        return outOfRange();
    // Both below 2^60: the product fits in 128 bits.
    return checked(divideRounded(__int128(m_units) * other.m_units, UnitsPerOne));
}

// Example: 10 scaled by 1 over 3 is 10000000 × 1000000 / 3000000 = 3333333.33…, rounded to 3333333
// units, which is 3.333333. Multiplying before dividing keeps the full precision.
Decimal Decimal::scaled(Decimal numerator, Decimal denominator) const
{
    if (!isValid() || !numerator.isValid() || !denominator.isValid())
        return outOfRange();
    if (denominator.isZero())
        return {};
    __int128 product = __int128(m_units) * numerator.m_units;
    __int128 divisor = denominator.m_units;
    // divideRounded needs a positive divisor, so a negative divisor moves its sign onto the
    // product.
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    return checked(divideRounded(product, divisor));
}

} // namespace keft
