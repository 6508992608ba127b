/*
 * Keeps one record's attribute values in two vectors, one for texts and one for 64-bit numbers,
 * placed by the entity's slot map, with a bitmask that marks which attributes hold a value. Every
 * read checks that mask first. On a record loaded only with its list attributes, a read of any
 * other attribute first asks the context to load the rest. Tracked writes to attributes and to-one
 * links go to the owning ObjectContext, while assign() stores a value with no tracking. A to-many
 * set changes only through the member's inverse to-one link.
 */
#include "records/store/record.h"

#include "records/store/objectcontext.h"

namespace keft {

namespace {
// Bits per word of the set mask: attribute 73 is in word 73 / 64 = 1, at bit 73 % 64 = 9.
constexpr int kBits = 64;
}

Record::Record(const EntityDef *entity, ObjectContext *context)
    : m_entity(entity)
    , m_context(context)
    , m_texts(size_t(entity->textSlotCount()))
    , m_numbers(size_t(entity->numberSlotCount()), Number{0.0})
{
    // The bit and relationship arrays have fixed sizes. Invoice, the widest entity defined, has 78
    // attributes, and Item uses both relationship places.
    Q_ASSERT(entity->attributes().size() <= kMaxAttributes && entity->relationships().size() <= kMaxRelationships);
}

bool Record::isSet(int attribute) const
{
    if (attribute < 0)
        return false;
    // A faulted record fires its fault before the mask is read, but only for attributes outside
    // the entity's list attributes, which were loaded with it.
    if (m_fault)
        fireFaultFor(attribute);
    return (m_setBits[size_t(attribute / kBits)] >> (attribute % kBits)) & 1u;
}

void Record::fireFaultFor(int attribute) const
{
    // The context's fireFault takes a non-const record, so this const read casts constness away.
    if (!m_entity->isListAttribute(attribute))
        m_context->fireFault(const_cast<Record *>(this));
}

bool Record::isSet(const QString &attribute) const
{
    return isSet(m_entity->attributeIndex(attribute));
}

void Record::markSet(int attribute, bool set)
{
    const quint64 bit = quint64(1) << (attribute % kBits);
    if (set)
        m_setBits[size_t(attribute / kBits)] |= bit;
    else
        m_setBits[size_t(attribute / kBits)] &= ~bit;
}

QVariant Record::rawValue(int attribute) const
{
    if (!isSet(attribute))
        return {};
    const int slot = m_entity->slot(attribute);
    switch (m_entity->attributes()[size_t(attribute)].kind) {
    case AttrKind::Text:
        return m_texts[size_t(slot)];
    case AttrKind::Integer:
        return m_numbers[size_t(slot)].integer;
    case AttrKind::Bool:
        return m_numbers[size_t(slot)].integer != 0;
    case AttrKind::Float:
    case AttrKind::Double:
        return m_numbers[size_t(slot)].real;
    case AttrKind::Date:
        // A date is kept in the integer member as UTC milliseconds since the epoch.
        return QDateTime::fromMSecsSinceEpoch(m_numbers[size_t(slot)].integer, Qt::UTC);
    }
    return {};
}

QVariant Record::value(int attribute) const
{
    if (attribute < 0)
        return {};
    return rawValue(attribute);
}

QVariant Record::value(const QString &attribute) const
{
    return value(m_entity->attributeIndex(attribute));
}

QString Record::text(int attribute) const
{
    if (!isSet(attribute))
        return QString();
    // Text comes straight from its slot. Other kinds are formatted through QVariant's toString.
    if (m_entity->attributes()[size_t(attribute)].kind == AttrKind::Text)
        return m_texts[size_t(m_entity->slot(attribute))];
    return rawValue(attribute).toString();
}

qint64 Record::integer(int attribute) const
{
    if (!isSet(attribute))
        return 0;
    // Float and Double truncate toward zero, so 2.9 gives 2 and -2.9 gives -2. Text is parsed
    // through QVariant.
    const Number n = m_numbers[size_t(m_entity->slot(attribute))];
    switch (m_entity->attributes()[size_t(attribute)].kind) {
    case AttrKind::Integer:
    case AttrKind::Bool:
    case AttrKind::Date:
        return n.integer;
    case AttrKind::Float:
    case AttrKind::Double:
        return qint64(n.real);
    default:
        return rawValue(attribute).toLongLong();
    }
}

double Record::real(int attribute) const
{
    if (!isSet(attribute))
        return 0.0;
    const Number n = m_numbers[size_t(m_entity->slot(attribute))];
    switch (m_entity->attributes()[size_t(attribute)].kind) {
    case AttrKind::Float:
    case AttrKind::Double:
        return n.real;
    case AttrKind::Integer:
    case AttrKind::Bool:
        return double(n.integer);
    default:
        return rawValue(attribute).toDouble();
    }
}

bool Record::flag(int attribute) const
{
    if (!isSet(attribute))
        return false;
    // Floating kinds are true when nonzero, and text follows QVariant's conversion to bool.
    // Integer, Bool and Date test the integer member for nonzero.
    switch (m_entity->attributes()[size_t(attribute)].kind) {
    case AttrKind::Float:
    case AttrKind::Double:
        return m_numbers[size_t(m_entity->slot(attribute))].real != 0.0;
    case AttrKind::Text:
        return rawValue(attribute).toBool();
    default:
        return m_numbers[size_t(m_entity->slot(attribute))].integer != 0;
    }
}

QString Record::text(const QString &attribute) const { return text(m_entity->attributeIndex(attribute)); }
qint64 Record::integer(const QString &attribute) const { return integer(m_entity->attributeIndex(attribute)); }
double Record::real(const QString &attribute) const { return real(m_entity->attributeIndex(attribute)); }
bool Record::flag(const QString &attribute) const { return flag(m_entity->attributeIndex(attribute)); }

QDateTime Record::date(const QString &attribute) const
{
    return value(attribute).toDateTime();
}

// Writes the slot directly, with no change tracking or undo entry. It is private, so only this
// class and its friends ObjectContext and StoreFile can call it.
void Record::assign(int attribute, const QVariant &value)
{
    // An invalid or null value clears the slot and the set bit, so the attribute afterwards reads
    // as unset.
    if (!value.isValid() || value.isNull()) {
        const int slot = m_entity->slot(attribute);
        if (m_entity->attributes()[size_t(attribute)].kind == AttrKind::Text)
            m_texts[size_t(slot)] = QString();
        else
            m_numbers[size_t(slot)].integer = 0;
        markSet(attribute, false);
        return;
    }
    const int slot = m_entity->slot(attribute);
    const AttrKind kind = m_entity->attributes()[size_t(attribute)].kind;
    if (kind == AttrKind::Text) {
        m_texts[size_t(slot)] = value.toString();
        markSet(attribute, true);
        return;
    }
    Number &n = m_numbers[size_t(slot)];
    switch (kind) {
    case AttrKind::Integer:
        // Floating values are cast, which truncates them: 2.7 stores 2.
        n.integer = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float
                        ? qint64(value.toDouble())
                        : value.toLongLong();
        break;
    case AttrKind::Bool:
        n.integer = value.toBool() ? 1 : 0;
        break;
    case AttrKind::Float:
        // Narrowing through float keeps the stored value at single precision, so 0.1 is stored as
        // about 0.100000001.
        n.real = double(float(value.toDouble()));
        break;
    case AttrKind::Double:
        n.real = value.toDouble();
        break;
    case AttrKind::Date:
        n.integer = value.toDateTime().toMSecsSinceEpoch();
        break;
    case AttrKind::Text:
        break;
    }
    markSet(attribute, true);
}

void Record::setValue(int attribute, const QVariant &value)
{
    if (attribute < 0)
        return;
    // The context records the change for saving and undo. A negative index, as an unknown name
    // gives, is ignored.
    m_context->changeAttribute(this, attribute, value);
}

void Record::setValue(const QString &attribute, const QVariant &value)
{
    const int index = m_entity->attributeIndex(attribute);
    Q_ASSERT_X(index >= 0, "Record::setValue", qPrintable(attribute));
    setValue(index, value);
}

Record *Record::related(const QString &relationship) const
{
    const int index = m_entity->relationshipIndex(relationship);
    if (index < 0 || m_entity->relationships()[size_t(index)].toMany)
        return nullptr;
    return m_toOne[size_t(index)];
}

QList<Record *> Record::relatedSet(const QString &relationship) const
{
    const int index = m_entity->relationshipIndex(relationship);
    if (index < 0 || !m_entity->relationships()[size_t(index)].toMany)
        return {};
    // Members load on first request, and the caller gets its own QList of the current set.
    m_context->loadMembers(const_cast<Record *>(this), index);
    return m_toMany[size_t(index)];
}

void Record::setRelated(const QString &relationship, Record *target)
{
    const int index = m_entity->relationshipIndex(relationship);
    Q_ASSERT_X(index >= 0 && !m_entity->relationships()[size_t(index)].toMany, "Record::setRelated",
               qPrintable(relationship));
    m_context->changeToOne(this, index, target);
}

void Record::addToSet(const QString &relationship, Record *member)
{
    const int index = m_entity->relationshipIndex(relationship);
    Q_ASSERT_X(index >= 0 && m_entity->relationships()[size_t(index)].toMany, "Record::addToSet",
               qPrintable(relationship));
    // The set changes only through the member's inverse to-one link, and setRelated keeps this set
    // in step with it.
    member->setRelated(m_entity->relationships()[size_t(index)].inverse, this);
}

void Record::removeFromSet(const QString &relationship, Record *member)
{
    const int index = m_entity->relationshipIndex(relationship);
    if (index < 0)
        return;
    const QString &inverse = m_entity->relationships()[size_t(index)].inverse;
    // The link is cleared only when the member points at this record, so a member of another owner
    // is left alone.
    if (member->related(inverse) == this)
        member->setRelated(inverse, nullptr);
}

} // namespace keft
