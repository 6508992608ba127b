/*
 * Builds an NSKeyedArchiver archive of a plain QVariant value and hands it to the binary or XML
 * writer. Encoder walks the value, appending each archived object to m_objects and returning the
 * object's position as a Uid, with slot 0 holding "$null" from construction. A container reserves
 * its slot before encoding its members and fills it afterwards with member references and a class
 * reference. Strings, numbers, data and class descriptions are stored once through m_shared, keyed
 * by a type-tagged byte identity. archive() wraps the object list with $archiver, $version and
 * $top.
 */
#include "records/plist/keyedarchive.h"

#include "records/plist/keyedarchiveformat.h"
#include "records/plist/binaryplist.h"
#include "records/plist/plistdate.h"
#include "records/plist/plistvalue.h"
#include "records/plist/xmlplist.h"

#include <QHash>
#include <QStringList>

#include <type_traits>

namespace keft::plist {

namespace {

using namespace keyed;

constexpr qsizetype kExpectedObjects = 256;

class Encoder {
public:
    Encoder()
    {
        // Room for a document's archive from the start, rather than growing the tables step by step.
        m_objects.reserve(kExpectedObjects);
        m_shared.reserve(kExpectedObjects);
        // Occupying slot 0 means no object the encoder adds ever takes UID 0.
        m_objects.append(nullName);
    }

    bool encode(const QVariant &value, Uid *reference, int depth);
    QVariantMap archive(Uid root) const
    {
        // The root stays a Uid value, which writeBinary emits as a UID object.
        return {{archiverKey, archiverName},
                {versionKey, archiveVersion},
                {topKey, QVariantMap{{QStringLiteral("root"), QVariant::fromValue(root)}}},
                {objectsKey, m_objects}};
    }

private:
    Uid add(QVariant object)
    {
        m_objects.append(std::move(object));
        // The list only grows, so a returned index stays valid.
        return Uid{quint64(m_objects.size() - 1)};
    }
    Uid shared(const QVariant &value, QByteArray identity);
    Uid classReference(const QStringList &chain);
    bool encodeLeaf(const QVariant &value, Uid *reference);
    bool encodeMap(const QVariantMap &map, Uid *reference, int depth);
    template <typename List>
    bool encodeArray(const List &list, Uid *reference, int depth);
    template <typename Members>
    bool encodeMembers(const Members &values, QVariantList *references, int depth);

    QVariantList m_objects;
    QHash<QByteArray, Uid> m_shared;
};

// Equal strings, numbers and data are one object; the identity carries the type, so 1, 1.0 and YES stay apart.
Uid Encoder::shared(const QVariant &value, QByteArray identity)
{
    if (const auto found = m_shared.constFind(identity); found != m_shared.cend())
        return *found;
    const Uid uid = add(value);
    m_shared.insert(std::move(identity), uid);
    return uid;
}

Uid Encoder::classReference(const QStringList &chain)
{
    // Keyed by the most specific class name, so each class description is one object however many
    // containers refer to it.
    const QByteArray identity = "class:" + chain.first().toUtf8();
    if (const auto found = m_shared.constFind(identity); found != m_shared.cend())
        return *found;
    const Uid uid = add(QVariantMap{{classNameKey, chain.first()}, {classesKey, chain}});
    m_shared.insert(identity, uid);
    return uid;
}

template <typename Members>
bool Encoder::encodeMembers(const Members &values, QVariantList *references, int depth)
{
    // One Uid reference per member in iteration order; for a map that is sorted key order.
    references->reserve(values.size());
    for (const auto &value : values) {
        Uid uid;
        bool encoded = false;
        // QStringList items are QStrings, wrapped so that encode() sees them as values.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QVariant>)
            encoded = encode(value, &uid, depth + 1);
        else
            encoded = encode(QVariant(value), &uid, depth + 1);
        if (!encoded)
            return false;
        references->append(QVariant::fromValue(uid));
    }
    return true;
}

// The identity is a type byte followed by the value's raw bytes, so the integer 1 ('i' plus eight
// bytes) and true ('b' plus the bool's bytes) never collide.
QByteArray identityOf(char type, const void *bytes, qsizetype size)
{
    QByteArray identity;
    identity.reserve(1 + size);
    identity.append(type).append(static_cast<const char *>(bytes), size);
    return identity;
}

template <typename T>
QByteArray identityOf(char type, T value)
{
    // For a double the bit pattern is compared, so 0.0 and -0.0 are separate objects.
    return identityOf(type, &value, sizeof value);
}

// Containers are walked as they are; each leaf is normalized() on its own, which spares a normalized copy of the
// whole value.
bool Encoder::encode(const QVariant &value, Uid *reference, int depth)
{
    // Every value counts toward depth, leaves included.
    if (depth >= maxDepth)
        return false;
    switch (value.typeId()) {
    case QMetaType::QVariantList:
        return encodeArray(*static_cast<const QVariantList *>(value.constData()), reference, depth);
    case QMetaType::QStringList:
        return encodeArray(*static_cast<const QStringList *>(value.constData()), reference, depth);
    case QMetaType::QVariantMap:
        return encodeMap(*static_cast<const QVariantMap *>(value.constData()), reference, depth);
    // Converted so that the keys come out sorted, as for a map.
    case QMetaType::QVariantHash: {
        const auto &hash = *static_cast<const QVariantHash *>(value.constData());
        QVariantMap map;
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), it.value());
        return encodeMap(map, reference, depth);
    }
    default:
        // encodeLeaf switches on the type that normalized() produces, not on the input's own type.
        return encodeLeaf(normalized(value), reference);
    }
}

