#pragma once

#include "records/store/schema.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace keft {

class Record;

// The SQLite file behind the object context: one table per entity with typed columns, an internal row key
// ("Z_PK"; never the uniqueID, which clones and templates share or choose), a foreign-key column per to-one
// relationship, WAL journal. Opening an earlier model version adds what is missing in place.
class StoreFile
{
public:
    static constexpr int kApplicationId = 0x4b656674; // "Keft"
    static constexpr int kModelVersion = 2;

    ~StoreFile();
    StoreFile(const StoreFile &) = delete;
    StoreFile &operator=(const StoreFile &) = delete;

    // Opens or creates the store; refuses a file that is not an SQLite database or belongs to another program.
    static std::unique_ptr<StoreFile> open(const QString &path, QString *error, bool readOnly = false);
    // Checks that `path` is one of our stores and passes SQLite's integrity check, without changing it.
    static bool verify(const QString &path, QString *error);

    const QString &path() const { return m_path; }
    sqlite3 *handle() const { return m_db; }
    int modelVersionAtOpen() const { return m_versionAtOpen; }

    // Calls `make` for each row of `entity` (optionally only those whose to-one `ownerRelationship` column equals
    // `ownerKey`); `make` returns the record to fill or null to skip the row (already loaded).
    // `listOnly` reads only the entity's list attributes and leaves the records as faults.
    void load(const EntityDef &entity, const std::function<Record *(qint64 rowId)> &make,
              int ownerRelationship = -1, qint64 ownerKey = 0, bool listOnly = false);
    // Reads the attributes of a fault that a list load left out.
    void completeFault(Record *record);

    bool begin(QString *error);
    bool commit(QString *error);
    void rollback();
    bool insert(Record *record, QString *error);
    bool update(Record *record, QString *error);
    bool remove(const EntityDef &entity, qint64 rowId, QString *error);

    // Writes a consistent copy of the whole store (including what is still in the WAL) to `target`.
    bool backupTo(const QString &target, QString *error) const;


private:
    StoreFile() = default;
    bool exec(const char *sql, QString *error);
    void useWal();
    QStringList missingSchema();
    bool migrate(QString *error);
    sqlite3_stmt *statement(const QString &sql, QString *error);
    void readRow(sqlite3_stmt *stmt, Record *record, const std::vector<int> &attributes, bool withForeignKeys);

    sqlite3 *m_db = nullptr;
    QString m_path;
    int m_versionAtOpen = 0;
    QHash<QString, sqlite3_stmt *> m_statements;
    QHash<const EntityDef *, std::pair<QString, std::vector<int>>> m_faultQueries;
};

QString quotedIdentifier(const QString &name);
QString foreignKeyColumn(const RelationshipDef &relationship);

} // namespace keft
