#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/storelocation/storecontroller.h"
#include "records/storelocation/storepaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace keft;

namespace {

QByteArray digest(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// One application run against a temporary home folder, with every service faked.
struct Run
{
    explicit Run(const QString &home)
        : defaults(QDir(home).filePath(QStringLiteral("prefs.plist")))
        , session(defaults, {clock, scheduler, alerts, panels, desktop, log})
        , home(home)
    {
    }

    StoreController &controller()
    {
        if (!store)
            store = std::make_unique<StoreController>(
                session, application, home,
                StoreController::Hooks{[this] { ++seedings; }, [this] { ++backups; }});
        return *store;
    }

    UserDefaults defaults;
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
};

void writeStoreWithInvoice(const QString &file, const QString &number)
{
    QString error;
    auto context = ObjectContext::open(file, &error);
    QVERIFY2(context, qPrintable(error));
    context->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), number);
    QVERIFY(context->save(&error));
}

QStringList numbers(ObjectContext *context)
{
    QStringList result;
    for (Record *r : context->fetchAll(QStringLiteral("Invoice")))
        result << r->text(QStringLiteral("number"));
    return result;
}

} // namespace

class StoreControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void firstStartCreatesTheStoreAndAsksNothing()
    {
        QTemporaryDir home;
        Run run(home.path());
        ObjectContext *context = run.controller().managedObjectContext();
        QVERIFY(context);
        QCOMPARE(run.session.context(), context);
        const QString folder = home.filePath(
            QStringLiteral("Library/Containers/com.zembrova.Keft/Data/Library/Application Support/com.zembrova.Keft"));
        QCOMPARE(run.controller().storeURL(), folder + QStringLiteral("/Keft.zdat"));
        for (const QString &file : storepaths::storeFiles(run.controller().storeURL()))
            QVERIFY2(QFile::exists(file), qPrintable(file));
        QVERIFY(run.alerts.shown().empty());
        QVERIFY(run.defaults.boolean(QStringLiteral("is2.0MigrationDone")));
        QCOMPARE(run.scheduler.pending().size(), size_t(1));
        QCOMPARE(run.scheduler.pending().front().at, 1.3);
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
        run.controller();                                         // process start
        run.defaults.setValue(QStringLiteral("firstCenter"), true); // the start-up's set-up
        QVERIFY(run.controller().managedObjectContext());
        QVERIFY(run.alerts.shown().empty());
    }

    void decliningTheUpdateLeavesTheStoreUntouched()
    {
        QTemporaryDir home;
        const QString file = storepaths::storeFileFor(false, QString(), home.path());
        QDir().mkpath(QFileInfo(file).absolutePath());
        writeStoreWithInvoice(file, QStringLiteral("old"));
        const QByteArray before = digest(file);
        Run run(home.path());
        run.defaults.setValue(QStringLiteral("firstCenter"), true);
        run.alerts.answerNext(DefaultButton);
        QVERIFY(!run.controller().managedObjectContext());
        QCOMPARE(run.alerts.shown().size(), size_t(1));
        QCOMPARE(run.alerts.shown()[0].title, QStringLiteral("Warning!"));
        QCOMPARE(run.alerts.shown()[0].buttons,
                 QStringList({"Don't Update Database and Quit Keft 2", "Update Database And Use Keft 2"}));
        QVERIFY(run.log.lines.contains(QStringLiteral("terminate!")));
        QVERIFY(run.application.transparent);
        QCOMPARE(run.application.terminated, 0);
        run.scheduler.advance(0.1);
        QCOMPARE(run.application.terminated, 1);
        QVERIFY(!run.defaults.boolean(QStringLiteral("is2.0MigrationDone")));
        QCOMPARE(digest(file), before);
        QVERIFY(!run.controller().managedObjectContext()); // and no second question
        QCOMPARE(run.alerts.shown().size(), size_t(1));
    }

    void acceptingTheUpdateOpensAndConfirmsLater()
    {
        QTemporaryDir home;
        Run run(home.path());
        run.defaults.setValue(QStringLiteral("firstCenter"), true);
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
        QVERIFY(!run.controller().managedObjectContext());
        QVERIFY(!run.session.context());
        QCOMPARE(run.alerts.shown().back().title, QStringLiteral("Failed to initialize the store"));
        QCOMPARE(run.alerts.shown().back().message, QStringLiteral("There was an error building up the data file."));
        QVERIFY(!QFileInfo::exists(custom));
        QDir().mkpath(custom);
        QVERIFY(run.controller().managedObjectContext());
        QCOMPARE(run.controller().storeURL(), custom + QStringLiteral("/Keft.zdat"));
    }

    void aFileInPlaceOfTheFolderIsAnError()
    {
        QTemporaryDir home;
        const QString folder = storepaths::applicationFilesFolder(home.path());
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Run run(home.path());
        QVERIFY(!run.controller().managedObjectContext());
        QVERIFY(run.alerts.shown().front().title.startsWith(QStringLiteral("Expected a folder")));
    }

    void movingToTheSameFolderWrittenDifferentlyDeletesNothing()
    {
        QTemporaryDir home;
        Run run(home.path());
        QVERIFY(run.controller().managedObjectContext());
        run.session.context()->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), QStringLiteral("1"));
        QVERIFY(run.controller().saveAction());
        const QString folder = QFileInfo(run.controller().storeURL()).absolutePath();
        run.defaults.setValue(QStringLiteral("useCustomPath"), true);
        run.defaults.setValue(QStringLiteral("customDatabasePath"), folder + QStringLiteral("/./../com.zembrova.Keft//"));
        run.controller().customPathChanged();
        QCOMPARE(run.backups, 1);
        QVERIFY(run.defaults.boolean(QStringLiteral("isNONMASAppSwitchedV2")));
        QVERIFY(run.alerts.shown().empty());
        QCOMPARE(numbers(run.session.context()), QStringList{"1"});
        QCOMPARE(run.application.terminated, 1);
        QCOMPARE(run.desktop.launched.size(), size_t(1));
        QCOMPARE(run.desktop.launched[0].program, QStringLiteral("/bin/sh"));
        QCOMPARE(run.desktop.launched[0].arguments,
                 QStringList({"-c", "sleep 1; exec \"$0\"", run.application.path}));
        Run next(home.path());
        QCOMPARE(numbers(next.controller().managedObjectContext()), QStringList{"1"});
    }

    void movingOntoAnExistingStoreAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("expectedThere");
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
        run.session.context()->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), QStringLiteral("mine"));
        run.defaults.setValue(QStringLiteral("useCustomPath"), true);
        run.defaults.setValue(QStringLiteral("customDatabasePath"), custom);
        run.alerts.answerNext(answer);
        run.controller().customPathChanged();
        QCOMPARE(run.alerts.shown().size(), size_t(1));
        QString error;
        auto there = ObjectContext::open(custom + QStringLiteral("/Keft.zdat"), &error);
        QCOMPARE(numbers(there.get()), expectedThere);
        if (answer == DefaultButton) {
            QCOMPARE(run.application.terminated, 1);
            QVERIFY(run.defaults.boolean(QStringLiteral("useCustomPath")));
        } else {
            QCOMPARE(run.application.terminated, 0);
            QVERIFY(!run.defaults.boolean(QStringLiteral("useCustomPath")));
        }
    }

    void aFailedMoveIsReportedAndUndone()
    {
        QTemporaryDir home;
        Run run(home.path());
        QVERIFY(run.controller().managedObjectContext());
        const QString before = run.controller().storeURL();
        run.defaults.setValue(QStringLiteral("useCustomPath"), true);
        run.defaults.setValue(QStringLiteral("customDatabasePath"), home.filePath(QStringLiteral("missing/folder")));
        run.controller().customPathChanged();
        QCOMPARE(run.alerts.shown().back().title, QStringLiteral("Error!"));
        QCOMPARE(run.application.terminated, 0);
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
        run.controller().freeCD();
        QCOMPARE(run.alerts.shown().back().title, QStringLiteral("Error!"));

        QDir().mkpath(QFileInfo(freeStore).absolutePath());
        QDir().mkpath(QFileInfo(freeSettings).absolutePath());
        // The free edition's store with its last change still in the WAL: the open connection keeps it there.
        QString error;
        auto freeContext = ObjectContext::open(freeStore, &error);
        freeContext->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), QStringLiteral("free-1"));
        QVERIFY(freeContext->save(&error));
        QFile settings(freeSettings);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                       "<key>prefsCompany</key><string>Free Ltd</string></dict></plist>");
        settings.close();

        QVERIFY(run.controller().managedObjectContext());
        run.session.context()->insert(QStringLiteral("Invoice"))->setValue(QStringLiteral("number"), QStringLiteral("full-1"));
        run.defaults.setValue(QStringLiteral("prefsCurrency"), QStringLiteral("EUR"));
        run.alerts.answerNext(DefaultButton);
        run.controller().freeCD();
        QVERIFY(run.log.lines.contains(QStringLiteral("IMPORT FROM FREE!!!")));
        QCOMPARE(run.defaults.string(QStringLiteral("prefsCompany")), QStringLiteral("Free Ltd"));
        QCOMPARE(run.defaults.string(QStringLiteral("prefsCurrency")), QStringLiteral("EUR"));
        QVERIFY(run.application.assistantEnded);
        QVERIFY(run.controller().saveAction()); // the quit's save writes nothing over the import
        run.scheduler.advance(2.0);
        QVERIFY(run.defaults.boolean(QStringLiteral("isMigrationFromFreeDone")));
        QVERIFY(run.defaults.boolean(QStringLiteral("justMigratedFrommFree")));
        QVERIFY(run.defaults.boolean(QStringLiteral("isAssiDone")));
        QCOMPARE(run.application.terminated, 1);
        Run next(home.path());
        QCOMPARE(numbers(next.controller().managedObjectContext()), QStringList{"free-1"});
    }

    void iCloudOnlyRecordsFlags()
    {
        QTemporaryDir home;
        Run run(home.path());
        run.controller().threadedIcloudCheck();
        QVERIFY(run.defaults.contains(QStringLiteral("isiCloudAvailable")));
        QVERIFY(!run.defaults.boolean(QStringLiteral("isiCloudAvailable")));
        run.controller().iCloudNF();
        QVERIFY(run.defaults.boolean(StoreController::kICloudAllowedKey));
        QCOMPARE(run.log.lines.last(), QStringLiteral("iCloudNF: NO"));
    }
};

QTEST_GUILESS_MAIN(StoreControllerTest)
#include "tst_storecontroller.moc"
