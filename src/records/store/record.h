#pragma once

#include "records/store/schema.h"

#include <QDateTime>
#include <QList>
#include <QVariant>

#include <array>
#include <vector>

namespace keft {

class ObjectContext;

// One record of the store. Attributes are read and written by name (as the application's rules are written)
// or by index; an attribute that was never set reads as empty text, 0 or NO through the typed accessors and as
// an invalid QVariant through value(). Writes go through the owning context, which tracks them for saving and undo.
class Record
{
public:
    const EntityDef &entity() const { return *m_entity; }
    ObjectContext *context() const { return m_context; }
    qint64 rowId() const { return m_rowId; }
    bool isDeleted() const { return m_deleted; }

    bool isSet(int attribute) const;
    bool isSet(const QString &attribute) const;
    QVariant value(int attribute) const;
    QVariant value(const QString &attribute) const;

    QString text(const QString &attribute) const;
    qint64 integer(const QString &attribute) const;
    double real(const QString &attribute) const;
    bool flag(const QString &attribute) const;
    QDateTime date(const QString &attribute) const; // invalid when unset

    QString text(int attribute) const;
    qint64 integer(int attribute) const; // a date gives its milliseconds since 1970
    double real(int attribute) const;
    bool flag(int attribute) const;

    // An invalid QVariant unsets the attribute. Values are converted to the attribute's kind.
    void setValue(const QString &attribute, const QVariant &value);
    void setValue(int attribute, const QVariant &value);

    Record *related(const QString &relationship) const;          // to-one
    QList<Record *> relatedSet(const QString &relationship) const; // to-many, in creation order
    void setRelated(const QString &relationship, Record *target);  // to-one; keeps the inverse set
    void addToSet(const QString &relationship, Record *member);     // to-many; sets the member's inverse
    void removeFromSet(const QString &relationship, Record *member);

private:
    friend class ObjectContext;
    friend class StoreFile;

    Record(const EntityDef *entity, ObjectContext *context);

    union Number {
        double real;
        qint64 integer;
    };

    QVariant rawValue(int attribute) const;
    void assign(int attribute, const QVariant &value); // no tracking
    void markSet(int attribute, bool set);
    void fireFaultFor(int attribute) const;

    const EntityDef *m_entity;
    ObjectContext *m_context;
    qint64 m_rowId = 0;
    bool m_deleted = false;
    bool m_inserted = false;
    // A record loaded for a list holds only the attributes lists read; the rest load on first use.
    bool m_fault = false;
    std::vector<QString> m_texts;
    std::vector<Number> m_numbers;
    // Fixed sizes keep a record to three allocations; the model's entities stay within them.
    static constexpr size_t kMaxAttributes = 128;
    static constexpr size_t kMaxRelationships = 2;
    std::array<quint64, kMaxAttributes / 64> m_setBits{};
    std::array<quint64, kMaxAttributes / 64> m_dirtyBits{};
    bool m_relationsDirty = false;
    std::array<Record *, kMaxRelationships> m_toOne{};             // per relationship index (to-one ones)
    std::array<QList<Record *>, kMaxRelationships> m_toMany;       // per relationship index (to-many ones)
    std::array<bool, kMaxRelationships> m_toManyLoaded{};
    std::array<qint64, kMaxRelationships> m_storedForeignKeys{};   // as read from the store
};

} // namespace keft
