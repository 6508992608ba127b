// Files the user names. What a path the user or a link gives is read only when it is a regular file: a FIFO, a
// device, a folder or a loop of links is refused at once with the reader's own message, and nothing changes. A
// file the user saves to a place of their choice takes the mode their umask gives new files; the files Keft keeps
// itself stay the user's alone.

#include "previewfixture.h"
#include "../exchange/tst_einvoice_fixture.h"
#include "../records/specialfiles.h"

#include "app/startup/processentry.h"
#include "doubles/recordingapplicationcontrol.h"
#include "exchange/documentfiles/documentfiles.h"
#include "exchange/einvoice/evoiceactions.h"
#include "preferences/designs/designlibrary.h"
#include "preferences/window/logocontrol.h"
#include "records/backup/recordbackups.h"
#include "records/backup/storebackups.h"
#include "records/clients/contactsfolder.h"
#include "records/storelocation/storecontroller.h"
#include "records/storelocation/storepaths.h"
#include "render/html/logoelement.h"

#include <QBuffer>
#include <QImage>
#include <QPushButton>

#include <functional>
#include <memory>
#include <sys/stat.h>

using namespace keft;
using namespace keft::test;

namespace {

const QStringList kDocuments{QStringLiteral("RE-2026-031"), QStringLiteral("RE-2026-032")};
const QString kCompany = QStringLiteral("Zembrova & Söhne");

// The permission bits of the file or folder at `path` (links followed), -1 when there is none.
int modeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// One run of the application's file features in a home of its own (the fixture's folder), over a store of two
// documents with a line each and one design. The store lives in a folder the user chose, so that the sandboxed
// installation's place is free.
struct Scene : SessionFixture
{
    RecordingApplicationControl application;
    StoreController store{session, application, dir.path(), {}};
    StoreBackups stores{session, store.liveStore(), dir.path()};
    RecordBackups records{session};
    DocumentFiles files{session};
    std::unique_ptr<DesignLibrary> designs;

    Scene()
    {
        close();
        defaults.set(setting::useCustomPath, true);
        defaults.set(setting::customDatabasePath, dir.filePath(QStringLiteral("Invoicing")));
        defaults.set(setting::prefsName, kCompany);
        QDir().mkpath(dir.filePath(QStringLiteral("Invoicing")));
        session.setBackupPath(dir.filePath(QStringLiteral("Documents/Keft_Backup.zdat")));
        ObjectContext *context = store.managedObjectContext();
        QVERIFY(context);
        for (const QString &number : kDocuments) {
            Record *document = context->insert(QStringLiteral("Invoice"));
            document->setValue(QStringLiteral("number"), number);
            document->setValue(QStringLiteral("kind"), 1);
            Record *line = context->insert(QStringLiteral("Item"));
            line->setValue(QStringLiteral("title"), QStringLiteral("Beratung"));
            document->addToSet(QStringLiteral("items"), line);
        }
        context->insert(QStringLiteral("Design"))->setValue(QStringLiteral("title"), QStringLiteral("Classic"));
        QVERIFY(store.saveAction());
        session.invoicesController.rearrange();
        session.invoicesController.setSelectionIndex(0);
        designs = std::make_unique<DesignLibrary>(session);
        designs->designsController.setSelectionIndex(0);
        alerts.clear();
    }

    // The documents' numbers, each with its number of lines, and the designs' titles: what a refused file must
    // leave as it was.
    QStringList contents() const
    {
        QStringList listed;
        ObjectContext *context = session.context();
        if (!context)
            return {QStringLiteral("(no store)")};
        for (Record *document : context->fetchAll(QStringLiteral("Invoice")))
            listed << QStringLiteral("%1 (%2 lines)")
                          .arg(document->text(QStringLiteral("number")))
                          .arg(document->relatedSet(QStringLiteral("items")).size());
        for (Record *design : context->fetchAll(QStringLiteral("Design")))
            listed << design->text(QStringLiteral("title"));
        listed.sort();
        return listed;
    }

    QStringList alertTitles() const
    {
        QStringList titles;
        for (const Alert &alert : alerts.shown())
            titles << alert.title;
        return titles;
    }

    // Answers the open or save panel with `path`, runs `action` and returns the titles of the alerts it showed.
    QStringList choosing(const QString &path, const std::function<void()> &action)
    {
        panels.answerNext(path);
        action();
        return alertTitles();
    }
};

// A reader of a file the user or a link names: where the file is (given the scene) and what the user learns when
// it is refused.
struct Reader
{
    std::function<QString(Scene &)> place;
    std::function<QStringList(Scene &, const QString &path)> read;
};

// A write of a file, returning the file's path.
using Write = std::function<QString(Scene &)>;

} // namespace

Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(Write)

