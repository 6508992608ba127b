#include "records/store/sqliteaccess.h"

#include "records/helpers/privatefiles.h"

#include <sqlite3.h>

namespace keft::sqlite {

QString errorText(sqlite3 *db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

bool open(const QString &path, int flags, sqlite3 **db, QString *error)
{
    // SQLite would create the file 0644; its -wal, -shm and journal take the main file's mode.
    if ((flags & SQLITE_OPEN_CREATE) && path != QLatin1String(":memory:"))
        privatefiles::createFile(path);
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

} // namespace keft::sqlite
