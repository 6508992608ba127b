#pragma once

#include <string_view>

namespace keft::plist {

// Reads the longest decimal number at the start of text in the C locale: an optional sign, digits with an
// optional fraction and exponent, or "inf", "infinity", "nan". A magnitude beyond double's range gives
// ±infinity, one below it ±0, as strtod does. Returns the number of characters read, 0 when there is none.
std::size_t readLeadingDouble(std::string_view text, double *value);

} // namespace keft::plist
