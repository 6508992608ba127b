/*
 * Parses a binary property list into QVariant values. Reader::read checks the header and the
 * trailer, then readObject turns an object index into an offset through the offset table and hands
 * the object to readScalar or readContainer, which call readObject again for each reference.
 * Objects must lie between the header and the offset table, so bounds are checked against
 * m_tableOffset. Parsed containers, texts and data are kept by index in m_shared, m_open lists the
 * containers being read, and each container sums its children's weight to enforce the limit.
 */
#include "records/plist/binaryplist.h"

#include "records/plist/binaryplistformat.h"
#include "records/plist/expansion.h"
#include "records/plist/plistdate.h"
#include "records/plist/plistvalue.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

namespace keft::plist {

namespace {

using namespace bplist;

class Reader {
public:
    explicit Reader(const QByteArray &bytes)
        : m_data(reinterpret_cast<const quint8 *>(bytes.constData())), m_size(quint64(bytes.size())),
          m_weightLimit(expansionLimit(qint64(m_size)))
    {
    }

    bool read(QVariant *out);
    const QString &error() const { return m_error; }

private:
    struct Parsed {
        QVariant value;
        quint64 weight = 0; // of the tree the value stands for, every shared part counted where it appears
    };

    bool fail(const QString &what)
    {
        if (m_error.isEmpty())
            m_error = what;
        return false;
    }
    // Big-endian: bytes 01 02 at width 2 give 258.
    quint64 readUInt(quint64 at, int width) const
    {
        quint64 n = 0;
        for (int i = 0; i < width; ++i)
            n = (n << 8) | m_data[at + quint64(i)];
        return n;
    }
    bool objectOffset(quint64 index, quint64 *offset);
    bool readCount(quint64 *pos, quint8 marker, quint64 *count);
    bool fits(quint64 pos, quint64 count, quint64 unit) const
    {
        // Written as a division so that pos + count * unit never overflows. Example: pos 100,
        // table at 110 and unit 2 allow a count of at most 5.
        return pos <= m_tableOffset && count <= (m_tableOffset - pos) / unit;
    }
    bool readObject(quint64 index, Parsed *out, int depth);
    bool readScalar(quint64 pos, quint8 marker, QVariant *out);
    bool readContainer(quint64 pos, quint8 marker, Parsed *out, int depth);

