/*
 * Tests what happens when the application starts and quits. This covers Startup (set-up, the timed
 * launch steps, the e-invoicing notice and the desktop's requests), the one-time settings updates,
 * the merge of a legacy settings file, the chart script copy, Termination's save-and-quit
 * branches, the German texts, and the web engine sandbox choice for root. Run wires a Session,
 * StoreController, Startup and Termination to fakes in a temporary home. It implements StartupHost
 * by writing each call down as a labelled event, and it drives a launch by advancing the manual
 * scheduler across fixed moments. Other helpers write a store with a given number of invoices,
 * make inserts fail through an SQLite trigger, and read the saved numbers back.
 */
#include "app/startup/chartscript.h"
#include "app/startup/enginesandbox.h"
#include "app/startup/onetimeupdates.h"
#include "app/startup/processentry.h"
#include "app/startup/startup.h"
#include "app/startup/startuphost.h"
#include "app/startup/termination.h"
#include "app/translations.h"
#include "doubles/fixedclock.h"
#include "doubles/manualscheduler.h"
#include "doubles/memorylog.h"
#include "doubles/recordingapplicationcontrol.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"
#include "records/plist/binaryplist.h"
#include "records/plist/xmlplist.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "records/storelocation/storecontroller.h"
#include "records/storelocation/storepaths.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <memory>

using namespace keft;

namespace {

const QString kNoticeTitle = QStringLiteral("Keft and E-Invoicing");
const QString kQuitAnyway = QStringLiteral("Could not save changes while quitting. Quit anyway?");
const QString kSaveError = QStringLiteral("The changes could not be saved.");

QString storeFileIn(const QString &home)
{
    return storepaths::storeFileFor(false, {}, home);
}

// A store with `count` documents where the application looks for it.
void writeStore(const QString &home, int count)
{
    // Makes the application files folder before opening, so the store file can be created in it.
    QDir().mkpath(storepaths::applicationFilesFolder(home));
    QString error;
    auto context = ObjectContext::open(storeFileIn(home), &error);
    QVERIFY2(context, qPrintable(error));
    for (int i = 0; i < count; ++i) {
        Record *document = context->insert(QStringLiteral("Invoice"));
        // The numbers run from "R-1" to "R-count". For example, count 2 gives "R-1" and "R-2",
        // which quitBranches expects to find on disk.
        document->setValue(QStringLiteral("kind"), 1);
        document->setValue(QStringLiteral("number"), QStringLiteral("R-%1").arg(i + 1));
    }
    QVERIFY2(context->save(&error), qPrintable(error));
}

// Makes every save of a new document fail, as a full disk would, until it is lifted.
void setSavesFail(const QString &storeFile, bool fail)
{
    // Opened directly with SQLite, apart from the run's context. The trigger aborts any insert
    // into the Invoice table until it is dropped.
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(storeFile.toUtf8().constData(), &db), SQLITE_OK);
    const char *sql = fail ? "CREATE TRIGGER failing BEFORE INSERT ON \"Invoice\" "
                             "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"
                           : "DROP TRIGGER failing";
    const int result = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    // Closed before the result is checked; a failing QCOMPARE returns at once and would otherwise
    // leave the handle open.
    sqlite3_close(db);
    QCOMPARE(result, SQLITE_OK);
}

QStringList invoiceNumbers(const QString &storeFile)
{
    QString error;
    // A separate context shows only what reached the file, not the unsaved changes held by the
    // run's context.
    auto context = ObjectContext::open(storeFile, &error);
    QStringList numbers;
    for (Record *document : context->fetchAll(QStringLiteral("Invoice")))
        numbers << document->text(QStringLiteral("number"));
    return numbers;
}

// One run of the application against a home folder, with every service faked. What the run does to the windows
// is written down as events, each labelled with the moment of the launch it happened in.
struct Run : StartupHost
{
    // Members are built in declaration order. home, defaults and the fakes exist before session
    // takes them, and session and store before startup and termination. Startup's backup callback
    // only notes "backup".
    explicit Run(const QString &home)
        : home(home)
        , defaults(QDir(home).filePath(QStringLiteral("prefs.plist")))
        , session(defaults, {clock, scheduler, alerts, panels, desktop, log})
        , store(session, application, home, {})
        , startup(session, store, *this, QDir(home).filePath(QStringLiteral("share")), [this] { note("backup"); })
        , termination(session, store, *this)
    {
    }

