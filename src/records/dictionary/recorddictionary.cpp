/*
 * Converts records to nested dictionaries and back, and copies records. Writing walks attributes
 * and relationships depth first and shares one visited list, so each record appears once per call.
 * Reading has two passes. First, plan() walks the dictionary recursively, checks every key and
 * value against the entity model, and builds a Plan tree without touching the store. Only when the
 * whole tree has passed do build() and fill() insert and set the records, inside one undo group.
 */
#include "records/dictionary/recorddictionary.h"
#include "records/helpers/localizedstring.h"

#include "records/store/objectcontext.h"

#include <cmath>

namespace keft {

namespace {

// Nesting limit for plan(): the top dictionary is depth 0, so depths 0 to 16 pass and a map at
// depth 17 fails, which bounds the recursion on deeply nested input.
constexpr int kMaxDepth = 16;
const QString kClassKey = QStringLiteral("class");

// Date attributes are written converted to UTC, whatever zone they were stored with; other kinds
// go out as stored.
QVariant storedValue(const Record &record, int attribute)
{
    const QVariant value = record.value(attribute);
    if (record.entity().attributes()[size_t(attribute)].kind == AttrKind::Date)
        return value.toDateTime().toUTC();
    return value;
}

// Bool counts as a number, so flag attributes accept any number and number attributes accept true
// and false; a numeric string such as "12" is refused.
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// The value to set for `kind`, or an invalid QVariant when `value` is not of that kind.
QVariant acceptedValue(AttrKind kind, const QVariant &value)
{
    // Only the value's stored type is tested and no conversion is tried, so a text attribute
    // refuses the number 5. A date must also be valid, which refuses the invalid value that
    // decodedValueFrom returns for an out-of-range number.
    switch (kind) {
    case AttrKind::Text:
        return value.typeId() == QMetaType::QString ? value : QVariant();
    case AttrKind::Date:
        return value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid() ? value : QVariant();
    case AttrKind::Bool:
    case AttrKind::Integer:
    case AttrKind::Float:
    case AttrKind::Double:
        return isNumber(value) ? value : QVariant();
    }
    return {};
}

// Wording for error messages; Integer, Float and Double all read as "number".
QString kindName(AttrKind kind)
{
    switch (kind) {
    case AttrKind::Text:
        return QStringLiteral("text");
    case AttrKind::Date:
        return QStringLiteral("date");
    case AttrKind::Bool:
        return QStringLiteral("flag");
    default:
        return QStringLiteral("number");
    }
}

// "an Invoice record", "a Design record": the entity's name with its article, for the reasons given.
QString aRecordOf(const EntityDef &entity)
{
    const bool vowel = QStringLiteral("AEIOU").contains(entity.name().left(1));
    // Both patterns go through localizedString before the name is filled in, so a translation can
    // place the article and the name itself.
    return (vowel ? localizedString("an %1 record") : localizedString("a %1 record")).arg(entity.name());
}

QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Declared ahead so that Plan can hold a vector of it.
struct OwnerPlan;

// One step of the plan that the check makes and the insertion carries out.
struct Plan
{
    // Set by plan() before any key is read.
    const EntityDef *entity = nullptr;
    // Attribute index with its accepted value, in the map's key order.
    std::vector<std::pair<int, QVariant>> values;
    std::vector<std::pair<int, std::vector<Plan>>> members; // to-many relationship index → member plans
    std::vector<OwnerPlan> owners;                          // to-one relationship index → related plan
};

// A pair would need Plan complete where Plan is declared (clang refuses it); a vector of a declared struct does not.
struct OwnerPlan
{
    // Index into the entity's relationships of the to-one link that `plan` fills.
    int relationship;
    Plan plan;
};

// Records in `out` what inserting `dictionary` would do and returns false at the first problem,
// with a sentence for the user in `error`. `cameThrough` is the inverse name of the to-many link
// that led here; it is empty at the top and below a to-one link.
bool plan(const QVariantMap &dictionary, const EntityDef &entity, const QString &cameThrough, int depth, Plan *out,
          QString *error)
{
    if (depth > kMaxDepth) {
        *error = localizedString("The records are nested too deeply.");
        return false;
    }
    out->entity = &entity;
    // QVariantMap iterates in key order, so when there are several faults the one reported is
    // under the alphabetically first key.
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it) {
        QString key = it.key();
        QVariant value = it.value();
        if (key == kClassKey)
            continue;
        // A "dAtEaTtr:created" key becomes "created" with its number turned into a date; a string
        // under such a key is refused here, before decoding.
        if (key.startsWith(kDatePrefix)) {
            if (!isNumber(value)) {
                *error = localizedString("The value of \"%1\" is not a date.").arg(key);
                return false;
            }
            // An out-of-range number decodes to an invalid value, which acceptedValue then refuses
            // with the type message.
            value = decodedValueFrom(value, key);
            key = key.mid(kDatePrefix.size());
        }
        const int attribute = entity.attributeIndex(key);
        if (attribute >= 0) {
            const AttrKind kind = entity.attributes()[size_t(attribute)].kind;
            const QVariant accepted = acceptedValue(kind, value);
            if (!accepted.isValid()) {
                *error = localizedString("The value of \"%1\" of %2 is not a %3.")
                             .arg(key, aRecordOf(entity), kindName(kind));
                return false;
            }
            out->values.emplace_back(attribute, accepted);
            continue;
        }
        const int relationship = entity.relationshipIndex(key);
        if (relationship < 0)
            continue; // not part of the model: skipped
        const RelationshipDef &def = entity.relationships()[size_t(relationship)];
        const EntityDef &target = *entityNamed(def.target);
        // A member reached through a to-many link may not carry that link's inverse key, because
        // the list it sits in already names its owner.
        if (key == cameThrough) {
            *error = localizedString("%1 holds its owner again under \"%2\".").arg(capitalized(aRecordOf(entity)), key);
            return false;
        }
        // A nested record may leave out its class; if it gives one, the string must equal the
        // target's class name exactly.
        auto checkClass = [&](const QVariantMap &nested) {
            const QVariant className = nested.value(kClassKey);
            if (className.isValid() && className.toString() != target.className()) {
                *error = localizedString("%1 cannot hold a \"%2\" under \"%3\".")
                             .arg(capitalized(aRecordOf(entity)), className.toString(), key);
                return false;
            }
            return true;
        };
        // An empty list passes and gives an empty member list.
        if (def.toMany) {
            if (value.typeId() != QMetaType::QVariantList) {
                *error = localizedString("\"%1\" of %2 is not a list.").arg(key, aRecordOf(entity));
                return false;
            }
            std::vector<Plan> members;
            for (const QVariant &element : value.toList()) {
                if (element.typeId() != QMetaType::QVariantMap) {
                    *error = localizedString("\"%1\" of %2 holds something that is not a record.")
                                 .arg(key, aRecordOf(entity));
                    return false;
                }
                const QVariantMap nested = element.toMap();
                Plan member;
                // Each member is checked with this link's inverse name as `cameThrough`, and the
                // depth grows by one per level.
                if (!checkClass(nested) || !plan(nested, target, def.inverse, depth + 1, &member, error))
                    return false;
                members.push_back(std::move(member));
            }
            out->members.emplace_back(relationship, std::move(members));
        } else {
            // A to-one value must be a single map; a list or a null value fails.
            if (value.typeId() != QMetaType::QVariantMap) {
                *error = localizedString("\"%1\" of %2 is not a record.").arg(key, aRecordOf(entity));
                return false;
            }
            const QVariantMap nested = value.toMap();
            Plan owner;
            // The owner's own members may list this record's siblings (its to-many list is allowed here); each of
            // them is then checked not to lead back through its own link to the owner.
            if (!checkClass(nested) || !plan(nested, target, QString(), depth + 1, &owner, error))
                return false;
            out->owners.push_back({relationship, std::move(owner)});
        }
    }
    return true;
}

// Declared ahead because build and fill call each other for nested plans.
void fill(Record &record, const Plan &p, ObjectContext &context);

// Every nested plan inserts a record of its own, so one dictionary yields a whole new tree, never
// links to existing records.
Record *build(const Plan &p, ObjectContext &context)
{
    Record *record = context.insert(p.entity->name());
    fill(*record, p, context);
    return record;
}

// Attributes are set first, then members are added in list order, then to-one links are set.
void fill(Record &record, const Plan &p, ObjectContext &context)
{
    for (const auto &[attribute, value] : p.values)
        record.setValue(attribute, value);
    for (const auto &[relationship, members] : p.members) {
        const QString &name = p.entity->relationships()[size_t(relationship)].name;
        for (const Plan &member : members)
            record.addToSet(name, build(member, context));
    }
    for (const auto &[relationship, owner] : p.owners)
        record.setRelated(p.entity->relationships()[size_t(relationship)].name, build(owner, context));
}

// A missing or empty class gives its own message and an unknown class gives the other; the caller
// gets null in both cases.
const EntityDef *entityOf(const QVariantMap &dictionary, QString *error)
{
    const QString className = dictionary.value(kClassKey).toString();
    const EntityDef *entity = entityForClassName(className);
    if (!entity)
        *error = className.isEmpty() ? localizedString("The record has no class.")
                                     : localizedString("\"%1\" is not a kind of record this program keeps.").arg(className);
    return entity;
}

} // namespace

