/*
 * Serializes a QVariant value as a binary property list in two passes. flatten() walks the value
 * depth-first and appends one Object per distinct value to m_objects. Each container takes its
 * index before its members, so it precedes the members it adds. Equal scalar encodings, equal
 * strings and repeated UIDs are each stored once through the three lookup tables. write() then
 * sizes references by the object count and offsets by the end of the object area, and lays out the
 * header, objects, offset table and trailer in one buffer. writeBinary() runs both passes in order
 * and returns an empty array when any part of the value has no binary form.
 */
#include "records/plist/binaryplist.h"

#include "records/plist/binaryplistformat.h"

#include "records/plist/plistdate.h"
#include "records/plist/plistvalue.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <limits>
#include <type_traits>
#include <vector>

namespace keft::plist {

namespace {

using namespace bplist;

// Writing: the value is flattened into a table of objects first, since the width of a reference depends on
// how many objects there are.
class Writer {
public:
    Writer()
    {
        // Room for a document's archive from the start, rather than growing the tables step by step.
        constexpr qsizetype expectedObjects = 512;
        m_objects.reserve(expectedObjects);
        m_scalars.reserve(expectedObjects);
        m_strings.reserve(expectedObjects / 4);
    }
    bool flatten(const QVariant &value, quint64 *index, int depth);
    QByteArray write(quint64 top) const;

private:
    // write() emits bytes, then each reference at the table-wide reference width, so a container's
    // encoding is only complete once the final object count is known.
    struct Object {
        QByteArray bytes;           // a scalar's encoding, or a container's marker and count
        std::vector<quint64> refs;  // a container's references (a dict's keys, then its values)
    };

    quint64 addScalar(QByteArray encoded);
    quint64 addString(const QString &text);
    quint64 addUid(quint64 n);
    // `members` flattens each member into the references it is given, a dict's keys before its values.
    template <typename Members>
    bool addContainer(quint8 marker, quint64 count, quint64 *index, int depth, Members members);
    bool addMap(const QVariantMap &map, quint64 *index, int depth);
    template <typename List>
    bool addArray(const List &list, quint64 *index, int depth);

