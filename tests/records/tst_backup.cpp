/*
 * Exercises backups and restores of the record store through two objects. StoreBackups copies or
 * replaces the whole store file and closes and reopens the fixture's context through a LiveStore.
 * RecordBackups writes and reads property-list files of invoices or items, and writes and reads
 * the automatic backup. Each test gets a fresh SessionFixture from init(), scripts the next
 * file-panel and alert answers, and runs one action. It then checks shown alerts, log lines, file
 * modes, hashes and row counts, which are read with SQLite directly so the store code does not
 * check itself.
 */
#include "records/backup/recordbackups.h"
#include "records/backup/recordfiles.h"
#include "records/backup/storebackups.h"
#include "records/plist/binaryplist.h"
#include "records/plist/xmlplist.h"
#include "records/storelocation/storepaths.h"

#include "sessionfixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QtTest>

#include <sqlite3.h>
#include <sys/stat.h>

using namespace keft;
using namespace keft::test;

namespace {

// Folder of prepared input files, built from the KEFT_TEST_DATA macro.
const QString kData = QStringLiteral(KEFT_TEST_DATA "/records/backup/");

// Returns an empty array for a file that cannot be read, so a missing file hashes the same before
// and after an action.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

// Counts rows straight from a database file, without our store code.
int countRows(const QString &path, const char *table)
{
    sqlite3 *db = nullptr;
    int count = -1;
    // Opened read-only so counting never writes to the file. The count stays -1 when the file
    // cannot be opened, is not a database or lacks the table.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        // The table name is quoted so SQLite takes it as an identifier.
        const QByteArray sql = QByteArray("SELECT count(*) FROM \"") + table + "\"";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            count = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    // Called even after a failed open, because SQLite may still return a handle that must be
    // released; closing null does nothing.
    sqlite3_close(db);
    return count;
}

void execSql(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    // sqlite3_open creates the file when it is missing, so tests use this to make foreign
    // databases. Results are not checked.
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

QStringList uniqueIds(const QList<Record *> &records)
{
    QStringList ids;
    for (const Record *r : records)
        ids << r->text(QStringLiteral("uniqueID"));
    // Sorted, so comparisons do not depend on fetch order.
    ids.sort();
    return ids;
}

} // namespace

class BackupTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> f;
    std::unique_ptr<RecordBackups> records;
    std::unique_ptr<StoreBackups> stores;
    // Lives as long as the test object, unlike f, because data functions run before init() and
    // cannot use the fixture's folder.
    QTemporaryDir generated; // files made by the tests themselves

    QString home() const { return f->dir.filePath(QStringLiteral("home")); }

    void makeStoreBackups()
    {
        // The path, close and open callbacks all go through the fixture, so after a restore
        // f->context is again the live context and can be compared with the session's.
        LiveStore live{[this] { return f->storePath(); }, [this] { f->close(); }, [this] { return f->open(); }, {}};
        stores = std::make_unique<StoreBackups>(f->session, live, home());
    }

    // Documents D-1..D-n, each with one line, saved.
    void addDocuments(int n, const QString &prefix = QStringLiteral("D-"))
    {
        // kind alternates with i: D-1 and D-3 get 1, D-2 and D-4 get 0, which the filter test
        // counts on. Each document gets one Item, so n documents give n Items.
        for (int i = 1; i <= n; ++i) {
            Record *document = f->insert(QStringLiteral("Invoice"), {{QStringLiteral("uniqueID"), prefix + QString::number(i)},
                                                                      {QStringLiteral("kind"), i % 2}});
            document->addToSet(QStringLiteral("items"),
                               f->insert(QStringLiteral("Item"), {{QStringLiteral("title"), QStringLiteral("line")}}));
        }
        QVERIFY(f->context->save());
        f->session.invoicesController.rearrange();
    }

    QStringList documentIds() { return uniqueIds(f->context->fetchAll(QStringLiteral("Invoice"))); }

private slots:
    void init()
    {
        f = std::make_unique<SessionFixture>();
        // The automatic backup goes under Documents in the temporary folder, created here so most
        // tests start with that folder present.
        f->session.setBackupPath(f->dir.filePath(QStringLiteral("Documents/Keft_Backup.zdat")));
        QDir().mkpath(f->dir.filePath(QStringLiteral("Documents")));
        records = std::make_unique<RecordBackups>(f->session);
        makeStoreBackups();
    }