// The record is marked visited before its links are walked. A member already seen is then dropped
// from its list, and a to-one target already seen leaves its key out. Example: invoice, then
// items, then an item linking back to the invoice; that item's dictionary has no key for the
// invoice.
QVariantMap toDictionaryWithTraversalHistory(const Record &record, QList<const Record *> *visited)
{
    QList<const Record *> own;
    QList<const Record *> &list = visited ? *visited : own;
    list.append(&record);
    const EntityDef &entity = record.entity();
    QVariantMap dictionary;
    dictionary.insert(kClassKey, entity.className());
    // Unset attributes are left out rather than written as null.
    for (size_t i = 0; i < entity.attributes().size(); ++i)
        if (record.isSet(int(i)))
            dictionary.insert(entity.attributes()[i].name, storedValue(record, int(i)));
    for (const RelationshipDef &def : entity.relationships()) {
        if (def.toMany) {
            QVariantList members;
            for (const Record *member : record.relatedSet(def.name))
                if (!list.contains(member))
                    members.append(toDictionaryWithTraversalHistory(*member, &list));
            // The key is written even when every member was left out, as an empty list.
            dictionary.insert(def.name, members);
        } else if (const Record *target = record.related(def.name); target && !list.contains(target)) {
            dictionary.insert(def.name, toDictionaryWithTraversalHistory(*target, &list));
        }
    }
    return dictionary;
}

