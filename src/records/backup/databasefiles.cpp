#include "records/backup/databasefiles.h"
#include "records/helpers/localizedstring.h"

#include "records/backup/livestore.h"
#include "records/store/objectcontext.h"
#include "records/storelocation/storepaths.h"

#include <QFile>

#include <sqlite3.h>

#include <cstdio>

namespace keft {

namespace {

void removeWithCompanions(const QString &path)
{
    for (const QString &file : storepaths::storeFiles(path))
        QFile::remove(file);
}

// Replaces `to` by `from` in one step, as POSIX rename does (QFile::rename refuses an existing target).
bool renameOver(const QString &from, const QString &to, QString *error)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (error)
        *error = localizedString("The file %1 could not be written.").arg(to);
    return false;
}

// Folds the WAL into the main file and leaves the database in rollback-journal mode: one file that opens anywhere,
// also read-only, without companions appearing beside it.
bool makeSelfContained(const QString &path, QString *error)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    sqlite3_stmt *stmt = nullptr;
    if (ok)
        ok = sqlite3_prepare_v2(db, "PRAGMA journal_mode=DELETE", -1, &stmt, nullptr) == SQLITE_OK
             && sqlite3_step(stmt) == SQLITE_ROW
             && qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)), "delete") == 0;
    if (!ok && error)
        *error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : localizedString("out of memory");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return ok;
}

} // namespace

QString stagingPathFor(const QString &storePath)
{
    return storePath + QStringLiteral(".incoming");
}

bool writeStoreCopy(ObjectContext &context, const QString &target, QString *error)
{
    const QString partial = target + QStringLiteral(".partial");
    removeWithCompanions(partial);
    const bool ok = context.store().backupTo(partial, error) && makeSelfContained(partial, error)
                    && renameOver(partial, target, error);
    removeWithCompanions(partial);
    return ok;
}

bool stageDatabase(const QString &source, const QString &staged, QString *error)
{
    removeWithCompanions(staged);
    const QString wal = source + QStringLiteral("-wal");
    if (!QFile::copy(source, staged) || (QFile::exists(wal) && !QFile::copy(wal, staged + QStringLiteral("-wal")))) {
        if (error)
            *error = localizedString("The file %1 could not be read.").arg(source);
        removeWithCompanions(staged);
        return false;
    }
    QFile::setPermissions(staged, QFile::ReadOwner | QFile::WriteOwner);
    if (!makeSelfContained(staged, error) || !StoreFile::verify(staged, error)) {
        removeWithCompanions(staged);
        return false;
    }
    return true;
}

// Moves a store file and whichever companions it has to `to` (and its companions).
static bool moveStoreFiles(const QString &from, const QString &to, QString *error)
{
    const QStringList sources = storepaths::storeFiles(from), targets = storepaths::storeFiles(to);
    for (qsizetype i = 0; i < sources.size(); ++i)
        if (QFile::exists(sources[i]) && !renameOver(sources[i], targets[i], error))
            return false;
    return true;
}

bool replaceLiveStore(const LiveStore &live, const QString &staged, QString *error)
{
    const QString path = live.path();
    const QString kept = path + QStringLiteral(".bak");
    live.close();
    removeWithCompanions(kept);
    bool ok = moveStoreFiles(path, kept, error) && renameOver(staged, path, error);
    if (ok && live.reopen())
        return true;
    if (ok && error)
        *error = localizedString("The restored database could not be opened.");
    // Back to the previous store.
    removeWithCompanions(path);
    moveStoreFiles(kept, path, nullptr);
    live.reopen();
    removeWithCompanions(staged);
    return false;
}

} // namespace keft
