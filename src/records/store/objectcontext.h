#pragma once

#include "records/store/record.h"
#include "records/store/storefile.h"
#include "records/store/undohistory.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QVariant>

#include <memory>
#include <vector>

namespace keft {

// The one object context of the application: an identity map of loaded records over the store file, with
// inserts, deletes and changes held until save() writes them in one transaction, rollback(), and an undo stack.
// A document's or template's items load when first asked for; every other entity loads whole on first fetch.
class ObjectContext : public QObject
{
    Q_OBJECT
public:
    static std::unique_ptr<ObjectContext> open(const QString &path, QString *error);
    ~ObjectContext() override;

    StoreFile &store() { return *m_store; }
    QString path() const { return m_store->path(); }

    Record *insert(const QString &entityName);
    // Deletes the record; the members of its to-many relationships (a document's items) go with it.
    void remove(Record *record);
    // Every live record of the entity, in creation order.
    QList<Record *> fetchAll(const QString &entityName);

    bool hasChanges() const;
    // Writes every pending change in one transaction. On failure nothing is written and the changes stay pending.
    bool save(QString *error = nullptr);
    // Discards every pending change.
    void rollback();

    // Undo: changes made between beginUndoGroup() and endUndoGroup() undo together; a change outside a group is
    // a step of its own.
    void beginUndoGroup() { m_history.beginGroup(); }
    void endUndoGroup() { m_history.endGroup(); }
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    void undo();
    void redo();
    void clearUndo() { m_history.clear(); }
    // Off while the application does its own housekeeping (seeding built-in designs), which is not the user's
    // to undo.
    void setUndoRecording(bool recording) { m_history.setRecording(recording); }

signals:
    void changed();

private:
    friend class Record;

    explicit ObjectContext(std::unique_ptr<StoreFile> store);

    Record *newRecord(const EntityDef *entity);
    Record *loadedOrNew(const EntityDef *entity, qint64 rowId, bool *fresh);
    void ensureLoaded(const EntityDef *entity);
    void linkOwners(Record *record);
    void loadMembers(Record *owner, int relationship);
    void fireFault(Record *record);

    void changeAttribute(Record *record, int attribute, const QVariant &value);
    void changeToOne(Record *record, int relationship, Record *target);
    void applyToOne(Record *record, int relationship, Record *target);
    void setDeleted(Record *record, bool deleted);
    void apply(const Change &change, bool forward);
    void replay(const UndoHistory::Step &step, bool forward);
    void rememberOriginal(Record *record, int attribute);
    void forgetPendingChanges();

    std::unique_ptr<StoreFile> m_store;
    std::vector<std::unique_ptr<Record>> m_records;
    QHash<const EntityDef *, QHash<qint64, Record *>> m_byRowId;
    QHash<const EntityDef *, QList<Record *>> m_all;      // stored in row order, then created ones
    QList<Record *> m_inserted;                            // created, not yet stored
    QSet<const EntityDef *> m_fullyLoaded;
    // Values and links as last saved, for rollback.
    // One table for every record: a table per record costs an allocation of its own for each record changed, and
    // a pass over the list may change thousands.
    QHash<std::pair<Record *, int>, QVariant> m_originalValues;
    QHash<Record *, QHash<int, Record *>> m_originalLinks;
    QSet<Record *> m_dirty;
    QSet<Record *> m_deletedPending;

    UndoHistory m_history;
};

} // namespace keft
