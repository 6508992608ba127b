/*
 * Reads the leading decimal number of a string with std::from_chars, which ignores the locale, and
 * covers two differences from strtod. The sign is stripped and applied here, since from_chars
 * accepts no '+'. On a range error from_chars leaves the value unset, so overflows() rebuilds the
 * number's decimal exponent to choose infinity or zero.
 */
#include "records/plist/decimaltext.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace keft::plist {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// from_chars leaves the value alone when it is out of range; decide between overflow and underflow from the
// decimal exponent of the first significant digit.
bool overflows(std::string_view number)
{
    // magnitude is the power of ten just above the leading significant digit: "123.4" gives 3 and
    // "0.0045" gives -2. With the exponent added, "1e400" gives 401, which means infinity, and
    // "0.001e-400" gives -402, which means zero.
    std::size_t i = 0;
    long magnitude = 0;
    bool seenSignificant = false;
    long zerosAfterPoint = 0;
    bool inFraction = false;
    for (; i < number.size(); ++i) {
        const char c = number[i];
        if (c == '.') {
            inFraction = true;
        } else if (isDigit(c)) {
            if (!inFraction) {
                if (seenSignificant || c != '0') {
                    seenSignificant = true;
                    ++magnitude;
                }
            } else if (!seenSignificant) {
                if (c == '0')
                    ++zerosAfterPoint;
                else
                    seenSignificant = true, magnitude = -zerosAfterPoint;
            }
        } else {
            break;
        }
    }
    long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            negative = number[i++] == '-';
        for (; i < number.size() && isDigit(number[i]); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000L);
        if (negative)
            exponent = -exponent;
    }
    return magnitude + exponent > 0;
}

} // namespace

std::size_t readLeadingDouble(std::string_view text, double *value)
{
    std::size_t start = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        start = 1;
    }
    // A lone sign or a second sign ("--5") reads nothing, where from_chars would otherwise accept
    // the '-' after the stripped sign.
    if (start >= text.size() || text[start] == '+' || text[start] == '-')
        return 0;
    const char *first = text.data() + start;
    const char *last = text.data() + text.size();
    double parsed = 0;
    const auto result = std::from_chars(first, last, parsed, std::chars_format::general);
    // Out of range, result.ptr still marks the end of the number, which bounds the text
    // overflows() inspects.
    if (result.ec == std::errc::result_out_of_range)
        parsed = overflows(std::string_view(first, std::size_t(result.ptr - first)))
                     ? std::numeric_limits<double>::infinity()
                     : 0.0;
    else if (result.ec != std::errc())
        return 0;
    *value = negative ? -parsed : parsed;
    // Counted from text's start, so the stripped sign is included: "-2.5x" returns 4.
    return std::size_t(result.ptr - text.data());
}

} // namespace keft::plist
