#include "records/backup/databasefiles.h"
#include "records/helpers/localizedstring.h"

#include "records/backup/livestore.h"
#include "records/helpers/inputfile.h"
#include "records/helpers/privatefiles.h"
#include "records/store/objectcontext.h"
#include "records/store/sqliteaccess.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace keft {

namespace {

QString keptPath(const QString &storePath)
{
    return storePath + QStringLiteral(".bak");
}

QString rejectedPath(const QString &storePath)
{
    return storePath + QStringLiteral(".rejected");
}

// What SQLite may keep beside a database: the WAL, its index and the rollback journal. Each belongs to the file of
// its name alone; beside another file it would be read as that file's.
const QStringList kCompanionSuffixes{QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};

void removeCompanions(const QString &path)
{
    for (const QString &suffix : kCompanionSuffixes)
        QFile::remove(path + suffix);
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

// The chosen file is a database only when it is a regular file; a pipe or a device would never let the copy end.
bool copyInputFile(const QString &source, const QString &target, QString *error)
{
    InputFile file;
    if (file.open(source) && file.copyTo(target))
        return true;
    *error = file.errorString();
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

// One of our stores, by its header. The file is opened for writing, so that SQLite first finishes what its own
// journal or WAL holds for it; a read-only connection cannot roll back a hot journal and would call a good store
// unreadable.
bool opensAsOurStore(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0)
        return false;
    sqlite3 *db = nullptr;
    if (!sqlite::open(path, SQLITE_OPEN_READWRITE, &db, nullptr))
        return false;
    bool ok = false;
    const int appId = sqlite::intOf(db, "PRAGMA application_id", &ok);
    sqlite3_close(db);
    return ok && appId == StoreFile::kApplicationId;
}

// A store that can take the live store's place: ours, whole, and passing the integrity check.
bool isGoodStore(const QString &path)
{
    return opensAsOurStore(path) && StoreFile::verify(path, nullptr);
}

// Moves a file that is not a store of ours out of the store's place, its companions with it, so that neither is
// lost nor paired with what comes in its place. The companions go first: cut off halfway, the file and what is
// left of its companions still share one name.
bool setAside(const QString &storePath)
{
    const QString aside = storePath + QStringLiteral(".unreadable");
    if (QFileInfo(storePath).size() > 0) {
        for (const QString &suffix : kCompanionSuffixes)
            if (QFile::exists(storePath + suffix) && !renameOver(storePath + suffix, aside + suffix, nullptr))
                return false;
        if (!renameOver(storePath, aside, nullptr))
            return false;
    }
    QFile::remove(storePath);
    removeCompanions(storePath);
    return true;
}

} // namespace

void removeDatabase(const QString &path)
{
    QFile::remove(path);
    removeCompanions(path);
}

QString stagingPathFor(const QString &storePath)
{
    return storePath + QStringLiteral(".incoming");
}

bool writeStoreCopy(ObjectContext &context, const QString &target, FileMode mode, QString *error)
{
    const QString partial = target + QStringLiteral(".partial");
    removeDatabase(partial);
    bool ok = context.store().backupTo(partial, error) && makeSelfContained(partial, error)
              && applyFileMode(partial, mode);
    if (ok) {
        // The companions of the file being replaced would be read as the copy's.
        removeCompanions(target);
        ok = renameOver(partial, target, error);
    }
    removeDatabase(partial);
    return ok;
}

bool stageDatabase(const QString &source, const QString &staged, QString *error)
{
    removeDatabase(staged);
    QString reason;
    bool copied = copyInputFile(source, staged, &reason);
    // What the source's WAL or hot journal holds is part of it.
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-journal")})
        if (copied && QFile::exists(source + suffix))
            copied = copyInputFile(source + suffix, staged + suffix, &reason);
    if (!copied) {
        if (error)
            *error = localizedString("The file %1 could not be read.").arg(source) + QLatin1Char(' ') + reason;
        removeDatabase(staged);
        return false;
    }
    if (!makeSelfContained(staged, error) || !StoreFile::verify(staged, error)) {
        removeDatabase(staged);
        return false;
    }
    return true;
}

bool replaceLiveStore(const LiveStore &live, const QString &staged, QString *error)
{
    const QString path = live.path();
    const QString kept = keptPath(path);
    auto step = [&live] {
        if (live.stepTaken)
            live.stepTaken();
    };
    auto giveUp = [&] {
        removeDatabase(staged);
        live.reopen();
        return false;
    };
    live.close();
    step();
    // Our store is folded into one file and renamed to ".bak", so that the store's name is free of it and of
    // everything SQLite kept beside it before the new file takes that name, and a failure has it to go back to.
    // Only between the two renames is there no store, and the ".bak" is then the newest good copy. A missing or
    // foreign file has nothing worth keeping, and a ".bak" already there may be the only good copy, so it is left
    // alone.
    const bool keeping = opensAsOurStore(path);
    if (keeping) {
        if (!makeSelfContained(path, error))
            return giveUp();
        step();
        if (!renameOver(path, kept, error))
            return giveUp();
        step();
    }
    removeCompanions(path);
    step();
    if (!renameOver(staged, path, error)) {
        if (keeping)
            renameOver(kept, path, nullptr);
        return giveUp();
    }
    step();
    if (live.reopen()) {
        // The new store is in place and opens: the previous one is no longer needed to go back to.
        if (keeping)
            QFile::remove(kept);
        return true;
    }
    if (error)
        *error = localizedString("The restored database could not be opened.");
    live.close();
    if (keeping) {
        // The rejected file leaves the store's name first, so that its journal never meets the previous store.
        const QString rejected = rejectedPath(path);
        if (renameOver(path, rejected, nullptr)) {
            step();
            removeCompanions(path);
            step();
            renameOver(kept, path, nullptr);
            step();
        }
        removeDatabase(rejected);
    }
    live.reopen();
    return false;
}

QString recoverInterruptedSwap(const QString &storePath)
{
    const QString kept = keptPath(storePath);
    const QString incoming = stagingPathFor(storePath);
    const QStringList halfWritten{incoming, kept + QStringLiteral(".partial"), storePath + QStringLiteral(".partial"),
                                  rejectedPath(storePath)};
    auto exists = [](const QString &file) { return QFile::exists(file); };
    if (!exists(kept) && std::none_of(halfWritten.begin(), halfWritten.end(), exists))
        return {};
    QString recovered;
    // The store is judged with its own journal or WAL: a swap cut off at any instant leaves our store in place,
    // old or new, except between its two renames, when there is none and the ".bak" is the store of a moment
    // before. The staged file comes next, as the only copy there is.
    if (!opensAsOurStore(storePath)) {
        const QString source = isGoodStore(kept) ? kept : isGoodStore(incoming) ? incoming : QString();
        if (!source.isEmpty() && setAside(storePath) && renameOver(source, storePath, nullptr))
            recovered = source;
    }
    // With our store in place, the kept copy, a staged file and half-written copies are leftovers of a swap that
    // will not go on; a kept copy left beside it would be older than the store at the next loss.
    if (opensAsOurStore(storePath)) {
        removeDatabase(kept);
        for (const QString &leftover : halfWritten)
            removeDatabase(leftover);
    }
    return recovered;
}

} // namespace keft
