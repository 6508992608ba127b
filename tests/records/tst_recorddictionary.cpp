/*
 * Tests the conversion between records and nested dictionaries. toDictionary writes a record with
 * its related records, and createManagedObjectFromDictionary reads a dictionary back into new
 * records of the context. The clone helpers copy attributes without relationships. Each test opens
 * a fresh store file in a temporary directory, and invoiceWithItems builds the usual invoice with
 * its items. Malformed dictionaries must fail with an exact message and leave the context with no
 * inserted records and no changes.
 */
#include "records/dictionary/recorddictionary.h"
#include "records/plist/xmlplist.h"
#include "records/store/objectcontext.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace keft;

namespace {

QVariantMap itemDictionary(const QString &title)
{
    return {{"class", "Item"}, {"title", title}, {"baseAmount", 10.0}};
}

} // namespace

class RecordDictionaryTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Reset in cleanup, so the store is closed before the next init deletes and reopens its file.
    std::unique_ptr<ObjectContext> context;

    // Builds an unsaved invoice with a fixed number, amount and date, plus count items titled
    // "item i" with uniqueID "ui", each added to the invoice's items set.
    Record *invoiceWithItems(int count)
    {
        Record *invoice = context->insert(QStringLiteral("Invoice"));
        invoice->setValue(QStringLiteral("number"), QStringLiteral("RE-1"));
        invoice->setValue(QStringLiteral("amount"), 71.36);
        invoice->setValue(QStringLiteral("date"), QDateTime(QDate(2025, 3, 3), QTime(9, 15), Qt::UTC));
        for (int i = 0; i < count; ++i) {
            Record *item = context->insert(QStringLiteral("Item"));
            item->setValue(QStringLiteral("title"), QStringLiteral("item %1").arg(i));
            item->setValue(QStringLiteral("baseAmount"), 19.99);
            item->setValue(QStringLiteral("unitCount"), 2);
            item->setValue(QStringLiteral("isTax1Applied"), true);
            item->setValue(QStringLiteral("uniqueID"), QStringLiteral("u%1").arg(i));
            invoice->addToSet(QStringLiteral("items"), item);
        }
        return invoice;
    }

    // Counts the records of an entity in the context; the rejection test uses it to prove nothing
    // was inserted.
    int count(const QString &entity) { return int(context->fetchAll(entity).size()); }