    void centreMainWindow() override { note("centre"); }
    void setSelectedToolbarItem(int index) override { note(QStringLiteral("tab %1").arg(index)); }
    void beginAssistantSheet() override { note("assistant"); }
    void filterForInvoice(const QString &uniqueID) override { note("narrow " + uniqueID); }
    void showMainWindow() override { note("front"); }
    // The result comes from fieldAccepts, so a test can make the focused field refuse its text and
    // block the quit.
    bool commitEditing() override { return fieldAccepts; }

    // An event reads as label, space, text; for example "0.10 tab 0".
    void note(const QString &event) { events << label + QLatin1Char(' ') + event; }

    void noteNewAlerts()
    {
        // alertsSeen remembers how many alerts were already noted, so each alert is written down
        // once, under the label current when it is found.
        for (; alertsSeen < alerts.shown().size(); ++alertsSeen)
            note("alert " + alerts.shown()[alertsSeen].title);
    }

    void advanceTo(double seconds)
    {
        // The scheduler takes a relative step, so the distance from now is passed, for example
        // 0.34 from 0.01 to 0.35.
        scheduler.advance(seconds - now);
        now = seconds;
        noteNewAlerts();
    }

    // Set-up and launch completion, then the delayed steps: an event due at one of the launch's moments is
    // labelled with it ("0.35"); one that comes at any other time is labelled with the moment it precedes.
    void launch(const QString &notifiedInvoiceID = {})
    {
        label = QStringLiteral("set-up");
        startup.setUp();
        label = QStringLiteral("launch");
        startup.applicationDidFinishLaunching(notifiedInvoiceID);
        noteNewAlerts();
        // For each moment m the scheduler advances to m-0.01 under "before m", then to m+0.01
        // under "m". A step due at 0.35 therefore runs in the second advance and is labelled
        // "0.35".
        for (const double moment : {0.1, 0.35, 0.7, 1.05, 1.3}) {
            label = QStringLiteral("before %1").arg(moment, 0, 'f', 2);
            advanceTo(moment - 0.01);
            label = QString::number(moment, 'f', 2);
            advanceTo(moment + 0.01);
        }
        label = QStringLiteral("later");
        // Whatever is still scheduled after the last moment runs here, labelled "later".
        scheduler.runAll();
        noteNewAlerts();
    }

    QString home;
    UserDefaults defaults;
    FixedClock clock{QDateTime(QDate(2025, 3, 1), QTime(9, 30), Qt::UTC)};
    ManualScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    MemoryLog log;
    RecordingApplicationControl application;
    Session session;
    StoreController store;
    Startup startup;
    Termination termination;

    bool fieldAccepts = true;
    QStringList events;
    QString label;
    double now = 0;
    size_t alertsSeen = 0;
};

