// The accounting application's link as it really arrives: Keft runs (offscreen, in a home of its own), a second
// `keft keft://LedvarImport?…` hands the link over and ends, and the first writes the PDFs and the list file,
// opens the callback and quits. "xdg-open" is a stand-in that writes down what it was asked to open.
#include "doubles/fixedclock.h"
#include "doubles/manualscheduler.h"
#include "doubles/memorylog.h"
#include "doubles/recordingapplicationcontrol.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"
#include "privateenvironment.h"
#include "records/plist/xmlplist.h"
#include "records/services/applicationcontrol.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "records/store/record.h"
#include "records/storelocation/storecontroller.h"
#include "render/seeding/builtindesigns.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace keft;

namespace {

// A private run (see privateenvironment.h) that finds the test's own programs in `dir`/bin first.
QProcessEnvironment isolatedEnvironment(const QTemporaryDir &dir)
{
    QProcessEnvironment environment = privateEnvironment(dir);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("PATH"),
                       dir.filePath(QStringLiteral("bin")) + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    // No session bus: the runs never reach the desktop of whoever runs the test.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("no-bus")));
    return environment;
}

// Writes the line it was given to "opened" beside its folder, whole or not at all.
bool writeFakeXdgOpen(const QTemporaryDir &dir)
{
    QDir(dir.path()).mkdir(QStringLiteral("bin"));
    QFile script(dir.filePath(QStringLiteral("bin/xdg-open")));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$HOME/opened.tmp\" && mv \"$HOME/opened.tmp\" \"$HOME/opened\"\n");
    script.close();
    return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QDateTime day(int year, int month, int dayOfMonth)
{
    return QDateTime(QDate(year, month, dayOfMonth), QTime(10, 0), QTimeZone::systemTimeZone());
}

// The store and settings a user of Keft would have: the built-in designs and a few documents.
bool prepareHome(const QString &home)
{
    UserDefaults defaults(home + QStringLiteral("/.config/Keft/com.zembrova.Keft.plist"));
    FixedClock clock(QDateTime::currentDateTime());
    ManualScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    MemoryLog log;
    RecordingApplicationControl application;
    Session session(defaults, {clock, scheduler, alerts, panels, desktop, log});
    StoreController store(session, application, home, {});
    ObjectContext *context = store.managedObjectContext();
    if (!context || !loadTemplates(*context, defaults, log))
        return false;
    const struct
    {
        const char *number;
        qint64 kind, status;
        QDateTime date;
    } documents[] = {
        {"A-7", 1, 3, day(2024, 3, 3)},      {"", 1, 3, day(2024, 3, 4)},       {"2024/001", 1, 3, day(2024, 3, 5)},
        {"Overdue", 1, 2, day(2024, 3, 6)},  {"Quote", 0, 3, day(2024, 3, 7)},  {"Last year", 1, 3, day(2023, 12, 31)},
    };
    for (const auto &document : documents) {
        Record *record = context->insert(QStringLiteral("Invoice"));
        record->setValue(QStringLiteral("number"), QString::fromUtf8(document.number));
        record->setValue(QStringLiteral("kind"), document.kind);
        record->setValue(QStringLiteral("status"), document.status);
        record->setValue(QStringLiteral("date"), document.date);
        record->setValue(QStringLiteral("due"), document.status == 2 ? document.date.addDays(14) : day(2099, 1, 1));
    }
    // A later run of a user who has been through the assistant and the e-invoicing notice.
    defaults.setValue(QStringLiteral("isAssiDone"), true);
    defaults.setValue(QStringLiteral("loadEvoiceAlert_0.1"), true);
    return store.saveAction() && defaults.synchronize();
}

} // namespace

class TestAccountingImportRun : public QObject
{
    Q_OBJECT

private slots:
    void secondStartWithTheLinkImportsInTheFirst()
    {
        const QString program = QStringLiteral(KEFT_BUILD_DIR "/keft");
        QVERIFY2(QFile::exists(program), "build the keft target first");
        QTemporaryDir dir;
        QVERIFY(writeFakeXdgOpen(dir));
        QVERIFY(prepareHome(dir.path()));
        const QProcessEnvironment environment = isolatedEnvironment(dir);

        QProcess first;
        QVERIFY(startFirstKeft(first, program, dir, environment));
        QVERIFY(handLinkToFirstKeft(program, environment,
                                    QStringLiteral("keft://LedvarImport?key=2024-01-01&value=2024-12-31&kind=paid&id=7")));

        // The first answers and ends on its own.
        QVERIFY2(first.waitForFinished(120000), first.readAll().constData());
        const QByteArray output = first.readAll();
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QVERIFY2(first.exitCode() == 0, output.constData());

        const QDir working(dir.filePath(QStringLiteral(".local/share/Keft")));
        const QStringList expected{"2024001_1.pdf", "A7_3.pdf", "Missing_Invoice_Number_2.pdf"};
        QCOMPARE(working.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name), expected);
        for (const QString &name : expected) {
            QFile pdf(working.filePath(name));
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QVERIFY2(pdf.read(5) == "%PDF-", qPrintable(name));
        }
        const QString listPath = working.filePath(QStringLiteral("LedvarImport.plist"));
        QFile listFile(listPath);
        QVERIFY(listFile.open(QIODevice::ReadOnly));
        QVariant list;
        QString error;
        QVERIFY2(plist::readXml(listFile.readAll(), &list, &error), qPrintable(error));
        QStringList numbersAndPaths;
        for (const QVariant &entry : list.toList())
            numbersAndPaths << entry.toMap().value(QStringLiteral("number")).toString() + QLatin1Char(' ')
                                   + QFileInfo(entry.toMap().value(QStringLiteral("path")).toString()).fileName();
        QCOMPARE(numbersAndPaths, (QStringList{"2024/001 2024001_1.pdf", " Missing_Invoice_Number_2.pdf", "A-7 A7_3.pdf"}));

        QFile opened(dir.filePath(QStringLiteral("opened")));
        QVERIFY2(opened.open(QIODevice::ReadOnly), output.constData());
        QCOMPARE(opened.readAll(),
                 "ledvar://action?key=importKeft&value=" + QUrl::toPercentEncoding(listPath) + "&kind=7\n");
    }
};

QTEST_MAIN(TestAccountingImportRun)
#include "tst_accountingimportrun.moc"
