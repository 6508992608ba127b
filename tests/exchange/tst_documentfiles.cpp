/*
 * Tests the import and export of documents through DocumentFiles. A binary keyed-archive ".keft"
 * file must come back as a new, equal invoice, and the XML, list, database and dump exports must
 * write the dictionaries and arrays the tests expect. Each test builds a DocumentFilesFixture over
 * the session fixture and queues answers for the alert and panel fakes with answerNext before it
 * calls an import or export, because the call takes its answers from those queues. It then checks
 * the recorded save and open requests and the alerts shown. Hostile files run as data rows through
 * a single import test, and one test calls writeExportFile directly under a fixed umask to check
 * file modes.
 */
#include "../records/sessionfixture.h"

#include "app/translations.h"
#include "exchange/documentfiles/documentfilecodec.h"
#include "exchange/documentfiles/documentfiles.h"
#include "records/helpers/exportfile.h"
#include "records/dictionary/recorddictionary.h"
#include "records/plist/binaryplist.h"
#include "records/plist/keyedarchive.h"
#include "records/plist/plistvalue.h"
#include "records/plist/xmlplist.h"
#include "records/store/record.h"
#include "records/store/schema.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sys/stat.h>

using namespace keft;
using keft::test::SessionFixture;

namespace {

// If the file can't be opened this returns an empty array, so a missing file compares as empty
// content instead of stopping the test here.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open records a test failure and returns from this helper only; the calling test keeps
// running.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// On a parse error this logs the parser's message and returns a null QVariant, so the caller's
// comparison fails and reports the mismatch.
QVariant readXmlFile(const QString &path)
{
    QVariant value;
    QString error;
    if (!plist::readXml(readFile(path), &value, &error))
        qWarning() << error;
    return value;
}

QVariant uid(quint64 n)
{
    // Wraps n as a plist UID, the reference a keyed archive uses to point at an entry of its
    // "$objects" table.
    return QVariant::fromValue(plist::Uid{n});
}

// A keyed archive made by hand from its object table, for files no archiver of ours would write.
QByteArray rawArchive(const QVariantList &objects)
{
    // "$top" names uid(1) as the root, so objects[1] must be the root object and objects[0] is the
    // "$null" placeholder that the callers put first.
    return plist::writeBinary(QVariantMap{{QStringLiteral("$archiver"), QStringLiteral("NSKeyedArchiver")},
                                          {QStringLiteral("$version"), qint64(100000)},
                                          {QStringLiteral("$top"), QVariantMap{{QStringLiteral("root"), uid(1)}}},
                                          {QStringLiteral("$objects"), objects}});
}

QVariantMap dictionaryClass()
{
    // The class object that marks an archived object as a dictionary, whose contents are the
    // parallel "NS.keys" and "NS.objects" UID lists.
    return {{QStringLiteral("$classname"), QStringLiteral("NSMutableDictionary")},
            {QStringLiteral("$classes"), QStringList{QStringLiteral("NSMutableDictionary"), QStringLiteral("NSObject")}}};
}

// Adds a DocumentFiles bound to the fixture's session, plus helpers shared by the tests below.
struct DocumentFilesFixture : SessionFixture
{
    // Declared in the derived struct, so it is built after the SessionFixture base and its
    // session.
    DocumentFiles files{session};

    // A sent invoice with two items, the current document.
    Record *addInvoiceWithItems()
    {
        Record *document = addDocument(1);
        document->setValue(QStringLiteral("number"), QStringLiteral("RE-2025-004"));
        document->setValue(QStringLiteral("title"), QStringLiteral("Umbau"));
        document->setValue(QStringLiteral("address"), QStringLiteral("Firma\nStraße 1"));
        document->setValue(QStringLiteral("due"), QDateTime(QDate(2025, 3, 15), QTime(15, 30), Qt::UTC));
        document->setValue(QStringLiteral("amount"), 1190.5);
        document->setValue(QStringLiteral("uniqueID"), QStringLiteral("A-1"));
        // Both items take float values that binary floating point holds exactly (2.5 and 100.25),
        // so a round trip through a file can't change them.
        for (const QString &title : {QStringLiteral("Arbeit"), QStringLiteral("Material")}) {
            Record *item = context->insert(entity::Item);
            item->setValue(QStringLiteral("title"), title);
            item->setValue(QStringLiteral("unitCount"), 2.5f);
            item->setValue(QStringLiteral("baseAmount"), 100.25f);
            document->addToSet(QStringLiteral("items"), item);
        }
        return document;
    }

