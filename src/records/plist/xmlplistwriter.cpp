/*
 * Turns a QVariant tree into the bytes of an XML property list, encoded as UTF-8. writeXml makes a
 * Writer and calls writeDocument, which writes the fixed header and hands the root to writeValue.
 * writeValue picks an element by the variant's type and recurses into maps, hashes and lists,
 * adding one tab of indent per level. Every helper appends to one QByteArray through room(), which
 * grows it and leaves m_length as the only record of how much is output. Too deep nesting, a date
 * isPlistDate rejects or an unsupported type makes writeValue return false, and writeXml then
 * returns an empty array instead of the partial text.
 */
#include "records/plist/xmlplist.h"

#include "records/plist/plistdate.h"
#include "records/plist/plistvalue.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace keft::plist {

namespace {

using namespace std::string_view_literals;

// Output grows in place; appending through a raw pointer is several times faster than QXmlStreamWriter.
class Writer {
public:
    // The buffer is resized rather than reserved, so data() is writable across its whole size;
    // m_length marks how much of it is real output.
    Writer() { m_buffer.resize(1 << 16); }

    bool writeDocument(const QVariant &value)
    {
        // The root value follows at level 0, so top-level elements carry no tab.
        put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
            "<plist version=\"1.0\">\n"sv);
        if (!writeValue(value, 0))
            return false;
        put("</plist>\n"sv);
        return true;
    }

    // Cuts off the spare capacity and moves the buffer out, which leaves the Writer's buffer
    // empty, so take is called once, after writeDocument.
    QByteArray take()
    {
        m_buffer.truncate(m_length);
        return std::move(m_buffer);
    }

private:
    // Returns a pointer to at least n free bytes past the written end and doubles the buffer when
    // short; for example, a 65536-byte buffer with 65530 used grows to 131072 for n of 10. The
    // pointer is stale after the next call that may grow, and callers add what they wrote to
    // m_length themselves.
    char *room(qsizetype n)
    {
        if (m_length + n > m_buffer.size())
            m_buffer.resize(std::max(m_buffer.size() * 2, m_length + n));
        return m_buffer.data() + m_length;
    }
    void put(std::string_view s)
    {
        std::memcpy(room(qsizetype(s.size())), s.data(), s.size());
        m_length += qsizetype(s.size());
    }
    void indent(int level)
    {
        std::memset(room(level), '\t', std::size_t(level));
        m_length += level;
    }
    void line(int level, std::string_view s)
    {
        indent(level);
        put(s);
    }
    void putEscaped(const QString &text);
    void putInteger(int level, qint64 value);
    void putUnsigned(int level, quint64 value);
    void putReal(int level, double value);
    bool putDate(int level, const QDateTime &when);
    void putData(int level, const QByteArray &data);
    void putDictEntry(int level, const QString &key, const QVariant &value, bool *ok);
    bool writeValue(const QVariant &value, int level);

    QByteArray m_buffer;
    qsizetype m_length = 0;
};

// UTF-16 straight to escaped UTF-8. A carriage return is written as a reference: XML readers turn a raw one
// into a line feed. Other control characters are written as they are, as macOS does.
void Writer::putEscaped(const QString &text)
{
    const qsizetype n = text.size();
    // Reserves the worst case up front at five bytes per UTF-16 unit: "&amp;" and "&#13;" take
    // five, a BMP character three, and a surrogate pair four bytes for two units. The loop then
    // writes through out without further checks and sets m_length once at the end.
    char *out = room(n * 5);
    const auto *s = reinterpret_cast<const char16_t *>(text.utf16());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (c < 0x80) {
            switch (c) {
            case '&': std::memcpy(out, "&amp;", 5), out += 5; break;
            case '<': std::memcpy(out, "&lt;", 4), out += 4; break;
            case '>': std::memcpy(out, "&gt;", 4), out += 4; break;
            case '\r': std::memcpy(out, "&#13;", 5), out += 5; break;
            default: *out++ = char(c);
            }
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            // A valid pair becomes one code point and consumes both units; for example, U+1F600 is
            // written as F0 9F 98 80.
            const char32_t code = QChar::surrogateToUcs4(c, s[++i]);
            *out++ = char(0xF0 | (code >> 18));
            *out++ = char(0x80 | ((code >> 12) & 0x3F));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
            *out++ = char(0x80 | (code & 0x3F));
        } else {
            // A lone high or low surrogate is written as U+FFFD (EF BF BD) in place of an
            // ill-formed sequence.
            const char16_t code = QChar::isSurrogate(c) ? char16_t(QChar::ReplacementCharacter) : c;
            *out++ = char(0xE0 | (code >> 12));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
            *out++ = char(0x80 | (code & 0x3F));
        }
    }
    m_length = out - m_buffer.data();
}

