/*
 * Maps entities onto SQLite tables and moves records between rows and Record objects. open checks
 * the file's stamps, switches it to WAL and lets migrate add what the model lacks. load and
 * completeFault fill records through readRow; insert, update and remove write them; begin, commit
 * and rollback bracket those writes. All SQL runs through statement, which keeps each prepared
 * statement keyed by its text until the store is destroyed, and each method resets its statement
 * after stepping. Column order follows one rule throughout: Z_PK first, then attributes in model
 * order, then one foreign key per to-one relationship.
 */
#include "records/store/storefile.h"

#include "records/helpers/localizedstring.h"
#include "records/store/record.h"
#include "records/store/sqliteaccess.h"

#include <QSet>
#include <QStringList>

#include <sqlite3.h>

namespace keft {

namespace {

// INTEGER also holds Integer, Bool and Date; bindAttribute writes a Date as milliseconds since the
// epoch.
const char *columnType(AttrKind kind)
{
    switch (kind) {
    case AttrKind::Text:
        return "TEXT";
    case AttrKind::Float:
    case AttrKind::Double:
        return "REAL";
    default:
        return "INTEGER";
    }
}

} // namespace

// Embedded quotes are doubled, so a"b becomes "a""b" and any name works as a table or column
// identifier.
QString quotedIdentifier(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// A relationship named owner is kept in column Z_owner.
QString foreignKeyColumn(const RelationshipDef &relationship)
{
    return QStringLiteral("Z_") + relationship.name;
}

StoreFile::~StoreFile()
{
    // Cached statements are finalized first; SQLite will not close a connection while statements
    // remain.
    for (sqlite3_stmt *stmt : std::as_const(m_statements))
        sqlite3_finalize(stmt);
    sqlite3_close(m_db);
}

std::unique_ptr<StoreFile> StoreFile::open(const QString &path, QString *error, bool readOnly)
{
    std::unique_ptr<StoreFile> store(new StoreFile);
    store->m_path = path;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!sqlite::open(path, flags, &store->m_db, error))
        return nullptr;
    bool ok = false;
    const int appId = sqlite::intOf(store->m_db, "PRAGMA application_id", &ok);
    // Returning null here or below destroys the half-built store, whose destructor closes the
    // connection.
    if (!ok) {
        if (error)
            *error = localizedString("The file is not a Keft database: %1").arg(sqlite::errorText(store->m_db));
        return nullptr;
    }
    const int tables = sqlite::intOf(store->m_db, "SELECT count(*) FROM sqlite_master", &ok);
    // A file with no tables yet, such as one just created, passes without our stamp; migrate then
    // creates the tables and writes the stamp. A foreign stamp on a file that already has tables
    // is refused.
    if (appId != kApplicationId && tables > 0) {
        if (error)
            *error = localizedString("The file belongs to another program.");
        return nullptr;
    }
    // Read before migrate, so it gives the version the file had: a store of model 1 reads 1 here
    // although migrate then stamps 2.
    store->m_versionAtOpen = sqlite::intOf(store->m_db, "PRAGMA user_version", &ok);
    // A read-only store is neither switched to WAL nor migrated, so nothing is written to it.
    if (readOnly)
        return store;
    // An open writes only what must change, so that a store on a full disk still opens and its records are read.
    store->useWal();
    // synchronous is a setting of the connection, not of the file, so every writable open sets it.
    if (!store->exec("PRAGMA synchronous=NORMAL", error) || !store->migrate(error))
        return nullptr;
    return store;
}

// A store in another journal mode (a copy, a restored backup) is switched to its WAL. Where the switch cannot be
// written (a full disk), the store keeps its rollback journal until an open that can.
void StoreFile::useWal()
{
    // Asking first means opening a store already in WAL writes nothing. A failed switch passes no
    // error holder and does not stop the open.
    if (sqlite::textOf(m_db, "PRAGMA journal_mode") != QLatin1String("wal"))
        exec("PRAGMA journal_mode=WAL", nullptr);
}

bool StoreFile::exec(const char *sql, QString *error)
{
    char *message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(message ? message : "unknown SQLite error");
        sqlite3_free(message);
        return false;
    }
    return true;
}

