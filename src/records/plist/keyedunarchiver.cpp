/*
 * Rebuilds plain plist values from an NSKeyedArchiver property list. open reads the bytes with
 * readAny, checks the "$archiver", "$top" and "$objects" entries and sets a weight limit from the
 * input size, then decodeTop follows each "$top" reference into "$objects". decodeReference
 * resolves one reference: it returns primitive entries directly and sends archived objects to
 * decodeObject, which finds the class through classKind and decodes members back through
 * decodeReference. Decoded objects are cached by index, a stack of open indices refuses cycles,
 * and every decoded reference adds its weight toward the limit. open must succeed before
 * decodeTop, and only the first failure message is kept.
 */
#include "records/plist/keyedarchive.h"

#include "records/plist/expansion.h"
#include "records/plist/keyedarchiveformat.h"
#include "records/plist/plistdate.h"
#include "records/plist/plistfile.h"
#include "records/plist/plistvalue.h"

#include <QHash>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace keft::plist {

namespace {

using namespace keyed;

// What an archived object decodes to: Dictionary gives a QVariantMap, Array a QVariantList (sets
// and ordered sets included), String a QString, Date a QDateTime and Data a QByteArray.
enum class Kind { Dictionary, Array, String, Date, Data };

// The public Foundation classes an archive of plist values holds; a class chain is searched from its most
// derived name, so a private subclass that lists one of these still decodes.
const QHash<QString, Kind> &knownClasses()
{
    // Built once on first call and shared by every Decoder afterwards; lookups match exact class
    // names.
    static const QHash<QString, Kind> classes{
        {QStringLiteral("NSDictionary"), Kind::Dictionary}, {QStringLiteral("NSMutableDictionary"), Kind::Dictionary},
        {QStringLiteral("NSArray"), Kind::Array},           {QStringLiteral("NSMutableArray"), Kind::Array},
        {QStringLiteral("NSSet"), Kind::Array},             {QStringLiteral("NSMutableSet"), Kind::Array},
        {QStringLiteral("NSOrderedSet"), Kind::Array},      {QStringLiteral("NSMutableOrderedSet"), Kind::Array},
        {QStringLiteral("NSString"), Kind::String},         {QStringLiteral("NSMutableString"), Kind::String},
        {QStringLiteral("NSDate"), Kind::Date},             {QStringLiteral("NSData"), Kind::Data},
        {QStringLiteral("NSMutableData"), Kind::Data},
    };
    return classes;
}

// True only for the registered Uid type; an integer holding the same number is not a reference.
bool isUid(const QVariant &v)
{
    return v.typeId() == qMetaTypeId<Uid>();
}

// Single-use decoder for one archive: call open, then decodeTop; m_done and m_open carry state
// across the recursive decodeReference calls of that one pass.
class Decoder {
public:
    bool open(const QByteArray &bytes);
    bool decodeTop(QVariantMap *top);
    const QString &error() const { return m_error; }

private:
    // A decoded value with its weight, the measure compared against m_weightLimit; a cached entry
    // keeps both, so a repeated reference adds the same weight again.
    struct Decoded {
        QVariant value;
        quint64 weight = 0;
    };

    // Keeps only the first message, so the innermost failure survives while callers return false
    // up the recursion.
    bool fail(const QString &what)
    {
        if (m_error.isEmpty())
            m_error = what;
        return false;
    }
    bool decodeReference(const QVariant &reference, Decoded *out, int depth);
    bool decodeObject(const QVariantMap &object, Decoded *out, int depth);
    bool classKind(const QVariant &classReference, Kind *kind, QString *name);
    bool decodeMembers(const QVariantMap &object, const QString &plural, const QString &singular,
                       QVariantList *references);
    bool decodeInline(const QVariant &field, Decoded *out, int depth);