QByteArray resourceBytes(const QString &resource)
{
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void launchSteps_data()
    {
        QTest::addColumn<int>("documents");
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QString>("notifiedInvoice");
        QTest::addColumn<QStringList>("events");

        // Marks every first-run step as done, as on a returning user's machine. assistantOpen
        // differs only in the assistant not being completed.
        const QVariantMap returning{{QStringLiteral("firstCenter"), true},
                                    {QStringLiteral("is2.0MigrationDone"), true},
                                    {QStringLiteral("isAssiDone"), true},
                                    {QStringLiteral("loadEvoiceAlert_0.1"), true}};
        QVariantMap assistantOpen = returning;
        assistantOpen[QStringLiteral("isAssiDone")] = false;

        // The whole event list is compared, so these are the only events. The empty store shows
        // tab 0, and the rows with documents show tab 2.
        QTest::newRow("first launch, empty store")
            << 0 << QVariantMap() << QString()
            << QStringList{"set-up centre", "0.10 tab 0", "0.35 assistant", "0.70 alert " + kNoticeTitle};
        QTest::newRow("later launch with documents: automatic backup after the first-run step")
            << 2 << returning << QString() << QStringList{"0.10 tab 2", "1.05 backup"};
        QTest::newRow("assistant not completed yet: it opens again") << 2 << assistantOpen << QString()
                                                                     << QStringList{"0.10 tab 2", "0.35 assistant"};
        QTest::newRow("launched by a notification")
            << 1 << returning << QStringLiteral("INV-7")
            << QStringList{"0.10 tab 2", "1.05 backup", "1.30 narrow INV-7"};
    }

    void launchSteps()
    {
        QFETCH(int, documents);
        QFETCH(QVariantMap, settings);
        QFETCH(QString, notifiedInvoice);
        QFETCH(QStringList, events);

        QTemporaryDir home;
        writeStore(home.path(), documents);
        Run run(home.path());
        // assiIndex is set to 3 after the merge, so the check below can tell whether the assistant
        // reset it to 0.
        run.defaults.merge(settings);
        run.defaults.setValue(QStringLiteral("assiIndex"), 3);
        run.launch(notifiedInvoice);

        QCOMPARE(run.events, events);
        QVERIFY(run.session.context());
        const QList<Record *> &listed = run.session.invoicesController.arrangedObjects();
        QCOMPARE(listed.size(), documents);
        // The window opens on the first document listed.
        QCOMPARE(run.session.currentInvoice(), listed.isEmpty() ? nullptr : listed.first());
        QCOMPARE(run.defaults.boolean(QStringLiteral("firstCenter")), true);
        // isFirstInvoiceEverCreated follows firstCenter as it was before the launch; it is false
        // on a first launch.
        QCOMPARE(run.defaults.boolean(QStringLiteral("isFirstInvoiceEverCreated")),
                 settings.value(QStringLiteral("firstCenter")).toBool());
        QCOMPARE(run.defaults.integer(QStringLiteral("assiIndex")), run.events.join(' ').contains("assistant") ? 0 : 3);
        // Stays false during a run. quitBranches shows it becomes true only when the quit goes
        // ahead.
        QCOMPARE(run.defaults.boolean(QStringLiteral("isTerminatedFine")), false);
        // Every one-time update flag and the notice flag are set after any launch, the first
        // launch included.
        for (const char *done : {"update_1.3", "update_2.1", "update_Pelvo_0.4", "loadEvoiceAlert_0.1"})
            QVERIFY2(run.defaults.boolean(QString::fromLatin1(done)), done);
    }

    // The working folder, its paths and the chart script are ready once the set-up is done.
    void setUpPreparesTheWorkingFolder()
    {
        QTemporaryDir home;
        Run run(home.path());
        run.startup.setUp();

        const QString working = run.startup.workingFolder();
        // Neither group nor others may look into the client data.
        QCOMPARE(int(QFileInfo(working).permissions() & 0x0077), 0);
        QCOMPARE(run.session.pdfPath(), working + QStringLiteral("/Invoice.pdf"));
        QCOMPARE(run.session.pdfEmailPath(), working + QStringLiteral("/PDFInvoice.pdf"));
        QCOMPARE(run.session.scriptPath(), working + QStringLiteral("/charts.js"));
        QVERIFY(run.session.backupPath().endsWith(QStringLiteral("/Keft_Backup.zdat")));
        QFile script(run.session.scriptPath());
        // The script must be the shipped one, recognised by text it contains.
        QVERIFY(script.open(QIODevice::ReadOnly) && script.readAll().contains("Chart.js"));
        QCOMPARE(run.session.filterTag(), quint64(0));
        // After set-up the availability flag is false, while the allowed setting is true.
        QCOMPARE(run.defaults.boolean(QStringLiteral("isiCloudAvailable")), false);
        QCOMPARE(run.defaults.value(keft::setting::isICloudAllowed), true);
        QVERIFY(QFile::exists(storeFileIn(home.path())));
    }

    void chartScript_data()
    {
        QTest::addColumn<QByteArray>("existing"); // the file in the working folder before; empty: none
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("expected");

        // The shipped text is read from the resource here, so the first row's expected value is
        // whatever the build ships.
        const QString shipped = QString::fromUtf8(resourceBytes(kChartScriptResource));
        QTest::newRow("copied when missing") << QByteArray() << kChartScriptResource << shipped;
        QTest::newRow("the user's copy is kept") << QByteArray("/* mine */") << kChartScriptResource
                                                  << QStringLiteral("/* mine */");
        QTest::newRow("no resource: nothing to read") << QByteArray() << QStringLiteral(":/missing.js") << QString();
    }

    void chartScript()
    {
        QFETCH(QByteArray, existing);
        QFETCH(QString, resource);
        QFETCH(QString, expected);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("charts.js"));
        if (!existing.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(existing);
        }
        // Makes sure the real resource is present; otherwise the first row would compare an empty
        // result with an empty expectation.
        QVERIFY(!resourceBytes(kChartScriptResource).isEmpty());
        QCOMPARE(installChartScript(path, resource), expected);
        // A copy taken from a resource must still be writable by its owner.
        if (QFile::exists(path))
            QVERIFY(QFileInfo(path).isWritable());
    }

    void oneTimeUpdates_data()
    {
        QTest::addColumn<QVariantMap>("before");
        QTest::addColumn<QVariantMap>("after");

        // All three update flags are set, so a run starting from these values has no update due.
        const QVariantMap allDone{{QStringLiteral("update_1.3"), true},
                                  {QStringLiteral("update_2.1"), true},
                                  {QStringLiteral("update_Pelvo_0.4"), true}};
        QVariantMap fresh = allDone;
        fresh.insert({{QStringLiteral("itemSortOrder"), 1},
                      {QStringLiteral("beforeTaxesBool"), true},
                      {QStringLiteral("prefsSupplierTaxSchemeBool"), true},
                      {QStringLiteral("prefsEvoiceDefaultCurrencyCodeBool"), true},
                      {QStringLiteral("prefsSupplierCountryCodeBool"), true},
                      {QStringLiteral("prefsSupplierTaxScheme"), QStringLiteral("VAT")},
                      {QStringLiteral("prefsSupplierCurrency"), QStringLiteral("EUR")}});
        // A fresh installation gets every flag and every default: sort order 1, the four
        // e-invoicing switches on, "VAT" and "EUR".
        QTest::newRow("fresh installation") << QVariantMap() << fresh;

        QVariantMap chosen = allDone;
        chosen.insert({{QStringLiteral("itemSortOrder"), 2},
                       {QStringLiteral("beforeTaxesBool"), false},
                       {QStringLiteral("prefsSupplierCurrency"), QStringLiteral("CHF")}});
        // With all three flags already set, no update runs and the user's values stay.
        QTest::newRow("the user's later choices are kept") << chosen << chosen;

        QVariantMap older{{QStringLiteral("update_1.3"), true},
                          {QStringLiteral("update_2.1"), true},
                          {QStringLiteral("itemSortOrder"), 3},
                          {QStringLiteral("beforeTaxesBool"), false}};
        QVariantMap olderAfter = fresh;
        olderAfter[QStringLiteral("itemSortOrder")] = 3;
        // Only update_Pelvo_0.4 is missing. It sets the e-invoicing defaults and turns
        // beforeTaxesBool from false to true, yet keeps itemSortOrder 3.
        QTest::newRow("only the newest update is due") << older << olderAfter;
    }

    void oneTimeUpdates()
    {
        QFETCH(QVariantMap, before);
        QFETCH(QVariantMap, after);

        QTemporaryDir dir;
        UserDefaults defaults(dir.filePath(QStringLiteral("prefs.plist")));
        defaults.merge(before);
        applyOneTimeUpdates(defaults);
        // Only the keys listed in the expected map are compared; any others are not checked.
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QCOMPARE(defaults.object(it.key()), it.value());
    }

    // Across two launches the updates and the notice happen once; the user's change in between stays.
    void secondLaunchKeepsTheUsersChoices()
    {
        QTemporaryDir home;
        {
            Run first(home.path());
            first.launch();
            QVERIFY(first.events.contains("0.70 alert " + kNoticeTitle));
            // With sort order 1 from the fresh defaults, items sort first by "misc5"; order 2
            // sorts by "title", as the second run shows.
            QCOMPARE(first.session.itemsController.sortKeys().front().attribute, QStringLiteral("misc5"));
            first.defaults.setValue(QStringLiteral("itemSortOrder"), 2);
            first.defaults.setValue(QStringLiteral("beforeTaxesBool"), false);
            // Writes the changed values to disk before the run is destroyed.
            QVERIFY(first.defaults.synchronize());
        }
        Run second(home.path());
        second.launch();
        QVERIFY(!second.events.join(' ').contains(kNoticeTitle));
        QCOMPARE(second.defaults.integer(QStringLiteral("itemSortOrder")), 2);
        QCOMPARE(second.defaults.boolean(QStringLiteral("beforeTaxesBool")), false);
        QCOMPARE(second.session.itemsController.sortKeys().front().attribute, QStringLiteral("title"));
    }

    void eInvoicingNoticeLinksToItsPage_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("opened");
        QTest::newRow("OK closes it") << int(DefaultButton) << 0;
        QTest::newRow("About E-Invoicing opens the page") << int(AlternateButton) << 1;
    }

    void eInvoicingNoticeLinksToItsPage()
    {
        QFETCH(int, answer);
        QFETCH(int, opened);
        QTemporaryDir home;
        Run run(home.path());
        // Scripts the answer to the next alert: DefaultButton is "OK", and AlternateButton is
        // "About E-Invoicing", which opens the page.
        run.alerts.answerNext(answer);
        run.startup.loadEvoiceAlert();
        QCOMPARE(run.alerts.shown().size(), size_t(1));
        const Alert &notice = run.alerts.shown().front();
        QCOMPARE(notice.buttons, (QStringList{"OK", "About E-Invoicing"}));
        // The notice's message must mention each of these phrases.
        for (const char *rule : {"1 January 2025", "2027", "2028", "800,000", "bookkeeping"})
            QVERIFY2(notice.message.contains(QLatin1String(rule)), rule);
        QCOMPARE(int(run.desktop.opened.size()), opened);
        if (opened)
            QCOMPARE(run.desktop.opened.front().scheme(), QStringLiteral("https"));
    }

    void legacySettingsMerge_data()
    {
        QTest::addColumn<bool>("switched");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("merged"); // the value of "legacyKey" afterwards
        QTest::addColumn<QString>("fileAfter"); // "gone", "kept" or "aside"

        const QVariantMap legacy{{QStringLiteral("legacyKey"), QStringLiteral("from the old file")},
                                 {QStringLiteral("SUSkippedVersion"), QStringLiteral("2.3")}};
        // The legacy file also holds an updater key with a different value than the current
        // settings. It must be gone afterwards in every row.
        const QByteArray xml = plist::writeXml(legacy);
        QTest::newRow("read, merged, then deleted") << false << xml << "from the old file" << "gone";
        QTest::newRow("binary property list") << false << plist::writeBinary(legacy) << "from the old file"
                                               << "gone";
        QTest::newRow("already switched: left alone") << true << xml << "" << "kept";
        // Starts with zero bytes, so the length is given explicitly. The file is neither XML nor
        // binary, so it is renamed with ".unreadable" and not deleted.
        QTest::newRow("unreadable: kept aside") << false << QByteArray("\x00\x01garbage", 9) << "" << "aside";
        QTest::newRow("not a dictionary: kept aside")
            << false << plist::writeXml(QVariantList{QStringLiteral("legacyKey")}) << "" << "aside";
    }

    void legacySettingsMerge()
    {
        QFETCH(bool, switched);
        QFETCH(QByteArray, file);
        QFETCH(QString, merged);
        QFETCH(QString, fileAfter);

        QTemporaryDir home;
        const QString legacy = legacySettingsFile(home.path());
        // The legacy file's folder may not exist in a fresh home, so it is made first.
        QVERIFY(QDir().mkpath(QFileInfo(legacy).absolutePath()));
        QFile out(legacy);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        const QString settingsFile = home.filePath(QStringLiteral("prefs.plist"));
        MemoryLog log;
        {
            // The defaults live in a block, so they are destroyed before the settings file is read
            // again below.
            UserDefaults defaults(settingsFile);
            defaults.setValue(QStringLiteral("isNONMASAppSwitchedV2"), switched);
            defaults.setValue(QStringLiteral("SUSkippedVersion"), QStringLiteral("2.2"));
            prepareSettings(defaults, home.path(), log);
            // The updater key is removed even though both the current settings and the legacy file
            // held a value for it.
            QVERIFY(!defaults.contains(QStringLiteral("SUSkippedVersion")));
        }
        // The log's first line is a header that starts with two blank lines and "Version: ".
        QVERIFY(log.lines.front().startsWith(QStringLiteral("\n\nVersion: ")));
        // What was merged is on disk before the file is gone.
        UserDefaults reread(settingsFile);
        QCOMPARE(reread.string(QStringLiteral("legacyKey")), merged);
        QCOMPARE(QFile::exists(legacy), fileAfter == QLatin1String("kept"));
        QFile aside(legacy + QStringLiteral(".unreadable"));
        QCOMPARE(aside.exists(), fileAfter == QLatin1String("aside"));
        if (aside.exists()) {
            QVERIFY(aside.open(QIODevice::ReadOnly));
            // The file set aside keeps exactly the bytes that were written.
            QCOMPARE(aside.readAll(), file);
        }
    }

    void quitBranches_data()
    {
        QTest::addColumn<QString>("store");  // "none", "unchanged", "changed", "failing"
        QTest::addColumn<bool>("fieldAccepts");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("quits");
        QTest::addColumn<QStringList>("alerts");
        QTest::addColumn<QStringList>("stored"); // the documents in the store file afterwards

        const QStringList before{"R-1", "R-2"};
        const QStringList withNew{"R-1", "R-2", "NEW"};
        const QStringList failed{kSaveError, kQuitAnyway};
        // With "none" no store is opened, so nothing is saved and the quit goes ahead silently.
        QTest::newRow("no store open") << "none" << true << 0 << true << QStringList() << before;
        QTest::newRow("nothing to save") << "unchanged" << true << 0 << true << QStringList() << before;
        QTest::newRow("saved") << "changed" << true << 0 << true << QStringList() << withNew;
        // A failing save shows the error and then "Quit anyway"; the second answer decides.
        // DefaultButton quits, and AlternateButton cancels.
        QTest::newRow("save fails, Quit anyway") << "failing" << true << int(DefaultButton) << true << failed
                                                 << before;
        QTest::newRow("save fails, Cancel") << "failing" << true << int(AlternateButton) << false << failed
                                            << before;
        // A field that refuses its text stops the quit before any save: no alert is shown and the
        // new document is not written.
        QTest::newRow("the focused field refuses its text") << "changed" << false << 0 << false << QStringList()
                                                            << before;
    }

    void quitBranches()
    {
        QFETCH(QString, store);
        QFETCH(bool, fieldAccepts);
        QFETCH(int, answer);
        QFETCH(bool, quits);
        QFETCH(QStringList, alerts);
        QFETCH(QStringList, stored);

        QTemporaryDir home;
        writeStore(home.path(), 2);
        Run run(home.path());
        run.fieldAccepts = fieldAccepts;
        // "none" is the only row that never calls managedObjectContext; fetchedObjectsCount then
        // stays 0.
        if (store != QLatin1String("none")) {
            QVERIFY(run.store.managedObjectContext());
            if (store != QLatin1String("unchanged"))
                run.session.context()->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), "NEW");
            if (store == QLatin1String("failing"))
                setSavesFail(storeFileIn(home.path()), true);
        }
        // Two answers are queued in order: OK for the save error, then the row's answer to "Quit
        // anyway". Rows without alerts leave both unused.
        run.alerts.answerNext(DefaultButton); // the error's OK
        run.alerts.answerNext(answer);

        const Termination::Reply reply = run.termination.applicationShouldTerminate();

        QCOMPARE(reply == Termination::Reply::TerminateNow, quits);
        QCOMPARE(run.defaults.boolean(QStringLiteral("isTerminatedFine")), quits);
        QCOMPARE(run.defaults.boolean(QStringLiteral("isNONMASAppSwitchedV2")), true);
        // Counts the documents in the store when quitting: 2 unchanged, or 3 with "NEW".
        QCOMPARE(run.defaults.integer(QStringLiteral("fetchedObjectsCount")),
                 store == QLatin1String("none") ? 0 : (store == QLatin1String("unchanged") ? 2 : 3));
        QStringList titles;
        for (const Alert &alert : run.alerts.shown())
            titles << alert.title;
        QCOMPARE(titles, alerts);
        if (!alerts.isEmpty())
            QCOMPARE(run.alerts.shown().back().buttons, (QStringList{"Quit anyway", "Cancel"}));
        // This log line appears only when the focused field refuses its text.
        QCOMPARE(run.log.lines.contains(
                     QStringLiteral("AppDelegate:applicationShouldTerminate: unable to commit editing to terminate")),
                 !fieldAccepts);
        QCOMPARE(invoiceNumbers(storeFileIn(home.path())), stored);
        if (quits)
            return;

        // A cancelled quit keeps the run with every change; the next quit that can save keeps them.
        QVERIFY(run.session.context()->hasChanges());
        // Once the trigger is lifted and the field accepts, a second quit must save the new
        // document and quit.
        if (store == QLatin1String("failing"))
            setSavesFail(storeFileIn(home.path()), false);
        run.fieldAccepts = true;
        QCOMPARE(run.termination.applicationShouldTerminate(), Termination::Reply::TerminateNow);
        QCOMPARE(invoiceNumbers(storeFileIn(home.path())), (QStringList{"R-1", "R-2", "NEW"}));
    }

    void terminationRemembersTheSelectedDesign_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<qint64>("stored");
        // No selection (-1) stores ListController::kNotFound; the second design stores its index,
        // 1.
        QTest::newRow("none selected") << -1 << ListController::kNotFound;
        QTest::newRow("second design") << 1 << qint64(1);
    }

    void terminationRemembersTheSelectedDesign()
    {
        QFETCH(int, selected);
        QTemporaryDir home;
        Run run(home.path());
        ObjectContext *context = run.store.managedObjectContext();
        for (const char *title : {"Alpha", "Beta"})
            context->insert(QStringLiteral("Design"))->setValue(QStringLiteral("title"), QString::fromLatin1(title));
        // Rearranged so the two inserted designs are in the list before a selection index is set.
        run.session.designArrayController.rearrange();
        run.session.designArrayController.setSelectionIndex(selected);
        run.termination.applicationWillTerminate();
        QFETCH(qint64, stored);
        QCOMPARE(run.defaults.integer(QStringLiteral("selectedDesign")), stored);
        QCOMPARE(run.defaults.boolean(QStringLiteral("isNONMASAppSwitchedV2")), true);
    }

    void resigningActiveSavesOnTheNextTurn()
    {
        QTemporaryDir home;
        writeStore(home.path(), 0);
        Run run(home.path());
        run.store.managedObjectContext()->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), "A");
        // The save is only scheduled: the changes are still there until the scheduler runs its
        // tasks due now.
        run.termination.applicationDidResignActive();
        QVERIFY(run.session.context()->hasChanges());
        run.scheduler.advance(0);
        QVERIFY(!run.session.context()->hasChanges());
        QCOMPARE(invoiceNumbers(storeFileIn(home.path())), QStringList{"A"});
    }

    // The desktop's requests: a file is never opened (the File menu does that), a reopen brings the window back.
    void desktopRequests()
    {
        QTemporaryDir home;
        writeStore(home.path(), 1);
        Run run(home.path());
        run.startup.setUp();
        // Returns true although nothing is opened. The one alert sent instead points to the File
        // menu, and the store gains no change.
        QVERIFY(run.startup.openFile(home.filePath(QStringLiteral("Invoice.keft"))));
        QCOMPARE(run.alerts.shown().size(), size_t(1));
        const Alert &alert = run.alerts.shown().front();
        QCOMPARE(alert.title, QStringLiteral("Keft, Keft Documents, and the Keft Database"));
        QCOMPARE(alert.message, QStringLiteral("In order to avoid duplicate entries, hiccups, and to keep the "
                                               "database intact - please use the 'File Menu' to open documents and "
                                               "to restore the Keft database."));
        QCOMPARE(alert.buttons, QStringList{"OK"});
        QVERIFY(!run.session.context()->hasChanges());

        QVERIFY(run.startup.applicationShouldHandleReopen());
        // A reopen is handled and brings the main window to the front as the last event.
        QVERIFY(run.events.last().endsWith(QStringLiteral("front")));

        run.startup.checkForUpdates();
        // Asking for updates shows an alert that points to the package manager.
        QVERIFY(run.alerts.shown().back().message.contains(QStringLiteral("package manager")));
    }

    // Last: the German string table stays installed for the rest of the process.
    void germanTexts()
    {
        // Returns a positive count once the German table is installed.
        QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
        QTemporaryDir home;
        writeStore(home.path(), 1);
        Run run(home.path());
        run.store.managedObjectContext()->insert(QStringLiteral("Invoice"));
        // With saves failing, the quit shows both its alerts; the error is answered with OK and
        // "Quit anyway" with Cancel.
        setSavesFail(storeFileIn(home.path()), true);
        run.alerts.answerNext(DefaultButton);
        run.alerts.answerNext(AlternateButton);
        run.termination.applicationShouldTerminate();
        // AlternateButton on the notice opens its link, whose host is checked at the end.
        run.alerts.answerNext(AlternateButton);
        run.startup.loadEvoiceAlert();
        run.startup.openFile(QStringLiteral("/tmp/x.keft"));
        run.startup.checkForUpdates();
        const std::vector<Alert> &shown = run.alerts.shown();
        // Five alerts in order: the save error, "Quit anyway", the notice, the file-opening note
        // and the updates note.
        QCOMPARE(shown.size(), size_t(5));
        // Starts at the second alert, leaving the save error out. Finding " the " in any other
        // text would mean an English text is left.
        for (size_t i = 1; i < shown.size(); ++i) {
            const Alert &alert = shown[i];
            for (const QString &text : QStringList{alert.title, alert.message})
                QVERIFY2(!text.contains(QLatin1String(" the ")), qPrintable(text));
        }
        QCOMPARE(shown[1].buttons, (QStringList{"Trotzdem beenden", "Abbrechen"}));
        // The notice's link is localised too, shown by its host.
        QCOMPARE(run.desktop.opened.front().host(), QStringLiteral("www.bundesfinanzministerium.de"));
    }

    void theEngineLeavesItsSandboxForRootOnly_data()
    {
        QTest::addColumn<uint>("user");
        QTest::addColumn<bool>("withoutSandbox");
        // Only user ID 0 runs the engine without its sandbox; user IDs 1 and 1000 keep it.
        QTest::newRow("root") << 0u << true;
        QTest::newRow("the first user") << 1000u << false;
        QTest::newRow("a system user") << 1u << false;
    }

    void theEngineLeavesItsSandboxForRootOnly()
    {
        QFETCH(uint, user);
        QFETCH(bool, withoutSandbox);
        // Keeps the variable as it was; the guard puts it back or unsets it on every exit, and
        // isNull tells an unset variable from an empty one.
        const QByteArray saved = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
        const auto restore = qScopeGuard([&saved] {
            saved.isNull() ? qunsetenv("QTWEBENGINE_DISABLE_SANDBOX") : qputenv("QTWEBENGINE_DISABLE_SANDBOX", saved);
        });
        // Unset first, so the value checked afterwards comes only from the call under test.
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        MemoryLog log;
        // For root the call sets the variable to "1" and logs one line; for any other user it
        // changes nothing and logs nothing.
        QCOMPARE(startEngineWithoutSandboxForRoot(uid_t(user), log), withoutSandbox);
        QCOMPARE(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), withoutSandbox ? QByteArray("1") : QByteArray());
        QCOMPARE(log.lines, withoutSandbox ? QStringList{"running as root: the web engine starts without its sandbox"}
                                           : QStringList());
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
