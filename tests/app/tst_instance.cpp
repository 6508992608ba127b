#include "app/instance/desktopintegration.h"
#include "app/instance/handover.h"
#include "app/instance/instancesocket.h"
#include "app/instance/singleinstance.h"
#include "privateenvironment.h"
#include "records/services/log.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace keft;

namespace {

QString runToEnd(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

} // namespace

class TestInstance : public QObject
{
    Q_OBJECT

private slots:
    void socketInTheRuntimeFolder_data();
    void socketInTheRuntimeFolder();
    void requestsFromTheCommandLine_data();
    void requestsFromTheCommandLine();
    void handOverReachesTheListener();
    void staleSocketIsReplaced();
    void desktopIntegrationMakesKeftTheHandler();
    void secondStartHandsItsUrlToTheFirst();
};

void TestInstance::socketInTheRuntimeFolder_data()
{
    QTest::addColumn<QByteArray>("runtime");
    QTest::addColumn<QByteArray>("temporary");
    QTest::addColumn<QString>("path");
    QTest::newRow("runtime folder") << QByteArray("/run/user/1000") << QByteArray("/var/tmp")
                                    << QStringLiteral("/run/user/1000/com.zembrova.Keft.socket");
    QTest::newRow("temporary folder without the runtime one")
        << QByteArray() << QByteArray("/var/tmp/") << QStringLiteral("/var/tmp/com.zembrova.Keft.socket");
    QTest::newRow("neither") << QByteArray() << QByteArray() << QStringLiteral("/tmp/com.zembrova.Keft.socket");
}

void TestInstance::socketInTheRuntimeFolder()
{
    QFETCH(QByteArray, runtime);
    QFETCH(QByteArray, temporary);
    QFETCH(QString, path);
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemporary = qgetenv("TMPDIR");
    const auto set = [](const char *name, const QByteArray &value) {
        value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
    };
    set("XDG_RUNTIME_DIR", runtime);
    set("TMPDIR", temporary);
    const QString found = instanceSocketPath();
    set("XDG_RUNTIME_DIR", savedRuntime);
    set("TMPDIR", savedTemporary);
    QCOMPARE(found, path);
}

void TestInstance::requestsFromTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("none") << QStringList() << QStringList() << QStringList();
    QTest::newRow("a path and a file URL")
        << QStringList{"/home/a/Invoice.keft", "file:///home/a/Other%20one.keft"}
        << QStringList{"/home/a/Invoice.keft", "/home/a/Other one.keft"}
        << QStringList{"/home/a/Invoice.keft", "/home/a/Other one.keft"};
    QTest::newRow("links first, whatever their case; options are nothing")
        << QStringList{"/tmp/../tmp/a.keft", "KEFT://filter?id=1", "--verbose"} << QStringList{"/tmp/../tmp/a.keft"}
        << QStringList{"KEFT://filter?id=1", "/tmp/a.keft"};
    QTest::newRow("a relative path is made absolute")
        << QStringList{"b.keft"} << QStringList{"b.keft"} << QStringList{QDir::current().filePath("b.keft")};
}

void TestInstance::requestsFromTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(QStringList, requests);
    QCOMPARE(filesToOpen(arguments), files);
    QCOMPARE(instanceRequests(arguments), requests);
}

void TestInstance::handOverReachesTheListener()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keft.socket"));
    QVERIFY(!handOverRequests({QStringLiteral("keft://action")}, path));

    MemoryLog log;
    SingleInstance instance(log);
    QVERIFY(instance.listen(path));
    // Owner-only: neither group nor others may connect.
    QCOMPARE(QFile::permissions(path) & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    QSignalSpy received(&instance, &SingleInstance::requestReceived);
    const QStringList requests{QStringLiteral("keft://action?key=ä&kind=x"), QStringLiteral("/tmp/a b.keft")};
    QVERIFY(handOverRequests(requests, path));
    QTRY_COMPARE(received.size(), 2);
    QCOMPARE(received[0][0].toString(), requests[0]);
    QCOMPARE(received[1][0].toString(), requests[1]);
    QVERIFY(log.lines.isEmpty());
}

void TestInstance::staleSocketIsReplaced()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keft.socket"));
    MemoryLog log;
    {
        SingleInstance first(log);
        QVERIFY(first.listen(path));
    }
    // A crashed run leaves its socket file behind.
    QFile leftOver(path);
    if (!leftOver.exists())
        QVERIFY(leftOver.open(QIODevice::WriteOnly));
    SingleInstance second(log);
    QVERIFY(second.listen(path));
}

void TestInstance::desktopIntegrationMakesKeftTheHandler()
{
    QTemporaryDir dir;
    const QProcessEnvironment environment = privateEnvironment(dir);
    // xdg-mime reads the folders from the environment: run it as Keft would, in the private home.
    const QString dataHome = environment.value(QStringLiteral("XDG_DATA_HOME"));
    qputenv("XDG_CONFIG_HOME", environment.value(QStringLiteral("XDG_CONFIG_HOME")).toUtf8());
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    qputenv("HOME", dir.path().toUtf8());
    MemoryLog log;
    QVERIFY(installDesktopIntegration(dataHome, QStringLiteral("/opt/My Keft/keft"), log));
    QVERIFY2(log.lines.isEmpty(), qPrintable(log.lines.join(QLatin1Char('\n'))));

    QFile entry(dataHome + QStringLiteral("/applications/") + kDesktopEntryName);
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    QVERIFY2(text.contains("Exec=\"/opt/My Keft/keft\" %u\n"), text.constData());
    QVERIFY(text.contains("MimeType=x-scheme-handler/keft;"));
    QCOMPARE(runToEnd(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                                   QStringLiteral("x-scheme-handler/keft")}, environment),
             kDesktopEntryName);
    QFile document(dir.filePath(QStringLiteral("invoice.keft")));
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.close();
    QCOMPARE(runToEnd(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), document.fileName()},
                      environment),
             QStringLiteral("application/x-keft-document"));
}

void TestInstance::secondStartHandsItsUrlToTheFirst()
{
    QTemporaryDir dir;
    const QString program = QStringLiteral(KEFT_BUILD_DIR "/keft");
    QVERIFY2(QFile::exists(program), "build the keft target first");
    QProcessEnvironment environment = privateEnvironment(dir);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess first;
    QVERIFY(startFirstKeft(first, program, dir, environment));
    QVERIFY(handLinkToFirstKeft(program, environment, QStringLiteral("keft://action?key=LedvarKey&kind=paid")));

    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += first.readAll()).contains("aKey: LedvarKey, aKind: paid"), 20000);
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