// What a store of an earlier model version lacks: its missing tables, columns and indexes, and the stamps that
// name our application and this model version when they name another.
QStringList StoreFile::missingSchema()
{
    QStringList statements;
    for (const EntityDef *entity : allEntities()) {
        const QString table = quotedIdentifier(entity->name());
        QSet<QString> existing;
        sqlite3_stmt *info = nullptr;
        // table_info yields one row per column, with the name in column 1, and no rows for a table
        // that does not exist.
        sqlite3_prepare_v2(m_db, QStringLiteral("PRAGMA table_info(%1)").arg(table).toUtf8().constData(), -1, &info,
                           nullptr);
        while (info && sqlite3_step(info) == SQLITE_ROW)
            existing.insert(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(info, 1))));
        sqlite3_finalize(info);
        // Every table has at least Z_PK, so an empty set means the table is absent. It is created
        // with Z_PK alone and gets its other columns from the ALTERs below, so a new store and a
        // migrated one end up with the same columns.
        if (existing.isEmpty())
            statements << QStringLiteral("CREATE TABLE %1 (Z_PK INTEGER PRIMARY KEY)").arg(table);
        for (const AttributeDef &a : entity->attributes())
            if (!existing.contains(a.name))
                statements << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                  .arg(table, quotedIdentifier(a.name), QLatin1String(columnType(a.kind)));
        for (const RelationshipDef &r : entity->relationships()) {
            // To-many relationships have no column in this table.
            if (r.toMany || existing.contains(foreignKeyColumn(r)))
                continue;
            const QString column = quotedIdentifier(foreignKeyColumn(r));
            // Each key column gets an index named after its entity and relationship, such as
            // Item_owner, which serves load's owner filter on that column.
            statements << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 INTEGER").arg(table, column)
                       << QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3)")
                              .arg(quotedIdentifier(entity->name() + QLatin1Char('_') + r.name), table, column);
        }
    }
    bool ok = false;
    // The stamps come after the tables, so migrate writes them in the same transaction; a stamp
    // that cannot be read is rewritten as well.
    if (sqlite::intOf(m_db, "PRAGMA application_id", &ok) != kApplicationId || !ok)
        statements << QStringLiteral("PRAGMA application_id=%1").arg(kApplicationId);
    if (sqlite::intOf(m_db, "PRAGMA user_version", &ok) != kModelVersion || !ok)
        statements << QStringLiteral("PRAGMA user_version=%1").arg(kModelVersion);
    return statements;
}

// Adds what the store lacks in one transaction, so a store of an earlier model version opens with its data kept.
// A store that lacks nothing is only read.
bool StoreFile::migrate(QString *error)
{
    // The first pass runs outside any transaction, so a store that lacks nothing never takes the
    // write lock that BEGIN IMMEDIATE asks for.
    if (missingSchema().isEmpty())
        return true;
    if (!exec("BEGIN IMMEDIATE", error))
        return false;
    // Read again inside the transaction, which no other connection can change meanwhile.
    for (const QString &sql : missingSchema()) {
        if (!exec(sql.toUtf8().constData(), error)) {
            exec("ROLLBACK", nullptr);
            return false;
        }
    }
    // A failed COMMIT can leave the transaction open, so it is rolled back here.
    if (!exec("COMMIT", error)) {
        exec("ROLLBACK", nullptr);
        return false;
    }
    return true;
}

sqlite3_stmt *StoreFile::statement(const QString &sql, QString *error)
{
    // A cached statement is reset and its bindings cleared, so values from its last use never
    // reach an unbound position. Each distinct SQL text has its own entry; update, for one, makes
    // one text per set of dirty columns.
    if (sqlite3_stmt *cached = m_statements.value(sql)) {
        sqlite3_reset(cached);
        sqlite3_clear_bindings(cached);
        return cached;
    }
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        if (error)
            *error = sqlite::errorText(m_db);
        // A failed prepare is not cached, so the next call with the same text tries again.
        sqlite3_finalize(stmt);
        return nullptr;
    }
    m_statements.insert(sql, stmt);
    return stmt;
}

// Picks all attributes when both flags are false, only list attributes for a list load, and only
// the others to complete a fault. With attributes a, b, c where only b is a list attribute: a list
// load reads b, completeFault then reads a and c, and a full load reads all three.
static std::vector<int> columnsToRead(const EntityDef &entity, bool listOnly, bool faultPart)
{
    std::vector<int> attributes;
    for (size_t i = 0; i < entity.attributes().size(); ++i) {
        const bool inList = entity.isListAttribute(int(i));
        if ((!listOnly && !faultPart) || (listOnly && inList) || (faultPart && !inList))
            attributes.push_back(int(i));
    }
    return attributes;
}

static QString selectList(const EntityDef &entity, const std::vector<int> &attributes, bool withForeignKeys)
{
    // Z_PK is column 0: load takes it as the row id and readRow starts after it.
    QStringList columns{QStringLiteral("Z_PK")};
    for (int i : attributes)
        columns << quotedIdentifier(entity.attributes()[size_t(i)].name);
    if (withForeignKeys)
        for (const RelationshipDef &r : entity.relationships())
            if (!r.toMany)
                columns << quotedIdentifier(foreignKeyColumn(r));
    return columns.join(QLatin1Char(','));
}

