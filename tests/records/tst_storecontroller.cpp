/*
 * Tests StoreController, which finds, opens, migrates, moves, imports and repairs the
 * application's SQLite store, with each Run placed in its own temporary home folder and its
 * services replaced by test doubles. Run builds the controller lazily, so a test can change the
 * settings before its first use. The store is opened by the first call to managedObjectContext.
 * Timed work runs only when a test advances the ManualScheduler, and alert answers are queued in
 * advance with answerNext. Helpers below the controller build the states a crash or another
 * program can leave behind: raw SQLite writes, a hot journal, a child process with a file-size
 * limit that acts as a full disk, and a changed umask.
 */
#include "doubles/fixedclock.h"
#include "doubles/manualscheduler.h"
#include "doubles/memorylog.h"
#include "doubles/recordingapplicationcontrol.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"
#include "records/backup/storebackups.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/storefile.h"
#include "records/storelocation/storecontroller.h"
#include "records/storelocation/storepaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <csignal>
#include <functional>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace keft;

namespace {

// A SHA-256 of the whole file. Matching digests before and after prove that not one byte of the
// file changed.
QByteArray digest(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// One application run against a temporary home folder, with every service faked.
struct Run
{
    // The settings file lies inside the home folder, so a second Run over the same home reads the
    // settings the first one synchronized. Members are constructed in declaration order: the
    // defaults and every double are built before the session that receives them.
    explicit Run(const QString &home)
        : defaults(QDir(home).filePath(QStringLiteral("prefs.plist")))
        , session(defaults, {clock, scheduler, alerts, panels, desktop, log})
        , home(home)
    {
    }

    StoreController &controller()
    {
        // Built on first use and kept, so settings changed before the first call are what the
        // controller sees at construction. The first hook counts seedings; the second counts
        // backups and then runs duringBackup, if a test has set one.
        if (!store)
            store = std::make_unique<StoreController>(
                session, application, home,
                StoreController::Hooks{[this] { ++seedings; },
                                       [this] {
                                           ++backups;
                                           if (duringBackup)
                                               duringBackup();
                                       }});
        return *store;
    }

    UserDefaults defaults;
    // A fixed time, so the dates the controller stores can be compared exactly.
    FixedClock clock{QDateTime(QDate(2026, 1, 5), QTime(9, 0))};
    ManualScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    MemoryLog log;
    RecordingApplicationControl application;
    Session session;
    QString home;
    std::unique_ptr<StoreController> store;
    int seedings = 0;
    int backups = 0;
    // Runs inside the backup hook, which lets a test look at the files on disk in the middle of a
    // move.
    std::function<void()> duringBackup;
};

// Creates the parent folders, then a store holding one Invoice with the given number. A failed
// QVERIFY here leaves only this helper; the failure is still recorded for the running test.
void writeStoreWithInvoice(const QString &file, const QString &number)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QString error;
    auto context = ObjectContext::open(file, &error);
    QVERIFY2(context, qPrintable(error));
    context->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), number);
    QVERIFY(context->save(&error));
}

// The invoice numbers in fetch order. A null context gives the marker "(no store)", so a failed
// open shows up in the comparison instead of crashing.
QStringList numbers(ObjectContext *context)
{
    QStringList result;
    if (!context)
        return {QStringLiteral("(no store)")};
    for (Record *r : context->fetchAll(QStringLiteral("Invoice")))
        result << r->text(QStringLiteral("number"));
    return result;
}

