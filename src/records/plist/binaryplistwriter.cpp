#include "records/plist/binaryplist.h"

#include "records/plist/binaryplistformat.h"

#include "records/plist/plistdate.h"
#include "records/plist/plistvalue.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

namespace keft::plist {

namespace {

using namespace bplist;

// Writing: the value is flattened into a table of objects first, since the width of a reference depends on
// how many objects there are.
class Writer {
public:
    bool flatten(const QVariant &value, quint64 *index, int depth);
    QByteArray write(quint64 top) const;

private:
    struct Object {
        QByteArray bytes;           // a scalar's encoding, or a container's marker and count
        std::vector<quint64> refs;  // a container's references (a dict's keys, then its values)
    };

    quint64 addScalar(QByteArray encoded);
    quint64 addString(const QString &text);
    bool addContainer(quint8 marker, std::vector<QVariant> keysThenValues, bool isDict, quint64 *index,
                      int depth);

    std::vector<Object> m_objects;
    QHash<QByteArray, quint64> m_scalars;
};

int widthFor(quint64 n)
{
    return n <= 0xFF ? 1 : n <= 0xFFFF ? 2 : n <= 0xFFFFFFFF ? 4 : 8;
}

void appendUInt(QByteArray &out, quint64 n, int width)
{
    for (int i = width - 1; i >= 0; --i)
        out.append(char((n >> (8 * i)) & 0xFF));
}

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
    QByteArray out;
    if (n < 0) {
        out.append(char(Int | 3));
        appendUInt(out, quint64(n), 8);
    } else {
        const int width = widthFor(quint64(n));
        out.append(char(Int | std::countr_zero(unsigned(width))));
        appendUInt(out, quint64(n), width);
    }
    return out;
}

QByteArray encodeUnsigned(quint64 n)
{
    if (n <= quint64(std::numeric_limits<qint64>::max()))
        return encodeInteger(qint64(n));
    QByteArray out;
    out.append(char(Int | 4));
    appendUInt(out, 0, 8);
    appendUInt(out, n, 8);
    return out;
}

QByteArray encodeReal(quint8 marker, double value)
{
    QByteArray out;
    out.append(char(marker));
    appendUInt(out, std::bit_cast<quint64>(value), 8);
    return out;
}

QByteArray encodeUid(quint64 n)
{
    QByteArray out;
    const int width = widthFor(n);
    out.append(char(UidMarker | (width - 1)));
    appendUInt(out, n, width);
    return out;
}

quint64 Writer::addScalar(QByteArray encoded)
{
    if (const auto found = m_scalars.constFind(encoded); found != m_scalars.cend())
        return *found;
    const quint64 index = m_objects.size();
    m_scalars.insert(encoded, index);
    m_objects.push_back({std::move(encoded), {}});
    return index;
}

quint64 Writer::addString(const QString &text)
{
    QByteArray out;
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    appendMarkerAndCount(out, ascii ? AsciiString : Utf16String, quint64(text.size()));
    if (ascii) {
        out.append(text.toLatin1());
    } else {
        for (const QChar c : text)
            appendUInt(out, c.unicode(), 2);
    }
    return addScalar(std::move(out));
}

bool Writer::addContainer(quint8 marker, std::vector<QVariant> keysThenValues, bool isDict, quint64 *index,
                          int depth)
{
    if (depth >= maxDepth)
        return false;
    *index = m_objects.size();
    m_objects.emplace_back();
    appendMarkerAndCount(m_objects[*index].bytes, marker, isDict ? keysThenValues.size() / 2 : keysThenValues.size());
    std::vector<quint64> refs(keysThenValues.size());
    for (std::size_t i = 0; i < keysThenValues.size(); ++i)
        if (!flatten(keysThenValues[i], &refs[i], depth + 1))
            return false;
    m_objects[*index].refs = std::move(refs);
    return true;
}

bool Writer::flatten(const QVariant &value, quint64 *index, int depth)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QStringList keys;
        std::vector<QVariant> items;
        if (value.typeId() == QMetaType::QVariantMap) {
            keys = static_cast<const QVariantMap *>(value.constData())->keys();
        } else {
            keys = static_cast<const QVariantHash *>(value.constData())->keys();
            std::sort(keys.begin(), keys.end());
        }
        items.reserve(std::size_t(keys.size()) * 2);
        for (const QString &key : keys)
            items.emplace_back(key);
        for (const QString &key : keys)
            items.push_back(value.typeId() == QMetaType::QVariantMap
                                ? static_cast<const QVariantMap *>(value.constData())->value(key)
                                : static_cast<const QVariantHash *>(value.constData())->value(key));
        return addContainer(Dict, std::move(items), true, index, depth);
    }
    case QMetaType::QVariantList: {
        const auto &list = *static_cast<const QVariantList *>(value.constData());
        return addContainer(Array, std::vector<QVariant>(list.cbegin(), list.cend()), false, index, depth);
    }
    case QMetaType::QStringList: {
        const auto &list = *static_cast<const QStringList *>(value.constData());
        return addContainer(Array, std::vector<QVariant>(list.cbegin(), list.cend()), false, index, depth);
    }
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
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        *index = addScalar(encodeUnsigned(value.toULongLong()));
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        *index = addScalar(encodeReal(Real | 3, value.toDouble()));
        return true;
    case QMetaType::QDateTime: {
        const QDateTime when = value.toDateTime();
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
    default:
        if (value.typeId() == qMetaTypeId<Uid>()) {
            *index = addScalar(encodeUid(value.value<Uid>().value));
            return true;
        }
        return false;
    }
}

QByteArray Writer::write(quint64 top) const
{
    const int refSize = widthFor(m_objects.size());
    QByteArray out("bplist00");
    std::vector<quint64> offsets;
    offsets.reserve(m_objects.size());
    for (const Object &object : m_objects) {
        offsets.push_back(quint64(out.size()));
        out.append(object.bytes);
        for (const quint64 ref : object.refs)
            appendUInt(out, ref, refSize);
    }
    const quint64 tableOffset = quint64(out.size());
    const int offsetSize = widthFor(tableOffset);
    for (const quint64 offset : offsets)
        appendUInt(out, offset, offsetSize);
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
    if (!writer.flatten(value, &top, 0))
        return {};
    return writer.write(top);
}

} // namespace keft::plist