void Writer::putInteger(int level, qint64 value)
{
    line(level, "<integer>"sv);
    // 32 bytes hold any 64-bit integer in decimal, which needs at most 20 digits and a sign.
    char *out = room(32);
    m_length += std::to_chars(out, out + 32, value).ptr - out;
    put("</integer>\n"sv);
}

void Writer::putUnsigned(int level, quint64 value)
{
    line(level, "<integer>"sv);
    char *out = room(32);
    m_length += std::to_chars(out, out + 32, value).ptr - out;
    put("</integer>\n"sv);
}

void Writer::putReal(int level, double value)
{
    line(level, "<real>"sv);
    // Non-finite values are spelled out as the words "nan", "+infinity" and "-infinity".
    if (std::isnan(value)) {
        put("nan"sv);
    } else if (std::isinf(value)) {
        put(value > 0 ? "+infinity"sv : "-infinity"sv);
    } else {
        // to_chars without a format gives the shortest text that reads back to the same double, so
        // 0.1 is written as "0.1".
        char *out = room(32);
        m_length += std::to_chars(out, out + 32, value).ptr - out;
    }
    put("</real>\n"sv);
}

bool Writer::putDate(int level, const QDateTime &when)
{
    // A date that isPlistDate rejects fails the whole document.
    if (!isPlistDate(when))
        return false;
    // The date is written in UTC with whole seconds, and any milliseconds are dropped.
    const QDateTime utc = when.toUTC();
    const QDate date = utc.date();
    const QTime time = utc.time();
    char text[21];
    auto two = [](char *at, int n) {
        at[0] = char('0' + n / 10);
        at[1] = char('0' + n % 10);
    };
    // The year goes out as two two-digit halves, hundreds first and then the rest, which pads it
    // to four digits. The fixed positions then hold '-', 'T', ':' and the closing 'Z', 20
    // characters in all.
    two(text, date.year() / 100);
    two(text + 2, date.year() % 100);
    text[4] = '-';
    two(text + 5, date.month());
    text[7] = '-';
    two(text + 8, date.day());
    text[10] = 'T';
    two(text + 11, time.hour());
    text[13] = ':';
    two(text + 14, time.minute());
    text[16] = ':';
    two(text + 17, time.second());
    text[19] = 'Z';
    line(level, "<date>"sv);
    put(std::string_view(text, 20));
    put("</date>\n"sv);
    return true;
}

// Base64 lines at the element's own indent, as long as macOS (and plistlib) make them at that depth.
void Writer::putData(int level, const QByteArray &data)
{
    line(level, "<data>\n"sv);
    const QByteArray encoded = data.toBase64();
    // Line length shrinks by 8 per level, has a floor of 16 and is cut to a multiple of 4 so no
    // line splits a base64 quad. Level 0 gives 76, level 1 gives 68, level 3 gives 52, and level 8
    // or deeper gives 16.
    const qsizetype lineLength = std::max<qsizetype>(16, 76 - 8 * level) / 4 * 4;
    // Empty data gives no lines, only the opening and closing tags.
    for (qsizetype at = 0; at < encoded.size(); at += lineLength) {
        indent(level);
        put(std::string_view(encoded.constData() + at, std::size_t(std::min(lineLength, encoded.size() - at))));
        put("\n"sv);
    }
    line(level, "</data>\n"sv);
}

