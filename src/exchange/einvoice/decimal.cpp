#include "exchange/einvoice/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace keft {

namespace {

constexpr qint64 powerOfTen(int exponent)
{
    qint64 result = 1;
    while (exponent-- > 0)
        result *= 10;
    return result;
}

constexpr double Limit = 1e12;

// numerator ÷ denominator with halves rounded away from zero; denominator > 0.
qint64 divideRounded(__int128 numerator, __int128 denominator)
{
    const __int128 magnitude = numerator < 0 ? -numerator : numerator;
    const __int128 quotient = (magnitude + denominator / 2) / denominator;
    return qint64(numerator < 0 ? -quotient : quotient);
}

} // namespace

Decimal Decimal::fromDouble(double value, int places)
{
    if (std::isnan(value))
        return {};
    value = std::clamp(value, -Limit, Limit);
    std::array<char, 64> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed,
                                       places);
    qint64 units = 0;
    int fractionDigits = -1;
    bool negative = false;
    for (const char *c = text.data(); c < written.ptr; ++c) {
        if (*c == '-')
            negative = true;
        else if (*c == '.')
            fractionDigits = 0;
        else {
            units = units * 10 + (*c - '0');
            if (fractionDigits >= 0)
                ++fractionDigits;
        }
    }
    units *= powerOfTen(Places - std::max(fractionDigits, 0));
    return Decimal(negative ? -units : units);
}

Decimal Decimal::rounded(int places) const
{
    const qint64 step = powerOfTen(Places - places);
    return Decimal(divideRounded(m_units, step) * step);
}

QString Decimal::toString(int minPlaces, int maxPlaces) const
{
    const qint64 units = rounded(maxPlaces).m_units;
    const quint64 magnitude = units < 0 ? quint64(-units) : quint64(units);
    QString text = QString::number(magnitude / UnitsPerOne);
    QString fraction = QString::number(magnitude % UnitsPerOne).rightJustified(Places, u'0').left(maxPlaces);
    while (fraction.size() > minPlaces && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += u'.' + fraction;
    return units < 0 ? u'-' + text : text;
}

Decimal Decimal::operator*(Decimal other) const
{
    return Decimal(divideRounded(__int128(m_units) * other.m_units, UnitsPerOne));
}

Decimal Decimal::scaled(Decimal numerator, Decimal denominator) const
{
    if (denominator.isZero())
        return {};
    __int128 product = __int128(m_units) * numerator.m_units;
    __int128 divisor = denominator.m_units;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    return Decimal(divideRounded(product, divisor));
}

} // namespace keft
