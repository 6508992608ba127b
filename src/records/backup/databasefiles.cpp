#include "records/backup/databasefiles.h"
#include "records/helpers/localizedstring.h"

#include "records/backup/livestore.h"
#include "records/helpers/privatefiles.h"
#include "records/store/objectcontext.h"
#include "records/store/sqliteaccess.h"
#include "records/storelocation/storepaths.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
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

namespace {

QString keptPath(const QString &storePath)
{
    return storePath + QStringLiteral(".bak");
}

void removeCompanions(const QString &storePath)
{
    QFile::remove(storePath + QStringLiteral("-wal"));
    QFile::remove(storePath + QStringLiteral("-shm"));
}

// One of our stores, by its header alone (cheap enough for every opening, unlike the integrity check).
bool isOurStore(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    sqlite3 *db = nullptr;
    if (!sqlite::open(path, SQLITE_OPEN_READONLY, &db, nullptr))
        return false;
    bool ok = false;
    const int appId = sqlite::intOf(db, "PRAGMA application_id", &ok);
    sqlite3_close(db);
    return ok && appId == StoreFile::kApplicationId;
}

// Copies a closed, self-contained database file beside `target` and renames the copy into place.
bool copyFileInto(const QString &source, const QString &target, QString *error)
{
    const QString partial = target + QStringLiteral(".partial");
    removeWithCompanions(partial);
    QFile copy(partial);
    if (!QFile::copy(source, partial) || !privatefiles::restrictToOwner(copy)) {
        if (error)
            *error = localizedString("The file %1 could not be written.").arg(partial);
        removeWithCompanions(partial);
        return false;
    }
    const bool ok = renameOver(partial, target, error);
    removeWithCompanions(partial);
    return ok;
}

} // namespace

bool replaceLiveStore(const LiveStore &live, const QString &staged, QString *error)
{
    const QString path = live.path();
    const QString kept = keptPath(path);
    auto step = [&live] {
        if (live.stepTaken)
            live.stepTaken();
    };
    auto giveUp = [&] {
        removeWithCompanions(staged);
        live.reopen();
        return false;
    };
    live.close();
    step();
    // A good store is folded into one file and copied: it stays at its place until the new file replaces it in
    // one rename, and the copy is what a failure goes back to. A missing or foreign file has nothing worth
    // keeping, and a ".bak" already there may be the only good copy, so it is left alone.
    const bool keeping = isOurStore(path);
    if (keeping && (!makeSelfContained(path, error) || !copyFileInto(path, kept, error)))
        return giveUp();
    step();
    // Companions left beside the old file would be read as the new file's.
    removeCompanions(path);
    step();
    if (!renameOver(staged, path, error))
        return giveUp();
    step();
    if (live.reopen())
        return true;
    if (error)
        *error = localizedString("The restored database could not be opened.");
    live.close();
    if (keeping) {
        removeCompanions(path);
        copyFileInto(kept, path, nullptr);
    }
    live.reopen();
    return false;
}

QString recoverInterruptedSwap(const QString &storePath)
{
    const QString kept = keptPath(storePath);
    const QString incoming = stagingPathFor(storePath);
    const QStringList halfWritten{incoming, kept + QStringLiteral(".partial"), storePath + QStringLiteral(".partial")};
    auto exists = [](const QString &file) { return QFile::exists(file); };
    if (!exists(kept) && std::none_of(halfWritten.begin(), halfWritten.end(), exists))
        return {};
    QString recovered;
    if (!isOurStore(storePath)) {
        // The previous store first: the swap that was cut off had not been reported as done.
        const QString source = StoreFile::verify(kept, nullptr)       ? kept
                               : StoreFile::verify(incoming, nullptr) ? incoming
                                                                      : QString();
        // The source stays as it is until the store is back; a foreign or damaged file in the store's place is
        // kept aside, not overwritten.
        const QString copy = storePath + QStringLiteral(".partial");
        if (!source.isEmpty() && stageDatabase(source, copy, nullptr)
            && (QFileInfo(storePath).size() == 0
                || renameOver(storePath, storePath + QStringLiteral(".unreadable"), nullptr))) {
            removeCompanions(storePath);
            if (renameOver(copy, storePath, nullptr))
                recovered = source;
        }
    }
    // With our store in place, a staged file and half-written copies are leftovers of a swap that will not go on.
    if (isOurStore(storePath))
        for (const QString &leftover : halfWritten)
            removeWithCompanions(leftover);
    return recovered;
}

} // namespace keft
