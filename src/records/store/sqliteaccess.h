#pragma once

#include <QString>

struct sqlite3;

namespace keft::sqlite {

// The connection's last error as text.
QString errorText(sqlite3 *db);
// Opens a database with `flags`; one it creates is readable by the user alone. On failure sets `error` and leaves
// `*db` null.
bool open(const QString &path, int flags, sqlite3 **db, QString *error);
// The first column of the first row of `sql`; `ok` says whether there was one.
int intOf(sqlite3 *db, const char *sql, bool *ok);
// The same as text; empty when there is none.
QString textOf(sqlite3 *db, const char *sql);

} // namespace keft::sqlite
