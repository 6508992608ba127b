/*
 * Exercises ObjectContext against a real SQLite store file in a temporary directory: inserting and
 * editing records, saving, reopening, undo and redo, rollback, upgrading a first-model store,
 * refusing foreign files, and backing up. QTest runs init before every slot, which deletes the
 * store and its -wal and -shm companions, so each slot starts with no file while the one
 * QTemporaryDir lives across all slots. Persistence is checked by letting a context die, either at
 * the end of a block or through reset, and then opening a new one on the same path. Some slots
 * also open a raw sqlite3 connection to the same file, to hold the write lock or to seed an older
 * schema.
 */
#include "records/store/objectcontext.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

using namespace keft;

class ObjectContextTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Every slot uses this one fixed name inside the shared directory, which is why init has to
    // clear it between slots.
    QString path() const { return dir.filePath(QStringLiteral("Keft.zdat")); }

    // On failure this logs the error and returns null without failing the test, so each caller
    // either checks the pointer with QVERIFY or relies on the open succeeding.
    std::unique_ptr<ObjectContext> open()
    {
        QString error;
        auto context = ObjectContext::open(path(), &error);
        if (!context)
            qWarning() << error;
        return context;
    }

private slots:
    // QFile::remove just returns false for a file that is not there, so the first slot, with no
    // store yet, runs this harmlessly.
    void init()
    {
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(path() + QLatin1String(suffix));
    }

    // The store is written in WAL mode: after a save, with the connection still open, the main
    // file and both companions exist side by side.
    void createsWalStoreWithCompanions()
    {
        auto context = open();
        QVERIFY(context);
        // insert hands back the new Record, so a value can be set on it directly; the save then
        // has a pending change to write.
        context->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), QStringLiteral("1"));
        QVERIFY(context->save());
        QVERIFY(QFile::exists(path()));
        QVERIFY(QFile::exists(path() + QStringLiteral("-wal")));
        QVERIFY(QFile::exists(path() + QStringLiteral("-shm")));
    }

    void valuesKeepTheirKindsAcrossReopening()
    {
        // A UTC time keeps the comparison after reopening independent of the machine's local time
        // zone.
        const QDateTime when(QDate(2025, 3, 3), QTime(10, 30), Qt::UTC);
        {
            auto context = open();
            Record *invoice = context->insert(QStringLiteral("Invoice"));
            invoice->setValue(QStringLiteral("title"), QStringLiteral("Rechnung ü"));
            invoice->setValue(QStringLiteral("kind"), 1);
            invoice->setValue(QStringLiteral("amount"), 71.36);
            invoice->setValue(QStringLiteral("shippingAmount"), 19.99);
            invoice->setValue(QStringLiteral("isPaid"), true);
            invoice->setValue(QStringLiteral("date"), when);
            // This is an empty but non-null string. The checks at the end show it counts as set,
            // yet it reads back equal to QString(), so only isSet tells it apart from an unset
            // attribute.
            invoice->setValue(QStringLiteral("subject"), QString(QLatin1String("")));
            Record *item = context->insert(QStringLiteral("Item"));
            item->setValue(QStringLiteral("baseAmount"), 19.99);
            invoice->addToSet(QStringLiteral("items"), item);
            // 19.989999771118164 is 19.99 rounded to single precision. The rounding already shows
            // before any save, so baseAmount, like shippingAmount, is held as a float, while
            // amount keeps 71.36 exactly.
            QCOMPARE(item->real(QStringLiteral("baseAmount")), 19.989999771118164);
            QVERIFY(context->save());
        }
        // The first context has been destroyed at the closing brace, so everything checked below
        // comes from the file.
        auto context = open();
        const QList<Record *> invoices = context->fetchAll(QStringLiteral("Invoice"));
        QCOMPARE(invoices.size(), 1);
        const Record *invoice = invoices.first();
        QCOMPARE(invoice->text(QStringLiteral("title")), QStringLiteral("Rechnung ü"));
        QCOMPARE(invoice->integer(QStringLiteral("kind")), 1);
        QCOMPARE(invoice->real(QStringLiteral("amount")), 71.36);
        QCOMPARE(invoice->real(QStringLiteral("shippingAmount")), 19.989999771118164);
        QVERIFY(invoice->flag(QStringLiteral("isPaid")));
        QCOMPARE(invoice->date(QStringLiteral("date")), when);
        QVERIFY(invoice->isSet(QStringLiteral("subject")));
        QCOMPARE(invoice->text(QStringLiteral("subject")), QString());
        // Unset reads as empty, 0 or NO.
        QVERIFY(!invoice->isSet(QStringLiteral("number")));
        QCOMPARE(invoice->text(QStringLiteral("number")), QString());
        // tax1Amount was never set, so it reads as 0.0, not as a failure.
        QCOMPARE(invoice->real(QStringLiteral("tax1Amount")), 0.0);
        QVERIFY(!invoice->flag(QStringLiteral("isDispatched")));
        QVERIFY(!invoice->date(QStringLiteral("due")).isValid());
        const QList<Record *> items = invoice->relatedSet(QStringLiteral("items"));
        QCOMPARE(items.size(), 1);
        // Only the invoice's "items" set was filled, yet the item's "invoice" relation leads back
        // to the same Record pointer, so adding to the set also sets the inverse relation.
        QCOMPARE(items.first()->related(QStringLiteral("invoice")), invoice);
        QCOMPARE(items.first()->real(QStringLiteral("baseAmount")), 19.989999771118164);
    }

    // Covers two rules: a to-many set reloads in the order its members were added, and removing
    // the owning invoice also removes its items.
    void itemsKeepCreationOrderAndFollowTheirDocumentOut()
    {
        {
            auto context = open();
            Record *invoice = context->insert(QStringLiteral("Invoice"));
            for (int i = 0; i < 5; ++i) {
                Record *item = context->insert(QStringLiteral("Item"));
                item->setValue(QStringLiteral("title"), QString::number(i));
                invoice->addToSet(QStringLiteral("items"), item);
            }
            QVERIFY(context->save());
        }
        auto context = open();
        Record *invoice = context->fetchAll(QStringLiteral("Invoice")).first();
        QStringList titles;
        for (Record *item : invoice->relatedSet(QStringLiteral("items")))
            titles << item->text(QStringLiteral("title"));
        QCOMPARE(titles, QStringList({"0", "1", "2", "3", "4"}));
        context->remove(invoice);
        QVERIFY(context->save());
        QCOMPARE(context->fetchAll(QStringLiteral("Item")).size(), 0);
        // The comma operator destroys the old context before opening again, so the file is closed
        // when the new connection reads it.
        auto reopened = (context.reset(), open());
        QCOMPARE(reopened->fetchAll(QStringLiteral("Item")).size(), 0);
    }

    // A save that cannot get the write lock must change nothing, neither in the file nor in the
    // context's pending state.
    void failedSaveKeepsChangesPending()
    {
        auto context = open();
        Record *invoice = context->insert(QStringLiteral("Invoice"));
        invoice->setValue(QStringLiteral("number"), QStringLiteral("A"));
        // Another connection holds the write lock, so this save must fail as a whole.
        sqlite3 *other = nullptr;
        // This raw connection is separate from the context's own. BEGIN IMMEDIATE takes the write
        // lock at once and keeps it until ROLLBACK.
        QCOMPARE(sqlite3_open(path().toUtf8().constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        QString error;
        QVERIFY(!context->save(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(context->hasChanges());
        // The failed save left the record without a row id, so an unsaved record keeps rowId 0
        // even after a save attempt.
        QCOMPARE(invoice->rowId(), 0);
        // Once the lock is released, the same pending changes save without being made again.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QVERIFY(context->save(&error));
        QVERIFY(!context->hasChanges());
        context.reset();
        // A temporary context that reads the file straight away shows the retried save reached the
        // disk.
        QCOMPARE(open()->fetchAll(QStringLiteral("Invoice")).first()->text(QStringLiteral("number")),
                 QStringLiteral("A"));
    }

    void undoAndRedoAnEdit()
    {
        auto context = open();
        Record *invoice = context->insert(QStringLiteral("Invoice"));
        invoice->setValue(QStringLiteral("title"), QStringLiteral("first"));
        QVERIFY(context->save());
        // Clearing the stack after the first save leaves the insert and the first title out of
        // reach, so the undo below can only revert the second edit.
        context->clearUndo();
        invoice->setValue(QStringLiteral("title"), QStringLiteral("second"));
        QVERIFY(context->canUndo());
        context->undo();
        QCOMPARE(invoice->text(QStringLiteral("title")), QStringLiteral("first"));
        QVERIFY(context->canRedo());
        context->redo();
        QCOMPARE(invoice->text(QStringLiteral("title")), QStringLiteral("second"));

        // A group undoes together, including an insertion.
        context->beginUndoGroup();
        Record *item = context->insert(QStringLiteral("Item"));
        invoice->addToSet(QStringLiteral("items"), item);
        invoice->setValue(QStringLiteral("amount"), 5.0);
        context->endUndoGroup();
        context->undo();
        QCOMPARE(invoice->relatedSet(QStringLiteral("items")).size(), 0);
        QCOMPARE(invoice->real(QStringLiteral("amount")), 0.0);
        QCOMPARE(context->fetchAll(QStringLiteral("Item")).size(), 0);
        context->redo();
        // Redo brings back the very same Record pointer, not a new object with equal values.
        QCOMPARE(invoice->relatedSet(QStringLiteral("items")), QList<Record *>{item});
    }

    void rollbackDiscardsEverythingPending()
    {
        auto context = open();
        // kept has two attributes saved and gone has none. Both are in the file before the changes
        // that the rollback must discard.
        Record *kept = context->insert(QStringLiteral("Invoice"));
        kept->setValue(QStringLiteral("title"), QStringLiteral("kept"));
        kept->setValue(QStringLiteral("number"), QStringLiteral("N-1"));
        Record *gone = context->insert(QStringLiteral("Invoice"));
        QVERIFY(context->save());
        // Changed twice, and a second attribute of the same record: each goes back to its saved value.
        kept->setValue(QStringLiteral("title"), QStringLiteral("changed"));
        kept->setValue(QStringLiteral("title"), QStringLiteral("changed again"));
        kept->setValue(QStringLiteral("number"), QStringLiteral("N-2"));
        context->remove(gone);
        // This insert was never saved, so the rollback drops it altogether and fetchAll no longer
        // lists it.
        context->insert(QStringLiteral("Invoice"));
        context->rollback();
        QVERIFY(!context->hasChanges());

        Record *fleeting = context->insert(QStringLiteral("Invoice"));
        fleeting->setValue(QStringLiteral("title"), QStringLiteral("draft"));
        // Removing a record inserted since the last save cancels it out: nothing is left pending.
        context->remove(fleeting);
        QVERIFY(!context->hasChanges());
        QCOMPARE(kept->text(QStringLiteral("title")), QStringLiteral("kept"));
        QCOMPARE(kept->text(QStringLiteral("number")), QStringLiteral("N-1"));
        // gone is back after its removal was rolled back, and the order matches the order of
        // insertion.
        QCOMPARE(context->fetchAll(QStringLiteral("Invoice")), (QList<Record *>{kept, gone}));
    }

    // The fixture SQL builds a store of the first model. Opening it must keep its data and upgrade
    // it far enough that new attributes and entities can be saved.
    void earlierModelVersionOpensWithItsData()
    {
        // A store of the first model: fewer columns, no e-invoice buyer fields, no shipping catalogue.
        QFile fixture(QStringLiteral(KEFT_TEST_DATA "/records/store-v1.sql"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(path().toUtf8().constData(), &db), SQLITE_OK);
        // sqlite3_exec runs every statement in the script in turn; the QByteArray from readAll is
        // NUL-terminated, so constData can be passed as a C string.
        QCOMPARE(sqlite3_exec(db, fixture.readAll().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);

        auto context = open();
        QVERIFY(context);
        const QList<Record *> invoices = context->fetchAll(QStringLiteral("Invoice"));
        QCOMPARE(invoices.size(), 2);
        QCOMPARE(invoices[0]->text(QStringLiteral("number")), QStringLiteral("RE-2019-1"));
        QCOMPARE(invoices[0]->real(QStringLiteral("amount")), 119.0);
        QCOMPARE(invoices[0]->relatedSet(QStringLiteral("items")).size(), 2);
        // The column is absent from the old schema, so the attribute reads as unset; setting it
        // and inserting the new entity only save if the schema was brought up to date.
        QVERIFY(!invoices[0]->isSet(QStringLiteral("evoiceCity")));
        invoices[0]->setValue(QStringLiteral("evoiceCity"), QStringLiteral("Berlin"));
        context->insert(QStringLiteral("RecentShipping"))->setValue(QStringLiteral("title"), QStringLiteral("Post"));
        QVERIFY(context->save());
        // modelVersionAtOpen gives the version found when the file was opened, before any upgrade,
        // here 1.
        QCOMPARE(context->store().modelVersionAtOpen(), 1);
    }

    // The file is valid SQLite but holds a table of its own, and both ObjectContext::open and
    // StoreFile::verify must turn it down.
    void refusesFilesOfOtherPrograms()
    {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(path().toUtf8().constData(), &db), SQLITE_OK);
        // The result is not checked; only the existence of the foreign table matters.
        sqlite3_exec(db, "CREATE TABLE contacts (name TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        QString error;
        QVERIFY(!ObjectContext::open(path(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!StoreFile::verify(path(), &error));
    }

    // Records returned by fetchAll may hold only some of their attributes. Editing one attribute
    // and then reading others must load the rest from the file, not return unset defaults.
    void listLoadedRecordsCompleteOnFirstUse()
    {
        {
            auto context = open();
            Record *invoice = context->insert(QStringLiteral("Invoice"));
            invoice->setValue(QStringLiteral("number"), QStringLiteral("7"));
            invoice->setValue(QStringLiteral("notes"), QStringLiteral("call first"));
            invoice->setValue(QStringLiteral("tax1Amount"), 1.9);
            QVERIFY(context->save());
        }
        auto context = open();
        Record *invoice = context->fetchAll(QStringLiteral("Invoice")).first();
        invoice->setValue(QStringLiteral("number"), QStringLiteral("8"));
        QCOMPARE(invoice->text(QStringLiteral("notes")), QStringLiteral("call first"));
        QCOMPARE(invoice->real(QStringLiteral("tax1Amount")), 1.9);
        QCOMPARE(invoice->text(QStringLiteral("number")), QStringLiteral("8"));

        // A deletion saved and undone stores the whole record again.
        Record *other = (context.reset(), context = open(), context->fetchAll(QStringLiteral("Invoice")).first());
        context->remove(other);
        QVERIFY(context->save());
        // Undoing a saved deletion puts the record back; the second save has to write every
        // attribute, including those a list load may not have read.
        context->undo();
        QVERIFY(context->save());
        context.reset();
        Record *back = (context = open(), context->fetchAll(QStringLiteral("Invoice")).first());
        QCOMPARE(back->text(QStringLiteral("notes")), QStringLiteral("call first"));
        QCOMPARE(back->text(QStringLiteral("number")), QStringLiteral("7"));
    }

    void backupCopiesWhatIsStillInTheWal()
    {
        auto context = open();
        context->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), QStringLiteral("in-wal"));
        QVERIFY(context->save());
        QVERIFY(QFileInfo(path() + QStringLiteral("-wal")).size() > 0);
        const QString copy = dir.filePath(QStringLiteral("copy.zdat"));
        QString error;
        QVERIFY2(context->store().backupTo(copy, &error), qPrintable(error));
        QVERIFY(StoreFile::verify(copy, &error));
        // Reopening the copy on its own, without its companions, proves the backup holds the
        // record by itself.
        auto reopened = ObjectContext::open(copy, &error);
        QCOMPARE(reopened->fetchAll(QStringLiteral("Invoice")).first()->text(QStringLiteral("number")),
                 QStringLiteral("in-wal"));
    }
};

// Supplies a main that runs every private slot without creating a GUI application object.
QTEST_GUILESS_MAIN(ObjectContextTest)
#include "tst_objectcontext.moc"
