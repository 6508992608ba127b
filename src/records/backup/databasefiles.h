#pragma once

#include <QString>

namespace keft {

class ObjectContext;
struct LiveStore;

// Writes a consistent copy of the open store (what is still in the WAL included) through SQLite's backup API to
// `target` as one self-contained file (rollback journal, no companions). `target` is replaced only once the copy
// is complete.
bool writeStoreCopy(ObjectContext &context, const QString &target, QString *error);

// Copies the database at `source` (and its "-wal" companion, when there is one) to `staged` as one
// self-contained file and checks it: one of our stores that passes SQLite's integrity check. `source` and its
// folder are only read, so a backup the user picks stays exactly as it was.
bool stageDatabase(const QString &source, const QString &staged, QString *error);

// Puts the checked database `staged` (beside the live store) in place of the live store. The previous store is
// kept as "<store>.bak"; when anything fails it is put back and opened again, and false is returned.
bool replaceLiveStore(const LiveStore &live, const QString &staged, QString *error);

// A file beside the live store for staging a replacement.
QString stagingPathFor(const QString &storePath);

} // namespace keft