    // Answers the warning and the open panel with `path` and imports.
    Record *importFrom(const QString &path)
    {
        // The queued path answers the next panel request, which here is the import's open panel.
        panels.answerNext(path);
        return files.importInvoice();
    }

    // Counts every Invoice record in the context, whether it is saved or not.
    int invoiceCount() { return context->fetchAll(entity::Invoice).size(); }
};

} // namespace

// Each slot with a _data twin gets its rows from that twin, and QFETCH reads the columns the twin
// declared.
class TestDocumentFiles : public QObject
{
    Q_OBJECT

private slots:
    void documentFileRoundTrip();
    void xmlTwinHoldsTheDictionaryItself();
    void importFromTheFormatsHomePlatform();
    void hostileFilesAddNothing_data();
    void hostileFilesAddNothing();
    void cancelledWarningOpensNoPanel();
    void listedAndAllDocuments();
    void dumpHoldsSixArrays();
    void failedWriteIsShown();
    void exportFileIsWholeOfItsMode_data();
    void exportFileIsWholeOfItsMode();
    void textsInGerman();
};

void TestDocumentFiles::documentFileRoundTrip()
{
    DocumentFilesFixture f;
    // The proposed name checked below joins prefsName, the title and the number with " - ":
    // "Zembrova - Umbau - RE-2025-004".
    f.defaults.setValue(QStringLiteral("prefsName"), QStringLiteral("Zembrova"));
    Record *original = f.addInvoiceWithItems();
    const QString path = f.dir.filePath(QStringLiteral("doc.keft"));
    f.panels.answerNext(path);
    // Format 0 is the keyed-archive Keft document; format 1 below is XML.
    QVERIFY(f.files.exportDocument(0));
    QCOMPARE(f.panels.saveRequests().back().title, QStringLiteral("Export As Keft Document"));
    QCOMPARE(f.panels.saveRequests().back().proposedName, QStringLiteral("Zembrova - Umbau - RE-2025-004"));
    QCOMPARE(f.panels.saveRequests().back().allowedExtensions, QStringList{QStringLiteral("keft")});

    // Import adds a second invoice instead of replacing the first, yet its dictionary equals the
    // original's, uniqueID "A-1" included.
    Record *copy = f.importFrom(path);
    QVERIFY(copy);
    QVERIFY(copy != original);
    QCOMPARE(f.invoiceCount(), 2);
    QCOMPARE(toDictionary(*copy), toDictionary(*original));
    QCOMPARE(copy->relatedSet(QStringLiteral("items")).size(), 2);
    // The imported record becomes the controller's only selection and appears in its arranged
    // list.
    QCOMPARE(f.session.invoicesController.selectedObjects(), QList<Record *>{copy});
    QVERIFY(f.session.invoicesController.arrangedObjects().contains(copy));
    // The first alert is the warning shown before the open panel; the import only proceeds past
    // it.
    QCOMPARE(f.alerts.shown().front().title, QStringLiteral("Warning!"));
    QCOMPARE(f.alerts.shown().front().buttons, (QStringList{QStringLiteral("Import\u2026"), QStringLiteral("Cancel")}));
    QCOMPARE(f.panels.openRequests().back().title, QStringLiteral("Import Keft Document"));
    // The store accepts the imported graph on save, not only the in-memory copy.
    QVERIFY(f.context->save());
}

