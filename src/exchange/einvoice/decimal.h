#pragma once

#include <QString>

#include <compare>
#include <limits>

namespace keft {

// An exact decimal number with six fraction digits. The e-invoice's totals are checked by the buyer's validator
// in decimal arithmetic on the written texts, so they are formed here the same way, never in binary doubles.
// Six digits hold a 3-decimal quantity times a 3-decimal price, and a 2-decimal amount times a 4-decimal rate,
// without rounding.
class Decimal
{
public:
    static constexpr int Places = 6;
    static constexpr qint64 UnitsPerOne = 1000000;
    // Magnitudes from 10^12 on are out of range: a number made from one, or a result that reaches one, is
    // out of range itself (isValid() false), never cut down to a smaller number. Far above any invoice, and six
    // digits below qint64's end, so that a sum of two numbers in range is still exact.
    static constexpr qint64 LimitUnits = 1000000000000 * UnitsPerOne;

    constexpr Decimal() = default;
    static constexpr Decimal fromUnits(qint64 units) { return checked(units); }
    static constexpr Decimal fromInteger(qint64 value)
    {
        return value > -LimitUnits / UnitsPerOne && value < LimitUnits / UnitsPerOne ? Decimal(value * UnitsPerOne)
                                                                                      : outOfRange();
    }
    // The stored binary number rounded to `places` (0..6) digits the way "%.*f" rounds it: correctly from the
    // binary value, so 2.675 (stored a little below) gives 2.67. Not-a-number counts as 0; infinities and
    // magnitudes from 10^12 on are out of range.
    static Decimal fromDouble(double value, int places);

    // An amount as the document prints it: the number's shortest decimal text rounded to cents, halves to
    // even, as the locale's number formatter rounds (2.675 gives 2.68, 0.855 gives 0.86, 11.685 gives 11.68).
    static Decimal asPrinted(double value);

    // Commercial rounding to `places` (0..6) digits: halves away from zero.
    Decimal rounded(int places) const;
    // The number with at least `minPlaces` and at most `maxPlaces` fraction digits (rounded to `maxPlaces` as
    // rounded() does), "." as decimal separator, no grouping, a leading "-" when negative. Empty when out of
    // range: an e-invoice never states a number it does not hold.
    QString toString(int minPlaces, int maxPlaces) const;

    constexpr bool isValid() const { return m_units != OutOfRangeUnits; }
    // Only meaningful for a valid number.
    constexpr qint64 units() const { return m_units; }
    constexpr bool isZero() const { return m_units == 0; }
    constexpr bool isNegative() const { return isValid() && m_units < 0; }

    constexpr Decimal operator-() const { return isValid() ? Decimal(-m_units) : outOfRange(); }
    constexpr Decimal operator+(Decimal other) const
    {
        return isValid() && other.isValid() ? checked(__int128(m_units) + other.m_units) : outOfRange();
    }
    constexpr Decimal operator-(Decimal other) const
    {
        return isValid() && other.isValid() ? checked(__int128(m_units) - other.m_units) : outOfRange();
    }
    Decimal &operator+=(Decimal other) { return *this = *this + other; }
    Decimal &operator-=(Decimal other) { return *this = *this - other; }
    // The product rounded to six digits (halves away from zero).
    Decimal operator*(Decimal other) const;
    // this × numerator ÷ denominator, rounded to six digits; a zero denominator gives 0.
    Decimal scaled(Decimal numerator, Decimal denominator) const;

    constexpr auto operator<=>(const Decimal &) const = default;

private:
    static constexpr qint64 OutOfRangeUnits = std::numeric_limits<qint64>::min();

    constexpr explicit Decimal(qint64 units) : m_units(units) {}
    static constexpr Decimal outOfRange() { return Decimal(OutOfRangeUnits); }
    static constexpr Decimal checked(__int128 units)
    {
        return units > -LimitUnits && units < LimitUnits ? Decimal(qint64(units)) : outOfRange();
    }

    qint64 m_units = 0;
};

} // namespace keft
