/*
 * Keeps the records of a StoreFile in memory and tracks every edit until it is saved or rolled
 * back. Rows are loaded lazily, either a whole entity at a time or one owner's members at a time.
 * Each row is indexed by row id, so a row loaded both ways maps to a single Record. Edits made
 * through insert, remove, changeAttribute and changeToOne record undoable changes and mark records
 * as inserted, dirty or pending deletion. Save writes those marks in one store transaction, while
 * rollback restores the values and links remembered at the last save. A row id of 0 means a record
 * not yet stored.
 */
#include "records/store/objectcontext.h"

#include <algorithm>

namespace keft {

// Returns null when the store cannot be opened, passing the store's error pointer through
// unchanged.
std::unique_ptr<ObjectContext> ObjectContext::open(const QString &path, QString *error)
{
    auto store = StoreFile::open(path, error);
    if (!store)
        return nullptr;
    return std::unique_ptr<ObjectContext>(new ObjectContext(std::move(store)));
}

ObjectContext::ObjectContext(std::unique_ptr<StoreFile> store)
    : m_store(std::move(store))
{
}

ObjectContext::~ObjectContext() = default;

Record *ObjectContext::newRecord(const EntityDef *entity)
{
    // The context owns each record it creates; the returned pointer points into m_records.
    m_records.push_back(std::unique_ptr<Record>(new Record(entity, this)));
    return m_records.back().get();
}

Record *ObjectContext::loadedOrNew(const EntityDef *entity, qint64 rowId, bool *fresh)
{
    // Returns the record already in memory for this row, with *fresh set to false, so repeated
    // loads never make a second Record for one row. Otherwise it registers a new record in both
    // the row index and the entity's ordered list.
    auto &rows = m_byRowId[entity];
    if (Record *existing = rows.value(rowId)) {
        *fresh = false;
        return existing;
    }
    Record *record = newRecord(entity);
    record->m_rowId = rowId;
    rows.insert(rowId, record);
    m_all[entity].append(record);
    *fresh = true;
    return record;
}

void ObjectContext::ensureLoaded(const EntityDef *entity)
{
    if (m_fullyLoaded.contains(entity))
        return;
    // The entity is marked before loading because linkOwners calls ensureLoaded on owner entities,
    // and a relationship chain that leads back here would otherwise recurse without end.
    m_fullyLoaded.insert(entity);
    // Stored rows in row order come before records created since opening, which keep their creation order.
    const QList<Record *> earlier = m_all.take(entity);
    std::vector<Record *> fresh;
    // Only fresh records are handed back to the store to fill; a row already in memory gets null,
    // so its in-memory state is kept.
    m_store->load(*entity, [&](qint64 rowId) -> Record * {
        bool isFresh = false;
        Record *record = loadedOrNew(entity, rowId, &isFresh);
        if (!isFresh)
            return nullptr;
        fresh.push_back(record);
        return record;
    }, -1, 0, true);
    QList<Record *> &all = m_all[entity];
    if (!earlier.isEmpty()) {
        all.append(earlier);
        // Stored records come first, ordered by row id, and unsaved ones (row id 0) follow. For
        // example, list [new A, row 7] plus loaded rows 3 and 5 becomes [3, 5, 7, A].
        std::stable_sort(all.begin(), all.end(), [](Record *a, Record *b) {
            if ((a->rowId() == 0) != (b->rowId() == 0))
                return a->rowId() != 0;
            return a->rowId() < b->rowId();
        });
    }
    // Links are made only after every row of the entity exists, because linking can load other
    // entities.
    for (Record *r : fresh)
        linkOwners(r);
    // With every row of a member entity known, the owners' member lists are complete.
    for (size_t rel = 0; rel < entity->relationships().size(); ++rel) {
        const RelationshipDef &def = entity->relationships()[rel];
        if (def.toMany)
            continue;
        const EntityDef *owner = entityNamed(def.target);
        const int inverse = owner->relationshipIndex(def.inverse);
        // Setting this flag means loadMembers will not query the store again for these owners.
        for (Record *o : std::as_const(m_all[owner]))
            o->m_toManyLoaded[size_t(inverse)] = true;
    }
}

void ObjectContext::linkOwners(Record *record)
{
    const EntityDef &entity = record->entity();
    for (size_t rel = 0; rel < entity.relationships().size(); ++rel) {
        const RelationshipDef &def = entity.relationships()[rel];
        // The stored foreign key is the owner's row id; 0 means the record has no owner in this
        // relationship.
        const qint64 key = record->m_storedForeignKeys[rel];
        if (def.toMany || key == 0)
            continue;
        const EntityDef *ownerEntity = entityNamed(def.target);
        // The owner's whole entity is loaded so the owner can be found by row id. An owner row
        // that does not exist leaves the link empty.
        ensureLoaded(ownerEntity);
        Record *owner = m_byRowId[ownerEntity].value(key);
        if (!owner)
            continue;
        record->m_toOne[rel] = owner;
        const size_t inverse = size_t(ownerEntity->relationshipIndex(def.inverse));
        // A deleted side is never listed, and the contains check stops loadMembers and
        // ensureLoaded from adding the same member twice.
        if (!owner->m_deleted && !record->m_deleted && !owner->m_toMany[inverse].contains(record))
            owner->m_toMany[inverse].append(record);
    }
}

void ObjectContext::fireFault(Record *record)
{
    // Only a stored record has data to fetch; an unsaved one is already complete, so only its flag
    // is cleared.
    if (record->rowId() != 0)
        m_store->completeFault(record);
    else
        record->m_fault = false;
}

void ObjectContext::loadMembers(Record *owner, int relationship)
{
    if (owner->m_toManyLoaded[size_t(relationship)])
        return;
    // The list is marked loaded before the query, and an unsaved owner is done at once because it
    // has no stored members.
    owner->m_toManyLoaded[size_t(relationship)] = true;
    if (owner->rowId() == 0)
        return;
    const RelationshipDef &def = owner->entity().relationships()[size_t(relationship)];
    const EntityDef *member = entityNamed(def.target);
    const int inverse = member->relationshipIndex(def.inverse);
    std::vector<Record *> fresh;
    m_store->load(*member, [&](qint64 rowId) -> Record * {
        bool isFresh = false;
        Record *record = loadedOrNew(member, rowId, &isFresh);
        // A member already in memory joins the list only if its current link still points to this
        // owner, so a member moved elsewhere since it was loaded stays out.
        if (!isFresh) {
            if (record->m_toOne[size_t(inverse)] == owner && !record->m_deleted
                && !owner->m_toMany[size_t(relationship)].contains(record))
                owner->m_toMany[size_t(relationship)].append(record);
            return nullptr;
        }
        fresh.push_back(record);
        return record;
    }, inverse, owner->rowId());
    for (Record *r : fresh)
        linkOwners(r);
}

// A new record has no stored members, so all its to-many lists count as loaded. Its row id stays 0
// until save.
Record *ObjectContext::insert(const QString &entityName)
{
    const EntityDef *entity = entityNamed(entityName);
    Q_ASSERT_X(entity, "ObjectContext::insert", qPrintable(entityName));
    Record *r = newRecord(entity);
    r->m_inserted = true;
    r->m_toManyLoaded.fill(true);
    m_all[entity].append(r);
    m_inserted.append(r);
    m_history.record({Change::Insert, r});
    emit changed();
    return r;
}

void ObjectContext::remove(Record *r)
{
    if (!r || r->m_deleted)
        return;
    // Undoing the deletion stores the whole record again, so it must be whole now.
    if (r->m_fault)
        fireFault(r);
    // Members are removed first, each recursively, all inside one undo group, so a single undo
    // brings back the record and everything it owned. A record already deleted is skipped.
    beginUndoGroup();
    const EntityDef &entity = r->entity();
    for (size_t rel = 0; rel < entity.relationships().size(); ++rel)
        if (entity.relationships()[rel].toMany)
            for (Record *member : r->relatedSet(entity.relationships()[rel].name))
                remove(member);
    setDeleted(r, true);
    m_history.record({Change::Delete, r});
    endUndoGroup();
    emit changed();
}

void ObjectContext::setDeleted(Record *r, bool deleted)
{
    r->m_deleted = deleted;
    const EntityDef &entity = r->entity();
    for (size_t rel = 0; rel < entity.relationships().size(); ++rel) {
        const RelationshipDef &def = entity.relationships()[rel];
        Record *owner = def.toMany ? nullptr : r->m_toOne[rel];
        if (!owner)
            continue;
        const int inverse = owner->entity().relationshipIndex(def.inverse);
        // The owner's member list is loaded before it is edited, so the list is complete when this
        // record is taken out of it or put back.
        loadMembers(owner, inverse);
        auto &members = owner->m_toMany[size_t(inverse)];
        if (deleted)
            members.removeOne(r);
        else if (!members.contains(r))
            members.append(r);
    }
    // Only stored records need a delete on save. An unsaved record just drops out of hasChanges
    // and save through its deleted flag.
    if (r->rowId() != 0) {
        if (deleted)
            m_deletedPending.insert(r);
        else
            m_deletedPending.remove(r);
    }
}

QList<Record *> ObjectContext::fetchAll(const QString &entityName)
{
    const EntityDef *entity = entityNamed(entityName);
    // An unknown entity name yields an empty list. Deleted records are filtered out while the load
    // order is kept.
    if (!entity)
        return {};
    ensureLoaded(entity);
    QList<Record *> live;
    const QList<Record *> &all = m_all[entity];
    live.reserve(all.size());
    for (Record *r : all)
        if (!r->m_deleted)
            live.append(r);
    return live;
}

void ObjectContext::rememberOriginal(Record *r, int attribute)
{
    // Only the first value after a save is kept, which is the one rollback restores. Unsaved
    // records are skipped because rollback deletes them instead.
    if (r->rowId() == 0)
        return;
    const std::pair<Record *, int> key{r, attribute};
    if (!m_originalValues.contains(key))
        m_originalValues.insert(key, r->rawValue(attribute));
}

void ObjectContext::changeAttribute(Record *r, int attribute, const QVariant &value)
{
    const QVariant before = r->rawValue(attribute);
    rememberOriginal(r, attribute);
    r->assign(attribute, value);
    // The value is compared after assign, which may change what was passed in. The validity check
    // counts a change from an invalid value to a valid one, or back, as a real change.
    const QVariant after = r->rawValue(attribute);
    if (before.isValid() == after.isValid() && before == after)
        return;
    // One bit per attribute in 64-bit words; attribute 70, for example, sets bit 6 of word 1.
    r->m_dirtyBits[size_t(attribute / 64)] |= quint64(1) << (attribute % 64);
    m_dirty.insert(r);
    m_history.record({Change::Attribute, r, attribute, before, after});
    emit changed();
}

// Moves the record between the member lists of its old and new owner, loading each list first. It
// records no history and emits no signal, which lets changeToOne, rollback and replay share it.
void ObjectContext::applyToOne(Record *r, int relationship, Record *target)
{
    const RelationshipDef &def = r->entity().relationships()[size_t(relationship)];
    Record *old = r->m_toOne[size_t(relationship)];
    if (old) {
        const int inverse = old->entity().relationshipIndex(def.inverse);
        loadMembers(old, inverse);
        old->m_toMany[size_t(inverse)].removeOne(r);
    }
    if (target) {
        const int inverse = target->entity().relationshipIndex(def.inverse);
        loadMembers(target, inverse);
        if (!r->m_deleted && !target->m_toMany[size_t(inverse)].contains(r))
            target->m_toMany[size_t(inverse)].append(r);
    }
    r->m_toOne[size_t(relationship)] = target;
    r->m_relationsDirty = true;
    m_dirty.insert(r);
}

void ObjectContext::changeToOne(Record *r, int relationship, Record *target)
{
    Record *before = r->m_toOne[size_t(relationship)];
    if (before == target)
        return;
    // The link at the last save is remembered once per relationship, so rollback can restore it
    // however many changes follow.
    if (r->rowId() != 0) {
        auto &links = m_originalLinks[r];
        if (!links.contains(relationship))
            links.insert(relationship, before);
    }
    applyToOne(r, relationship, target);
    Change change{Change::ToOne, r, relationship};
    change.beforeTarget = before;
    change.afterTarget = target;
    m_history.record(change);
    emit changed();
}

bool ObjectContext::hasChanges() const
{
    if (!m_deletedPending.isEmpty())
        return true;
    // A record created and removed again before saving is no change.
    const auto live = [](Record *r) { return !r->m_deleted; };
    const auto changedStored = [](Record *r) { return r->rowId() != 0 && !r->m_deleted; };
    return std::any_of(m_inserted.begin(), m_inserted.end(), live)
           || std::any_of(m_dirty.begin(), m_dirty.end(), changedStored);
}

bool ObjectContext::save(QString *error)
{
    // Nothing is written when there is no change, and false is returned as soon as the store
    // cannot open a transaction.
    if (!hasChanges())
        return true;
    if (!m_store->begin(error))
        return false;
    std::vector<Record *> insertedNow;
    // On any failure the transaction is rolled back and row ids assigned by this save are reset to
    // 0, so the records count as unsaved again.
    auto fail = [&] {
        m_store->rollback();
        for (Record *r : insertedNow)
            r->m_rowId = 0;
        return false;
    };
    // Owners before members, so a new item's foreign key names its new document.
    for (const EntityDef *entity : allEntities())
        for (Record *r : std::as_const(m_inserted))
            if (&r->entity() == entity && !r->m_deleted) {
                if (!m_store->insert(r, error))
                    return fail();
                insertedNow.push_back(r);
            }
    // Only stored, live records are updated here; new records were written whole by the inserts
    // above.
    for (Record *r : std::as_const(m_dirty))
        if (r->rowId() != 0 && !r->m_deleted && !r->m_inserted && !m_store->update(r, error))
            return fail();
    // An inserted record whose new owner was inserted after it needs its foreign key now.
    for (Record *r : insertedNow)
        if (r->m_relationsDirty) {
            // Its attributes were just written by the insert, so clearing the bits leaves this
            // update with the relationship change only.
            r->m_dirtyBits.fill(0);
            if (!m_store->update(r, error))
                return fail();
        }
    for (Record *r : std::as_const(m_deletedPending))
        if (!m_store->remove(r->entity(), r->rowId(), error))
            return fail();
    if (!m_store->commit(error))
        return fail();

    // Row ids from the inserts are indexed only after the commit has succeeded.
    for (Record *r : insertedNow) {
        r->m_inserted = false;
        m_byRowId[&r->entity()].insert(r->rowId(), r);
    }
    // Records now stored leave the inserted list. Unsaved records that were deleted keep their
    // flag and stay in the list.
    m_inserted.erase(std::remove_if(m_inserted.begin(), m_inserted.end(), [](Record *r) { return !r->m_inserted; }),
                     m_inserted.end());
    // A stored record that was deleted becomes unsaved again, with row id 0 and the inserted flag
    // set, so an undo of its deletion followed by a save writes it as a new row.
    for (Record *r : std::as_const(m_deletedPending)) {
        m_byRowId[&r->entity()].remove(r->rowId());
        r->m_rowId = 0;
        r->m_inserted = true; // an undo of the deletion stores it again
        m_inserted.append(r);
    }
    // Adding the new records to the dirty set lets forgetPendingChanges clear their dirty bits and
    // relationship flags.
    for (Record *r : insertedNow)
        m_dirty.insert(r);
    forgetPendingChanges();
    return true;
}

void ObjectContext::forgetPendingChanges()
{
    for (Record *r : std::as_const(m_dirty)) {
        r->m_dirtyBits.fill(0);
        r->m_relationsDirty = false;
    }
    m_dirty.clear();
    m_deletedPending.clear();
    m_originalValues.clear();
    m_originalLinks.clear();
}

// Unsaved records are deleted, pending deletions are restored, and then links and values go back
// to what was remembered, all without recording history. The undo history is cleared because its
// steps refer to states that no longer exist.
void ObjectContext::rollback()
{
    for (Record *r : std::as_const(m_inserted))
        if (!r->m_deleted)
            setDeleted(r, true);
    const auto deleted = m_deletedPending;
    for (Record *r : deleted)
        setDeleted(r, false);
    for (auto it = m_originalLinks.cbegin(); it != m_originalLinks.cend(); ++it)
        for (auto link = it.value().cbegin(); link != it.value().cend(); ++link)
            applyToOne(it.key(), link.key(), link.value());
    for (auto it = m_originalValues.cbegin(); it != m_originalValues.cend(); ++it)
        it.key().first->assign(it.key().second, it.value());
    forgetPendingChanges();
    clearUndo();
    emit changed();
}

// Undo and redo mark records dirty and remember originals just as a direct edit does, so a later
// rollback still returns to the saved state. Undoing an insert deletes the record, and undoing a
// delete restores it.
void ObjectContext::apply(const Change &change, bool forward)
{
    Record *r = change.record;
    switch (change.type) {
    case Change::Attribute:
        rememberOriginal(r, change.index);
        r->assign(change.index, forward ? change.after : change.before);
        r->m_dirtyBits[size_t(change.index / 64)] |= quint64(1) << (change.index % 64);
        m_dirty.insert(r);
        break;
    case Change::ToOne:
        if (r->rowId() != 0 && !m_originalLinks[r].contains(change.index))
            m_originalLinks[r].insert(change.index, r->m_toOne[size_t(change.index)]);
        applyToOne(r, change.index, forward ? change.afterTarget : change.beforeTarget);
        break;
    case Change::Insert:
        setDeleted(r, !forward);
        break;
    case Change::Delete:
        setDeleted(r, forward);
        break;
    }
}

void ObjectContext::replay(const UndoHistory::Step &step, bool forward)
{
    // Recording is off so the replayed changes do not form a new step. Going back applies the
    // changes in reverse; for example, a removed invoice with two items, recorded as [item 1, item
    // 2, invoice], comes back invoice first.
    m_history.setRecording(false);
    if (forward)
        for (const Change &change : step)
            apply(change, true);
    else
        for (auto it = step.rbegin(); it != step.rend(); ++it)
            apply(*it, false);
    m_history.setRecording(true);
    emit changed();
}

void ObjectContext::undo()
{
    // The history returns null when there is no step to take, and then nothing happens.
    if (const UndoHistory::Step *step = m_history.stepBack())
        replay(*step, false);
}

void ObjectContext::redo()
{
    if (const UndoHistory::Step *step = m_history.stepForward())
        replay(*step, true);
}

} // namespace keft