void TestDocumentFiles::xmlTwinHoldsTheDictionaryItself()
{
    DocumentFilesFixture f;
    Record *document = f.addInvoiceWithItems();
    const QString path = f.dir.filePath(QStringLiteral("doc.xml"));
    f.panels.answerNext(path);
    QVERIFY(f.files.exportDocument(1));
    QCOMPARE(f.panels.saveRequests().back().title, QStringLiteral("Export As XML Document"));
    // The XML file's root is the record's dictionary itself, not a keyed archive around it.
    QCOMPARE(readXmlFile(path).toMap(), toDictionary(*document));

    // Another format writes nothing and asks nothing.
    QVERIFY(!f.files.exportDocument(2));
    QCOMPARE(f.panels.saveRequests().size(), size_t(1));
}

void TestDocumentFiles::importFromTheFormatsHomePlatform()
{
    DocumentFilesFixture f;
    const QString path = f.dir.filePath(QStringLiteral("platform.keft"));
    QProcess python;
    // The file comes from a Python script in the test data, so python3 must be on the PATH; the
    // run may take up to 60 seconds.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral(KEFT_TEST_DATA "/exchange/documentfiles/documentfile.py"), path});
    QVERIFY(python.waitForFinished(60000));
    QCOMPARE(python.exitCode(), 0);

    Record *record = f.importFrom(path);
    // On failure the message lists the alerts, which say why the import refused the file.
    QVERIFY2(record, qPrintable(f.alertMessages().join(QLatin1Char('\n'))));
    QCOMPARE(record->entity().name(), entity::Invoice);
    QCOMPARE(record->text(QStringLiteral("uniqueID")), QStringLiteral("3F2504E0-4F89-11D3-9A0C-0305E82C3301"));
    QCOMPARE(record->text(QStringLiteral("number")), QStringLiteral("2024/017"));
    QCOMPARE(record->text(QStringLiteral("title")), QStringLiteral("Website für Müller & Söhne"));
    QCOMPARE(record->text(QStringLiteral("address")), QStringLiteral("Müller & Söhne\nHauptstraße 1\n10115 Berlin"));
    QCOMPARE(record->integer(QStringLiteral("status")), 3);
    QCOMPARE(record->date(QStringLiteral("date")), QDateTime(QDate(2024, 3, 10), QTime(14, 30), Qt::UTC));
    QCOMPARE(record->real(QStringLiteral("amount")), 238.0);
    QVERIFY(record->flag(QStringLiteral("isPaid")));
    const QList<Record *> items = record->relatedSet(QStringLiteral("items"));
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(QStringLiteral("title")), QStringLiteral("Beratung"));
    QCOMPARE(items[0]->real(QStringLiteral("unitCount")), 2.5);
    QVERIFY(items[0]->flag(QStringLiteral("isTax1Applied")));
    QCOMPARE(items[1]->text(QStringLiteral("title")), QStringLiteral("Hosting"));
    QVERIFY(f.context->save());
}