    std::vector<Object> m_objects;
    // Maps encoded bytes to the object's index plus one; a zero value marks an entry that
    // addScalar's lookup has just created.
    QHash<QByteArray, quint64> m_scalars;
    // Found before they are encoded: the keys of an archive's objects and its references recur in every object.
    QHash<QString, quint64> m_strings;
    std::vector<quint64> m_uids; // an object's index plus one, by the reference's value
};

int widthFor(quint64 n)
{
    // The smallest of 1, 2, 4 or 8 bytes that holds n: 255 needs 1, 300 needs 2, 70000 needs 4.
    return n <= 0xFF ? 1 : n <= 0xFFFF ? 2 : n <= 0xFFFFFFFF ? 4 : 8;
}

// Big-endian, low `width` bytes only: 300 at width 2 gives 0x01 0x2C. width must not exceed the
// 8-byte buffer.
void appendUInt(QByteArray &out, quint64 n, int width)
{
    char bytes[8];
    for (int i = 0; i < width; ++i)
        bytes[i] = char((n >> (8 * (width - 1 - i))) & 0xFF);
    out.append(bytes, width);
}

// A scalar's marker and at most 16 bytes, in one allocation.
QByteArray scalarBuffer()
{
    QByteArray out;
    out.reserve(17);
    return out;
}

// A count below 15 sits in the marker's low four bits. Otherwise those bits are all ones and an
// integer follows, its width code being log2 of its byte width. For example, 20 gives type|0x0F,
// Int|0, 0x14, and 300 gives type|0x0F, Int|1, 0x01 0x2C.
void appendMarkerAndCount(QByteArray &out, quint8 type, quint64 count)
{
    if (count < 15) {
        out.append(char(type | count));
        return;
    }
    out.append(char(type | 0x0F));
    const int width = widthFor(count);
    out.append(char(Int | std::countr_zero(unsigned(width))));
    appendUInt(out, count, width);
}

QByteArray encodeInteger(qint64 n)
{
    QByteArray out = scalarBuffer();
    // Negative values always take the eight-byte form in two's complement: -1 becomes Int|3 and
    // eight 0xFF bytes.
    if (n < 0) {
        out.append(char(Int | 3));
        appendUInt(out, quint64(n), 8);
    } else {
        // Non-negative values take the narrowest width: 300 encodes as Int|1, 0x01 0x2C.
        const int width = widthFor(quint64(n));
        out.append(char(Int | std::countr_zero(unsigned(width))));
        appendUInt(out, quint64(n), width);
    }
    return out;
}

QByteArray encodeUnsigned(quint64 n)
{
    // Up to qint64's maximum this is encodeInteger's form, so an unsigned 5 and a signed 5 give
    // the same bytes and become one object.
    if (n <= quint64(std::numeric_limits<qint64>::max()))
        return encodeInteger(qint64(n));
    QByteArray out = scalarBuffer();
    // Above it, the sixteen-byte form (width code 4): eight zero high bytes, then n.
    out.append(char(Int | 4));
    appendUInt(out, 0, 8);
    appendUInt(out, n, 8);
    return out;
}

QByteArray encodeReal(quint8 marker, double value)
{
    QByteArray out = scalarBuffer();
    out.append(char(marker));
    appendUInt(out, std::bit_cast<quint64>(value), 8);
    return out;
}

QByteArray encodeUid(quint64 n)
{
    QByteArray out = scalarBuffer();
    const int width = widthFor(n);
    // A UID's low bits hold its byte width minus one, not log2 of it: 300 has width 2, so
    // UidMarker|1, then 0x01 0x2C.
    out.append(char(UidMarker | (width - 1)));
    appendUInt(out, n, width);
    return out;
}

quint64 Writer::addScalar(QByteArray encoded)
{
    // One lookup: a new entry holds 0 until it is given its index plus one.
    quint64 &slot = m_scalars[encoded];
    // Deduplication goes by encoding, so values of different types that encode alike share one
    // object, while true and 1 differ in their markers and stay apart.
    if (slot == 0) {
        slot = m_objects.size() + 1;
        m_objects.push_back({std::move(encoded), {}});
    }
    return slot - 1;
}

quint64 Writer::addString(const QString &text)
{
    // A repeated text, such as a key recurring across dictionaries, skips the ASCII scan and the
    // re-encoding.
    if (const auto found = m_strings.constFind(text); found != m_strings.cend())
        return *found;
    // ASCII text is stored one byte per character, anything else as big-endian UTF-16. The count
    // is in UTF-16 code units either way.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    const qsizetype contentSize = (ascii ? 1 : 2) * text.size();
    QByteArray out;
    // Ten covers the marker plus the longest count extension, an Int marker and eight bytes.
    out.reserve(10 + contentSize);
    appendMarkerAndCount(out, ascii ? AsciiString : Utf16String, quint64(text.size()));
    const qsizetype start = out.size();
    out.resize(start + contentSize);
    char *to = out.data() + start;
    for (const QChar c : text) {
        if (!ascii)
            *to++ = char(c.unicode() >> 8);
        *to++ = char(c.unicode() & 0xFF);
    }
    const quint64 index = addScalar(std::move(out));
    m_strings.insert(text, index);
    return index;
}

quint64 Writer::addUid(quint64 n)
{
    // References count the objects of one archive; a value beyond any such count is not worth a table entry.
    constexpr quint64 kTabled = 1 << 16;
    // Large values are deduplicated through m_scalars by their encoding, so the vector never grows
    // past 65536 entries.
    if (n >= kTabled)
        return addScalar(encodeUid(n));
    if (m_uids.size() <= n)
        m_uids.resize(n + 1);
    if (m_uids[n] == 0)
        m_uids[n] = addScalar(encodeUid(n)) + 1;
    return m_uids[n] - 1;
}

template <typename Members>
bool Writer::addContainer(quint8 marker, quint64 count, quint64 *index, int depth, Members members)
{
    // Only containers count depth; a refused container fails the whole flatten, and writeBinary
    // then returns an empty array.
    if (depth >= maxDepth)
        return false;
    *index = m_objects.size();
    m_objects.emplace_back();
    appendMarkerAndCount(m_objects[*index].bytes, marker, count);
    // References gather in a local vector for the same reason; a dict reserves room for its keys
    // and its values.
    std::vector<quint64> refs;
    refs.reserve(marker == Dict ? 2 * count : count);
    if (!members(refs))
        return false;
    m_objects[*index].refs = std::move(refs);
    return true;
}

bool Writer::addMap(const QVariantMap &map, quint64 *index, int depth)
{
    return addContainer(Dict, quint64(map.size()), index, depth, [&](std::vector<quint64> &refs) {
        // All keys, then all values, both in the map's sorted key order, so key i pairs with value
        // count+i.
        for (auto key = map.keyBegin(); key != map.keyEnd(); ++key)
            refs.push_back(addString(*key));
        for (const QVariant &value : map) {
            quint64 ref = 0;
            if (!flatten(value, &ref, depth + 1))
                return false;
            refs.push_back(ref);
        }
        return true;
    });
}

template <typename List>
bool Writer::addArray(const List &list, quint64 *index, int depth)
{
    return addContainer(Array, quint64(list.size()), index, depth, [&](std::vector<quint64> &refs) {
        for (const auto &item : list) {
            quint64 ref = 0;
            bool flattened = false;
            // A QStringList yields QString items, wrapped here so that flatten() treats them as
            // strings.
            if constexpr (std::is_same_v<std::decay_t<decltype(item)>, QVariant>)
                flattened = flatten(item, &ref, depth + 1);
            else
                flattened = flatten(QVariant(item), &ref, depth + 1);
            if (!flattened)
                return false;
            refs.push_back(ref);
        }
        return true;
    });
}

bool Writer::flatten(const QVariant &value, quint64 *index, int depth)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
        return addMap(*static_cast<const QVariantMap *>(value.constData()), index, depth);
    case QMetaType::QVariantHash: {
        // In the keys' order, as a map holds them.
        const auto &hash = *static_cast<const QVariantHash *>(value.constData());
        QVariantMap map;
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), it.value());
        return addMap(map, index, depth);
    }
    case QMetaType::QVariantList:
        return addArray(*static_cast<const QVariantList *>(value.constData()), index, depth);
    case QMetaType::QStringList:
        return addArray(*static_cast<const QStringList *>(value.constData()), index, depth);
    case QMetaType::QString:
        *index = addString(*static_cast<const QString *>(value.constData()));
        return true;
    case QMetaType::Bool:
        *index = addScalar(QByteArray(1, char(value.toBool() ? True : False)));
        return true;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
        *index = addScalar(encodeInteger(value.toLongLong()));
        return true;
    // These may exceed qint64, so they go through the unsigned encoder.
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        *index = addScalar(encodeUnsigned(value.toULongLong()));
        return true;
    case QMetaType::Double:
    // Floats are widened and always written as eight-byte reals.
    case QMetaType::Float:
        *index = addScalar(encodeReal(Real | 3, value.toDouble()));
        return true;
    case QMetaType::QDateTime: {
        const QDateTime when = value.toDateTime();
        // A date that isPlistDate rejects has no binary form and fails the write.
        if (!isPlistDate(when))
            return false;
        *index = addScalar(encodeReal(Date, referenceSecondsFromDate(when)));
        return true;
    }
    case QMetaType::QByteArray: {
        const auto &data = *static_cast<const QByteArray *>(value.constData());
        QByteArray out;
        appendMarkerAndCount(out, Data, quint64(data.size()));
        out.append(data);
        *index = addScalar(std::move(out));
        return true;
    }
    // A Uid arrives as a custom metatype; an invalid QVariant or any other type fails the write.
    default:
        if (value.typeId() == qMetaTypeId<Uid>()) {
            *index = addUid(value.value<Uid>().value);
            return true;
        }
        return false;
    }
}

