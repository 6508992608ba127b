#include "records/store/sqliteaccess.h"

#include "records/helpers/privatefiles.h"

#include <sqlite3.h>

namespace keft::sqlite {

QString errorText(sqlite3 *db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

namespace {

bool openConnection(const QString &path, int flags, sqlite3 **db, QString *error)
{
    if (sqlite3_open_v2(path.toUtf8().constData(), db, flags, nullptr) != SQLITE_OK) {
        if (error)
            *error = errorText(*db);
        sqlite3_close(*db);
        *db = nullptr;
        return false;
    }
    sqlite3_busy_timeout(*db, 2000);
    return true;
}

// The readers of a WAL database share its index in the "-shm" file beside it, which is made on the first read.
bool sharedIndexCannotBeMade(sqlite3 *db)
{
    sqlite3_stmt *stmt = nullptr;
    const bool read = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr) == SQLITE_OK
                      && sqlite3_step(stmt) == SQLITE_ROW;
    const int code = sqlite3_extended_errcode(db);
    sqlite3_finalize(stmt);
    return !read && (code == SQLITE_IOERR_SHMOPEN || code == SQLITE_IOERR_SHMSIZE || code == SQLITE_IOERR_SHMMAP);
}

} // namespace

bool open(const QString &path, int flags, sqlite3 **db, QString *error)
{
    // SQLite would create the file 0644; its -wal, -shm and journal take the main file's mode.
    if ((flags & SQLITE_OPEN_CREATE) && path != QLatin1String(":memory:"))
        privatefiles::createFile(path);
    if (!openConnection(path, flags, db, error))
        return false;
    if (!(flags & SQLITE_OPEN_READWRITE) || !sharedIndexCannotBeMade(*db))
        return true;
    // A full disk has no room for the index. The connection then keeps it in its own memory and holds the
    // database alone while it is open: the records still read, and a write fails as any write on a full disk.
    sqlite3_close(*db);
    if (!openConnection(path, flags, db, error))
        return false;
    if (sqlite3_exec(*db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        if (error)
            *error = errorText(*db);
        sqlite3_close(*db);
        *db = nullptr;
        return false;
    }
    return true;
}

int intOf(sqlite3 *db, const char *sql, bool *ok)
{
    sqlite3_stmt *stmt = nullptr;
    int value = 0;
    *ok = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW;
    if (*ok)
        value = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

QString textOf(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    QString value;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return value;
}

} // namespace keft::sqlite