void TestDocumentFiles::hostileFilesAddNothing_data()
{
    // Each row is the byte content of a file the import must reject without adding any record.
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = documentFileBytes({{QStringLiteral("class"), entity::Invoice},
                                               {QStringLiteral("number"), QStringLiteral("1")}});
    QTest::newRow("empty") << QByteArray();
    // A binary plist keeps its 32-byte trailer at the end, so cutting 20 bytes leaves the trailer
    // incomplete.
    QTest::newRow("truncated") << good.left(good.size() - 20);
    QByteArray noise(4096, Qt::Uninitialized);
    // A fixed seed makes the random rows the same on every run.
    QRandomGenerator generator(14);
    for (char &byte : noise)
        byte = char(generator.bounded(256));
    QTest::newRow("random bytes") << noise;
    // The "bplist00" magic passes the header check, so the parser has to reject the bytes that
    // follow it.
    QTest::newRow("random after header") << QByteArray("bplist00" + noise);
    // The next rows are well-formed archives or plists that are not Keft documents: the key is
    // missing, it holds a string, the root is an array, or the dictionary is a plain plist with no
    // keyed archive around it.
    QTest::newRow("no keftDic") << plist::archive(QVariantMap{{QStringLiteral("other"), QVariantMap()}});
    QTest::newRow("keftDic not a dictionary") << plist::archive(QVariantMap{{kDocumentKey, QStringLiteral("x")}});
    QTest::newRow("root an array") << plist::archive(QVariantList{QVariantMap()});
    QTest::newRow("plain property list") << plist::writeBinary(QVariantMap{{kDocumentKey, QVariantMap()}});
    QTest::newRow("wrong attribute type") << documentFileBytes({{QStringLiteral("number"), QVariantList()}});
    // An item whose class names the Address entity, where the items relation holds Item records.
    QTest::newRow("item of another entity") << documentFileBytes(
        {{QStringLiteral("items"), QVariantList{QVariantMap{{QStringLiteral("class"), entity::Address}}}}});
    QVariantList huge;
    // Each of the 50000 members carries a list as its amount, so rejection must leave every item
    // that was read so far out of the context.
    for (int i = 0; i < 50000; ++i)
        huge.append(QVariantMap{{QStringLiteral("title"), QStringLiteral("x")}, {QStringLiteral("amount"), QVariantList()}});
    QTest::newRow("huge array with a bad member") << documentFileBytes({{QStringLiteral("items"), huge}});
    // Object 1 is a dictionary whose "keftDic" is object 1 itself.
    QTest::newRow("cycle") << rawArchive({QStringLiteral("$null"),
                                          QVariantMap{{QStringLiteral("NS.keys"), QVariantList{uid(2)}},
                                                      {QStringLiteral("NS.objects"), QVariantList{uid(1)}},
                                                      {QStringLiteral("$class"), uid(3)}},
                                          kDocumentKey, dictionaryClass()});
    // Shared arrays nested 40 deep: tiny on disk, 2^40 members expanded.
    QVariantList objects{QStringLiteral("$null")};
    // Layout: 0 "$null", 1 the root dictionary, 2 the key, 3 to 42 the 40 arrays, 43 "leaf", 44
    // the NSArray class (depth + 4) and 45 the dictionary class (depth + 5).
    const int depth = 40;
    objects.append(QVariantMap{{QStringLiteral("NS.keys"), QVariantList{uid(2)}},
                               {QStringLiteral("NS.objects"), QVariantList{uid(3)}},
                               {QStringLiteral("$class"), uid(quint64(depth + 5))}});
    objects.append(kDocumentKey);
    for (int i = 0; i < depth; ++i)
        objects.append(QVariantMap{{QStringLiteral("NS.objects"), QVariantList{uid(quint64(4 + i)), uid(quint64(4 + i))}},
                                   {QStringLiteral("$class"), uid(quint64(depth + 4))}});
    objects.append(QStringLiteral("leaf"));
    objects.append(QVariantMap{{QStringLiteral("$classname"), QStringLiteral("NSArray")},
                               {QStringLiteral("$classes"), QStringList{QStringLiteral("NSArray")}}});
    objects.append(dictionaryClass());
    QTest::newRow("expanding shared arrays") << rawArchive(objects);
}

void TestDocumentFiles::hostileFilesAddNothing()
{
    QFETCH(QByteArray, bytes);
    DocumentFilesFixture f;
    // The existing invoice and its two items must survive the failed import unchanged.
    f.addInvoiceWithItems();
    const QString path = f.dir.filePath(QStringLiteral("hostile.keft"));
    writeFile(path, bytes);
    QVERIFY(!f.importFrom(path));
    QCOMPARE(f.invoiceCount(), 1);
    QCOMPARE(f.context->fetchAll(entity::Item).size(), 2);
    // There are two alerts: the warning before the open panel and the error about the file.
    QCOMPARE(f.alerts.shown().size(), size_t(2));
    QCOMPARE(f.alerts.shown().back().title, QStringLiteral("Error!"));
    QCOMPARE(f.alerts.shown().back().message,
             QStringLiteral("The file %1 is unreadable: it is no Keft document.").arg(path));
}

void TestDocumentFiles::cancelledWarningOpensNoPanel()
{
    DocumentFilesFixture f;
    // The alternate button is the warning's Cancel, so the queued path is never used and no open
    // panel is requested.
    f.alerts.answerNext(AlternateButton);
    f.panels.answerNext(f.dir.filePath(QStringLiteral("never.keft")));
    QVERIFY(!f.files.importInvoice());
    QVERIFY(f.panels.openRequests().empty());
}