namespace {

// An invoice that makes a valid e-invoice, saved where the user chose or written for the mail into Keft's working
// folder; returns the file's path.
QString writeEinvoice(Scene &s, bool forTheMail)
{
    einvoicetest::Fixture fixture;
    Record &invoice = fixture.invoice();
    fixture.addItem(invoice, QStringLiteral("Webdesign"), 3, 19.99);
    const EvoiceEnvironment environment{fixture.defaults, fixture.clock, s.alerts, s.panels, s.log,
                                        s.dir.filePath(QStringLiteral("work")),
                                        [&fixture](Record &r) { fixture.calculate(r); }};
    if (forTheMail)
        return mailEvoiceAction(invoice, environment).value_or(QString());
    const QString path = s.dir.filePath(QStringLiteral("Chosen/RE-2026-031.xml"));
    s.panels.answerNext(path);
    writeEvoiceXMLToDisk(invoice, environment);
    return path;
}

// Each write under a usual and a strict umask.
void addRowsUnderUmasks(const QList<std::pair<const char *, Write>> &writes)
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<int>("umask");
    for (const int umask : {0022, 0077})
        for (const auto &[name, write] : writes)
            QTest::newRow(qPrintable(
                QStringLiteral("%1, umask %2").arg(QLatin1String(name)).arg(umask, 3, 8, QLatin1Char('0'))))
                << write << umask;
}

} // namespace