// The key is always written, but the value only while *ok is still true; a failed value clears *ok
// for the caller.
void Writer::putDictEntry(int level, const QString &key, const QVariant &value, bool *ok)
{
    line(level, "<key>"sv);
    putEscaped(key);
    put("</key>\n"sv);
    *ok = *ok && writeValue(value, level);
}

bool Writer::writeValue(const QVariant &value, int level)
{
    // Nesting deeper than maxDepth fails the document; the root counts as level 0.
    if (level > maxDepth)
        return false;
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        const auto &map = *static_cast<const QVariantMap *>(value.constData());
        if (map.isEmpty()) {
            line(level, "<dict/>\n"sv);
            return true;
        }
        line(level, "<dict>\n"sv);
        bool ok = true;
        // QVariantMap already iterates in key order, and the loop stops at the first failed entry.
        for (auto it = map.cbegin(); ok && it != map.cend(); ++it)
            putDictEntry(level + 1, it.key(), it.value(), &ok);
        line(level, "</dict>\n"sv);
        return ok;
    }
    case QMetaType::QVariantHash: {
        const auto &hash = *static_cast<const QVariantHash *>(value.constData());
        if (hash.isEmpty()) {
            line(level, "<dict/>\n"sv);
            return true;
        }
        // QHash order is unspecified, so the keys are sorted to give the same output on each run
        // and the same order as a map.
        QStringList keys = hash.keys();
        std::sort(keys.begin(), keys.end());
        line(level, "<dict>\n"sv);
        bool ok = true;
        for (const QString &key : keys)
            putDictEntry(level + 1, key, hash.value(key), &ok);
        line(level, "</dict>\n"sv);
        return ok;
    }
    case QMetaType::QVariantList: {
        const auto &list = *static_cast<const QVariantList *>(value.constData());
        if (list.isEmpty()) {
            line(level, "<array/>\n"sv);
            return true;
        }
        line(level, "<array>\n"sv);
        // A failed item returns at once without a closing tag; writeXml drops the half-written
        // buffer.
        for (const QVariant &item : list)
            if (!writeValue(item, level + 1))
                return false;
        line(level, "</array>\n"sv);
        return true;
    }
    case QMetaType::QStringList: {
        const auto &list = *static_cast<const QStringList *>(value.constData());
        if (list.isEmpty()) {
            line(level, "<array/>\n"sv);
            return true;
        }
        line(level, "<array>\n"sv);
        for (const QString &item : list) {
            line(level + 1, "<string>"sv);
            putEscaped(item);
            put("</string>\n"sv);
        }
        line(level, "</array>\n"sv);
        return true;
    }
    case QMetaType::QString:
        line(level, "<string>"sv);
        putEscaped(*static_cast<const QString *>(value.constData()));
        put("</string>\n"sv);
        return true;
    case QMetaType::Bool:
        line(level, value.toBool() ? "<true/>\n"sv : "<false/>\n"sv);
        return true;
    // Every signed type, and the unsigned ones no wider than 32 bits, fit in qint64.
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
        putInteger(level, value.toLongLong());
        return true;
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // 64-bit unsigned values go through quint64 so that those above the qint64 maximum keep
        // their value.
        putUnsigned(level, value.toULongLong());
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        putReal(level, value.toDouble());
        return true;
    case QMetaType::QDateTime:
        return putDate(level, value.toDateTime());
    case QMetaType::QByteArray:
        putData(level, *static_cast<const QByteArray *>(value.constData()));
        return true;
    default:
        // A Uid is written as a dict whose single key CF$UID holds its value as an integer.
        if (value.typeId() == qMetaTypeId<Uid>()) {
            line(level, "<dict>\n"sv);
            line(level + 1, "<key>CF$UID</key>\n"sv);
            putUnsigned(level + 1, value.value<Uid>().value);
            line(level, "</dict>\n"sv);
            return true;
        }
        // Any other type fails the document.
        return false;
    }
}

} // namespace

// An empty array signals failure, since a successful result always holds at least the header and
// the plist element.
QByteArray writeXml(const QVariant &value)
{
    Writer writer;
    if (!writer.writeDocument(value))
        return {};
    return writer.take();
}

} // namespace keft::plist