private slots:
    void init()
    {
        QString error;
        // The temporary directory lives as long as the test object, so the previous test's store
        // is removed to start each test empty.
        QFile::remove(dir.filePath(QStringLiteral("Keft.zdat")));
        context = ObjectContext::open(dir.filePath(QStringLiteral("Keft.zdat")), &error);
        QVERIFY2(context, qPrintable(error));
    }
    void cleanup() { context.reset(); }

    void documentWithItems()
    {
        const QVariantMap d = toDictionary(*invoiceWithItems(3));
        QCOMPARE(d.value("class").toString(), QStringLiteral("Invoice"));
        QCOMPARE(d.value("number").toString(), QStringLiteral("RE-1"));
        QCOMPARE(d.value("date").typeId(), QMetaType::QDateTime);
        QVERIFY(!d.contains("subject")); // never set
        const QVariantList items = d.value("items").toList();
        QCOMPARE(items.size(), 3);
        for (const QVariant &item : items) {
            QCOMPARE(item.toMap().value("class").toString(), QStringLiteral("Item"));
            // The items written under their document carry no link back to it, neither "invoice"
            // nor "template".
            QVERIFY(!item.toMap().contains("invoice"));
            QVERIFY(!item.toMap().contains("template"));
        }
        // Boolean attributes stay booleans in the dictionary, not numbers.
        QCOMPARE(items[0].toMap().value("isTax1Applied").typeId(), QMetaType::Bool);
    }

    void documentWithoutItemsHasAnEmptyList()
    {
        const QVariantMap d = toDictionary(*invoiceWithItems(0));
        // An empty to-many relationship is still written, as an empty list.
        QVERIFY(d.contains("items"));
        QCOMPARE(d.value("items").toList().size(), 0);
    }

    void itemWrittenAloneCarriesItsDocumentAndTheOtherItems_data()
    {
        QTest::addColumn<int>("items");
        QTest::newRow("the only item") << 1;
        // The written item is at index items / 2: 0 for one item and 1, the middle one, for three.
        QTest::newRow("the second of three") << 3;
    }
    void itemWrittenAloneCarriesItsDocumentAndTheOtherItems()
    {
        QFETCH(int, items);
        Record *invoice = invoiceWithItems(items);
        // The test relies on relatedSet returning the items in insertion order.
        const Record *written = invoice->relatedSet(QStringLiteral("items"))[items / 2];
        const QVariantMap d = toDictionary(*written);
        const QVariantMap owner = d.value("invoice").toMap();
        QCOMPARE(owner.value("class").toString(), QStringLiteral("Invoice"));
        QStringList titles;
        for (const QVariant &item : owner.value("items").toList())
            titles << item.toMap().value("title").toString();
        // The owner's list leaves out the written item itself, so three items give only "item 0"
        // and "item 2".
        QCOMPARE(titles, items == 1 ? QStringList() : QStringList({"item 0", "item 2"}));

        // Read back, it is the item again, in a new document with the other items.
        QString error;
        // Reading back makes a new invoice as well as new siblings, so the copy's document differs
        // from the original yet has the same number of items.
        Record *copy = createManagedObjectFromDictionary(d, *context, &error);
        QVERIFY2(copy, qPrintable(error));
        QCOMPARE(copy->text(QStringLiteral("title")), written->text(QStringLiteral("title")));
        Record *document = copy->related(QStringLiteral("invoice"));
        QVERIFY(document && document != invoice);
        QCOMPARE(document->text(QStringLiteral("number")), QStringLiteral("RE-1"));
        QCOMPARE(document->relatedSet(QStringLiteral("items")).size(), items);
        QVERIFY(document->relatedSet(QStringLiteral("items")).contains(copy));
        // Saving confirms that the graph built from the dictionary is accepted by the store.
        QVERIFY(context->save(&error));
    }

    void readingCreatesLinkedRecordsWithTheSameValues()
    {
        const QVariantMap d = toDictionary(*invoiceWithItems(3));
        QString error;
        Record *copy = createManagedObjectFromDictionary(d, *context, &error);
        QVERIFY2(copy, qPrintable(error));
        QCOMPARE(copy->date(QStringLiteral("date")), QDateTime(QDate(2025, 3, 3), QTime(9, 15), Qt::UTC));
        QCOMPARE(copy->real(QStringLiteral("amount")), 71.36);
        QVERIFY(!copy->isSet(QStringLiteral("subject")));
        const QList<Record *> items = copy->relatedSet(QStringLiteral("items"));
        QCOMPARE(items.size(), 3);
        for (Record *item : items) {
            QCOMPARE(item->related(QStringLiteral("invoice")), copy);
            // The expected value is 19.99 as single precision widened to double, as with
            // double(0.19f) below, while the invoice amount keeps 71.36 exactly.
            QCOMPARE(item->real(QStringLiteral("baseAmount")), 19.989999771118164);
        }
        // Writing the copy again must reproduce the original dictionary exactly, so nothing is
        // lost or added by the round trip.
        QCOMPARE(toDictionary(*copy), d);
    }

    void datePrefixedKeys_data()
    {
        QTest::addColumn<QVariant>("seconds");
        QTest::addColumn<QDateTime>("expected");
        // Seconds count from 2001-01-01 00:00 UTC; -1.5 therefore gives 23:59:58.500 on 31
        // December 2000.
        QTest::newRow("reference") << QVariant(0.0) << QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
        QTest::newRow("one day, integer") << QVariant(qint64(86400)) << QDateTime(QDate(2001, 1, 2), QTime(0, 0), Qt::UTC);
        QTest::newRow("before") << QVariant(-1.5) << QDateTime(QDate(2000, 12, 31), QTime(23, 59, 58, 500), Qt::UTC);
    }
    void datePrefixedKeys()
    {
        QFETCH(QVariant, seconds);
        QFETCH(QDateTime, expected);
        // Only a key with the "dAtEaTtr:" prefix turns a number into a date; without it the value
        // comes back unchanged.
        QCOMPARE(decodedValueFrom(seconds, QStringLiteral("dAtEaTtr:due")).toDateTime(), expected);
        QCOMPARE(decodedValueFrom(seconds, QStringLiteral("due")), seconds);
        QString error;
        // The prefix is stripped when the record is built, so the date lands in the "due"
        // attribute.
        Record *r = createManagedObjectFromDictionary({{"class", "Invoice"}, {"dAtEaTtr:due", seconds}}, *context,
                                                      &error);
        QVERIFY2(r, qPrintable(error));
        QCOMPARE(r->date(QStringLiteral("due")), expected);
    }

    void cloneCopiesAttributesButNoRelationships()
    {
        Record *invoice = invoiceWithItems(1);
        Record *item = invoice->relatedSet(QStringLiteral("items")).first();
        // The clone gets the item's attributes but no invoice, and the original invoice still has
        // just its one item.
        Record *copy = clone(*item);
        QCOMPARE(copy->text(QStringLiteral("uniqueID")), QStringLiteral("u0"));
        QCOMPARE(copy->real(QStringLiteral("baseAmount")), item->real(QStringLiteral("baseAmount")));
        QCOMPARE(copy->real(QStringLiteral("unitCount")), 2.0);
        QVERIFY(copy->flag(QStringLiteral("isTax1Applied")));
        QCOMPARE(copy->related(QStringLiteral("invoice")), nullptr);
        QCOMPARE(invoice->relatedSet(QStringLiteral("items")).size(), 1);

        // Skipped attributes stay unset on the copy while the others, such as amount, are copied.
        Record *skipped = cloneBySkippingAttributes(*invoice, {QStringLiteral("number"), QStringLiteral("uniqueID")});
        QVERIFY(!skipped->isSet(QStringLiteral("number")));
        QCOMPARE(skipped->real(QStringLiteral("amount")), 71.36);
        QCOMPARE(cloneItems(*invoice).size(), 1);
    }

    void templateRecordsAreGenericRecords()
    {
        Record *t = context->insert(QStringLiteral("Template"));
        t->setValue(QStringLiteral("uniqueID"), QStringLiteral("Monthly"));
        // Template records are written with the generic class "NSManagedObject", not "Template".
        QCOMPARE(toDictionary(*t).value("class").toString(), QStringLiteral("NSManagedObject"));
    }

    void hostileDictionariesInsertNothing_data()
    {
        // Each row pairs a malformed dictionary with the exact error text the reader must return.
        QTest::addColumn<QVariantMap>("dictionary");
        QTest::addColumn<QString>("reason");
        QVariantMap wrongText{{"class", "Invoice"}, {"number", 42}};
        QVariantMap wrongNumber{{"class", "Invoice"}, {"amount", "lots"}};
        QVariantMap wrongDate{{"class", "Invoice"}, {"date", "yesterday"}};
        QVariantMap data{{"class", "Invoice"}, {"title", QByteArray("\x00\x01", 2)}};
        QVariantMap designInItems{{"class", "Invoice"},
                                  {"items", QVariantList{itemDictionary("ok"), QVariantMap{{"class", "Design"}}}}};
        QVariantMap itemsNotAList{{"class", "Invoice"}, {"items", itemDictionary("x")}};
        QVariantMap itemNotARecord{{"class", "Invoice"}, {"items", QVariantList{QStringLiteral("x")}}};
        // An item whose invoice is written out in full; placed inside an invoice's items, it makes
        // the invoice appear twice on one path.
        QVariantMap nestedOwner = itemDictionary("loop");
        nestedOwner.insert("invoice", QVariantMap{{"class", "Invoice"}, {"number", "evil"}});
        QVariantMap ownerAgain{{"class", "Invoice"}, {"items", QVariantList{nestedOwner}}};
        // An item's document listing a sibling that holds the document once more.
        QVariantMap siblingLoop = itemDictionary("alone");
        siblingLoop.insert("invoice", QVariantMap{{"class", "Invoice"}, {"items", QVariantList{nestedOwner}}});
        QVariantMap ownerNotARecord = itemDictionary("x");
        ownerNotARecord.insert("invoice", QStringLiteral("RE-1"));
        QVariantMap unknownClass{{"class", "Contact"}};
        QVariantMap noClass{{"number", "1"}};
        QVariantMap badPrefixedDate{{"class", "Invoice"}, {"dAtEaTtr:due", 1e300}};
        QVariantMap designWithWrongTitle{{"class", "Design"}, {"title", 3}};
        QVariantMap deep{{"class", "Item"}};
        // Items alternately reached through a document and a template: no link leads back, only the depth is wrong.
        for (int i = 0; i < 40; ++i) {
            // Odd levels use a template and even ones an invoice, so the outermost level, i = 39,
            // is reached via a template.
            const bool viaTemplate = i % 2;
            // Each pass wraps the previous structure as the single item of a new owner, giving 40
            // nested levels.
            deep = QVariantMap{{"class", "Item"},
                               {viaTemplate ? "template" : "invoice",
                                QVariantMap{{"class", viaTemplate ? "NSManagedObject" : "Invoice"}, {"items", QVariantList{deep}}}}};
        }
        const QString loop = QStringLiteral("An Item record holds its owner again under \"invoice\".");
        QTest::newRow("number as text") << wrongText << "The value of \"number\" of an Invoice record is not a text.";
        QTest::newRow("text as amount") << wrongNumber << "The value of \"amount\" of an Invoice record is not a number.";
        QTest::newRow("text as date") << wrongDate << "The value of \"date\" of an Invoice record is not a date.";
        QTest::newRow("data as text") << data << "The value of \"title\" of an Invoice record is not a text.";
        QTest::newRow("design inside items") << designInItems << "An Invoice record cannot hold a \"Design\" under \"items\".";
        QTest::newRow("items not a list") << itemsNotAList << "\"items\" of an Invoice record is not a list.";
        QTest::newRow("item not a record") << itemNotARecord
                                           << "\"items\" of an Invoice record holds something that is not a record.";
        QTest::newRow("invoice nested under its item") << ownerAgain << loop;
        QTest::newRow("invoice nested under a sibling") << siblingLoop << loop;
        QTest::newRow("owner not a record") << ownerNotARecord << "\"invoice\" of an Item record is not a record.";
        QTest::newRow("unknown class") << unknownClass << "\"Contact\" is not a kind of record this program keeps.";
        QTest::newRow("no class") << noClass << "The record has no class.";
        QTest::newRow("date out of range") << badPrefixedDate << "The value of \"due\" of an Invoice record is not a date.";
        QTest::newRow("a design") << designWithWrongTitle << "The value of \"title\" of a Design record is not a text.";
        QTest::newRow("deep nesting") << deep << "The records are nested too deeply.";
    }
    void hostileDictionariesInsertNothing()
    {
        QFETCH(QVariantMap, dictionary);
        QFETCH(QString, reason);
        QString error;
        // A failed read returns null and sets the error.
        QVERIFY(!createManagedObjectFromDictionary(dictionary, *context, &error));
        QCOMPARE(error, reason);
        // Even rows whose first parts are valid, such as the first item before the Design, must
        // leave no record of any kind behind.
        QCOMPARE(count("Invoice") + count("Item") + count("Design") + count("Template"), 0);
        QVERIFY(!context->hasChanges());
    }

    void unknownKeysAreSkipped()
    {
        QString error;
        // Keys that name no attribute, including "Z_PK", are ignored rather than rejected.
        Record *r = createManagedObjectFromDictionary(
            {{"class", "Invoice"}, {"number", "7"}, {"favouriteColour", "blue"}, {"Z_PK", 99}}, *context, &error);
        QVERIFY2(r, qPrintable(error));
        QCOMPARE(r->text(QStringLiteral("number")), QStringLiteral("7"));
        // Row id 0 shows that "Z_PK" did not set the record's row id.
        QCOMPARE(r->rowId(), 0);
    }

    void readsWhatApplesToolsWrite()
    {
        // The plist file is read with plist::readXml, then converted like any other dictionary.
        QFile file(QStringLiteral(KEFT_TEST_DATA "/records/dictionary/invoice-apple.plist"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVariant root;
        QString error;
        QVERIFY2(plist::readXml(file.readAll(), &root, &error), qPrintable(error));
        Record *invoice = createManagedObjectFromDictionary(root.toMap(), *context, &error);
        QVERIFY2(invoice, qPrintable(error));
        QCOMPARE(invoice->integer(QStringLiteral("kind")), 1);
        QCOMPARE(invoice->integer(QStringLiteral("status")), 3);
        QCOMPARE(invoice->real(QStringLiteral("amount")), 71.36);
        QVERIFY(invoice->flag(QStringLiteral("isPaid")));
        // A stored false counts as set, which differs from an attribute that was never set.
        QVERIFY(invoice->isSet(QStringLiteral("isDiscountEnabled")));
        QVERIFY(!invoice->flag(QStringLiteral("isDiscountEnabled")));
        QCOMPARE(invoice->date(QStringLiteral("date")), QDateTime(QDate(2025, 3, 3), QTime(9, 15), Qt::UTC));
        const QList<Record *> items = invoice->relatedSet(QStringLiteral("items"));
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->real(QStringLiteral("unitCount")), 2.0);
        QCOMPARE(items[0]->real(QStringLiteral("tax1Percent")), double(0.19f));
        QVERIFY(context->save(&error));
    }
};

QTEST_GUILESS_MAIN(RecordDictionaryTest)
#include "tst_recorddictionary.moc"