QByteArray Writer::write(quint64 top) const
{
    // References are sized by the object count: 300 objects give two-byte references.
    const int refSize = widthFor(m_objects.size());
    qsizetype objectBytes = headerSize;
    for (const Object &object : m_objects)
        objectBytes += object.bytes.size() + qsizetype(object.refs.size()) * refSize;
    // Every object starts before the offset table, so a width that holds the table's offset holds
    // every object's offset.
    const quint64 tableOffset = quint64(objectBytes);
    const int offsetSize = widthFor(tableOffset);
    // Sized once and filled in place: the references and offsets are most of the bytes.
    QByteArray out(objectBytes + qsizetype(m_objects.size()) * offsetSize + trailerSize, '\0');
    char *to = out.data();
    char *offsets = to + objectBytes;
    const auto put = [](char *&at, quint64 n, int width) {
        for (int i = width - 1; i >= 0; --i)
            *at++ = char((n >> (8 * i)) & 0xFF);
    };
    to = std::copy_n("bplist00", headerSize, to);
    for (const Object &object : m_objects) {
        // Offsets are recorded as objects are written, so offset i belongs to object i.
        put(offsets, quint64(to - out.constData()), offsetSize);
        to = std::copy_n(object.bytes.constData(), object.bytes.size(), to);
        for (const quint64 ref : object.refs)
            put(to, ref, refSize);
    }
    // Drops the room kept for the trailer, which is appended instead: six zero bytes, the offset
    // and reference widths, then the object count, top index and table offset as eight-byte
    // values.
    out.resize(qsizetype(offsets - out.constData()));
    out.append(QByteArray(6, '\0'));
    out.append(char(offsetSize));
    out.append(char(refSize));
    appendUInt(out, m_objects.size(), 8);
    appendUInt(out, top, 8);
    appendUInt(out, tableOffset, 8);
    return out;
}

} // namespace

QByteArray writeBinary(const QVariant &value)
{
    Writer writer;
    quint64 top = 0;
    // The root is the first object added to an empty table, so on success top is 0.
    if (!writer.flatten(value, &top, 0))
        return {};
    return writer.write(top);
}

} // namespace keft::plist