void StoreFile::readRow(sqlite3_stmt *stmt, Record *record, const std::vector<int> &attributes, bool withForeignKeys)
{
    const EntityDef &entity = record->entity();
    int column = 1;
    for (int i : attributes) {
        const int type = sqlite3_column_type(stmt, column);
        const int slot = entity.slot(i);
        const AttrKind kind = entity.attributes()[size_t(i)].kind;
        // A NULL column leaves the slot untouched and the attribute unmarked, so it reads as
        // unset.
        if (type == SQLITE_NULL) {
            ++column;
            continue;
        }
        switch (kind) {
        case AttrKind::Text: {
            const int bytes = sqlite3_column_bytes(stmt, column);
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
            // Zero bytes give an empty but non-null QString, so a stored empty text reads back as
            // set and stays distinct from NULL.
            record->m_texts[size_t(slot)] = bytes ? QString::fromUtf8(text, bytes) : QString(QLatin1String(""));
            break;
        }
        case AttrKind::Float:
        case AttrKind::Double:
            record->m_numbers[size_t(slot)].real = sqlite3_column_double(stmt, column);
            break;
        default:
            record->m_numbers[size_t(slot)].integer = sqlite3_column_int64(stmt, column);
            break;
        }
        record->markSet(i, true);
        ++column;
    }
    if (withForeignKeys)
        for (size_t r = 0; r < entity.relationships().size(); ++r)
            if (!entity.relationships()[r].toMany)
                record->m_storedForeignKeys[r] = sqlite3_column_int64(stmt, column++);
}

void StoreFile::load(const EntityDef &entity, const std::function<Record *(qint64)> &make, int ownerRelationship,
                     qint64 ownerKey, bool listOnly)
{
    // With no list attributes a list load would read no attribute at all, so such an entity is
    // always loaded whole and never left a fault.
    listOnly = listOnly && entity.hasListAttributes();
    const std::vector<int> attributes = columnsToRead(entity, listOnly, false);
    QString sql = QStringLiteral("SELECT %1 FROM %2")
                      .arg(selectList(entity, attributes, true), quotedIdentifier(entity.name()));
    if (ownerRelationship >= 0)
        sql += QStringLiteral(" WHERE %1=?").arg(
            quotedIdentifier(foreignKeyColumn(entity.relationships()[size_t(ownerRelationship)])));
    sql += QStringLiteral(" ORDER BY Z_PK");
    sqlite3_stmt *stmt = statement(sql, nullptr);
    if (!stmt)
        return;
    if (ownerRelationship >= 0)
        sqlite3_bind_int64(stmt, 1, ownerKey);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        // make decides by row id alone; a null return skips the row before any of its columns is
        // read.
        Record *record = make(sqlite3_column_int64(stmt, 0));
        if (!record)
            continue;
        readRow(stmt, record, attributes, true);
        // Set after readRow, so a list load leaves the record a fault and a full load clears the
        // flag.
        record->m_fault = listOnly;
    }
    // Resetting ends the query, so the cached statement keeps no read open between loads.
    sqlite3_reset(stmt);
}

void StoreFile::completeFault(Record *record)
{
    record->m_fault = false;
    const EntityDef &entity = record->entity();
    // The SQL and its attribute list are built once per entity and kept in m_faultQueries, keyed
    // by the entity's address.
    auto query = m_faultQueries.find(&entity);
    if (query == m_faultQueries.end()) {
        std::vector<int> attributes = columnsToRead(entity, false, true);
        // Foreign keys are left out: the list load that made the fault has already read them.
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE Z_PK=?")
                                .arg(selectList(entity, attributes, false), quotedIdentifier(entity.name()));
        query = m_faultQueries.insert(&entity, {sql, std::move(attributes)});
    }
    const auto &[sql, attributes] = query.value();
    sqlite3_stmt *stmt = statement(sql, nullptr);
    if (!stmt)
        return;
    sqlite3_bind_int64(stmt, 1, record->rowId());
    if (sqlite3_step(stmt) == SQLITE_ROW)
        readRow(stmt, record, attributes, false);
    sqlite3_reset(stmt);
}

// IMMEDIATE takes the write lock at once, so a competing writer makes this call wait under the
// busy timeout or fail here, before any write of the transaction.
bool StoreFile::begin(QString *error) { return exec("BEGIN IMMEDIATE", error); }
bool StoreFile::commit(QString *error) { return exec("COMMIT", error); }
void StoreFile::rollback() { exec("ROLLBACK", nullptr); }

