#include "records/calc/rounding.h"

#include <charconv>
#include <cmath>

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

} // namespace keft
