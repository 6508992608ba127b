/*
 * Fills the footer's printf-style page-of label with the page number and the page count.
 * formatPageOf copies literal text, turns "%%" into "%", and hands each other '%' to
 * parseConversion, which reads an optional "1$" or "2$" position, then flags, width, precision and
 * length modifiers. Integer conversions (d, i, u) are formatted by formatInteger from the page and
 * the count; any other conversion is copied as written, and a conversion cut off by the end of the
 * label is copied along with the rest of the text.
 */
#include "render/footer/pageofformat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace keft {

namespace {

constexpr int kMaxWidth = 64; // a wider field is a typing error, not a layout

struct Conversion
{
    qsizetype end = 0;       // index after the conversion character
    int position = 0;        // 1 or 2 for "%1$", "%2$"; 0 when in order; -1 for another number
    bool leftAlign = false;
    bool zeroPad = false;
    bool plusSign = false;
    bool spaceSign = false;
    int width = 0;
    QChar type;
};

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Reads the digits at `i`, capped so that no overflow happens.
int readNumber(const QString &text, qsizetype &i)
{
    int value = 0;
    while (i < text.size() && isDigit(text[i])) {
        // Capping at a million keeps value * 10 well inside int for any run of digits.
        value = std::min(value * 10 + (text[i].unicode() - '0'), 1000000);
        ++i;
    }
    return value;
}

// Parses the conversion whose '%' is at `start`; nothing when the text ends inside it.
std::optional<Conversion> parseConversion(const QString &text, qsizetype start)
{
    Conversion c;
    qsizetype i = start + 1;
    const qsizetype digitsStart = i;
    const int number = readNumber(text, i);
    // Digits count as a position only when a '$' follows them; otherwise they are read again below
    // as the width, so "%3d" has width 3 while "%2$d" prints the count.
    if (i > digitsStart && i < text.size() && text[i] == QLatin1Char('$')) {
        // -1 marks a position the label has no value for, and formatPageOf prints nothing for it.
        c.position = (number == 1 || number == 2) ? number : -1;
        ++i;
    } else {
        i = digitsStart;
    }
    // Flags may repeat and come in any order; '#' and the apostrophe are accepted but change
    // nothing.
    for (; i < text.size(); ++i) {
        const QChar f = text[i];
        if (f == QLatin1Char('-'))
            c.leftAlign = true;
        else if (f == QLatin1Char('0'))
            c.zeroPad = true;
        else if (f == QLatin1Char('+'))
            c.plusSign = true;
        else if (f == QLatin1Char(' '))
            c.spaceSign = true;
        else if (f != QLatin1Char('#') && f != QLatin1Char('\''))
            break;
    }
    c.width = std::min(readNumber(text, i), kMaxWidth);
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        readNumber(text, i); // a precision means nothing for the integers here
    }
    // Length modifiers such as the "l" in "%ld" are skipped, since every value here is a qint64.
    while (i < text.size() && QStringLiteral("hlqLzjt").contains(text[i]))
        ++i;
    if (i >= text.size())
        return std::nullopt;
    c.type = text[i];
    c.end = i + 1;
    return c;
}

QString formatInteger(const Conversion &c, qint64 value)
{
    // 24 chars hold any qint64 in decimal with its sign, which takes at most 20.
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    QString number = QString::fromLatin1(digits.data(), result.ptr - digits.data());
    QString sign;
    if (number.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        number.remove(0, 1);
    } else if (c.plusSign) {
        sign = QStringLiteral("+");
    } else if (c.spaceSign) {
        sign = QStringLiteral(" ");
    }
    // The width counts both sign and digits: "%+05d" with 7 gives "+0007", and "%-4d" gives "7"
    // followed by three spaces.
    const qsizetype padding = std::max<qsizetype>(0, c.width - sign.size() - number.size());
    // Left alignment takes precedence over zero padding.
    if (c.leftAlign)
        return sign + number + QString(padding, QLatin1Char(' '));
    if (c.zeroPad)
        return sign + QString(padding, QLatin1Char('0')) + number;
    return QString(padding, QLatin1Char(' ')) + sign + number;
}

} // namespace

QString formatPageOf(const QString &label, qint64 page, qint64 count)
{
    const std::array<qint64, 2> values{page, count};
    QString out;
    int nextInOrder = 0;
    qsizetype i = 0;
    while (i < label.size()) {
        const qsizetype percent = label.indexOf(QLatin1Char('%'), i);
        if (percent < 0) {
            out += QStringView(label).mid(i);
            break;
        }
        out += QStringView(label).mid(i, percent - i);
        if (percent + 1 < label.size() && label[percent + 1] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            i = percent + 2;
            continue;
        }
        const std::optional<Conversion> c = parseConversion(label, percent);
        if (!c) {
            // A conversion the label ends inside is copied as it is, and nothing after it remains
            // to format.
            out += QStringView(label).mid(percent);
            break;
        }
        const bool isInteger = c->type == QLatin1Char('d') || c->type == QLatin1Char('i') || c->type == QLatin1Char('u');
        if (!isInteger) {
            // Non-integer conversions such as "%s" stay in the output as they were typed.
            out += QStringView(label).mid(percent, c->end - percent);
        } else {
            // Explicit positions pick the page (1) or the count (2). Unnumbered conversions take
            // the next value in turn, so "%d of %d" gives the page and then the count. A third
            // unnumbered conversion, like a bad position, maps to index 2 and prints nothing.
            const int index = c->position > 0 ? c->position - 1 : (c->position == 0 ? nextInOrder++ : 2);
            if (index < int(values.size()))
                out += formatInteger(*c, values[size_t(index)]);
        }
        i = c->end;
    }
    return out;
}

} // namespace keft
