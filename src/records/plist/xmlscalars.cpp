/*
 * Parses the text of integer, real, date and data elements into QVariants, writing *out only when
 * the whole text is a valid value.
 */
#include "records/plist/xmlscalars.h"

#include "records/plist/decimaltext.h"
#include "records/plist/xmltext.h"

#include <QDateTime>

#include <charconv>
#include <limits>

namespace keft::plist::xmlscalars {

using xmltext::isSpace;
using xmltext::trimmed;

bool parseInteger(std::string_view text, QVariant *out)
{
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The "0x" prefix counts only with a digit after it, so "0x" alone is read as decimal and
    // fails at the x.
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // A second sign, as in "+-5", is refused here, before from_chars sees it.
    if (text.empty() || text.front() == '-' || text.front() == '+')
        return false;
    quint64 magnitude = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    // Overflow past 64 bits, or any trailing character, fails.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return false;
    // Negative values reach down to 2^63, which maps straight to qint64's minimum because negating
    // it as a qint64 would overflow. Positive values above qint64's maximum, such as
    // 0xFFFFFFFFFFFFFFFF, are stored as quint64.
    constexpr quint64 signedMax = quint64(std::numeric_limits<qint64>::max());
    if (negative) {
        if (magnitude > signedMax + 1)
            return false;
        *out = QVariant(magnitude == signedMax + 1 ? std::numeric_limits<qint64>::min() : -qint64(magnitude));
    } else {
        *out = magnitude <= signedMax ? QVariant(qint64(magnitude)) : QVariant(magnitude);
    }
    return true;
}

bool parseReal(std::string_view text, QVariant *out)
{
    text = trimmed(text);
    double value = 0;
    // The leading number has to span the whole trimmed text.
    if (text.empty() || readLeadingDouble(text, &value) != text.size())
        return false;
    *out = QVariant(value);
    return true;
}

// "YYYY[-MM[-DD[THH[:MM[:SS]]]]]Z" as CoreFoundation and plistlib accept it, always UTC.
bool parseDate(std::string_view text, QVariant *out)
{
    text = trimmed(text);
    if (text.empty() || text.back() != 'Z')
        return false;
    text.remove_suffix(1);
    // Fields left out keep these defaults: January 1 at midnight.
    int fields[6] = {0, 1, 1, 0, 0, 0};
    static constexpr char separators[6] = {0, '-', '-', 'T', ':', ':'};
    static constexpr int widths[6] = {4, 2, 2, 2, 2, 2};
    std::size_t at = 0;
    for (int f = 0; f < 6 && at < text.size(); ++f) {
        if (f > 0 && text[at++] != separators[f])
            return false;
        if (at + widths[f] > text.size())
            return false;
        // Digits are checked first because from_chars alone would accept a leading minus sign for
        // int.
        for (int k = 0; k < widths[f]; ++k)
            if (text[at + k] < '0' || text[at + k] > '9')
                return false;
        std::from_chars(text.data() + at, text.data() + at + widths[f], fields[f]);
        at += widths[f];
    }
    // Anything after the last whole field, such as fractional seconds, fails.
    if (at != text.size())
        return false;
    const QDate date(fields[0], fields[1], fields[2]);
    const QTime time(fields[3], fields[4], fields[5]);
    if (!date.isValid() || !time.isValid())
        return false;
    *out = QDateTime(date, time, Qt::UTC);
    return true;
}

bool parseData(std::string_view text, QVariant *out)
{
    QByteArray compact;
    compact.reserve(qsizetype(text.size()));
    for (const char c : text)
        if (!isSpace(c))
            compact.append(c);
    // White space is removed first wherever it sits; any other non-base64 byte makes the decode
    // fail.
    auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    *out = QVariant(std::move(decoded.decoded));
    return true;
}

} // namespace keft::plist::xmlscalars