    QVariantMap m_top;
    // The archive's object table, indexed by a Uid's value.
    QVariantList m_objects;
    // Finished objects by index, so an object shared by several references is decoded only once.
    std::unordered_map<quint64, Decoded> m_done;
    // Indices currently being decoded, innermost last; a reference to one of them is a cycle. Its
    // length is bounded by maxDepth, which keeps the linear search in decodeReference short.
    std::vector<quint64> m_open;
    // Upper bound on the total weight of the result, set by open from the input size.
    quint64 m_weightLimit = 0;
    QString m_error;
};

// Everything is checked before decoding starts: the value must be a dictionary whose "$archiver"
// equals archiverName, with a "$top" dictionary and an "$objects" array. readAny's own message is
// kept when the bytes are not a property list at all.
bool Decoder::open(const QByteArray &bytes)
{
    QVariant plist;
    QString problem;
    if (!readAny(bytes, &plist, &problem))
        return fail(problem);
    const QVariantMap archive = plist.toMap();
    if (plist.typeId() != QMetaType::QVariantMap || archive.value(archiverKey) != QVariant(archiverName))
        return fail(QStringLiteral("not a keyed archive (no \"$archiver\" = \"NSKeyedArchiver\")"));
    const QVariant top = archive.value(topKey);
    const QVariant objects = archive.value(objectsKey);
    if (top.typeId() != QMetaType::QVariantMap || objects.typeId() != QMetaType::QVariantList)
        return fail(QStringLiteral("the archive has no \"$top\" dictionary or no \"$objects\" array"));
    m_top = top.toMap();
    m_objects = objects.toList();
    // The limit scales with the input size, so a small archive whose objects reference each other
    // many times cannot expand into an arbitrarily large result.
    m_weightLimit = expansionLimit(bytes.size());
    return true;
}

// Each "$top" entry is decoded at depth 0 and inserted under its key; a nil reference stays an
// invalid QVariant here, since only collection members reject nil.
bool Decoder::decodeTop(QVariantMap *top)
{
    quint64 weight = kNodeBytes;
    for (auto it = m_top.cbegin(); it != m_top.cend(); ++it) {
        Decoded decoded;
        if (!decodeReference(it.value(), &decoded, 0))
            return false;
        // The running weight counts the key and the whole decoded value and is checked after each
        // entry, so a refusal comes before the oversized value is inserted.
        weight += leafWeight(it.key()) + decoded.weight;
        if (weight > m_weightLimit)
            return fail(expansionRefusal(m_weightLimit));
        top->insert(it.key(), decoded.value);
    }
    return true;
}

// Primitive entries of "$objects" are returned as they are, without caching or depth checks; only
// dictionaries are archived objects that need class decoding.
bool Decoder::decodeReference(const QVariant &reference, Decoded *out, int depth)
{
    if (!isUid(reference))
        return fail(QStringLiteral("expected an object reference"));
    const quint64 index = reference.value<Uid>().value;
    if (index >= quint64(m_objects.size()))
        return fail(QStringLiteral("object reference %1 outside \"$objects\"").arg(index));
    const QVariant &object = m_objects.at(qsizetype(index));
    switch (object.typeId()) {
    case QMetaType::QString:
        // Entry 0 holding nullName is the archive's nil and decodes to an invalid QVariant; the
        // same string at any other index is an ordinary string.
        out->value = index == 0 && object == QVariant(nullName) ? QVariant() : object;
        out->weight = leafWeight(out->value);
        return true;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
    case QMetaType::QByteArray:
    case QMetaType::QDateTime:
        out->value = object;
        out->weight = leafWeight(object);
        return true;
    case QMetaType::QVariantMap:
        break;
    default:
        return fail(QStringLiteral("object %1 is not an archived object").arg(index));
    }
    // A finished object comes from the cache with its stored weight, so sharing one object does
    // not get around the weight limit.
    if (const auto done = m_done.find(index); done != m_done.end()) {
        *out = done->second;
        return true;
    }
    // Checked before depth, so a self-reference is reported as a cycle rather than as deep
    // nesting.
    if (std::find(m_open.begin(), m_open.end(), index) != m_open.end())
        return fail(QStringLiteral("reference cycle through object %1").arg(index));
    if (depth >= maxDepth)
        return fail(QStringLiteral("nested deeper than %1 levels").arg(maxDepth));
    // The index stays on m_open only while its own members decode, and it is cached only on
    // success, so a failed object is never reused.
    m_open.push_back(index);
    // The map is read through constData, which the type switch above has shown holds a
    // QVariantMap.
    const bool ok = decodeObject(*static_cast<const QVariantMap *>(object.constData()), out, depth);
    m_open.pop_back();
    if (ok)
        m_done.emplace(index, *out);
    return ok;
}

// The "$class" field must be a reference inside "$objects". The entry it names gives "$classname"
// for messages and "$classes" as the chain to search in order, where the first known name decides
// the kind. An entry that is not a dictionary reads as empty and fails for lack of "$classname".
bool Decoder::classKind(const QVariant &classReference, Kind *kind, QString *name)
{
    if (!isUid(classReference) || classReference.value<Uid>().value >= quint64(m_objects.size()))
        return fail(QStringLiteral("archived object without a valid \"$class\""));
    const QVariantMap description = m_objects.at(qsizetype(classReference.value<Uid>().value)).toMap();
    *name = description.value(classNameKey).toString();
    if (name->isEmpty())
        return fail(QStringLiteral("class description without \"$classname\""));
    QVariantList chain = description.value(classesKey).toList();
    // Without a "$classes" chain the class name alone is looked up, e.g. a description holding
    // only "$classname" = "NSArray" decodes as Array.
    if (chain.isEmpty())
        chain.append(*name);
    for (const QVariant &className : chain) {
        const auto found = knownClasses().constFind(className.toString());
        if (found != knownClasses().cend()) {
            *kind = *found;
            return true;
        }
    }
    return fail(QStringLiteral("unsupported archived class \"%1\"").arg(*name));
}

// A collection's member references: "NS.objects" as an array, or numbered "NS.object.0", "NS.object.1", ...
bool Decoder::decodeMembers(const QVariantMap &object, const QString &plural, const QString &singular,
                            QVariantList *references)
{
    // The array form wins when present and must be an array; its items are not checked here, since
    // decodeReference rejects any item that is not a reference.
    if (object.contains(plural)) {
        const QVariant members = object.value(plural);
        if (members.typeId() != QMetaType::QVariantList)
            return fail(QStringLiteral("\"%1\" is not an array").arg(plural));
        *references = members.toList();
        return true;
    }
    // Numbered keys are read from 0 up to the first gap, e.g. "NS.object.0" and "NS.object.2"
    // yield one member; the map size bounds the count because each member needs its own key.
    for (qsizetype i = 0; i < object.size(); ++i) {
        const auto found = object.constFind(singular + QString::number(i));
        if (found == object.cend())
            break;
        references->append(*found);
    }
    return true;
}

// A field that holds a value either inline or through a reference.
bool Decoder::decodeInline(const QVariant &field, Decoded *out, int depth)
{
    // A reference counts as one level deeper; an inline value is taken as it is, and the caller
    // checks its type.
    if (isUid(field))
        return decodeReference(field, out, depth + 1);
    out->value = field;
    out->weight = leafWeight(field);
    return true;
}

// Decodes by kind. For collections the weight starts at one node and grows with each member, and
// addWeight checks it after every member; strings and data are weighed by their content, and a
// date as one node.
bool Decoder::decodeObject(const QVariantMap &object, Decoded *out, int depth)
{
    Kind kind;
    QString className;
    if (!classKind(object.value(classKey), &kind, &className))
        return false;
    quint64 weight = kNodeBytes;
    auto addWeight = [&](quint64 w) {
        weight += w;
        // Adds the weight and returns whether the total still fits; once over the limit, fail
        // records the refusal and the lambda returns false.
        return weight <= m_weightLimit || fail(expansionRefusal(m_weightLimit));
    };
    auto decodeMember = [&](const QVariant &reference, QVariant *value) {
        Decoded member;
        if (!decodeReference(reference, &member, depth + 1))
            return false;
        // Members may not be nil, so the nil from entry 0 is refused inside any collection.
        if (!member.value.isValid())
            return fail(QStringLiteral("nil inside a %1").arg(className));
        if (!addWeight(member.weight))
            return false;
        *value = std::move(member.value);
        return true;
    };
    switch (kind) {
    case Kind::Dictionary: {
        QVariantList keys;
        QVariantList values;
        if (!decodeMembers(object, QStringLiteral("NS.keys"), QStringLiteral("NS.key."), &keys)
            || !decodeMembers(object, QStringLiteral("NS.objects"), QStringLiteral("NS.object."), &values))
            return false;
        // Keys and values pair by position, so their counts must match.
        if (keys.size() != values.size())
            return fail(QStringLiteral("%1 with %2 keys and %3 values").arg(className).arg(keys.size()).arg(values.size()));
        QVariantMap map;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            QVariant key;
            QVariant value;
            if (!decodeMember(keys.at(i), &key) || !decodeMember(values.at(i), &value))
                return false;
            // The key is decoded like any member, weight included, and must end up a string
            // because the result is a QVariantMap; a repeated key keeps the later value.
            if (key.typeId() != QMetaType::QString)
                return fail(QStringLiteral("%1 key is not a string").arg(className));
            map.insert(key.toString(), std::move(value));
        }
        out->value = std::move(map);
        break;
    }
    case Kind::Array: {
        QVariantList references;
        if (!decodeMembers(object, QStringLiteral("NS.objects"), QStringLiteral("NS.object."), &references))
            return false;
        QVariantList list;
        list.reserve(references.size());
        for (const QVariant &reference : std::as_const(references)) {
            QVariant value;
            if (!decodeMember(reference, &value))
                return false;
            list.append(std::move(value));
        }
        out->value = std::move(list);
        break;
    }
    case Kind::String:
    case Kind::Data: {
        // "NS.bytes" is preferred whenever present, for strings and data alike; otherwise strings
        // use "NS.string" and data "NS.data".
        const QString field = object.contains(QStringLiteral("NS.bytes"))
                                  ? QStringLiteral("NS.bytes")
                                  : kind == Kind::String ? QStringLiteral("NS.string") : QStringLiteral("NS.data");
        Decoded content;
        if (!object.contains(field) || !decodeInline(object.value(field), &content, depth))
            return fail(QStringLiteral("%1 without its content").arg(className));
        const int type = content.value.typeId();
        // A string's byte content is read as UTF-8, and a string may also be stored directly; data
        // accepts only bytes.
        if (kind == Kind::String && type == QMetaType::QByteArray)
            out->value = QString::fromUtf8(content.value.toByteArray());
        else if ((kind == Kind::String && type == QMetaType::QString)
                 || (kind == Kind::Data && type == QMetaType::QByteArray))
            out->value = content.value;
        else
            return fail(QStringLiteral("%1 with content of the wrong type").arg(className));
        // Replaces the node weight with the content's own weight.
        weight = leafWeight(out->value);
        break;
    }
    case Kind::Date: {
        const QVariant time = object.value(QStringLiteral("NS.time"));
        const int type = time.typeId();
        // "NS.time" counts seconds from the plist reference date; other types, and instants
        // dateFromReferenceSeconds rejects, give an invalid date, which is refused.
        const QDateTime when = type == QMetaType::Double || type == QMetaType::LongLong
                                   ? dateFromReferenceSeconds(time.toDouble())
                                   : QDateTime();
        if (!when.isValid())
            return fail(QStringLiteral("NSDate without a valid \"NS.time\""));
        out->value = when;
        break;
    }
    }
    out->weight = weight;
    return true;
}

} // namespace

// The whole "$top" is decoded into a local map and handed out only on success, so *top is left
// alone on failure; top and error may be null.
bool unarchiveTop(const QByteArray &bytes, QVariantMap *top, QString *error)
{
    Decoder decoder;
    QVariantMap decoded;
    if (!decoder.open(bytes) || !decoder.decodeTop(&decoded)) {
        if (error)
            *error = QStringLiteral("Not a valid keyed archive: %1").arg(decoder.error());
        return false;
    }
    if (top)
        *top = std::move(decoded);
    return true;
}

// The root is the "root" entry when present, otherwise the only entry of "$top"; an empty "$top",
// or one with several entries and none named "root", is refused.
bool unarchive(const QByteArray &bytes, QVariant *root, QString *error)
{
    QVariantMap top;
    if (!unarchiveTop(bytes, &top, error))
        return false;
    const QString rootKey = QStringLiteral("root");
    if (!top.contains(rootKey) && top.size() != 1) {
        if (error)
            *error = QStringLiteral("Not a valid keyed archive: no root object in \"$top\".");
        return false;
    }
    if (root)
        *root = top.contains(rootKey) ? top.value(rootKey) : top.first();
    return true;
}

} // namespace keft::plist