class TestUserFiles : public QObject
{
    Q_OBJECT

private slots:
    void specialFilesAreRefused_data()
    {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("shown");

        const QStringList warnedThenFailed{QStringLiteral("Warning!"), QStringLiteral("Error!")};
        const QStringList failed{QStringLiteral("Error!")};
        const auto chosen = [](const char *name) {
            return [name](Scene &s) { return s.dir.filePath(QString::fromLatin1(name)); };
        };
        // The reader runs on the file the user picks in the open panel, or on a file at a place of its own.
        const auto picked = [](void (*action)(Scene &)) {
            return [action](Scene &s, const QString &path) { return s.choosing(path, [&s, action] { action(s); }); };
        };
        const auto run = [](void (*action)(Scene &)) {
            return [action](Scene &s, const QString &) {
                action(s);
                return s.alertTitles();
            };
        };
        const QList<std::tuple<const char *, Reader, QStringList>> readers{
            {"restore of a complete backup",
             {chosen("Monthly.keft2db"), picked([](Scene &s) { s.stores.restoreCompleteKeftData(); })},
             warnedThenFailed},
            {"restore of a store-file copy",
             {chosen("Monthly.sqlite"), picked([](Scene &s) { s.stores.restoreCDAction(); })},
             failed},
            {"restore of an invoice backup",
             {chosen("Monthly.keftinvoices"), picked([](Scene &s) { s.records.restoreKeftData(); })},
             warnedThenFailed},
            {"restore of an item backup",
             {chosen("Monthly.keftitems"), picked([](Scene &s) { s.records.restoreItems(); })},
             warnedThenFailed},
            {"restore of the automatic backup",
             {[](Scene &s) { return s.session.backupPath(); },
              run([](Scene &s) { s.records.restoreFromBackup(); })},
             failed},
            {"recovery of the sandboxed installation's store",
             {[](Scene &s) {
                  return QDir(storepaths::applicationFilesFolder(s.dir.path())).filePath(storepaths::kStoreFileName);
              },
              run([](Scene &s) { s.stores.restoreAutomaticallyFromSandbox(); })},
             failed},
            {"import of the free edition's store",
             {[](Scene &s) {
                  writeFile(storepaths::freeEditionSettingsFile(s.dir.path()),
                            "<plist version=\"1.0\"><dict><key>prefsName</key><string>Free</string></dict></plist>");
                  return storepaths::freeEditionStoreFile(s.dir.path());
              },
              run([](Scene &s) { s.store.importFromCD(); })},
             failed},
            {"import of the free edition's settings",
             {[](Scene &s) {
                  const QString freeStore = storepaths::freeEditionStoreFile(s.dir.path());
                  QDir().mkpath(QFileInfo(freeStore).absolutePath());
                  QString error;
                  auto free = ObjectContext::open(freeStore, &error);
                  free->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), QStringLiteral("FREE-1"));
                  free->save(&error);
                  return storepaths::freeEditionSettingsFile(s.dir.path());
              },
              run([](Scene &s) { s.store.importFromCD(); })},
             failed},
            {"import of a document file",
             {chosen("Offer.keft"), picked([](Scene &s) { s.files.importInvoice(); })},
             warnedThenFailed},
            {"import of a design file",
             {chosen("Elegant.design"), picked([](Scene &s) { s.designs->importDesign(); })},
             {QStringLiteral("The design could not be imported.")}},
            {"logo image",
             {chosen("Logo.png"),
              [](Scene &s, const QString &path) {
                  std::unique_ptr<QWidget> control(logoControl(s.session, setting::prefsLogo, nullptr));
                  return s.choosing(path, [&control] {
                      control->findChild<QPushButton *>(QStringLiteral("chooseLogo"))->click();
                  });
              }},
             {QStringLiteral("The image could not be read.")}},
            // The settings of an earlier version are merged once; what is no file is left where it is, unread.
            {"settings of an earlier version",
             {[](Scene &s) { return legacySettingsFile(s.dir.path()); },
              [](Scene &s, const QString &) {
                  return mergeLegacySettings(s.defaults, s.dir.path(), s.log) ? QStringList{QStringLiteral("merged")}
                                                                              : QStringList();
              }},
             {}},
        };
        for (const auto &[name, reader, shown] : readers)
            for (const QString &kind : specialKinds())
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), kind)))
                    << reader << kind << shown;

        // The contacts folder lists files only. A link to a device is one, and is listed as a card that cannot be
        // read; a FIFO, a folder or a loop of links is not listed at all.
        const Reader contacts{chosen("contacts/work/Muster.vcf"), [](Scene &s, const QString &) {
                                  QStringList listed;
                                  for (const Contact &contact :
                                       readContactsFolder(s.dir.filePath(QStringLiteral("contacts"))))
                                      listed << QStringLiteral("%1, %2").arg(
                                          QFileInfo(contact.sourceFile).fileName(),
                                          contact.readable ? QStringLiteral("read") : QStringLiteral("unreadable"));
                                  return listed;
                              }};
        for (const QString &kind : specialKinds())
            QTest::newRow(qPrintable(QStringLiteral("contact cards, %1").arg(kind)))
                << contacts << kind
                << (kind == QLatin1String("character device") ? QStringList{QStringLiteral("Muster.vcf, unreadable")}
                                                              : QStringList());
    }

    void specialFilesAreRefused()
    {
        QFETCH(Reader, reader);
        QFETCH(QString, kind);
        QFETCH(QStringList, shown);
        Scene scene;
        const QStringList before = scene.contents();
        const QString path = reader.place(scene);
        QVERIFY(makeSpecial(kind, path));

        QCOMPARE(reader.read(scene, path), shown);
        QCOMPARE(scene.contents(), before);
        QCOMPARE(scene.defaults.value(setting::prefsName), kCompany);
        QVERIFY(scene.defaults.value(setting::prefsLogo).isEmpty());
        // The thing itself is left where it was.
        QVERIFY(QFileInfo(path).isSymLink() || QFileInfo::exists(path));
    }

    // Every file the user saves to a place of their choice, under a usual and a strict umask.
    void chosenFilesFollowTheUmask_data()
    {
        const auto chosen = [](const char *name, void (*save)(Scene &)) {
            return Write([name, save](Scene &s) {
                const QString path = s.dir.filePath(QStringLiteral("Chosen/") + QString::fromLatin1(name));
                s.panels.answerNext(path);
                save(s);
                return path;
            });
        };
        const QList<std::pair<const char *, Write>> writes{
            {"invoice backup", chosen("Monthly.keftinvoices", [](Scene &s) { s.records.backupKeftData(); })},
            {"item backup", chosen("Monthly.keftitems", [](Scene &s) { s.records.backupItems(); })},
            {"complete backup", Write([](Scene &s) {
                 s.panels.answerNext(s.dir.filePath(QStringLiteral("Chosen/Monthly.zdat")));
                 s.stores.backupCompleteKeftData();
                 return s.dir.filePath(QStringLiteral("Chosen/Monthly.keft2db"));
             })},
            {"store-file copy", chosen("Monthly.sqlite", [](Scene &s) { s.stores.backupCDAction(); })},
            {"document file", chosen("RE-2026-031.keft", [](Scene &s) { s.files.exportDocument(0); })},
            {"document file over an earlier export", Write([](Scene &s) {
                 const QString path = s.dir.filePath(QStringLiteral("Chosen/RE-2026-031.keft"));
                 writeFile(path, "an earlier export");
                 QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
                 s.panels.answerNext(path);
                 s.files.exportDocument(0);
                 return path;
             })},
            {"document as XML", chosen("RE-2026-031.xml", [](Scene &s) { s.files.exportDocument(1); })},
            {"listed documents as XML", chosen("Listed.xml", [](Scene &s) { s.files.exportItems(); })},
            {"all documents as XML", chosen("Keft Database.xml", [](Scene &s) { s.files.exportKeftDataXML(); })},
            {"invoices dump", chosen("Invoices Dump.invdump", [](Scene &s) { s.files.exportAsInvoiceFile(); })},
            {"design file", chosen("Classic.design", [](Scene &s) { s.designs->exportDesign(); })},
            {"e-invoice", Write([](Scene &s) { return writeEinvoice(s, false); })},
            {"PDF", Write([](Scene &s) {
                 PreviewFixture preview;
                 preview.design(QStringLiteral("Classic"), {"page"});
                 preview.document(1, 0, true, {{"title", "Rechnung"}, {"number", "RE-2026-031"}});
                 const QString path = s.dir.filePath(QStringLiteral("Chosen/RE-2026-031.pdf"));
                 preview.panels.answerNext(path);
                 preview.exportBy("pdfInvoice:");
                 return path;
             })},
        };
        addRowsUnderUmasks(writes);
    }

    void chosenFilesFollowTheUmask()
    {
        QFETCH(Write, write);
        QFETCH(int, umask);
        Scene scene;
        QDir().mkpath(scene.dir.filePath(QStringLiteral("Chosen")));
        const mode_t previous = ::umask(mode_t(umask));
        const QString path = write(scene);
        ::umask(previous);
        QCOMPARE(scene.alertTitles(), QStringList());
        QCOMPARE(modeOf(path), 0666 & ~umask);
    }

    // The files Keft keeps itself hold client data: the user's alone under any umask, also where a file of an
    // earlier version was readable to others.
    void keftsOwnFilesAreTheUsersAlone_data()
    {
        const QList<std::pair<const char *, Write>> writes{
            {"settings file written before as 0644", Write([](Scene &s) {
                 const QString path = s.dir.filePath(QStringLiteral("Earlier/Keft/com.zembrova.Keft.plist"));
                 writeFile(path, "<plist version=\"1.0\"><dict><key>prefsName</key><string>A</string></dict></plist>");
                 ::chmod(QFile::encodeName(path).constData(), 0644);
                 UserDefaults settings(path);
                 settings.set(setting::prefsName, kCompany);
                 settings.synchronize();
                 return path;
             })},
            {"automatic backup", Write([](Scene &s) {
                 s.records.doTheNewBackup();
                 return s.session.backupPath();
             })},
            {"store moved to a folder the user chose", Write([](Scene &s) {
                 const QString folder = s.dir.filePath(QStringLiteral("Moved"));
                 QDir().mkpath(folder);
                 s.defaults.set(setting::customDatabasePath, folder);
                 s.store.customPathChanged();
                 return QDir(folder).filePath(storepaths::kStoreFileName);
             })},
            {"logo the documents show", Write([](Scene &s) {
                 QByteArray png;
                 QBuffer buffer(&png);
                 buffer.open(QIODevice::WriteOnly);
                 QImage logo(40, 20, QImage::Format_RGB32);
                 logo.fill(Qt::darkBlue);
                 logo.save(&buffer, "PNG");
                 s.defaults.set(setting::prefsLogo, png);
                 const QString folder = s.dir.filePath(QStringLiteral("work"));
                 QDir().mkpath(folder);
                 prepareLogoElement(s.defaults, folder);
                 return QDir(folder).filePath(QStringLiteral("Logo.png"));
             })},
            {"e-invoice for the mail", Write([](Scene &s) { return writeEinvoice(s, true); })},
        };
        addRowsUnderUmasks(writes);
    }

    void keftsOwnFilesAreTheUsersAlone()
    {
        QFETCH(Write, write);
        QFETCH(int, umask);
        Scene scene;
        const mode_t previous = ::umask(mode_t(umask));
        const QString written = write(scene);
        ::umask(previous);
        QCOMPARE(scene.alertTitles(), QStringList());
        QCOMPARE(modeOf(written), 0600);
    }
};

QTEST_MAIN(TestUserFiles)
#include "tst_userfiles.moc"