static void bindAttribute(sqlite3_stmt *stmt, int position, const Record &record, int attribute)
{
    // An unset attribute is written as NULL, which readRow reads back as unset.
    if (!record.isSet(attribute)) {
        sqlite3_bind_null(stmt, position);
        return;
    }
    switch (record.entity().attributes()[size_t(attribute)].kind) {
    case AttrKind::Text: {
        const QByteArray utf8 = record.text(attribute).toUtf8();
        // The UTF-8 buffer ends with this case, so SQLITE_TRANSIENT has SQLite copy it first.
        sqlite3_bind_text(stmt, position, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    case AttrKind::Float:
    case AttrKind::Double:
        sqlite3_bind_double(stmt, position, record.real(attribute));
        break;
    case AttrKind::Date:
        // A date read back lands in the integer slot through readRow's default case.
        sqlite3_bind_int64(stmt, position, record.value(attribute).toDateTime().toMSecsSinceEpoch());
        break;
    default:
        sqlite3_bind_int64(stmt, position, record.integer(attribute));
        break;
    }
}

static void bindForeignKey(sqlite3_stmt *stmt, int position, const Record *target)
{
    // A target without a positive row id has no row yet, so no key is stored for it.
    if (target && target->rowId() > 0)
        sqlite3_bind_int64(stmt, position, target->rowId());
    else
        sqlite3_bind_null(stmt, position);
}

bool StoreFile::insert(Record *record, QString *error)
{
    const EntityDef &entity = record->entity();
    QStringList columns, marks;
    // Every attribute and every to-one key is written, unset ones as NULL, so each insert of an
    // entity has the same SQL text and reuses one cached statement.
    for (const AttributeDef &a : entity.attributes()) {
        columns << quotedIdentifier(a.name);
        marks << QStringLiteral("?");
    }
    for (const RelationshipDef &r : entity.relationships())
        if (!r.toMany) {
            columns << quotedIdentifier(foreignKeyColumn(r));
            marks << QStringLiteral("?");
        }
    sqlite3_stmt *stmt = statement(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(quotedIdentifier(entity.name()), columns.join(QLatin1Char(',')),
                                            marks.join(QLatin1Char(','))),
                                   error);
    if (!stmt)
        return false;
    int position = 1;
    for (size_t i = 0; i < entity.attributes().size(); ++i)
        bindAttribute(stmt, position++, *record, int(i));
    for (size_t r = 0; r < entity.relationships().size(); ++r)
        if (!entity.relationships()[r].toMany)
            bindForeignKey(stmt, position++, record->m_toOne[r]);
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        if (error)
            *error = sqlite::errorText(m_db);
        sqlite3_reset(stmt);
        return false;
    }
    sqlite3_reset(stmt);
    // Z_PK is not among the columns, so SQLite assigns it; that value becomes the record's row id,
    // used by later updates, removes and foreign keys.
    record->m_rowId = sqlite3_last_insert_rowid(m_db);
    return true;
}

bool StoreFile::update(Record *record, QString *error)
{
    const EntityDef &entity = record->entity();
    QStringList assignments;
    std::vector<int> attributes;
    for (size_t i = 0; i < entity.attributes().size(); ++i)
        if ((record->m_dirtyBits[i / 64] >> (i % 64)) & 1u) {
            assignments << quotedIdentifier(entity.attributes()[i].name) + QStringLiteral("=?");
            attributes.push_back(int(i));
        }
    std::vector<size_t> relations;
    // One flag covers all relationships, so when any changed, every to-one key is rewritten.
    if (record->m_relationsDirty)
        for (size_t r = 0; r < entity.relationships().size(); ++r)
            if (!entity.relationships()[r].toMany) {
                assignments << quotedIdentifier(foreignKeyColumn(entity.relationships()[r])) + QStringLiteral("=?");
                relations.push_back(r);
            }
    // With nothing changed the file is not touched.
    if (assignments.isEmpty())
        return true;
    sqlite3_stmt *stmt = statement(QStringLiteral("UPDATE %1 SET %2 WHERE Z_PK=?")
                                       .arg(quotedIdentifier(entity.name()), assignments.join(QLatin1Char(','))),
                                   error);
    if (!stmt)
        return false;
    int position = 1;
    for (int a : attributes)
        bindAttribute(stmt, position++, *record, a);
    for (size_t r : relations)
        bindForeignKey(stmt, position++, record->m_toOne[r]);
    // The row key takes the last position, after all SET values.
    sqlite3_bind_int64(stmt, position, record->rowId());
    const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    if (!ok && error)
        *error = sqlite::errorText(m_db);
    sqlite3_reset(stmt);
    return ok;
}

bool StoreFile::remove(const EntityDef &entity, qint64 rowId, QString *error)
{
    // Only this row is deleted; rows that point at it keep their keys here.
    sqlite3_stmt *stmt =
        statement(QStringLiteral("DELETE FROM %1 WHERE Z_PK=?").arg(quotedIdentifier(entity.name())), error);
    if (!stmt)
        return false;
    sqlite3_bind_int64(stmt, 1, rowId);
    const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    if (!ok && error)
        *error = sqlite::errorText(m_db);
    sqlite3_reset(stmt);
    return ok;
}

} // namespace keft
