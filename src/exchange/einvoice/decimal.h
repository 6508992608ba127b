#pragma once

#include <QString>

#include <compare>

namespace keft {

// An exact decimal number with six fraction digits. The e-invoice's totals are checked by the buyer's validator
// in decimal arithmetic on the written texts, so they are formed here the same way, never in binary doubles.
// Six digits hold a 3-decimal quantity times a 3-decimal price, and a 2-decimal amount times a 4-decimal rate,
// without rounding.
class Decimal
{
public:
    static constexpr int Places = 6;

    constexpr Decimal() = default;
    static constexpr Decimal fromUnits(qint64 units) { return Decimal(units); }
    static constexpr Decimal fromInteger(qint64 value) { return Decimal(value * UnitsPerOne); }
    // The stored binary number rounded to `places` (0..6) digits the way "%.*f" rounds it: correctly from the
    // binary value, so 2.675 (stored a little below) gives 2.67. Not-a-number counts as 0; magnitudes beyond
    // 10^12 are clamped, far above any invoice.
    static Decimal fromDouble(double value, int places);

    // An amount as the document prints it: the number's shortest decimal text rounded to cents, halves to
    // even, as the locale's number formatter rounds (2.675 gives 2.68, 0.855 gives 0.86, 11.685 gives 11.68).
    static Decimal asPrinted(double value);

    // Commercial rounding to `places` (0..6) digits: halves away from zero.
    Decimal rounded(int places) const;
    // The number with at least `minPlaces` and at most `maxPlaces` fraction digits (rounded to `maxPlaces` as
    // rounded() does), "." as decimal separator, no grouping, a leading "-" when negative.
    QString toString(int minPlaces, int maxPlaces) const;

    constexpr qint64 units() const { return m_units; }
    constexpr bool isZero() const { return m_units == 0; }
    constexpr bool isNegative() const { return m_units < 0; }

    constexpr Decimal operator-() const { return Decimal(-m_units); }
    constexpr Decimal operator+(Decimal other) const { return Decimal(m_units + other.m_units); }
    constexpr Decimal operator-(Decimal other) const { return Decimal(m_units - other.m_units); }
    Decimal &operator+=(Decimal other) { m_units += other.m_units; return *this; }
    Decimal &operator-=(Decimal other) { m_units -= other.m_units; return *this; }
    // The product rounded to six digits (halves away from zero).
    Decimal operator*(Decimal other) const;
    // this × numerator ÷ denominator, rounded to six digits; a zero denominator gives 0.
    Decimal scaled(Decimal numerator, Decimal denominator) const;

    constexpr auto operator<=>(const Decimal &) const = default;

    static constexpr qint64 UnitsPerOne = 1000000;

private:
    constexpr explicit Decimal(qint64 units) : m_units(units) {}

    qint64 m_units = 0;
};

} // namespace keft
