#pragma once

#include "records/helpers/privatefiles.h"

#include <QString>

namespace keft {

class ObjectContext;
struct LiveStore;

// Writes a consistent copy of the open store (what is still in the WAL included) through SQLite's backup API to
// `target` as one self-contained file (rollback journal, no companions) of the mode `mode` asks for. `target` is
// replaced only once the copy is complete.
bool writeStoreCopy(ObjectContext &context, const QString &target, FileMode mode, QString *error);

// Copies the database at `source` (and its "-wal" companion, when there is one) to `staged` as one
// self-contained file and checks it: one of our stores that passes SQLite's integrity check. `source` and its
// folder are only read, so a backup the user picks stays exactly as it was.
bool stageDatabase(const QString &source, const QString &staged, QString *error);

// Puts the checked database `staged` (beside the live store, self-contained) in place of the live store. The
// previous store is folded into one file and renamed to "<store>.bak", then `staged` is renamed to the store's
// name; the ".bak" goes once the new store has opened. When anything fails the previous store is put back and
// opened again, and false is returned.
bool replaceLiveStore(const LiveStore &live, const QString &staged, QString *error);

// Run before the store opens. The store is first opened for writing with its own journal or WAL, which SQLite
// finishes. When that leaves no store of ours, brings back what an interrupted swap left beside it: "<store>.bak",
// else a staged "<store>.incoming" that passes the checks; a non-empty file in the store's place is moved aside
// with its companions as "<store>.unreadable". With our store in place, removes the swap's leftovers, the ".bak"
// included. Returns the file the store was recovered from, or an empty string.
QString recoverInterruptedSwap(const QString &storePath);

// A file beside the live store for staging a replacement.
QString stagingPathFor(const QString &storePath);

// Deletes a database file and every companion SQLite may have left beside it.
void removeDatabase(const QString &path);

} // namespace keft