template <typename List>
bool Encoder::encodeArray(const List &list, Uid *reference, int depth)
{
    // The slot precedes the members; if a member fails, the empty slot stays, but archive() then
    // returns nothing.
    const Uid uid = add({});
    QVariantList members;
    if (!encodeMembers(list, &members, depth))
        return false;
    m_objects[qsizetype(uid.value)] = QVariantMap{
        {QStringLiteral("NS.objects"), members},
        {classKey, QVariant::fromValue(classReference({QStringLiteral("NSMutableArray"), QStringLiteral("NSArray"),
                                                       QStringLiteral("NSObject")}))}};
    *reference = uid;
    return true;
}

bool Encoder::encodeMap(const QVariantMap &map, Uid *reference, int depth)
{
    const Uid uid = add({});
    QVariantList keys;
    QVariantList values;
    // Keys are encoded as strings and share objects with equal string values; keys and values
    // follow the same sorted order, so NS.keys[i] pairs with NS.objects[i].
    if (!encodeMembers(QStringList(map.keyBegin(), map.keyEnd()), &keys, depth) || !encodeMembers(map, &values, depth))
        return false;
    m_objects[qsizetype(uid.value)] = QVariantMap{
        {QStringLiteral("NS.keys"), keys},
        {QStringLiteral("NS.objects"), values},
        {classKey, QVariant::fromValue(classReference({QStringLiteral("NSMutableDictionary"),
                                                       QStringLiteral("NSDictionary"), QStringLiteral("NSObject")}))}};
    *reference = uid;
    return true;
}

// The value is already normalized().
bool Encoder::encodeLeaf(const QVariant &value, Uid *reference)
{
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QString &text = *static_cast<const QString *>(value.constData());
        *reference = shared(value, identityOf('s', text.utf16(), text.size() * 2));
        return true;
    }
    case QMetaType::LongLong:
        *reference = shared(value, identityOf('i', value.toLongLong()));
        return true;
    case QMetaType::ULongLong:
        *reference = shared(value, identityOf('u', value.toULongLong()));
        return true;
    case QMetaType::Double:
        *reference = shared(value, identityOf('d', value.toDouble()));
        return true;
    case QMetaType::Bool:
        *reference = shared(value, identityOf('b', value.toBool()));
        return true;
    case QMetaType::QByteArray: {
        const auto &data = *static_cast<const QByteArray *>(value.constData());
        *reference = shared(value, identityOf('x', data.constData(), data.size()));
        return true;
    }
    case QMetaType::QDateTime: {
        // Dates are not shared: each one gets its own NSDate object.
        const Uid uid = add({});
        m_objects[qsizetype(uid.value)] = QVariantMap{
            {QStringLiteral("NS.time"), referenceSecondsFromDate(value.toDateTime())},
            {classKey, QVariant::fromValue(classReference({QStringLiteral("NSDate"), QStringLiteral("NSObject")}))}};
        *reference = uid;
        return true;
    }
    default:
        return false; // a bare Uid or a value without plist form
    }
}

} // namespace

QByteArray archive(const QVariant &root, bool binary)
{
    Encoder encoder;
    Uid uid;
    // Any value without an archived form gives an empty result.
    if (!encoder.encode(root, &uid, 0))
        return {};
    const QVariant plist = encoder.archive(uid);
    return binary ? writeBinary(plist) : writeXml(plist);
}

} // namespace keft::plist