void TestDocumentFiles::listedAndAllDocuments()
{
    DocumentFilesFixture f;
    const QDateTime base(QDate(2025, 1, 1), QTime(12, 0), Qt::UTC);
    QList<Record *> documents;
    for (int i = 0; i < 4; ++i) {
        // The filter below keeps documents 1 and 3, those added with addDocument(1), as the
        // expected list shows; document 3 is a quote and is still listed.
        Record *document = f.addDocument(i % 2);
        document->setValue(QStringLiteral("kind"), i == 3 ? 0 : 1); // the last one a quote
        document->setValue(QStringLiteral("number"), QString::number(i));
        document->setValue(QStringLiteral("date"), base.addDays(i));
        documents.append(document);
    }
    f.session.invoicesController.setFilterPredicate(
        [](const Record &record) { return record.integer(QStringLiteral("status")) == 1; });
    // The filter only takes effect once rearrange runs, and exportItems writes what the list then
    // holds.
    f.session.invoicesController.rearrange();

    const QString listed = f.dir.filePath(QStringLiteral("listed.xml"));
    f.panels.answerNext(listed);
    QVERIFY(f.files.exportItems());
    // Exporting the list proposes no file name, unlike the database export.
    QCOMPARE(f.panels.saveRequests().back().proposedName, QString());
    // The list's order: "date" descending.
    QCOMPARE(readXmlFile(listed).toList(), (QVariantList{toDictionary(*documents[3]), toDictionary(*documents[1])}));

    const QString all = f.dir.filePath(QStringLiteral("all.xml"));
    f.panels.answerNext(all);
    // This writes every Invoice record in fetchAll order, whatever the list's filter.
    QVERIFY(f.files.exportKeftDataXML());
    QCOMPARE(f.panels.saveRequests().back().title, QStringLiteral("Export Keft Database As XML"));
    QCOMPARE(f.panels.saveRequests().back().proposedName, QStringLiteral("Keft Database"));
    QVariantList expected;
    for (const Record *document : f.context->fetchAll(entity::Invoice))
        expected.append(toDictionary(*document));
    QCOMPARE(expected.size(), 4);
    QCOMPARE(readXmlFile(all).toList(), expected);

    // A cancelled panel writes nothing.
    QVERIFY(!f.files.exportKeftDataXML());
    QVERIFY(f.alerts.shown().empty());
}

void TestDocumentFiles::dumpHoldsSixArrays()
{
    DocumentFilesFixture f;
    f.addInvoiceWithItems();
    f.insert(entity::RecentItem, {{QStringLiteral("title"), QStringLiteral("Katalog")}});
    f.insert(entity::Address, {{QStringLiteral("address"), QStringLiteral("Kunde")}});
    const QString path = f.dir.filePath(QStringLiteral("all.invdump"));
    f.panels.answerNext(path);
    // This writes a keyed archive whose root dictionary holds six arrays, read back below with
    // plist::unarchive.
    QVERIFY(f.files.exportAsInvoiceFile());
    QCOMPARE(f.panels.saveRequests().back().proposedName, QStringLiteral("Invoices Dump"));
    QCOMPARE(f.panels.saveRequests().back().allowedExtensions, QStringList{QStringLiteral("invdump")});

    QVariant root;
    QString error;
    QVERIFY2(plist::unarchive(readFile(path), &root, &error), qPrintable(error));
    const QVariantMap dump = root.toMap();
    // QVariantMap keeps its keys sorted, and the designs, shippings and templates arrays appear
    // even with nothing to hold.
    QCOMPARE(dump.keys(), (QStringList{QStringLiteral("addresses"), QStringLiteral("designs"), QStringLiteral("invoices"),
                                       QStringLiteral("items"), QStringLiteral("shippings"), QStringLiteral("templates")}));
    QCOMPARE(dump.value(QStringLiteral("invoices")).toList().size(), 1);
    // The document's own items are nested inside its invoice entry.
    QCOMPARE(dump.value(QStringLiteral("invoices")).toList()[0].toMap().value(QStringLiteral("items")).toList().size(), 2);
    // The catalogue, not the document items.
    const QVariantList items = dump.value(QStringLiteral("items")).toList();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].toMap().value(QStringLiteral("class")).toString(), entity::RecentItem);
    QCOMPARE(dump.value(QStringLiteral("addresses")).toList().size(), 1);
}

