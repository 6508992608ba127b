#include "records/calc/rounding.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace keft {

double roundedTo(double value, int fractionDigits)
{
    if (!std::isfinite(value))
        return value;
    // The largest double has 309 integer digits; a few more hold the sign, the point and the fraction.
    char text[320];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, fractionDigits);
    double rounded = value;
    std::from_chars(text, written.ptr, rounded, std::chars_format::fixed);
    return rounded;
}

double roundedAsPrinted(double value)
{
    if (!std::isfinite(value))
        return value;
    // The shortest fixed text of the smallest double has 324 fraction digits.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    const std::string_view digits(text, size_t(written.ptr - text));
    const size_t point = digits.find('.');
    if (point == std::string_view::npos || digits.size() - point <= 3)
        return value;
    const std::string_view dropped = digits.substr(point + 3);
    const bool lastKeptIsOdd = (digits[point + 2] - '0') % 2 != 0;
    const bool beyondHalf = dropped.find_first_not_of('0', 1) != std::string_view::npos;
    const bool awayFromZero = dropped[0] > '5' || (dropped[0] == '5' && (beyondHalf || lastKeptIsOdd));
    double kept = 0;
    std::from_chars(text, text + point + 3, kept, std::chars_format::fixed);
    // A cent added to the double nearest a whole number of cents lands within far less than half a cent of the
    // next one, which R2 then reads exactly.
    return awayFromZero ? R2(kept + std::copysign(0.01, value)) : kept;
}

} // namespace keft