QVariantMap toDictionary(const Record &record)
{
    return toDictionaryWithTraversalHistory(record, nullptr);
}

Record *createManagedObjectFromDictionary(const QVariantMap &dictionary, ObjectContext &context, QString *error)
{
    // The message goes to a local string first, so `error` may be null.
    QString reason;
    const EntityDef *entity = entityOf(dictionary, &reason);
    Plan p;
    if (!entity || !plan(dictionary, *entity, QString(), 0, &p, &reason)) {
        if (error)
            *error = reason;
        return nullptr;
    }
    // All inserts of the tree fall into one undo group.
    context.beginUndoGroup();
    Record *record = build(p, context);
    context.endUndoGroup();
    return record;
}

// Works on an existing record in its own context. Attributes absent from the dictionary keep their
// values, and the dictionary's class key is not compared with the record's entity.
bool populateFromDictionary(Record &record, const QVariantMap &dictionary, QString *error)
{
    QString reason;
    Plan p;
    if (!plan(dictionary, record.entity(), QString(), 0, &p, &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    record.context()->beginUndoGroup();
    fill(record, p, *record.context());
    record.context()->endUndoGroup();
    return true;
}

// Example: 86400 under a prefixed key gives 2001-01-02 00:00 UTC and -86400 gives 2000-12-31 00:00
// UTC.
QVariant decodedValueFrom(const QVariant &value, const QString &key)
{
    if (!key.startsWith(kDatePrefix))
        return value;
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    const double seconds = value.toDouble();
    // Outside files may carry any number; beyond some 30,000 years it is no date.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e12)
        return {};
    // Fractions of a second are kept to the millisecond; the cast truncates toward zero.
    return reference.addMSecs(qint64(seconds * 1000.0));
}

Record *cloneBySkippingAttributes(const Record &source, const QStringList &skip)
{
    const EntityDef &entity = source.entity();
    Record *copy = source.context()->insert(entity.name());
    for (size_t i = 0; i < entity.attributes().size(); ++i)
        if (source.isSet(int(i)) && !skip.contains(entity.attributes()[i].name))
            copy->setValue(int(i), source.value(int(i)));
    return copy;
}

Record *clone(const Record &source)
{
    return cloneBySkippingAttributes(source, {});
}

// The clones carry no relationships, so none of them is attached to an owner.
QList<Record *> cloneItems(const Record &owner)
{
    QList<Record *> copies;
    for (const Record *item : owner.relatedSet(relation::items))
        copies.append(clone(*item));
    return copies;
}

} // namespace keft