void TestDocumentFiles::failedWriteIsShown()
{
    DocumentFilesFixture f;
    f.addInvoiceWithItems();
    // The parent folder doesn't exist, so the write fails and leaves no file behind.
    const QString path = f.dir.filePath(QStringLiteral("missing-folder/doc.keft"));
    f.panels.answerNext(path);
    QVERIFY(!f.files.exportDocument(0));
    QVERIFY(!QFile::exists(path));
    // The write error is the only alert, since exports show no warning first.
    QCOMPARE(f.alertMessages(), QStringList{QStringLiteral("The file %1 could not be written.").arg(path)});
}

void TestDocumentFiles::exportFileIsWholeOfItsMode_data()
{
    QTest::addColumn<QByteArray>("earlier");
    QTest::addColumn<bool>("usersChoice");
    QTest::addColumn<int>("mode");
    // Each earlier content gets two rows: one with the user's chosen mode and one private.
    for (const auto &[name, earlier] : {std::pair{"new file", QByteArray()},
                                        std::pair{"over an earlier, longer file",
                                                  QByteArray("an earlier export, longer than the new one")}}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, the user's choice").arg(QLatin1String(name))))
            << earlier << true << 0640;
        // A private file is 0600 whatever the umask.
        QTest::newRow(qPrintable(QStringLiteral("%1, Keft's own").arg(QLatin1String(name)))) << earlier << false << 0600;
    }
}

// Under the umask 027 a file of the user's choice is readable to the group; Keft's own is the user's alone.
void TestDocumentFiles::exportFileIsWholeOfItsMode()
{
    QFETCH(QByteArray, earlier);
    QFETCH(bool, usersChoice);
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.keft"));
    // An earlier, longer file checks that the new content replaces it whole, with no tail of the
    // old bytes left.
    if (!earlier.isEmpty())
        writeFile(path, earlier);
    QString error;
    // The umask applies to the whole process, so it is restored right after the write, before a
    // failed QVERIFY could return and leave it changed.
    const mode_t previous = ::umask(027);
    const bool written =
        writeExportFile(path, "new content", usersChoice ? FileMode::UsersChoice : FileMode::Private, &error);
    ::umask(previous);
    QVERIFY2(written, qPrintable(error));
    QCOMPARE(readFile(path), QByteArray("new content"));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), mode);
    // No temporary file stays behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("doc.keft")});
}

void TestDocumentFiles::textsInGerman()
{
    DocumentFilesFixture f;
    // Returns how many translators were installed; zero would mean the German texts below can't be
    // checked.
    QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
    f.alerts.answerNext(AlternateButton);
    f.files.importInvoice();
    // std::nullopt answers the save panel as cancelled, after its title and proposed name have
    // been recorded.
    f.panels.answerNext(std::nullopt);
    f.files.exportKeftDataXML();
    // The translators are removed and deleted so tests that run later in this process get English
    // texts again.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QCOMPARE(f.alerts.shown().front().title, QStringLiteral("Warnung!"));
    QVERIFY(f.alerts.shown().front().message.startsWith(QStringLiteral("Für die Richtigkeit Ihrer Daten")));
    QCOMPARE(f.alerts.shown().front().buttons, (QStringList{QStringLiteral("Importieren…"), QStringLiteral("Abbrechen")}));
    QCOMPARE(f.panels.saveRequests().back().title, QStringLiteral("Keft-Datenbank als XML exportieren"));
    QCOMPARE(f.panels.saveRequests().back().proposedName, QStringLiteral("Keft-Datenbank"));
}

// Runs the tests on a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TestDocumentFiles)
#include "tst_documentfiles.moc"
