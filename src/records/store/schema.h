#pragma once

#include "records/store/attributenames.h"

#include <QHash>
#include <QString>

#include <vector>

namespace keft {

// Kinds of stored attributes. Float is a single-precision number kept as the double it widens to, so a price
// typed as 19.99 reads back as 19.989999771118164, as everywhere the application computes with it.
enum class AttrKind : quint8 { Text, Integer, Float, Double, Bool, Date };

struct AttributeDef
{
    QString name;
    AttrKind kind;
};

struct RelationshipDef
{
    QString name;
    QString target;
    bool toMany;
    QString inverse;
};

class EntityDef
{
public:
    EntityDef(QString name, QString className, std::vector<AttributeDef> attributes,
              std::vector<RelationshipDef> relationships);

    const QString &name() const { return m_name; }
    // The class name written into record dictionaries ("NSManagedObject" for templates).
    const QString &className() const { return m_className; }
    const std::vector<AttributeDef> &attributes() const { return m_attributes; }
    const std::vector<RelationshipDef> &relationships() const { return m_relationships; }

    int attributeIndex(const QString &name) const { return m_attributeIndex.value(name, -1); }
    int relationshipIndex(const QString &name) const { return m_relationshipIndex.value(name, -1); }
    // Where attribute `index` lives in a record: a text slot or a number slot.
    int slot(int index) const { return m_slots[size_t(index)]; }
    int textSlotCount() const { return m_textSlots; }
    // The attributes a list of these records reads (sorting, filtering, counting, the list's rows); a record
    // loaded for a list holds only these until another attribute is asked for.
    bool isListAttribute(int index) const { return m_listAttributes[size_t(index)]; }
    bool hasListAttributes() const { return m_hasListAttributes; }
    void setListAttributes(const std::vector<QString> &names);
    int numberSlotCount() const { return m_numberSlots; }

private:
    QString m_name;
    QString m_className;
    std::vector<AttributeDef> m_attributes;
    std::vector<RelationshipDef> m_relationships;
    QHash<QString, int> m_attributeIndex;
    QHash<QString, int> m_relationshipIndex;
    std::vector<int> m_slots;
    std::vector<bool> m_listAttributes;
    bool m_hasListAttributes = false;
    int m_textSlots = 0;
    int m_numberSlots = 0;
};

namespace entity {
inline const QString Invoice = QStringLiteral("Invoice");
inline const QString Item = QStringLiteral("Item");
inline const QString RecentItem = QStringLiteral("RecentItem");
inline const QString RecentShipping = QStringLiteral("RecentShipping");
inline const QString Address = QStringLiteral("Address");
inline const QString Template = QStringLiteral("Template");
inline const QString Design = QStringLiteral("Design");
} // namespace entity

// The data model: every entity, in the order their tables are created and their rows inserted (owners first).
const std::vector<const EntityDef *> &allEntities();
const EntityDef *entityNamed(const QString &name);
// The entity whose record-dictionary "class" is `className` ("NSManagedObject" names the template entity).
const EntityDef *entityForClassName(const QString &className);

} // namespace keft