    const quint8 *m_data;
    quint64 m_size;
    quint64 m_weightLimit;
    int m_offsetSize = 0;
    int m_refSize = 0;
    quint64 m_objectCount = 0;
    quint64 m_tableOffset = 0;
    // Containers, texts and data are read once and then shared by every reference: a text referenced a
    // thousand times is one QString, not a thousand copies.
    std::unordered_map<quint64, Parsed> m_shared;
    std::vector<quint64> m_open;                        // containers being parsed, to catch cycles
    QString m_error;
};

bool Reader::read(QVariant *out)
{
    // The smallest file is the header, one object byte, one offset byte and the trailer.
    if (m_size < quint64(headerSize + trailerSize + 2) || std::memcmp(m_data, "bplist00", headerSize) != 0)
        return fail(QStringLiteral("not a binary property list, or truncated"));
    const quint64 trailer = m_size - trailerSize;
    m_offsetSize = m_data[trailer + 6];
    m_refSize = m_data[trailer + 7];
    m_objectCount = readUInt(trailer + 8, 8);
    const quint64 top = readUInt(trailer + 16, 8);
    m_tableOffset = readUInt(trailer + 24, 8);
    if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8)
        return fail(QStringLiteral("invalid offset or reference size"));
    // The table must leave at least one byte of objects after the header and end before the
    // trailer.
    if (m_tableOffset < quint64(headerSize) + 1 || m_tableOffset > trailer)
        return fail(QStringLiteral("offset table outside the file"));
    // Each object needs one table entry and at least one byte of its own, which bounds the count
    // both ways. Example: table at 100, trailer at 140 and offsets 2 wide allow at most 20
    // objects.
    if (m_objectCount == 0 || m_objectCount > (trailer - m_tableOffset) / quint64(m_offsetSize)
        || m_objectCount > m_tableOffset - quint64(headerSize))
        return fail(QStringLiteral("object count does not fit the file"));
    if (top >= m_objectCount)
        return fail(QStringLiteral("top object outside the object table"));
    Parsed parsed;
    if (!readObject(top, &parsed, 0))
        return false;
    *out = std::move(parsed.value);
    return true;
}

bool Reader::objectOffset(quint64 index, quint64 *offset)
{
    if (index >= m_objectCount)
        return fail(QStringLiteral("object reference %1 outside the object table").arg(index));
    *offset = readUInt(m_tableOffset + index * quint64(m_offsetSize), m_offsetSize);
    // The offset must fall in the object area, so reading the marker byte at it stays inside the
    // file.
    if (*offset < quint64(headerSize) || *offset >= m_tableOffset)
        return fail(QStringLiteral("object %1 has an offset outside the object area").arg(index));
    return true;
}

// The element count of a marker: its low nibble, or for 0xF an integer object that follows it.
bool Reader::readCount(quint64 *pos, quint8 marker, quint64 *count)
{
    // Example: marker 0x5F followed by 0x10 0x20 is an ASCII text of 32 characters.
    if ((marker & 0x0F) != 0x0F) {
        *count = marker & 0x0F;
        return true;
    }
    if (*pos >= m_tableOffset)
        return fail(QStringLiteral("truncated object"));
    const quint8 intMarker = m_data[(*pos)++];
    const int width = 1 << (intMarker & 0x0F);
    if ((intMarker & 0xF0) != Int || width > 8 || !fits(*pos, quint64(width), 1))
        return fail(QStringLiteral("invalid object length"));
    *count = readUInt(*pos, width);
    *pos += quint64(width);
    // Lengths above the largest qint64 are refused, as they are later cast to qsizetype.
    if (width == 8 && *count > quint64(std::numeric_limits<qint64>::max()))
        return fail(QStringLiteral("invalid object length"));
    return true;
}

bool Reader::readObject(quint64 index, Parsed *out, int depth)
{
    quint64 pos = 0;
    if (!objectOffset(index, &pos))
        return false;
    // A cached object is copied with its weight, so each further reference adds that weight to its
    // parent although the value is parsed once.
    if (const auto done = m_shared.find(index); done != m_shared.end()) {
        *out = done->second;
        return true;
    }
    const quint8 marker = m_data[pos++];
    const quint8 type = marker & 0xF0;
    if (type != Array && type != OrderedSet && type != Set && type != Dict) {
        if (!readScalar(pos, marker, &out->value))
            return false;
        out->weight = leafWeight(out->value);
        // Only texts and data are cached; the other scalars have a fixed small size and are read
        // again at each reference.
        if (type == Data || type == AsciiString || type == Utf16String)
            m_shared.emplace(index, *out);
        return true;
    }
    // Only containers refer onward, so only they are checked for cycles; a finished container is
    // already found in the cache above.
    if (std::find(m_open.begin(), m_open.end(), index) != m_open.end())
        return fail(QStringLiteral("reference cycle through object %1").arg(index));
    if (depth >= maxDepth)
        return fail(QStringLiteral("nested deeper than %1 levels").arg(maxDepth));
    m_open.push_back(index);
    const bool ok = readContainer(pos, marker, out, depth);
    m_open.pop_back();
    if (ok)
        m_shared.emplace(index, *out);
    return ok;
}

bool Reader::readScalar(quint64 pos, quint8 marker, QVariant *out)
{
    const quint8 type = marker & 0xF0;
    const int nibble = marker & 0x0F;
    switch (type) {
    case 0x00:
        if (marker == False || marker == True) {
            *out = QVariant(marker == True);
            return true;
        }
        return fail(QStringLiteral("unsupported object type 0x%1").arg(marker, 2, 16, QLatin1Char('0')));
    case Int: {
        const int width = 1 << nibble;
        // The low nibble gives the width as a power of two: 0 to 4 for 1, 2, 4, 8 or 16 bytes.
        if (nibble > 4 || !fits(pos, quint64(width), 1))
            return fail(QStringLiteral("invalid integer"));
        if (width == 16) {
            // Stored signed in 128 bits; the model holds -2^63 ... 2^64-1.
            const quint64 high = readUInt(pos, 8);
            const quint64 low = readUInt(pos + 8, 8);
            // Example: high 0 with low 2^63 becomes a quint64; high all ones with the low top bit
            // set becomes a negative qint64; any other high half is refused.
            if (high == 0)
                *out = low > quint64(std::numeric_limits<qint64>::max()) ? QVariant(low) : QVariant(qint64(low));
            else if (high == ~quint64(0) && (low >> 63) == 1)
                *out = QVariant(std::bit_cast<qint64>(low));
            else
                return fail(QStringLiteral("integer beyond 64 bits"));
            return true;
        }
        const quint64 n = readUInt(pos, width);
        *out = QVariant(width == 8 ? std::bit_cast<qint64>(n) : qint64(n));
        return true;
    }
    case Real:
        if (nibble == 2 && fits(pos, 4, 1)) {
            *out = QVariant(double(std::bit_cast<float>(quint32(readUInt(pos, 4)))));
            return true;
        }
        if (nibble == 3 && fits(pos, 8, 1)) {
            *out = QVariant(std::bit_cast<double>(readUInt(pos, 8)));
            return true;
        }
        return fail(QStringLiteral("invalid real"));
    case 0x30: {
        if (marker != Date || !fits(pos, 8, 1))
            return fail(QStringLiteral("invalid date"));
        const QDateTime when = dateFromReferenceSeconds(std::bit_cast<double>(readUInt(pos, 8)));
        if (!when.isValid())
            return fail(QStringLiteral("date out of range"));
        *out = QVariant(when);
        return true;
    }
    case Data:
    case AsciiString:
    case Utf16String: {
        quint64 count = 0;
        if (!readCount(&pos, marker, &count))
            return false;
        // A UTF-16 length counts 2-byte units, which fits weighs by `unit` without overflow.
        const quint64 unit = type == Utf16String ? 2 : 1;
        if (!fits(pos, count, unit))
            return fail(QStringLiteral("object longer than the file"));
        const char *start = reinterpret_cast<const char *>(m_data + pos);
        if (type == Data) {
            *out = QVariant(QByteArray(start, qsizetype(count)));
        } else if (type == AsciiString) {
            *out = QVariant(QString::fromLatin1(start, qsizetype(count)));
        } else {
            QString text(qsizetype(count), Qt::Uninitialized);
            // Each big-endian unit is copied as is, so a surrogate pair stays two QChars.
            for (quint64 i = 0; i < count; ++i)
                text[qsizetype(i)] = QChar(char16_t(readUInt(pos + 2 * i, 2)));
            *out = QVariant(text);
        }
        return true;
    }
    case UidMarker: {
        // The nibble holds the width minus one, so 0 to 7 give 1 to 8 bytes.
        const int width = nibble + 1;
        if (width > 8 || !fits(pos, quint64(width), 1))
            return fail(QStringLiteral("invalid UID"));
        *out = QVariant::fromValue(Uid{readUInt(pos, width)});
        return true;
    }
    default:
        return fail(QStringLiteral("unsupported object type 0x%1").arg(marker, 2, 16, QLatin1Char('0')));
    }
}

bool Reader::readContainer(quint64 pos, quint8 marker, Parsed *out, int depth)
{
    const bool isDict = (marker & 0xF0) == Dict;
    quint64 count = 0;
    if (!readCount(&pos, marker, &count))
        return false;
    const quint64 refs = isDict ? 2 : 1;
    // A dictionary lists all key references and then all value references, 2 × count in all; the
    // first test keeps that product from overflowing.
    if (count > std::numeric_limits<quint64>::max() / refs || !fits(pos, count * refs, quint64(m_refSize)))
        return fail(QStringLiteral("container larger than the file"));
    // The node's own weight plus each child's full weight. Example: an array of 100 references to
    // one text parses it once but weighs 100 times its weight.
    quint64 weight = kNodeBytes;
    auto addWeight = [&](quint64 w) {
        weight += w;
        // fail returns false, so going over the limit records the refusal and stops the loop.
        return weight <= m_weightLimit || fail(expansionRefusal(m_weightLimit));
    };
    if (!isDict) {
        QVariantList list;
        list.reserve(qsizetype(count));
        for (quint64 i = 0; i < count; ++i) {
            Parsed item;
            if (!readObject(readUInt(pos + i * quint64(m_refSize), m_refSize), &item, depth + 1)
                || !addWeight(item.weight))
                return false;
            list.append(std::move(item.value));
        }
        out->value = std::move(list);
    } else {
        QVariantMap map;
        const quint64 values = pos + count * quint64(m_refSize);
        for (quint64 i = 0; i < count; ++i) {
            Parsed key;
            Parsed item;
            if (!readObject(readUInt(pos + i * quint64(m_refSize), m_refSize), &key, depth + 1))
                return false;
            // ASCII and UTF-16 keys both become QString; any other key type is refused.
            if (key.value.typeId() != QMetaType::QString)
                return fail(QStringLiteral("dictionary key is not a string"));
            if (!readObject(readUInt(values + i * quint64(m_refSize), m_refSize), &item, depth + 1)
                || !addWeight(key.weight + item.weight))
                return false;
            // A repeated key replaces the earlier value, though both were weighed.
            map.insert(*static_cast<const QString *>(key.value.constData()), std::move(item.value));
        }
        out->value = std::move(map);
    }
    out->weight = weight;
    return true;
}

} // namespace

bool readBinary(const QByteArray &bytes, QVariant *out, QString *error)
{
    Reader reader(bytes);
    QVariant value;
    // On failure `out` is left untouched; both `out` and `error` may be null.
    if (!reader.read(&value)) {
        if (error)
            *error = QStringLiteral("Not a valid binary property list: %1").arg(reader.error());
        return false;
    }
    if (out)
        *out = std::move(value);
    return true;
}

} // namespace keft::plist