// Every alert shown, as "title | message | buttons".
QStringList shownTexts(const ScriptedAlerts &alerts)
{
    // Buttons are joined by commas, and the parts by " | ". An empty message therefore shows as
    // two spaces between the bars.
    QStringList texts;
    for (const Alert &alert : alerts.shown())
        texts << alert.title + QStringLiteral(" | ") + alert.message + QStringLiteral(" | ") + alert.buttons.join(QLatin1Char(','));
    return texts;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// An XML property list with the given entries in its top dictionary. An empty argument gives an
// empty dictionary.
QByteArray settingsPlist(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

// Goes straight to SQLite, past the store layer, to make files that layer never writes: foreign
// schemas, other journal modes, filler tables. The folder is made first so the open can create the
// file.
void execSql(const QString &path, const char *sql)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Runs `work` in a child process for which the disk is full: no file of its can grow past 4 KB, and a store is
// larger than that, so every write fails as on a full disk while every read succeeds. Returns the lines `work`
// reports.
QStringList onAFullDisk(const std::function<QStringList()> &work)
{
    // The child's report travels back to the parent through this pipe.
    int channel[2];
    if (::pipe(channel) != 0)
        return {QStringLiteral("(no pipe)")};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // The current limits are read first, so only the soft limit changes and the hard limit
        // stays as it was. Ignoring SIGXFSZ makes a write past 4096 bytes fail with an error
        // instead of killing the child.
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // All lines go out in one write, and the exit status tells the parent whether that write
        // was complete.
        const QByteArray report = work().join(QLatin1Char('\n')).toUtf8();
        const bool sent = ::write(channel[1], report.constData(), size_t(report.size())) == report.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Any abnormal end comes back as a single marker line, which fails the caller's comparison.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {QStringLiteral("(the child ended abnormally)")};
    return QString::fromUtf8(report).split(QLatin1Char('\n'));
}

// What a kill in the middle of a write to a store outside WAL mode leaves: `file` with half its pages changed
// (the document "current" renamed "torn") and the journal that undoes them.
void writeStoreWithHotJournal(const QString &file)
{
    const QString scratch = file + QStringLiteral(".scratch");
    writeStoreWithInvoice(scratch, QStringLiteral("current"));
    // Puts the scratch store in rollback-journal mode, so the open transaction keeps the original
    // pages in a "-journal" file rather than a WAL.
    execSql(scratch, "PRAGMA journal_mode=DELETE");
    sqlite3 *db = nullptr;
    sqlite3_open(scratch.toUtf8().constData(), &db);
    // A one-page cache makes SQLite write changed pages into the file before the commit.
    QCOMPARE(sqlite3_exec(db,
                          "PRAGMA cache_size=1; BEGIN; UPDATE Invoice SET number='torn'; CREATE TABLE filler(x);"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                          "INSERT INTO filler SELECT randomblob(3000) FROM n;",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    // Copies taken while the transaction is still open are what a killed writer leaves behind. The
    // copied "-journal" next to the file is a hot journal that SQLite rolls back at the next open.
    QVERIFY(QFile::copy(scratch, file));
    QVERIFY(QFile::copy(scratch + QStringLiteral("-journal"), file + QStringLiteral("-journal")));
    // Only the scratch copy is rolled back and removed; the copies at `file` keep the torn state.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QFile::remove(scratch);
}

QStringList filesIn(const QString &folder)
{
    // Includes hidden files and sorts by name, so the lists compare exactly, leftover journals and
    // partial files included.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

int mode(const QString &path)
{
    struct stat info;
    // Returns the permission bits together with the setuid, setgid and sticky bits, or -1 if the
    // path cannot be stat'ed.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

} // namespace

class StoreControllerTest : public QObject
{
    Q_OBJECT

private slots:
    // On a first start, with no earlier store and no settings, the store is created without any
    // question, the migration flag is set, and one seeding is scheduled.
    void firstStartCreatesTheStoreAndAsksNothing()
    {
        QTemporaryDir home;
        Run run(home.path());
        ObjectContext *context = run.controller().managedObjectContext();
        QVERIFY(context);
        QCOMPARE(run.session.context(), context);
        const QString folder = home.filePath(
            QStringLiteral("Library/Containers/com.zembrova.Keft/Data/Library/Application Support/com.zembrova.Keft"));
        // The default place is a container-style path under the home folder, so no store is ever
        // written outside the Run's home.
        QCOMPARE(run.controller().storeURL(), folder + QStringLiteral("/Keft.zdat"));
        for (const QString &file : storepaths::storeFiles(run.controller().storeURL()))
            QVERIFY2(QFile::exists(file), qPrintable(file));
        QVERIFY(run.alerts.shown().empty());
        QVERIFY(run.defaults.boolean(QStringLiteral("is2.0MigrationDone")));
        QCOMPARE(run.scheduler.pending().size(), size_t(1));
        QCOMPARE(run.scheduler.pending().front().at, 1.3);
        // The seeding is due at 1.3 seconds: at 1.29 it has not run, and after a further 0.01 it
        // runs once.
        run.scheduler.advance(1.29);
        QCOMPARE(run.seedings, 0);
        run.scheduler.advance(0.01);
        QCOMPARE(run.seedings, 1);
        QCOMPARE(run.controller().managedObjectContext(), context); // opened once
    }

    void firstCenterIsReadAsAtLaunch()
    {
        QTemporaryDir home;
        Run run(home.path());
        // The controller is constructed before "firstCenter" is set and opens the store
        // afterwards. Since no version question appears, the flag counts as it stood at
        // construction.
        run.controller();                                         // process start
        run.defaults.setValue(QStringLiteral("firstCenter"), true); // the start-up's set-up
        QVERIFY(run.controller().managedObjectContext());
        QVERIFY(run.alerts.shown().empty());
    }

    void decliningTheUpdateLeavesTheStoreUntouched()
    {
        QTemporaryDir home;
        // An existing store at the default place, with no custom folder.
        const QString file = storepaths::storeFileFor(false, QString(), home.path());
        QDir().mkpath(QFileInfo(file).absolutePath());
        writeStoreWithInvoice(file, QStringLiteral("old"));
        const QByteArray before = digest(file);
        Run run(home.path());
        run.defaults.setValue(QStringLiteral("firstCenter"), true);
        // DefaultButton is the first button, "Don't Update", so the user declines.
        run.alerts.answerNext(DefaultButton);
        QVERIFY(!run.controller().managedObjectContext());
        QCOMPARE(run.alerts.shown().size(), size_t(1));
        QCOMPARE(run.alerts.shown()[0].title, QStringLiteral("Warning!"));
        QCOMPARE(run.alerts.shown()[0].buttons,
                 QStringList({"Don't Update Database and Quit Keft 2", "Update Database And Use Keft 2"}));
        // Declining logs "terminate!" and makes the application transparent at once, but the
        // termination itself waits 0.1 seconds on the scheduler.
        QVERIFY(run.log.lines.contains(QStringLiteral("terminate!")));
        QVERIFY(run.application.transparent);
        QCOMPARE(run.application.terminated, 0);
        run.scheduler.advance(0.1);
        QCOMPARE(run.application.terminated, 1);
        QVERIFY(!run.defaults.boolean(QStringLiteral("is2.0MigrationDone")));
        // The store file is byte for byte as it was, and the migration flag stays unset.
        QCOMPARE(digest(file), before);
        // After a decline, further calls return no context and show no second alert.
        QVERIFY(!run.controller().managedObjectContext()); // and no second question
        QCOMPARE(run.alerts.shown().size(), size_t(1));
    }

    void acceptingTheUpdateOpensAndConfirmsLater()
    {
        QTemporaryDir home;
        Run run(home.path());
        run.defaults.setValue(QStringLiteral("firstCenter"), true);
        // With template loading already marked done, accepting schedules no seeding (seedings
        // stays 0). The "Database Updated" alert follows within 3 seconds.
        run.defaults.setValue(QStringLiteral("isKeft2TemplateLoadingDone"), true);
        run.alerts.answerNext(AlternateButton);
        QVERIFY(run.controller().managedObjectContext());
        QVERIFY(run.defaults.boolean(QStringLiteral("is2.0MigrationDone")));
        run.scheduler.advance(3.0);
        QCOMPARE(run.alerts.shown().size(), size_t(2));
        QCOMPARE(run.alerts.shown()[1].title, QStringLiteral("Database Updated"));
        QCOMPARE(run.seedings, 0);
    }

    void missingCustomFolderFailsUntilItExists()
    {
        QTemporaryDir home;
        Run run(home.path());
        const QString custom = home.filePath(QStringLiteral("elsewhere"));
        run.defaults.setValue(QStringLiteral("useCustomPath"), true);
        run.defaults.setValue(QStringLiteral("customDatabasePath"), custom);
        // The missing folder is reported and is not created.
        QVERIFY(!run.controller().managedObjectContext());
        QVERIFY(!run.session.context());
        QCOMPARE(run.alerts.shown().back().title, QStringLiteral("Failed to initialize the store"));
        QCOMPARE(run.alerts.shown().back().message, QStringLiteral("There was an error building up the data file."));
        QVERIFY(!QFileInfo::exists(custom));
        QDir().mkpath(custom);
        // A failed open is not remembered: once the folder exists, the next call opens a store
        // there.
        QVERIFY(run.controller().managedObjectContext());
        QCOMPARE(run.controller().storeURL(), custom + QStringLiteral("/Keft.zdat"));
    }

    // Every alert of the store's place, word for word; %HOME% stands for the home folder, %FILES% for the
    // application files folder. No store is ever made in the folder the program was started from.
    void alertTexts_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("expected");
        const QString failed = QStringLiteral("Failed to initialize the store | There was an error building up the data file. | OK");
        const QString notOpened = QStringLiteral("The database could not be opened. | %1 | OK");
        // A relative custom path gets the same "no folder chosen" text as a missing or empty one;
        // it is never resolved against the current folder.
        const QString noFolder = notOpened.arg(QStringLiteral("No folder is chosen for the database."));
        QTest::newRow("custom folder missing")
            << "custom folder missing"
            << QStringList{notOpened.arg(QStringLiteral("The folder %HOME%/elsewhere does not exist.")), failed};
        QTest::newRow("custom folder on, none chosen") << "custom folder on, none chosen" << QStringList{noFolder, failed};
        QTest::newRow("custom folder on, empty") << "custom folder on, empty" << QStringList{noFolder, failed};
        QTest::newRow("custom folder relative") << "custom folder relative" << QStringList{noFolder, failed};
        // This alert has an empty message.
        QTest::newRow("a file in place of the folder")
            << "a file in place of the folder"
            << QStringList{QStringLiteral("Expected a folder to store application data, found a file (%FILES%). |  | OK"),
                           failed};
        QTest::newRow("version question")
            << "version question"
            << QStringList{QStringLiteral(
                   "Warning! | Keft 2 comes with new features that require the database to be updated.\nOnce updated "
                   "you will not be able to open and edit it with an older version of Keft.\n\nIn case you don't want "
                   "to upgrade to Keft 2 - which is a paid upgrade - you need to quit Keft 2 right now and just "
                   "continue working with Keft 1.\n\nDo you want to update the database and use Keft 2? | Don't "
                   "Update Database and Quit Keft 2,Update Database And Use Keft 2")};
        QTest::newRow("database updated")
            << "database updated"
            << QStringList{QStringLiteral("Database Updated | The database was successfully updated. In case your old "
                                          "invoices don't show up just restart Keft 2 and everything will be fine. | OK")};
        QTest::newRow("no free data")
            << "no free data"
            << QStringList{QStringLiteral("Error! | Sorry - but there is no Keft free data available. It looks like you "
                                          "never actually used the free version of Keft or that you have deleted its "
                                          "data. | OK")};
        QTest::newRow("import offered by the menu")
            << "import offered by the menu"
            << QStringList{QStringLiteral(
                   "Migration from Keft free | You are about to migrate all you invoices and settings from the free "
                   "Version of Keft into this full version. This will replace any existing invoices and settings.\n\n"
                   "Do you really want to do that now? | Migrate invoices and settings from Keft free,Cancel")};
        QTest::newRow("import offered by the preferences")
            << "import offered by the preferences"
            << QStringList{QStringLiteral(
                   "Migration from Keft free | It looks like you have been using the free version of Keft.\n\nIf you "
                   "like, you can now migrate all your invoices and all your settings into this full version.\n\nThis "
                   "will replace any existing invoices and settings. Do you want to import them now?\n\nYou can do "
                   "this at any time from within the 'File' menu as well. | Migrate data from Keft free,Cancel")};
        QTest::newRow("move to a missing folder")
            << "move to a missing folder"
            << QStringList{QStringLiteral("Error! | The database could not be moved to %HOME%/missing/folder.\n\nThe "
                                          "folder %HOME%/missing/folder does not exist.\n\nKeft keeps using the "
                                          "database at its previous place. | OK")};
        QTest::newRow("move with no folder chosen")
            << "move with no folder chosen"
            << QStringList{QStringLiteral("Error! | The database could not be moved: no folder is chosen for it.\n\nKeft "
                                          "keeps using the database at its previous place. | OK")};
        QTest::newRow("move onto a store")
            << "move onto a store"
            << QStringList{QStringLiteral("Warning! | The folder you chose already holds a Keft database "
                                          "(%HOME%/shared/Keft.zdat).\n\nDo you want to replace it with the database you "
                                          "are using now? | Replace Database,Cancel")};
    }
    void alertTexts()
    {
        QFETCH(QString, scenario);
        QFETCH(QStringList, expected);
        QTemporaryDir home, startFolder;
        const QString previousFolder = QDir::currentPath();
        // Each row starts from a fresh, empty current folder, so a store wrongly made at a
        // relative path would show up in the last check.
        QVERIFY(QDir::setCurrent(startFolder.path()));
        Run run(home.path());
        auto custom = [&](const QVariant &folder) {
            run.defaults.setValue(QStringLiteral("useCustomPath"), true);
            run.defaults.setValue(QStringLiteral("customDatabasePath"), folder);
        };
        const QString files = storepaths::applicationFilesFolder(home.path());
        if (scenario == QLatin1String("custom folder missing")) {
            custom(home.filePath(QStringLiteral("elsewhere")));
        } else if (scenario == QLatin1String("custom folder on, none chosen")) {
            run.defaults.setValue(QStringLiteral("useCustomPath"), true);
        } else if (scenario == QLatin1String("custom folder on, empty")) {
            custom(QString());
        } else if (scenario == QLatin1String("custom folder relative")) {
            QDir(startFolder.path()).mkdir(QStringLiteral("data"));
            custom(QStringLiteral("data"));
        } else if (scenario == QLatin1String("a file in place of the folder")) {
            writeFile(files, "not a folder");
        } else if (scenario == QLatin1String("version question")) {
            run.defaults.setValue(QStringLiteral("firstCenter"), true);
            run.alerts.answerNext(DefaultButton);
        } else if (scenario == QLatin1String("database updated")) {
            // restartApp after a successful open shows the "Database Updated" alert.
            QVERIFY(run.controller().managedObjectContext());
            run.controller().restartApp();
        } else if (scenario == QLatin1String("no free data")) {
            run.controller().freeCD();
        } else if (scenario.startsWith(QLatin1String("import offered"))) {
            // An empty settings file of the free edition is enough for the import to be offered.
            // AlternateButton answers the offer with its second button, "Cancel".
            writeFile(storepaths::freeEditionSettingsFile(home.path()), settingsPlist(""));
            run.alerts.answerNext(AlternateButton);
            scenario.endsWith(QLatin1String("menu")) ? run.controller().freeCD() : run.controller().checkCD();
        } else if (scenario.startsWith(QLatin1String("move"))) {
            QVERIFY(run.controller().managedObjectContext());
            if (scenario.endsWith(QLatin1String("store")))
                writeStoreWithInvoice(home.filePath(QStringLiteral("shared/Keft.zdat")), QStringLiteral("theirs"));
            // "chosen" turns the custom path on without setting a folder; the other move rows
            // point at a missing folder or at the folder holding a store.
            if (scenario.endsWith(QLatin1String("chosen")))
                run.defaults.setValue(QStringLiteral("useCustomPath"), true);
            else
                custom(home.filePath(scenario.endsWith(QLatin1String("store")) ? QStringLiteral("shared")
                                                                               : QStringLiteral("missing/folder")));
            // For the replace question this is "Cancel"; for the one-button error alerts it is
            // simply the queued answer. In every move row the application keeps running and the
            // custom path setting is turned off again.
            run.alerts.answerNext(AlternateButton);
            run.controller().customPathChanged();
            QCOMPARE(run.application.terminated, 0);
            QVERIFY(!run.defaults.boolean(QStringLiteral("useCustomPath")));
        }
        // Opens the store in the rows that have not opened it yet, so alerts raised at opening are
        // included.
        run.controller().managedObjectContext();
        // The current folder is put back before any comparison, since a failing QCOMPARE leaves
        // the slot at once.
        QDir::setCurrent(previousFolder);
        expected.replaceInStrings(QStringLiteral("%HOME%"), home.path());
        expected.replaceInStrings(QStringLiteral("%FILES%"), files);
        QCOMPARE(shownTexts(run.alerts), expected);
        QCOMPARE(filesIn(startFolder.path()), QStringList());
    }

    void movingToTheSameFolderWrittenDifferentlyDeletesNothing()
    {
        QTemporaryDir home;
        Run run(home.path());
        QVERIFY(run.controller().managedObjectContext());
        // A saved invoice shows that the move loses no data.
        run.session.context()->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), QStringLiteral("1"));
        QVERIFY(run.controller().saveAction());
        const QString folder = QFileInfo(run.controller().storeURL()).absolutePath();
        run.defaults.setValue(QStringLiteral("useCustomPath"), true);
        // The path adds "/./", a step up and back into the same folder, and a trailing "//". It
        // names the store's own folder, so the move must not delete the store as if it were a
        // different one.
        run.defaults.setValue(QStringLiteral("customDatabasePath"), folder + QStringLiteral("/./../com.zembrova.Keft//"));
        run.controller().customPathChanged();
        // The backup hook runs once, the switch flag is set, and the application restarts with no
        // alert.
        QCOMPARE(run.backups, 1);
        QVERIFY(run.defaults.boolean(QStringLiteral("isNONMASAppSwitchedV2")));
        QVERIFY(run.alerts.shown().empty());
        QCOMPARE(numbers(run.session.context()), QStringList{"1"});
        QCOMPARE(run.application.terminated, 1);
        QCOMPARE(run.desktop.launched.size(), size_t(1));
        QCOMPARE(run.desktop.launched[0].program, QStringLiteral("/bin/sh"));
        // The relaunch goes through the shell: "$0" is the application path passed after the
        // command string, and the relaunch waits one second after the shell starts.
        QCOMPARE(run.desktop.launched[0].arguments,
                 QStringList({"-c", "sleep 1; exec \"$0\"", run.application.path}));
        // A new Run over the same home opens the store and still finds the invoice.
        Run next(home.path());
        QCOMPARE(numbers(next.controller().managedObjectContext()), QStringList{"1"});
    }

    void movingOntoAnExistingStoreAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("expectedThere");
        // DefaultButton replaces the store already in the folder with the one in use ("mine").
        // AlternateButton cancels, keeping "theirs" and turning the custom path off again.
        QTest::newRow("replace") << int(DefaultButton) << QStringList{"mine"};
        QTest::newRow("keep") << int(AlternateButton) << QStringList{"theirs"};
    }
    void movingOntoAnExistingStoreAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, expectedThere);
        QTemporaryDir home;
        const QString custom = home.filePath(QStringLiteral("shared"));
        QDir().mkpath(custom);
        writeStoreWithInvoice(custom + QStringLiteral("/Keft.zdat"), QStringLiteral("theirs"));
        Run run(home.path());
        QVERIFY(run.controller().managedObjectContext());
        // Left unsaved on purpose: the "replace" row shows that the move carries pending edits
        // into the copy.
        run.session.context()->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), QStringLiteral("mine"));
        run.defaults.setValue(QStringLiteral("useCustomPath"), true);
        run.defaults.setValue(QStringLiteral("customDatabasePath"), custom);
        run.alerts.answerNext(answer);
        run.controller().customPathChanged();
        QCOMPARE(run.alerts.shown().size(), size_t(1));
        QString error;
        auto there = ObjectContext::open(custom + QStringLiteral("/Keft.zdat"), &error);
        QCOMPARE(numbers(there.get()), expectedThere);
        // Only a replacement restarts the application and keeps the custom path on.
        if (answer == DefaultButton) {
            QCOMPARE(run.application.terminated, 1);
            QVERIFY(run.defaults.boolean(QStringLiteral("useCustomPath")));
        } else {
            QCOMPARE(run.application.terminated, 0);
            QVERIFY(!run.defaults.boolean(QStringLiteral("useCustomPath")));
        }
    }

    // A start after a kill during the move must open the store in use or the complete copy, never an empty or
    // half-written file at the new place: the settings on disk name the new place only once the copy is there.
    void whileTheStoreMovesTheSettingsNameTheStoreInUse()
    {
        QTemporaryDir home;
        const QString custom = home.filePath(QStringLiteral("shared"));
        QDir().mkpath(custom);
        Run run(home.path());
        QVERIFY(run.controller().managedObjectContext());
        const QString source = run.controller().storeURL();
        run.defaults.setValue(QStringLiteral("useCustomPath"), true);
        run.defaults.setValue(QStringLiteral("customDatabasePath"), custom);
        // The new place is written to disk before the move starts. The check at the backup step
        // shows that the controller names the old place on disk again until the copy exists.
        QVERIFY(run.defaults.synchronize());
        // Reads a separate UserDefaults over the same file, so it sees only what has been
        // synchronized, not run.defaults' values in memory.
        auto storeOnDisk = [&] {
            UserDefaults onDisk(QDir(home.path()).filePath(QStringLiteral("prefs.plist")));
            return storepaths::storeFileFor(onDisk.boolean(QStringLiteral("useCustomPath")),
                                            onDisk.string(QStringLiteral("customDatabasePath")), home.path());
        };
        QString duringTheMove;
        run.duringBackup = [&] { duringTheMove = storeOnDisk(); };
        run.controller().customPathChanged();
        QCOMPARE(duringTheMove, source);
        QCOMPARE(storeOnDisk(), custom + QStringLiteral("/Keft.zdat"));
        QCOMPARE(run.application.terminated, 1);
    }

    void aFailedMoveIsReportedAndUndone()
    {
        QTemporaryDir home;
        Run run(home.path());
        QVERIFY(run.controller().managedObjectContext());
        const QString before = run.controller().storeURL();
        run.defaults.setValue(QStringLiteral("useCustomPath"), true);
        // A folder that does not exist, so the move fails after the store is already open.
        run.defaults.setValue(QStringLiteral("customDatabasePath"), home.filePath(QStringLiteral("missing/folder")));
        run.controller().customPathChanged();
        QCOMPARE(run.alerts.shown().back().title, QStringLiteral("Error!"));
        QCOMPARE(run.application.terminated, 0);
        // The custom path is turned off again, and the store in use stays open at its old place.
        QVERIFY(!run.defaults.boolean(QStringLiteral("useCustomPath")));
        QCOMPARE(run.controller().storeURL(), before);
        QVERIFY(run.session.context());
    }

    void importFromTheFreeEdition()
    {
        QTemporaryDir home;
        const QString freeStore = storepaths::freeEditionStoreFile(home.path());
        const QString freeSettings = storepaths::freeEditionSettingsFile(home.path());
        Run run(home.path());
        run.alerts.answerNext(DefaultButton);
        // With no free-edition data on disk, the menu entry shows only an error.
        run.controller().freeCD();
        QCOMPARE(run.alerts.shown().back().title, QStringLiteral("Error!"));

        QDir().mkpath(QFileInfo(freeStore).absolutePath());
        QDir().mkpath(QFileInfo(freeSettings).absolutePath());
        // The free edition's store with its last change still in the WAL: the open connection keeps it there.
        QString error;
        // The connection is kept open for the rest of the test, so the saved invoice stays in the
        // WAL. The import has to take it from there.
        auto freeContext = ObjectContext::open(freeStore, &error);
        freeContext->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), QStringLiteral("free-1"));
        QVERIFY(freeContext->save(&error));
        QFile settings(freeSettings);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        // The free edition's own idea of the store's place must not lead the next start away from the import.
        settings.write(settingsPlist("<key>prefsCompany</key><string>Free Ltd</string><key>useCustomPath</key><true/>"
                                    "<key>customDatabasePath</key><string>/nowhere</string>"));
        settings.close();

        // A pending, unsaved invoice and a full-version setting ("prefsCurrency") are set before
        // the import. Neither comes from the free edition.
        QVERIFY(run.controller().managedObjectContext());
        run.session.context()->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), QStringLiteral("full-1"));
        run.defaults.setValue(QStringLiteral("prefsCurrency"), QStringLiteral("EUR"));
        run.alerts.answerNext(DefaultButton);
        run.controller().freeCD();
        QVERIFY(run.log.lines.contains(QStringLiteral("IMPORT FROM FREE!!!")));
        // Settings the free edition has are taken over ("prefsCompany"); those it lacks keep their
        // full-version values.
        QCOMPARE(run.defaults.string(QStringLiteral("prefsCompany")), QStringLiteral("Free Ltd"));
        QCOMPARE(run.defaults.string(QStringLiteral("prefsCurrency")), QStringLiteral("EUR"));
        QVERIFY(run.application.assistantEnded);
        // The save made on quitting after the import must not write the pending "full-1" into the
        // imported store; the next start shows only "free-1".
        QVERIFY(run.controller().saveAction()); // the quit's save writes nothing over the import
        // The flags are set and the application terminates only once the scheduler has advanced.
        run.scheduler.advance(2.0);
        QVERIFY(run.defaults.boolean(QStringLiteral("isMigrationFromFreeDone")));
        QVERIFY(run.defaults.boolean(QStringLiteral("justMigratedFrommFree")));
        QVERIFY(run.defaults.boolean(QStringLiteral("isAssiDone")));
        QCOMPARE(run.application.terminated, 1);
        // The free edition's custom path is not taken over, so the next start opens the imported
        // store at the default place.
        QVERIFY(!run.defaults.boolean(QStringLiteral("useCustomPath")));
        Run next(home.path());
        QCOMPARE(numbers(next.controller().managedObjectContext()), QStringList{"free-1"});
        // The store it replaced was kept only until the imported one opened.
        QVERIFY(!QFile::exists(next.controller().storeURL() + QStringLiteral(".bak")));
    }

    // A failed import leaves the settings, the store and the pending edits as they were, and says so.
    void aFailedImportChangesNothing_data()
    {
        QTest::addColumn<QString>("freeStore");
        QTest::addColumn<QString>("reason");
        // Each row breaks one input and names the text the error message must contain after the
        // fixed opening.
        QTest::newRow("another program's database") << "other program" << "The file is not a Keft database.";
        QTest::newRow("empty file") << "empty" << "The file is not a Keft database.";
        QTest::newRow("damaged store") << "damaged" << "database disk image is malformed";
        QTest::newRow("unreadable settings") << "unreadable settings" << "The settings of Keft free cannot be read.";
    }
    void aFailedImportChangesNothing()
    {
        QFETCH(QString, freeStore);
        QFETCH(QString, reason);
        QTemporaryDir home;
        const QString freeStoreFile = storepaths::freeEditionStoreFile(home.path());
        writeFile(storepaths::freeEditionSettingsFile(home.path()),
                  freeStore == QLatin1String("unreadable settings") ? QByteArray("<plist><dict><key>")
                                                                    : settingsPlist("<key>invCount</key><integer>3</integer>"));
        if (freeStore == QLatin1String("other program")) {
            execSql(freeStoreFile, "CREATE TABLE songs(title TEXT); INSERT INTO songs VALUES('x');");
        } else if (freeStore == QLatin1String("empty")) {
            writeFile(freeStoreFile, QByteArray());
        } else {
            writeStoreWithInvoice(freeStoreFile, QStringLiteral("free-1"));
            if (freeStore == QLatin1String("damaged")) {
                // The journal mode is changed so every page lives in the main file; the 40000-byte
                // blob makes the file span many pages, all of which are overwritten next.
                execSql(freeStoreFile, "PRAGMA journal_mode=DELETE; CREATE TABLE filler(x); "
                                       "INSERT INTO filler VALUES(randomblob(40000));");
                QFile file(freeStoreFile);
                QVERIFY(file.open(QIODevice::ReadWrite));
                file.seek(4096); // every page after the first
                file.write(QByteArray(file.size() - 4096, '\x5a'));
            }
        }
        const QByteArray freeBefore = digest(freeStoreFile);

        Run run(home.path());
        // Differs from the free edition's 3, so any partial settings import would show.
        run.defaults.setValue(QStringLiteral("invCount"), 500);
        ObjectContext *context = run.controller().managedObjectContext();
        context->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), QStringLiteral("saved"));
        QVERIFY(run.controller().saveAction());
        const QString store = run.controller().storeURL();
        const QByteArray storeBefore = digest(store);
        // An unsaved record that the failed import must neither save nor drop.
        Record *pending = context->insert(QStringLiteral("Invoice"));
        pending->setValue(QStringLiteral("number"), QStringLiteral("pending"));
        // Runs the import at once. The single alert checked below is the error, so no question is
        // asked first.
        run.controller().importFromCD();

        QCOMPARE(run.alerts.shown().size(), size_t(1));
        QCOMPARE(run.alerts.shown()[0].title, QStringLiteral("Error!"));
        const QString prefix =
            QStringLiteral("The data of Keft free could not be imported. Your data is left as it was.\n\n") + reason;
        QVERIFY2(run.alerts.shown()[0].message.startsWith(prefix), qPrintable(run.alerts.shown()[0].message));
        QCOMPARE(run.defaults.integer(QStringLiteral("invCount")), 500);
        QVERIFY(!run.defaults.contains(QStringLiteral("isMigrationFromFreeDone")));
        QCOMPARE(run.session.context(), context);
        QVERIFY(context->hasChanges()); // the pending document is still pending
        QCOMPARE(digest(store), storeBefore);
        // The store folder holds only the store and its WAL files: no leftover copy, backup or
        // staging file.
        QCOMPARE(filesIn(QFileInfo(store).absolutePath()), QStringList({"Keft.zdat", "Keft.zdat-shm", "Keft.zdat-wal"}));
        QCOMPARE(digest(freeStoreFile), freeBefore);
        // Nothing scheduled by the failed import ends the application, even after 5 seconds.
        run.scheduler.advance(5.0);
        QCOMPARE(run.application.terminated, 0);
        QVERIFY(run.controller().saveAction());
        // The pending record is still in the context and can be saved next to the earlier one.
        QCOMPARE(numbers(context), QStringList({"saved", "pending"}));
    }

    // A kill at any step of a store restore leaves a store that opens with the old or the new data, also while a
    // restored store that does not open is undone.
    void aKillDuringARestoreLeavesAStore_data()
    {
        QTest::addColumn<bool>("restoredStoreOpens");
        QTest::addColumn<QStringList>("inUse");
        QTest::newRow("restored") << true << QStringList{"new"};
        QTest::newRow("the restored store does not open") << false << QStringList{"old"};
    }
    void aKillDuringARestoreLeavesAStore()
    {
        QFETCH(bool, restoredStoreOpens);
        QFETCH(QStringList, inUse);
        QTemporaryDir home, snapshots;
        const QString chosen = home.filePath(QStringLiteral("chosen.sqlite"));
        // The file the restore will take from the file panel holds "new"; the store in use holds
        // "old".
        writeStoreWithInvoice(chosen, QStringLiteral("new"));
        Run run(home.path());
        QVERIFY(run.controller().managedObjectContext());
        run.session.context()->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), QStringLiteral("old"));
        QVERIFY(run.controller().saveAction());
        const QString folder = QFileInfo(run.controller().storeURL()).absolutePath();
        // An older ".bak" that this restore may replace once the store it keeps is safely copied.
        writeStoreWithInvoice(run.controller().storeURL() + QStringLiteral(".bak"), QStringLiteral("older"));

        // At each step, the files as a kill would leave them, in a home of their own.
        QStringList homes;
        // A copy of the controller's live-store hooks, so this test can wrap them without changing
        // the controller's own.
        LiveStore live = run.controller().liveStore();
        // Called at each step of the restore. It copies the store folder into a separate home,
        // which stands for the disk as a kill at that step would leave it.
        live.stepTaken = [&] {
            const QString snapshotHome = snapshots.filePath(QString::number(homes.size()));
            const QString copy = storepaths::applicationFilesFolder(snapshotHome);
            QDir().mkpath(copy);
            for (const QString &file : filesIn(folder))
                QFile::copy(QDir(folder).filePath(file), QDir(copy).filePath(file));
            homes << snapshotHome;
        };
        if (!restoredStoreOpens)
            live.reopen = [reopen = live.reopen, opened = 0]() mutable { return ++opened == 1 ? nullptr : reopen(); };
        StoreBackups backups(run.session, live, home.path());
        run.panels.answerNext(chosen);
        backups.restoreCDAction();
        QCOMPARE(numbers(run.session.context()), inUse);
        // A restored store that does not open is undone and reported with one alert; a successful
        // restore asks nothing.
        QCOMPARE(run.alerts.shown().size(), size_t(restoredStoreOpens ? 0 : 1));
        QCOMPARE(filesIn(folder), QStringList({"Keft.zdat", "Keft.zdat-shm", "Keft.zdat-wal"}));
        // At least four steps are snapshotted.
        QVERIFY(homes.size() >= 4);

        for (const QString &snapshotHome : std::as_const(homes)) {
            // Each snapshot is opened as a fresh start would open it, and must show either all the
            // old data or all the new.
            Run next(snapshotHome);
            const QStringList found = numbers(next.controller().managedObjectContext());
            QVERIFY2(found == QStringList{"old"} || found == QStringList{"new"},
                     qPrintable(snapshotHome + QStringLiteral(": ") + found.join(QLatin1Char(','))));
            const QString copy = storepaths::applicationFilesFolder(snapshotHome);
            QCOMPARE(filesIn(copy), QStringList({"Keft.zdat", "Keft.zdat-shm", "Keft.zdat-wal"}));
            // The store is closed before it is verified, so the check sees the file with no open
            // connection.
            next.controller().closeStore();
            QString error;
            QVERIFY2(StoreFile::verify(copy + QStringLiteral("/Keft.zdat"), &error), qPrintable(error));
        }
    }

    // What a kill in the middle of a swap leaves, and what the next opening makes of it.
    void leftoversOfASwapAtOpening_data()
    {
        // How each row lays out the store, the ".bak" and the ".incoming" file before opening.
        QTest::addColumn<QString>("store");    // missing, empty, foreign, ours
        QTest::addColumn<QString>("bak");      // none, old, damaged
        QTest::addColumn<QString>("incoming"); // none, new, truncated
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("leftAround");
        const QStringList files{"Keft.zdat", "Keft.zdat-shm", "Keft.zdat-wal"};
        // With the store gone, a readable ".bak" wins over the staged ".incoming"; with no ".bak",
        // or a damaged one, the staged file is used.
        QTest::newRow("store gone between two renames") << "missing" << "old" << "new" << QStringList{"old"} << files;
        QTest::newRow("store gone, only the staged file") << "missing" << "none" << "new" << QStringList{"new"} << files;
        QTest::newRow("store gone, the kept copy damaged") << "missing" << "damaged" << "new" << QStringList{"new"} << files;
        QTest::newRow("an empty store made after the loss") << "empty" << "old" << "none" << QStringList{"old"} << files;
        // A file that is not a store is kept under the name ".unreadable" instead of being
        // deleted, and the ".bak" is opened.
        QTest::newRow("another program's file in the store's place")
            << "foreign" << "old" << "none" << QStringList{"old"} << files + QStringList{"Keft.zdat.unreadable"};
        // When the store itself is intact, it wins, and the ".bak" and ".incoming" files are
        // cleared away.
        QTest::newRow("killed while staging") << "ours" << "old" << "truncated" << QStringList{"current"} << files;
        QTest::newRow("killed before the rename") << "ours" << "old" << "new" << QStringList{"current"} << files;
        // A "-journal" left at the store's name by another file must not be applied to the
        // restored ".bak".
        QTest::newRow("store gone, another file's journal under its name")
            << "journal only" << "old" << "new" << QStringList{"old"} << files;
        // The hot journal is rolled back, so "torn" becomes "current" again.
        QTest::newRow("killed while the store was folded into one file")
            << "ours, hot journal" << "old" << "new" << QStringList{"current"} << files;
    }
    void leftoversOfASwapAtOpening()
    {
        QFETCH(QString, store);
        QFETCH(QString, bak);
        QFETCH(QString, incoming);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, leftAround);
        QTemporaryDir home;
        const QString file = storepaths::storeFileFor(false, QString(), home.path());
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (store == QLatin1String("empty"))
            writeFile(file, QByteArray());
        else if (store == QLatin1String("foreign"))
            execSql(file, "CREATE TABLE songs(title TEXT);");
        else if (store == QLatin1String("ours"))
            writeStoreWithInvoice(file, QStringLiteral("current"));
        else if (store.contains(QLatin1String("journal")))
            writeStoreWithHotJournal(file);
        // Removes the torn store but keeps its hot journal, so only the journal is left at the
        // store's name.
        if (store == QLatin1String("journal only"))
            QVERIFY(QFile::remove(file));
        // The ".bak" is put in rollback-journal mode, so its whole contents are in one file, as a
        // swap leaves it.
        if (bak != QLatin1String("none")) { // one file, as a swap keeps it
            writeStoreWithInvoice(file + QStringLiteral(".bak"), QStringLiteral("old"));
            execSql(file + QStringLiteral(".bak"), "PRAGMA journal_mode=DELETE");
        }
        if (bak == QLatin1String("damaged"))
            writeFile(file + QStringLiteral(".bak"), "SQLite format 3");
        if (incoming != QLatin1String("none")) {
            writeStoreWithInvoice(file + QStringLiteral(".incoming"), QStringLiteral("new"));
            execSql(file + QStringLiteral(".incoming"), "PRAGMA journal_mode=DELETE");
        }
        if (incoming == QLatin1String("truncated"))
            QVERIFY(QFile::resize(file + QStringLiteral(".incoming"), 1024));
        // Both half-written copies are there in every row; each row's expected listing shows they
        // are removed at opening.
        writeFile(file + QStringLiteral(".bak.partial"), "half a copy");
        writeFile(file + QStringLiteral(".partial"), "half a copy");

        Run run(home.path());
        QCOMPARE(numbers(run.controller().managedObjectContext()), opened);
        QCOMPARE(filesIn(QFileInfo(file).absolutePath()).join(QLatin1Char(' ')), leftAround.join(QLatin1Char(' ')));
        run.controller().closeStore();
        QString error;
        QVERIFY2(StoreFile::verify(file, &error), qPrintable(error));
    }

    // A store on a full disk opens as it is and shows its documents: opening writes only what must change. A
    // save that cannot be written is shown, and the store keeps what it held until the disk has room again.
    void aStoreOnAFullDisk_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("WAL, read by another program meanwhile") << QStringLiteral("read meanwhile");
        QTest::newRow("WAL, without its index") << QStringLiteral("alone");
        QTest::newRow("rollback journal, as a restore leaves it") << QStringLiteral("rollback journal");
    }

    void aStoreOnAFullDisk()
    {
        QFETCH(QString, state);
        QTemporaryDir home;
        const QString file = storepaths::storeFileFor(false, QString(), home.path());
        {
            // The first Run is scoped, so its store is closed before the file is changed and the
            // child opens it.
            Run first(home.path());
            ObjectContext *context = first.controller().managedObjectContext();
            QVERIFY(context);
            for (const char *number : {"RE-2026-017", "RE-2026-018"})
                context->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), QString::fromLatin1(number));
            QVERIFY(first.controller().saveAction());
        }
        if (state == QLatin1String("rollback journal"))
            execSql(file, "PRAGMA journal_mode=DELETE");
        // Another program that reads the store keeps its index ("-shm") in place.
        sqlite3 *reader = nullptr;
        if (state == QLatin1String("read meanwhile")) {
            // The read-only reader runs one query and stays open until after the child, so the
            // store's "-shm" index is in use throughout.
            QCOMPARE(sqlite3_open_v2(file.toUtf8().constData(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
            QCOMPARE(sqlite3_exec(reader, "SELECT count(*) FROM Invoice", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        const QByteArray before = digest(file);

        // Runs only in the forked child, on a copy of this process. The open, the failed save and
        // the alerts leave the parent's objects untouched; only the files are shared.
        const QStringList seen = onAFullDisk([&home] {
            Run run(home.path());
            ObjectContext *context = run.controller().managedObjectContext();
            QStringList lines{numbers(context).join(QLatin1Char(','))};
            if (context) {
                context->fetchAll(QStringLiteral("Invoice")).first()->setValue(QStringLiteral("number"),
                                                                              QStringLiteral("RE-2026-019"));
                lines << (run.controller().saveAction() ? QStringLiteral("saved") : QStringLiteral("not saved"));
            }
            for (const Alert &alert : run.alerts.shown())
                lines << alert.title;
            return lines;
        });
        // The reader is opened only in the "read meanwhile" row; SQLite's close accepts a null
        // handle.
        sqlite3_close(reader);
        // Both invoices are shown, the save fails, and the only alert is the save error; opening
        // on the full disk raises none.
        QCOMPARE(seen, QStringList({QStringLiteral("RE-2026-017,RE-2026-018"), QStringLiteral("not saved"),
                                    QStringLiteral("The changes could not be saved.")}));
        // The failed save leaves the store byte for byte as it was.
        QCOMPARE(digest(file), before);

        // With room on the disk again, the same store opens, the same change saves, and the file
        // verifies.
        Run after(home.path());
        ObjectContext *context = after.controller().managedObjectContext();
        QCOMPARE(numbers(context), QStringList({QStringLiteral("RE-2026-017"), QStringLiteral("RE-2026-018")}));
        context->fetchAll(QStringLiteral("Invoice")).first()->setValue(QStringLiteral("number"),
                                                                       QStringLiteral("RE-2026-019"));
        QVERIFY(after.controller().saveAction());
        after.controller().closeStore();
        QString error;
        QVERIFY2(StoreFile::verify(file, &error), qPrintable(error));
    }

    // Client data is the user's alone, whatever the umask allows.
    void storeFilesAndFoldersArePrivate_data()
    {
        QTest::addColumn<int>("umask");
        QTest::newRow("umask 000") << 0000;
        QTest::newRow("umask 022") << 0022;
        QTest::newRow("umask 077") << 0077;
    }
    void storeFilesAndFoldersArePrivate()
    {
        // The local umask hides the system call of the same name, so the calls below use ::umask.
        QFETCH(int, umask);
        const int fileMode = 0600, folderMode = 0700;
        QTemporaryDir home;
        // Applies to the settings file, the store and every folder made while it is set. It is
        // restored right after the save, so later tests run with the old mask.
        const mode_t previous = ::umask(mode_t(umask));
        const QString settingsFile = home.filePath(QStringLiteral(".config/Keft/com.zembrova.Keft.plist"));
        {
            UserDefaults defaults(settingsFile);
            defaults.setValue(QStringLiteral("prefsCompany"), QStringLiteral("Ltd"));
            defaults.synchronize();
        }
        QStringList folders, files{settingsFile};
        for (QString folder = QFileInfo(settingsFile).absolutePath(); folder != home.path();
             folder = QFileInfo(folder).absolutePath())
            folders << folder;
        Run run(home.path());
        QVERIFY(run.controller().managedObjectContext());
        run.session.context()->insert(QStringLiteral("Invoice"));
        QVERIFY(run.controller().saveAction());
        ::umask(previous);
        files << storepaths::storeFiles(run.controller().storeURL());
        for (QString folder = QFileInfo(run.controller().storeURL()).absolutePath(); folder != home.path();
             folder = QFileInfo(folder).absolutePath())
            folders << folder;
        // Two folders lie under the home on the settings side (".config" and its "Keft" child),
        // and seven on the store side, from "Library" down to the store's own folder: 9 in all.
        QCOMPARE(folders.size(), 9);
        for (const QString &path : std::as_const(files))
            QVERIFY2(mode(path) == fileMode, qPrintable(QStringLiteral("%1: %2").arg(path).arg(mode(path), 0, 8)));
        for (const QString &path : std::as_const(folders))
            QVERIFY2(mode(path) == folderMode, qPrintable(QStringLiteral("%1: %2").arg(path).arg(mode(path), 0, 8)));
    }

    void germanTexts()
    {
        QTranslator german;
        // Loads the German catalogue from the resources and installs it before any alert text is
        // built.
        QVERIFY(german.load(QStringLiteral(":/i18n/keft_de.qm")));
        QCoreApplication::installTranslator(&german);
        QTemporaryDir home;
        writeFile(storepaths::freeEditionSettingsFile(home.path()), settingsPlist(""));
        // An empty store file makes the import fail with "not a database". Turning on the custom
        // path with no folder makes the move fail next.
        writeFile(storepaths::freeEditionStoreFile(home.path()), QByteArray());
        Run run(home.path());
        QVERIFY(run.controller().managedObjectContext());
        run.controller().importFromCD();
        run.defaults.setValue(QStringLiteral("useCustomPath"), true);
        run.controller().customPathChanged();
        // The translator is removed before comparing, so it cannot stay installed for later tests.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(shownTexts(run.alerts),
                 QStringList({QStringLiteral("Fehler! | Die Daten von Keft free konnten nicht importiert werden. Ihre "
                                             "Daten bleiben, wie sie waren.\n\nDie Datei ist keine Keft-Datenbank. | OK"),
                              QStringLiteral("Fehler! | Die Datenbank konnte nicht verschoben werden: Es ist kein Ordner "
                                             "für sie gewählt.\n\nKeft verwendet weiter die Datenbank an ihrem "
                                             "bisherigen Ort. | OK")}));
    }

    void iCloudOnlyRecordsFlags()
    {
        QTemporaryDir home;
        Run run(home.path());
        // The check records "isiCloudAvailable" as a stored false, not as an absent key.
        run.controller().threadedIcloudCheck();
        QVERIFY(run.defaults.contains(QStringLiteral("isiCloudAvailable")));
        QVERIFY(!run.defaults.boolean(QStringLiteral("isiCloudAvailable")));
        // iCloudNF sets "isICloudAllowed" and logs "iCloudNF: NO" as its last log line.
        run.controller().iCloudNF();
        QVERIFY(run.defaults.value(keft::setting::isICloudAllowed));
        QCOMPARE(run.log.lines.last(), QStringLiteral("iCloudNF: NO"));
    }
};

QTEST_GUILESS_MAIN(StoreControllerTest)
#include "tst_storecontroller.moc"
