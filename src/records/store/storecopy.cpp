/*
 * Checks a file before it is used as a store and copies the open store to another file. verify
 * opens the file read-only, tests the application stamp and then runs SQLite's integrity check;
 * backupTo passes the open connection to runBackup, which creates the target through sqlite::open.
 */
#include "records/store/storefile.h"

#include "records/helpers/localizedstring.h"
#include "records/store/sqliteaccess.h"

#include <QFile>

#include <sqlite3.h>

// Whole-store operations: checking a file before it replaces the live store, and consistent copies through
// SQLite's backup API, which include what is still in the WAL.
namespace keft {

bool StoreFile::verify(const QString &path, QString *error)
{
    if (!QFile::exists(path)) {
        if (error)
            *error = localizedString("The file does not exist.");
        return false;
    }
    sqlite3 *db = nullptr;
    if (!sqlite::open(path, SQLITE_OPEN_READONLY, &db, error))
        return false;
    bool ok = false;
    // A stamp that cannot be read reports SQLite's error; one that reads but differs reports a
    // foreign file.
    const int appId = sqlite::intOf(db, "PRAGMA application_id", &ok);
    if (!ok || appId != kApplicationId) {
        if (error)
            *error = ok ? localizedString("The file is not a Keft database.") : sqlite::errorText(db);
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt *stmt = nullptr;
    QString verdict;
    // Only the first row is read: it is "ok" for a sound file, otherwise the first problem found.
    // A failed prepare or step puts SQLite's error there instead, which fails the check too.
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        verdict = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    else
        verdict = sqlite::errorText(db);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    if (verdict != QLatin1String("ok")) {
        if (error)
            *error = localizedString("The database is damaged: %1").arg(verdict);
        return false;
    }
    return true;
}

static bool runBackup(sqlite3 *source, const QString &target, QString *error)
{
    sqlite3 *destination = nullptr;
    if (!sqlite::open(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &destination, error))
        return false;
    sqlite3_backup *backup = sqlite3_backup_init(destination, "main", source, "main");
    bool ok = backup != nullptr;
    if (backup) {
        // A count of -1 copies every page in one step; finish runs either way to release the
        // backup.
        ok = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        sqlite3_backup_finish(backup);
    }
    if (!ok && error)
        *error = sqlite::errorText(destination);
    sqlite3_close(destination);
    return ok;
}

bool StoreFile::backupTo(const QString &target, QString *error) const
{
    return runBackup(m_db, target, error);
}

} // namespace keft
