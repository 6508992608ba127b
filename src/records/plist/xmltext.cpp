/*
 * Gets the raw bytes of a property list into checked UTF-8 for the reader. The encoding is chosen
 * from a UTF-16 byte order mark or the XML declaration. The file also trims XML white space and
 * encodes single code points as UTF-8.
 */
#include "records/plist/xmltext.h"

#include <QStringConverter>

#include <optional>

namespace keft::plist::xmltext {

namespace {

// Offset of the first byte that is not well-formed UTF-8 (overlong forms and surrogates included), or -1.
qsizetype firstInvalidUtf8(const QByteArray &bytes)
{
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        char32_t minimum = 0;
        // The lead byte sets the sequence length, its payload bits and the smallest code point
        // that length may encode. A stray continuation byte, or a byte of 0xF8 or above, is
        // invalid at once.
        if ((c & 0xE0) == 0xC0)
            length = 2, code = c & 0x1F, minimum = 0x80;
        else if ((c & 0xF0) == 0xE0)
            length = 3, code = c & 0x0F, minimum = 0x800;
        else if ((c & 0xF8) == 0xF0)
            length = 4, code = c & 0x07, minimum = 0x10000;
        else
            return i;
        // A sequence cut off by the end of the input is invalid at its lead byte.
        if (i + length > n)
            return i;
        for (int k = 1; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (s[i + k] & 0x3F);
        }
        // Rejects overlong forms (C0 80 decodes to 0, below the 0x80 minimum), code points past
        // U+10FFFF, and UTF-16 surrogates such as ED A0 80.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += length;
    }
    return -1;
}

} // namespace

// Strips only the four XML white-space characters from both ends; other control bytes stay.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Encodes by range: below 0x80 takes one byte, below 0x800 two, below 0x10000 three, and anything
// higher four.
void appendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

bool toUtf8(const QByteArray &bytes, QByteArray *utf8, QString *error)
{
    std::optional<QStringConverter::Encoding> encoding;
    // The byte order mark alone decides UTF-16, and the declaration is not read.
    if (bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE")) {
        encoding = bytes.startsWith("\xFE\xFF") ? QStringConverter::Utf16BE : QStringConverter::Utf16LE;
    } else if (bytes.startsWith("<?xml")) {
        // Without a closing "?>" the declaration counts as empty, so the bytes are taken as UTF-8.
        const qsizetype close = bytes.indexOf("?>");
        const QByteArray declaration = bytes.left(close < 0 ? 0 : close);
        const qsizetype at = declaration.indexOf("encoding");
        if (at >= 0) {
            // The value's quote is whichever of " or ' comes first after "encoding", and the value
            // ends at the next quote of the same kind.
            qsizetype q = declaration.indexOf('"', at);
            const qsizetype q1 = declaration.indexOf('\'', at);
            if (q < 0 || (q1 >= 0 && q1 < q))
                q = q1;
            const qsizetype q2 = q < 0 ? -1 : declaration.indexOf(declaration.at(q), q + 1);
            const QByteArray name = q2 < 0 ? QByteArray() : declaration.mid(q + 1, q2 - q - 1).toLower();
            // UTF-8 and ASCII names keep the UTF-8 path, since ASCII is a subset of UTF-8; any
            // other name has to be known to QStringConverter.
            if (name != "utf-8" && name != "utf8" && name != "us-ascii" && name != "ascii") {
                encoding = QStringConverter::encodingForName(name.constData());
                if (!encoding) {
                    *error = QStringLiteral("unsupported encoding \"%1\"").arg(QString::fromLatin1(name));
                    return false;
                }
            }
        }
    }
    if (encoding) {
        QStringDecoder decoder(*encoding);
        const QString text = decoder.decode(bytes);
        if (decoder.hasError()) {
            *error = QStringLiteral("the text is not valid in its encoding");
            return false;
        }
        *utf8 = text.toUtf8();
        // A leading byte order mark left over from decoding is removed from the UTF-8 output.
        if (utf8->startsWith("\xEF\xBB\xBF"))
            utf8->remove(0, 3);
        return true;
    }
    *utf8 = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    if (const qsizetype bad = firstInvalidUtf8(*utf8); bad >= 0) {
        *error = QStringLiteral("invalid UTF-8 at byte %1").arg(bad);
        return false;
    }
    return true;
}

} // namespace keft::plist::xmltext