    void cleanup()
    {
        // The backup objects are released first because they keep references to the fixture's
        // session.
        stores.reset();
        records.reset();
        f.reset();
    }

    void storeCopiesHoldWhatIsStillInTheWal_data()
    {
        QTest::addColumn<bool>("complete");
        QTest::newRow("complete backup") << true;
        QTest::newRow("store-file copy") << false;
    }

    void storeCopiesHoldWhatIsStillInTheWal()
    {
        QFETCH(bool, complete);
        addDocuments(3);
        // A nonempty -wal file shows the commit has not reached the main file yet, so copying the
        // main file alone would miss the three documents.
        QVERIFY(QFileInfo(f->storePath() + QStringLiteral("-wal")).size() > 0); // committed, not yet checkpointed
        ObjectContext *live = f->context.get();
        const QString folder = f->dir.filePath(QStringLiteral("out"));
        QDir().mkpath(folder);
        f->panels.answerNext(folder + (complete ? QStringLiteral("/Monthly.zdat") : QStringLiteral("/copy.sqlite")));
        complete ? stores->backupCompleteKeftData() : stores->backupCDAction();

        // The complete backup swaps the chosen .zdat ending for .keft2db, while the store-file
        // copy keeps the name as chosen.
        const QString written = folder + (complete ? QStringLiteral("/Monthly.keft2db") : QStringLiteral("/copy.sqlite"));
        const SavePanelRequest &request = f->panels.saveRequests().front();
        if (complete) {
            QCOMPARE(request.title, QStringLiteral("Backup Pelvo Database"));
            QCOMPARE(request.proposedName, QStringLiteral("Pelvo Database"));
            QCOMPARE(request.allowedExtensions, QStringList{QStringLiteral("zdat")});
        } else {
            QCOMPARE(request.proposedName, QStringLiteral("Pelvo Database Backup.sqlite"));
            QCOMPARE(f->log.lines, QStringList{QStringLiteral("Database exported successfully to %1").arg(written)});
        }
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(written).fileName()});
        // Three documents with one line each give three rows in both tables.
        QCOMPARE(countRows(written, "Invoice"), 3);
        QCOMPARE(countRows(written, "Item"), 3);
        QVERIFY(StoreFile::verify(written, nullptr));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1); // opening the copy leaves no companions
        QCOMPARE(f->context.get(), live); // the live store stays where it is
        QVERIFY(f->alerts.shown().empty());
    }

    void completeBackupOfWhatIsSavedWhenTheSaveFails()
    {
        addDocuments(1);
        f->insert(QStringLiteral("Invoice"), {{QStringLiteral("uniqueID"), QStringLiteral("pending")}});
        sqlite3 *blocker = nullptr; // another writer holds the store
        sqlite3_open(f->storePath().toUtf8().constData(), &blocker);
        // BEGIN IMMEDIATE takes the write lock, so the save the backup attempts fails while
        // reading the store still works.
        sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        f->panels.answerNext(f->dir.filePath(QStringLiteral("Monthly.zdat")));
        stores->backupCompleteKeftData();
        sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(blocker);

        // One alert for the failed save. The backup is still written from what was saved before,
        // which is one Invoice.
        QCOMPARE(f->alerts.shown().size(), size_t(1));
        QCOMPARE(f->alerts.shown().front().title, QStringLiteral("The changes could not be saved."));
        QCOMPARE(countRows(f->dir.filePath(QStringLiteral("Monthly.keft2db")), "Invoice"), 1);
        QVERIFY(f->context->save()); // the pending document is still there to be saved
        // Two rows: D-1 plus the pending document, saved once the lock is released.
        QCOMPARE(countRows(f->storePath(), "Invoice"), 2);
    }

    void completeRestoreReplacesTheStoreAndLeavesTheBackupAlone()
    {
        addDocuments(2);
        const QString backup = f->dir.filePath(QStringLiteral("Monthly.keft2db"));
        f->panels.answerNext(f->dir.filePath(QStringLiteral("Monthly.zdat")));
        stores->backupCompleteKeftData();
        addDocuments(3, QStringLiteral("later-"));
        const QByteArray before = fileHash(backup);

        f->alerts.answerNext(AlternateButton); // Cancel
        stores->restoreCompleteKeftData();
        // Cancelling at the warning stops before any file panel opens and leaves all five
        // documents in place.
        QVERIFY(f->panels.openRequests().empty());
        QCOMPARE(documentIds().size(), 5);

        f->panels.answerNext(backup);
        stores->restoreCompleteKeftData();
        const Alert &warning = f->alerts.shown().back();
        QCOMPARE(warning.title, QStringLiteral("Warning!"));
        QCOMPARE(warning.buttons, (QStringList{QStringLiteral("Restore…"), QStringLiteral("Cancel")}));
        QCOMPARE(f->panels.openRequests().front().title, QStringLiteral("Restore Pelvo Database"));
        QCOMPARE(f->alerts.shown().size(), size_t(2)); // the two warnings, no error

        // Only the two documents in the backup remain, and the three added later are gone.
        QCOMPARE(documentIds(), (QStringList{"D-1", "D-2"}));
        QCOMPARE(f->session.context(), f->context.get());
        QCOMPARE(fileHash(backup), before);
        // The restore reads the backup without changing it, moving it or leaving copies beside it.
        QCOMPARE(QDir(f->dir.path()).entryList({QStringLiteral("Monthly*")}), QStringList{"Monthly.keft2db"});
        // The previous store was kept only until the restored one opened.
        QVERIFY(!QFile::exists(f->storePath() + QStringLiteral(".bak")));
        // The restored store is a working live store.
        addDocuments(1, QStringLiteral("after-"));
        QCOMPARE(documentIds().size(), 3);
    }

    void storeRestoresRefuseWhatIsNotOurs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("complete");
        // Ten rows: each of five unusable inputs, for both the complete restore and the store-file
        // restore.
        for (bool complete : {true, false})
            for (const char *kind : {"empty", "text", "other program", "damaged", "missing"})
                QTest::addRow("%s, %s", complete ? "complete" : "store file", kind) << kind << complete;
    }

    void storeRestoresRefuseWhatIsNotOurs()
    {
        QFETCH(QString, kind);
        QFETCH(bool, complete);
        addDocuments(2);
        const QString chosen = f->dir.filePath(QStringLiteral("chosen.keft2db"));
        // The "missing" kind makes no file at all, so its hash is empty both before and after the
        // restore.
        if (kind == QLatin1String("empty") || kind == QLatin1String("text")) {
            QFile file(chosen);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kind == QLatin1String("text") ? "SQLite format 3 is what this is not\n" : "");
        } else if (kind == QLatin1String("other program")) {
            // A valid SQLite file that lacks the store's tables.
            execSql(chosen, "CREATE TABLE songs(title TEXT); INSERT INTO songs VALUES('x');");
        } else if (kind == QLatin1String("damaged")) {
            f->panels.answerNext(chosen);
            stores->backupCDAction();
            QFile file(chosen);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Needs more than two 4096-byte pages, so overwriting from the second page on ruins
            // real content.
            QVERIFY(file.size() > 8192);
            file.seek(4096); // every page after the first
            // Keeps the first page, which holds the database header, so the file still looks like
            // SQLite while its tables are unreadable.
            file.write(QByteArray(file.size() - 4096, '\x5a'));
        }
        ObjectContext *live = f->context.get();
        const QByteArray before = fileHash(chosen);
        f->panels.answerNext(chosen);
        complete ? stores->restoreCompleteKeftData() : stores->restoreCDAction();

        QVERIFY(!f->alerts.shown().empty());
        const Alert &alert = f->alerts.shown().back();
        QCOMPARE(alert.title, QStringLiteral("Error!"));
        QVERIFY2(alert.message.startsWith(QStringLiteral("The backup could not be restored.")), qPrintable(alert.message));
        QCOMPARE(f->context.get(), live); // never closed
        QCOMPARE(documentIds(), (QStringList{"D-1", "D-2"}));
        QCOMPARE(fileHash(chosen), before);
        // No staging file named ".incoming" is left beside the store.
        QVERIFY(!QFile::exists(f->storePath() + QStringLiteral(".incoming")));
    }

    // A restore over a store that is not ours (lost, overwritten) has nothing to keep: the ".bak" already there may
    // be the only good copy and stays as it is.
    void aRestoreOverAForeignStoreKeepsTheOnlyGoodCopy()
    {
        addDocuments(1, QStringLiteral("kept-"));
        f->close();
        // The good store becomes the .bak. Its -wal and -shm files are removed so no companions of
        // the old store sit beside the foreign file put in its place.
        QVERIFY(QFile::rename(f->storePath(), f->storePath() + QStringLiteral(".bak")));
        QFile::remove(f->storePath() + QStringLiteral("-wal"));
        QFile::remove(f->storePath() + QStringLiteral("-shm"));
        execSql(f->storePath(), "CREATE TABLE songs(title TEXT);");
        // The fixture cannot open the foreign file, which leaves the session with no context.
        QVERIFY(!f->open());
        // The hash is kept to prove the restore does not overwrite this .bak.
        const QByteArray kept = fileHash(f->storePath() + QStringLiteral(".bak"));
        const QString chosen = f->dir.filePath(QStringLiteral("chosen.keft2db"));
        {
            QString error;
            auto other = ObjectContext::open(chosen, &error);
            other->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("uniqueID"), QStringLiteral("restored"));
            QVERIFY(other->save());
        }
        f->panels.answerNext(chosen);
        stores->restoreCompleteKeftData();
        // Only the warning is shown: restoring over a store that could not be opened raises no
        // error.
        QCOMPARE(f->alerts.shown().size(), size_t(1)); // the warning
        QCOMPARE(documentIds(), QStringList{"restored"});
        QCOMPARE(fileHash(f->storePath() + QStringLiteral(".bak")), kept);
    }

    // A backup the user names is theirs to share, as the umask says; the automatic backup and the store restored
    // from a backup are Keft's own and hold client data: the user's alone, whatever the umask allows.
    void backupsFollowTheUmaskOrArePrivate()
    {
        addDocuments(1);
        // A umask of 0 lets the test see the exact mode each file is created with, not the mode
        // left after the user's mask.
        const mode_t previous = ::umask(0);
        const QStringList written{f->dir.filePath(QStringLiteral("Monthly.keft2db")), f->dir.filePath(QStringLiteral("copy.sqlite")),
                                  f->dir.filePath(QStringLiteral("all.keftinvoices")), f->dir.filePath(QStringLiteral("all.keftitems")),
                                  f->session.backupPath(), f->storePath()};
        // The first four are the files the user picks in a save panel.
        const QStringList named = written.mid(0, 4);
        f->panels.answerNext(f->dir.filePath(QStringLiteral("Monthly.zdat")));
        stores->backupCompleteKeftData();
        f->panels.answerNext(written[1]);
        stores->backupCDAction();
        f->panels.answerNext(written[2]);
        records->backupKeftData();
        f->panels.answerNext(written[3]);
        records->backupItems();
        // The automatic backup, written to session.backupPath().
        records->doTheNewBackup();
        f->panels.answerNext(written[0]);
        // Restores the complete backup written first, which rewrites the store at storePath().
        stores->restoreCompleteKeftData();
        ::umask(previous);
        // The umask was put back before any check, so a failing check cannot leave it at 0 for
        // later tests.
        QCOMPARE(f->alerts.shown().size(), size_t(1)); // the restore's warning
        for (const QString &path : written) {
            struct stat info;
            QVERIFY2(::stat(QFile::encodeName(path).constData(), &info) == 0, qPrintable(path));
            // With umask 0, a file created with the usual 0666 keeps that mode, while private
            // files must be 0600.
            const mode_t expected = named.contains(path) ? 0666 : 0600;
            QVERIFY2((info.st_mode & 0777) == expected,
                     qPrintable(QStringLiteral("%1: %2").arg(path).arg(info.st_mode & 0777, 0, 8)));
        }
    }

    void recordBackupsRoundTrip_data()
    {
        QTest::addColumn<bool>("invoices");
        QTest::addColumn<bool>("binary");
        QTest::newRow("invoices") << true << false;
        QTest::newRow("items") << false << false;
        QTest::newRow("invoices, binary property list") << true << true;
        QTest::newRow("items, binary property list") << false << true;
    }

    void recordBackupsRoundTrip()
    {
        QFETCH(bool, invoices);
        QFETCH(bool, binary);
        const QString entity = invoices ? QStringLiteral("Invoice") : QStringLiteral("RecentItem");
        for (int i = 1; i <= 3; ++i) {
            Record *r = f->insert(entity, {{QStringLiteral("uniqueID"), QStringLiteral("R-%1").arg(i)},
                                           {QStringLiteral("title"), QStringLiteral("Ä title %1").arg(i)}});
            if (invoices)
                r->addToSet(QStringLiteral("items"), f->insert(QStringLiteral("Item"), {{QStringLiteral("unitCount"), 2.5}}));
        }
        QVERIFY(f->context->save());
        const QString file = f->dir.filePath(invoices ? QStringLiteral("b.keftinvoices") : QStringLiteral("b.keftitems"));
        f->panels.answerNext(file);
        invoices ? records->backupKeftData() : records->backupItems();
        const SavePanelRequest &request = f->panels.saveRequests().front();
        QCOMPARE(request.title, invoices ? QStringLiteral("Backup Keft Invoices") : QStringLiteral("Backup Keft Items"));
        QCOMPARE(request.proposedName, invoices ? QStringLiteral("Keft Invoices") : QStringLiteral("Keft Items"));
        if (binary) { // as another tool saves the same list
            QFile written(file);
            QVERIFY(written.open(QIODevice::ReadWrite));
            QVariant list;
            // Reads back the XML list just written and stores it again as a binary property list
            // in the same file, so the restore must accept both formats.
            QVERIFY(plist::readXml(written.readAll(), &list, nullptr));
            written.resize(0);
            written.write(plist::writeBinary(list));
        }

        // Edits and an extra record made after the backup, all of which the restore must undo.
        for (Record *r : f->context->fetchAll(entity))
            r->setValue(QStringLiteral("title"), QStringLiteral("changed"));
        f->insert(entity, {{QStringLiteral("uniqueID"), QStringLiteral("new")}});
        f->panels.answerNext(file);
        invoices ? records->restoreKeftData() : records->restoreItems();

        QCOMPARE(f->alerts.shown().size(), size_t(1)); // the warning only
        QVERIFY(f->alerts.shown().front().message.startsWith(
            invoices ? QStringLiteral("You are about to restore your Keft invoices")
                     : QStringLiteral("You are about to restore your Keft items")));
        const QList<Record *> restored = f->context->fetchAll(entity);
        // "new" is gone: the restore replaces the entity's records rather than merging with them.
        QCOMPARE(uniqueIds(restored), (QStringList{"R-1", "R-2", "R-3"}));
        QCOMPARE(restored.first()->text(QStringLiteral("title")), QStringLiteral("Ä title 1"));
        if (invoices) {
            QCOMPARE(restored.first()->relatedSet(QStringLiteral("items")).size(), 1);
            // Three Items, not six: the old invoices' Items are replaced along with them.
            QCOMPARE(f->context->fetchAll(QStringLiteral("Item")).size(), 3);
        }
        QVERIFY(!f->context->hasChanges()); // saved as one step
        QCOMPARE(countRows(f->storePath(), entity.toUtf8().constData()), 3);
    }

    void invoiceRestoresRefuseBadFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        // An empty reason always satisfies endsWith, so these rows check only the common prefix.
        QTest::newRow("damaged") << kData + "damaged.keftinvoices" << QString();
        QTest::newRow("empty") << kData + "empty.keftinvoices" << QString();
        QTest::newRow("another program's property list") << kData + "other-program.keftinvoices" << QString();
        QTest::newRow("another program's list of records") << kData + "other-program-list.keftinvoices" << QString();
        QTest::newRow("a value of the wrong type after a good record") << kData + "wrong-type.keftinvoices" << QString();
        QTest::newRow("no such file") << kData + "missing.keftinvoices" << QString();
        // Sparse: as large as a restore cannot hold, without writing it.
        const QString large = generated.filePath(QStringLiteral("large.keftinvoices"));
        QFile file(large);
        // The file is one byte over the limit. The expected size in the message is the limit's
        // megabytes plus one: a 64 MB limit would give "65 MB" and "64 MB".
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(kMaxRestoreBytes + 1));
        QTest::newRow("larger than a restore can hold")
            << large << QStringLiteral("The file is %1 MB large; Keft restores backups of up to %2 MB.")
                            .arg((kMaxRestoreBytes >> 20) + 1)
                            .arg(kMaxRestoreBytes >> 20);
    }

    void invoiceRestoresRefuseBadFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        addDocuments(2);
        // An unsaved record made before the restore. A refused restore must neither delete it nor
        // save it.
        Record *pending = f->insert(QStringLiteral("Invoice"), {{QStringLiteral("uniqueID"), QStringLiteral("pending")}});
        f->panels.answerNext(file);
        records->restoreKeftData();

        // Two alerts: the warning before the file is chosen, then the error.
        QCOMPARE(f->alerts.shown().size(), size_t(2));
        QVERIFY(f->alerts.shown().back().message.startsWith(QStringLiteral("The backup could not be restored.")));
        QVERIFY2(f->alerts.shown().back().message.endsWith(reason), qPrintable(f->alerts.shown().back().message));
        QCOMPARE(documentIds(), (QStringList{"D-1", "D-2", "pending"}));
        QVERIFY(!pending->isDeleted());
        // Two Items, from D-1 and D-2: nothing from the bad file was inserted.
        QCOMPARE(f->context->fetchAll(QStringLiteral("Item")).size(), 2);
        QVERIFY(f->context->save()); // edits made before the restore are kept
        QCOMPARE(countRows(f->storePath(), "Invoice"), 3);
    }

    void invoiceRestoreUnderAFilterLeavesExactlyTheBackup()
    {
        addDocuments(4);
        const QString file = f->dir.filePath(QStringLiteral("all.keftinvoices"));
        f->panels.answerNext(file);
        records->backupKeftData();
        // Keeps only kind 0, so two of the four documents: D-2 and D-4.
        f->session.invoicesController.setFilterPredicate(
            [](const Record &r) { return r.integer(QStringLiteral("kind")) == 0; });
        QCOMPARE(f->session.invoicesController.arrangedObjects().size(), 2);

        f->panels.answerNext(file);
        records->restoreKeftData();
        // The restore replaces all four documents, including those hidden by the filter, and
        // doubles none.
        QCOMPARE(documentIds(), (QStringList{"D-1", "D-2", "D-3", "D-4"}));
        QCOMPARE(countRows(f->storePath(), "Invoice"), 4);
        QCOMPARE(countRows(f->storePath(), "Item"), 4);
        // The filter is still in force after the restore.
        QCOMPARE(f->session.invoicesController.arrangedObjects().size(), 2);
    }

    void restoredRecordsTakeTheForcedClass()
    {
        f->panels.answerNext(kData + QStringLiteral("valid.keftinvoices"));
        records->restoreKeftData();
        QCOMPARE(documentIds(), (QStringList{"B-1", "B-2"})); // B-2 said "Design"
        // Records are restored as Invoice whatever class the file gives them, so no Design records
        // appear.
        QVERIFY(f->context->fetchAll(QStringLiteral("Design")).isEmpty());
    }

    void automaticBackupGates_data()
    {
        QTest::addColumn<bool>("migrated");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<int>("lastCount");
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<bool>("written");
        // Only the row with migrated set, switched set, a count other than the two documents and
        // no cloud clears justMigratedFrommFree. A backup is written in the cloud row and in the
        // same-count row.
        QTest::newRow("first run only sets the migration flag") << false << true << 2 << false << false;
        QTest::newRow("not switched") << true << false << 2 << false << false;
        QTest::newRow("count changed since the last quit") << true << true << 3 << false << false;
        QTest::newRow("count changed, cloud enabled") << true << true << 3 << true << true;
        QTest::newRow("same count") << true << true << 2 << false << true;
    }

    void automaticBackupGates()
    {
        QFETCH(bool, migrated);
        QFETCH(bool, switched);
        QFETCH(int, lastCount);
        QFETCH(bool, cloud);
        QFETCH(bool, written);
        addDocuments(2);
        f->defaults.setValue(QStringLiteral("isDatabase2Migrated"), migrated);
        f->defaults.setValue(QStringLiteral("isNONMASAppSwitchedV2"), switched);
        f->defaults.setValue(QStringLiteral("fetchedObjectsCount"), lastCount);
        f->defaults.set(keft::setting::isCloudEnabled, cloud);
        // Set to true so the test can see whether createBackup clears it.
        f->defaults.setValue(QStringLiteral("justMigratedFrommFree"), true);
        // A placeholder at the backup path. A hash that differs from its text shows a new backup
        // replaced it.
        QFile previous(f->session.backupPath());
        QVERIFY(previous.open(QIODevice::WriteOnly));
        previous.write("previous backup");
        previous.close();

        records->createBackup();
        // Set in every row, including a first run.
        QVERIFY(f->defaults.boolean(QStringLiteral("isDatabase2Migrated")));
        QCOMPARE(fileHash(f->session.backupPath()) != QCryptographicHash::hash("previous backup", QCryptographicHash::Sha256),
                 written);
        // False only in the "count changed since the last quit" row, where 3 differs from the two
        // documents and the cloud is off.
        QCOMPARE(f->defaults.boolean(QStringLiteral("justMigratedFrommFree")),
                 !(migrated && switched && lastCount != 2 && !cloud));
        if (written) {
            // What the automatic backup wrote, its restore reads back.
            f->context->remove(f->context->fetchAll(QStringLiteral("Invoice")).first());
            records->restoreFromBackup();
            QCOMPARE(documentIds(), (QStringList{"D-1", "D-2"}));
        }
    }

    // A fresh home has no folder for documents yet: the automatic backup makes it, as Keft's own folder.
    void automaticBackupMakesTheDocumentsFolder()
    {
        addDocuments(2);
        const QString folder = f->dir.filePath(QStringLiteral("fresh home/Dokumente"));
        f->session.setBackupPath(folder + QStringLiteral("/Keft_Backup.zdat"));
        records->doTheNewBackup();
        QCOMPARE(f->alerts.shown().size(), size_t(0));
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
        // The folder made for the backup is private, 0700, and the backup inside it is 0600.
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
        QCOMPARE(::stat(QFile::encodeName(f->session.backupPath()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
        f->context->remove(f->context->fetchAll(QStringLiteral("Invoice")).first());
        records->restoreFromBackup();
        QCOMPARE(documentIds(), (QStringList{"D-1", "D-2"}));
    }

    // A backup that still cannot be written is shown with its reason, once for the run however often it is tried.
    void anAutomaticBackupThatCannotBeWrittenIsShownOnce_data()
    {
        QTest::addColumn<QString>("occupied"); // a file in place of the folder, or a folder in place of the file
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file where the documents folder belongs") << QStringLiteral("Documents") << QStringLiteral("folder");
        QTest::newRow("a folder where the backup belongs") << QStringLiteral("Documents/Keft_Backup.zdat")
                                                           << QStringLiteral("write");
    }

    void anAutomaticBackupThatCannotBeWrittenIsShownOnce()
    {
        QFETCH(QString, occupied);
        QFETCH(QString, reason);
        addDocuments(1);
        const QString documents = f->dir.filePath(QStringLiteral("home/Documents"));
        f->session.setBackupPath(documents + QStringLiteral("/Keft_Backup.zdat"));
        const QString blocker = f->dir.filePath(QStringLiteral("home/") + occupied);
        // For "folder", only home is made and a plain file named Documents is put in it. For
        // "write", a folder is made where the backup file belongs.
        QVERIFY(QDir().mkpath(reason == QLatin1String("folder") ? f->dir.filePath(QStringLiteral("home")) : blocker));
        if (reason == QLatin1String("folder")) {
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        records->doTheNewBackup();
        // A second attempt in the same run must not show another alert.
        records->doTheNewBackup();
        QCOMPARE(f->alerts.shown().size(), size_t(1));
        const Alert &shown = f->alerts.shown().front();
        QCOMPARE(shown.title, QStringLiteral("Error!"));
        const QString prefix = QStringLiteral("The automatic backup could not be written to %1.\n\n")
                                   .arg(f->session.backupPath());
        QVERIFY2(shown.message.startsWith(prefix), qPrintable(shown.message));
        if (reason == QLatin1String("folder"))
            QCOMPARE(shown.message, prefix + QStringLiteral("The folder %1 could not be created.").arg(documents));
        else
            QVERIFY2(shown.message.size() > prefix.size(), qPrintable(shown.message));
        // Both attempts are logged, though only the first is shown.
        QCOMPARE(f->log.lines.size(), 2);
        QVERIFY(f->log.lines.first().startsWith(QStringLiteral("Unable to write the automatic backup: ")));

        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/i18n/keft_de.qm")));
        QCoreApplication::installTranslator(&german);
        // The test expects a new RecordBackups to show the failure again, here translated because
        // the German translator is installed.
        RecordBackups(f->session).doTheNewBackup();
        QCoreApplication::removeTranslator(&german);
        QVERIFY2(f->alerts.shown().back().message.startsWith(
                     QStringLiteral("Die automatische Sicherung konnte nicht nach %1 geschrieben werden.\n\n")
                         .arg(f->session.backupPath())),
                 qPrintable(f->alerts.shown().back().message));
    }

    void restoreFromBackupWithoutAUsableFile()
    {
        addDocuments(1);
        records->restoreFromBackup();
        // No file exists at the backup path yet.
        QCOMPARE(f->alertMessages(),
                 QStringList{QStringLiteral("No valid backup file available. Please restore your Keft database from "
                                            "your own (Time Machine) backups.")});
        // A store copy left there by the sandbox recovery is no list of documents.
        f->panels.answerNext(f->session.backupPath());
        stores->backupCDAction();
        // The store copy is refused as a list of documents: a second alert, and D-1 is kept.
        records->restoreFromBackup();
        QCOMPARE(f->alerts.shown().size(), size_t(2));
        QCOMPARE(documentIds(), QStringList{"D-1"});
    }

    void sandboxRecovery()
    {
        // The path the sandbox recovery reads from, below the test's fake home.
        const QString sandboxStore =
            QDir(storepaths::applicationFilesFolder(home())).filePath(storepaths::kStoreFileName);
        // Nothing is there yet, so the recovery reports that it cannot restore.
        stores->restoreAutomaticallyFromSandbox();
        QCOMPARE(f->alertMessages(), QStringList{QStringLiteral("Could not restore Keft database automatically. "
                                                                "Please do this by hand. In case of problems, "
                                                                "simply contact the Tessu support.")});

        QVERIFY(QDir().mkpath(QFileInfo(sandboxStore).absolutePath()));
        {
            QString error;
            auto old = ObjectContext::open(sandboxStore, &error);
            QVERIFY(old);
            old->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("uniqueID"), QStringLiteral("sandboxed"));
            QVERIFY(old->save());
        }
        // The live store holds D-1, which the recovery must replace with the sandboxed record.
        addDocuments(1);
        stores->restoreAutomaticallyFromSandbox();
        // Still one alert: a successful recovery shows nothing new.
        QCOMPARE(f->alerts.shown().size(), size_t(1));
        QCOMPARE(f->log.lines, QStringList{QStringLiteral("restoreAutomaticallyFromSandbox '%1'.").arg(sandboxStore)});
        QCOMPARE(documentIds(), QStringList{"sandboxed"});
        QVERIFY(StoreFile::verify(f->session.backupPath(), nullptr)); // the automatic backup holds the store now
        QCOMPARE(countRows(f->session.backupPath(), "Invoice"), 1);
        QVERIFY(f->defaults.boolean(QStringLiteral("isNONMASAppSwitchedV2ToNonSandboxed")));
        // The sandbox store is copied, not moved or changed.
        QCOMPARE(countRows(sandboxStore, "Invoice"), 1);

        // When the live store is the sandbox's store, there is nothing to bring back.
        f->close();
        // Pointing the fixture at the sandbox store makes that store the live one.
        f->storeFile = sandboxStore;
        f->open();
        f->log.lines.clear();
        const QByteArray before = fileHash(sandboxStore);
        stores->restoreAutomaticallyFromSandbox();
        // No log line, no new alert and an unchanged file show the recovery did nothing.
        QVERIFY(f->log.lines.isEmpty());
        QCOMPARE(f->alerts.shown().size(), size_t(1));
        QCOMPARE(documentIds(), QStringList{"sandboxed"});
        QCOMPARE(fileHash(sandboxStore), before);
    }
};

QTEST_GUILESS_MAIN(BackupTest)
#include "tst_backup.moc"
