/*
 * Tests the single-instance support of the application: where the socket lives, how command-line
 * arguments become requests, and how a SingleInstance listener receives handed-over requests,
 * holds them until startDelivering and survives a stale socket file. It also checks that OwnerLock
 * excludes a second holder in this process and in another process, and how handOverOrTakeOwnership
 * picks a role from the lock and the listener. The last tests write a desktop entry and check it
 * with the system's xdg tools and the built launcher. earlierHandOversHandled is the shared
 * barrier after which the signal spies can be counted. Several tests change environment variables
 * of the whole test process.
 */
#include "app/instance/desktopintegration.h"
#include "app/instance/handover.h"
#include "app/instance/instancesocket.h"
#include "app/instance/ownerlock.h"
#include "app/instance/singleinstance.h"
#include "doubles/memorylog.h"
#include "privateenvironment.h"
#include "records/services/log.h"

#include <QDir>
#include <QEventLoop>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <future>
#include <sys/wait.h>
#include <unistd.h>

using namespace keft;

namespace {

// Returns the program's trimmed standard output, or "failed: " plus its standard error when it
// does not finish within 30 seconds or exits with a code other than 0.
QString runToEnd(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// Whatever reached the listener at `path` before this call has been handled once a request handed over after it
// has arrived and every connection is closed: a signal that any of them would give has come by then. The marker
// request is taken off `received` again.
bool earlierHandOversHandled(const SingleInstance &instance, QSignalSpy &received, const QString &path)
{
    // The marker goes over the same socket after the requests under test, so seeing it last in the
    // spy means the earlier connections were read first.
    const QString marker = QStringLiteral("keft://marker");
    if (!handOverRequests({marker}, path)
        || !QTest::qWaitFor([&] { return !received.isEmpty() && received.last().first().toString() == marker; }))
        return false;
    // The marker is removed so callers that count or list `received` see only their own requests.
    received.removeLast();
    // Open connections are children of the instance, so no child sockets means every connection
    // has been read, closed and deleted.
    return QTest::qWaitFor([&] { return instance.findChildren<QLocalSocket *>().isEmpty(); });
}

} // namespace

// QtTest runs the private slots in the order declared, and each `_data` slot fills the rows for
// the slot of the same name without the suffix.
class TestInstance : public QObject
{
    Q_OBJECT

private slots:
    void socketInTheRuntimeFolder_data();
    void socketInTheRuntimeFolder();
    void requestsFromTheCommandLine_data();
    void requestsFromTheCommandLine();
    void handOverReachesTheListener();
    void launcherHandsItsStartOver_data();
    void launcherHandsItsStartOver();
    void aRequestMayRunAModalLoop();
    void staleSocketIsReplaced();
    void requestsWaitForTheirReceiver();
    void oneProcessHoldsTheOwnerLock();
    void theLockOfAKilledOwnerIsFree();
    void aStartHandsOverOrOwns_data();
    void aStartHandsOverOrOwns();
    void desktopIntegrationMakesKeftTheHandler_data();
    void desktopIntegrationMakesKeftTheHandler();
    void xdgOpenStartsTheHandlerWithTheLink();
    void secondStartHandsItsUrlToTheFirst();
};

// An empty value in a row means the variable is unset. The second row has a trailing slash on
// TMPDIR, and the expected path still has a single separator before the file name.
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
    // The values are saved because qputenv and qunsetenv change the environment of the whole test
    // process.
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemporary = qgetenv("TMPDIR");
    const auto set = [](const char *name, const QByteArray &value) {
        // An empty value unsets the variable, so a variable that was set but empty before the test
        // comes back unset.
        value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
    };
    set("XDG_RUNTIME_DIR", runtime);
    set("TMPDIR", temporary);
    // The path is read while the row's values are in force, and the environment is restored before
    // any check.
    const QString found = instanceSocketPath();
    set("XDG_RUNTIME_DIR", savedRuntime);
    set("TMPDIR", savedTemporary);
    // QCOMPARE returns on failure, so comparing only after restoring keeps a failed row from
    // leaving the variables changed for later tests.
    QCOMPARE(found, path);
}

// `files` is what filesToOpen keeps and `requests` is what instanceRequests hands over. They
// differ in order and in how paths are written.
void TestInstance::requestsFromTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("none") << QStringList() << QStringList() << QStringList();
    // The file URL is percent-decoded to a local path in both lists.
    QTest::newRow("a path and a file URL")
        << QStringList{"/home/a/Invoice.keft", "file:///home/a/Other%20one.keft"}
        << QStringList{"/home/a/Invoice.keft", "/home/a/Other one.keft"}
        << QStringList{"/home/a/Invoice.keft", "/home/a/Other one.keft"};
    // The link comes before the file in `requests` even though it follows it in the arguments, an
    // upper-case scheme still counts, and the option is dropped. Only `requests` normalises the
    // path to "/tmp/a.keft".
    QTest::newRow("links first, whatever their case; options are nothing")
        << QStringList{"/tmp/../tmp/a.keft", "KEFT://filter?id=1", "--verbose"} << QStringList{"/tmp/../tmp/a.keft"}
        << QStringList{"KEFT://filter?id=1", "/tmp/a.keft"};
    // The relative name stays as given in `files` but is resolved against the current folder in
    // `requests`.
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
    // With nothing listening at the path, a hand-over reports failure instead of waiting.
    QVERIFY(!handOverRequests({QStringLiteral("keft://action")}, path));

    MemoryLog log;
    SingleInstance instance(log);
    QVERIFY(instance.listen(path));
    // Delivery is switched on right away, so requests are signalled as they arrive. See
    // requestsWaitForTheirReceiver for the other order.
    instance.startDelivering();
    // Owner-only: neither group nor others may connect.
    QCOMPARE(QFile::permissions(path) & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    QSignalSpy received(&instance, &SingleInstance::requestReceived);
    // A non-ASCII character and a blank must arrive unchanged, and the two requests must arrive in
    // the order sent.
    const QStringList requests{QStringLiteral("keft://action?key=ä&kind=x"), QStringLiteral("/tmp/a b.keft")};
    QVERIFY(handOverRequests(requests, path));
    QTRY_COMPARE(received.size(), 2);
    QCOMPARE(received[0][0].toString(), requests[0]);
    QCOMPARE(received[1][0].toString(), requests[1]);
    // A connection that says nothing (looking for a listener) is no request to come to the front.
    QSignalSpy reopened(&instance, &SingleInstance::reopenRequested);
    // An empty request list is sent straight over the socket, with the path encoded to the local
    // 8-bit form the socket layer takes.
    QVERIFY(instancesocket::send({}, QFile::encodeName(path).toStdString()));
    // After the barrier, the empty connection must have added neither a reopen nor a request, and
    // nothing may have been logged.
    QVERIFY(earlierHandOversHandled(instance, received, path));
    QCOMPARE(reopened.size(), 0);
    QCOMPARE(received.size(), 2);
    QVERIFY(log.lines.isEmpty());
}

// With no arguments the launcher asks the running instance to come to the front once. With links
// it hands over the links, keeps their case, and asks for no reopen.
void TestInstance::launcherHandsItsStartOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<int>("reopens");
    QTest::newRow("nothing: the running Keft comes to the front") << QStringList() << QStringList() << 1;
    QTest::newRow("a link") << QStringList{"keft://action?key=a"} << QStringList{"keft://action?key=a"} << 0;
    QTest::newRow("two links") << QStringList{"keft://a", "KEFT://b"} << QStringList{"keft://a", "KEFT://b"} << 0;
}

void TestInstance::launcherHandsItsStartOver()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, requests);
    QFETCH(int, reopens);
    // KEFT_BUILD_DIR is set at build time; the test needs the launcher executable there.
    const QString launcher = QStringLiteral(KEFT_BUILD_DIR "/keft");
    QVERIFY2(QFile::exists(launcher), "build the keft target first");
    QTemporaryDir dir;
    MemoryLog log;
    SingleInstance instance(log);
    // The socket is created under the file name the launcher must find in `dir` when it runs with
    // privateEnvironment(dir). Otherwise the hand-over could not reach this listener.
    QVERIFY(instance.listen(dir.filePath(QStringLiteral("com.zembrova.Keft.socket"))));
    instance.startDelivering();
    QSignalSpy received(&instance, &SingleInstance::requestReceived);
    QSignalSpy reopened(&instance, &SingleInstance::reopenRequested);

    QProcess start;
    start.setProcessEnvironment(privateEnvironment(dir));
    start.start(launcher, arguments);
    // The launcher must finish on its own within 10 seconds with exit code 0 once it has handed
    // over.
    QVERIFY(start.waitForFinished(10000));
    QCOMPARE(start.exitCode(), 0);
    // The launcher has exited, but its connection may not have been read yet. The barrier makes
    // the counts below final.
    QVERIFY(earlierHandOversHandled(instance, received, dir.filePath(QStringLiteral("com.zembrova.Keft.socket"))));
    QCOMPARE(reopened.size(), reopens);
    QStringList got;
    // The first argument of each captured signal is the request text, collected in arrival order.
    for (const QList<QVariant> &signal : received)
        got << signal[0].toString();
    QCOMPARE(got, requests);
}

// The handler runs a nested event loop that lasts until every connection present when it started
// has been deleted, or for at most one second.
void TestInstance::aRequestMayRunAModalLoop()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keft.socket"));
    MemoryLog log;
    SingleInstance instance(log);
    QVERIFY(instance.listen(path));
    instance.startDelivering();
    QStringList handled;
    // As the alert of a handed-over file does: a loop of its own, in which the process that handed the file over
    // has long gone and its connection is cleaned up.
    connect(&instance, &SingleInstance::requestReceived, this, [&](const QString &request) {
        // QPointer turns null when its socket is deleted, which is how the poll below sees the
        // cleanup.
        QList<QPointer<QLocalSocket>> sockets;
        for (QLocalSocket *socket : instance.findChildren<QLocalSocket *>())
            sockets << socket;
        QEventLoop modal;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &modal, [&] {
            // Polled every 10 ms. The single shot below ends the loop after a second so the test
            // cannot hang.
            if (std::all_of(sockets.begin(), sockets.end(), [](const auto &socket) { return socket.isNull(); }))
                modal.quit();
        });
        poll.start(10);
        QTimer::singleShot(1000, &modal, &QEventLoop::quit);
        modal.exec();
        // The request is recorded only after the nested loop returns. The expected order a, b
        // therefore holds only if the second request is not delivered from inside the first
        // handler's loop.
        handled << request;
    });
    QVERIFY(handOverRequests({QStringLiteral("/tmp/a.keft"), QStringLiteral("/tmp/b.keft")}, path));
    QTRY_COMPARE(handled, QStringList({"/tmp/a.keft", "/tmp/b.keft"}));
    // A later hand-over, after the first connection has been cleaned up inside a handler, must
    // still be delivered.
    QVERIFY(handOverRequests({QStringLiteral("/tmp/c.keft")}, path));
    QTRY_COMPARE(handled.size(), 3);
}

// The first listener is destroyed at the end of the inner scope, before the second one starts.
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
    // If the first listener removed its socket file, a plain file is written at the path. Either
    // way the second listen must succeed over whatever is left there.
    if (!leftOver.exists())
        QVERIFY(leftOver.open(QIODevice::WriteOnly));
    SingleInstance second(log);
    QVERIFY(second.listen(path));
}

void TestInstance::requestsWaitForTheirReceiver()
{
    // The application listens before its store is open and its handlers are connected: what arrives meanwhile is
    // kept, not signalled to nobody.
    QTemporaryDir dir;
    // startDelivering is not called yet, so incoming requests must be kept.
    const QString path = dir.filePath(QStringLiteral("keft.socket"));
    MemoryLog log;
    SingleInstance instance(log);
    QVERIFY(instance.listen(path));
    QSignalSpy received(&instance, &SingleInstance::requestReceived);
    // A raw client writes two requests, each ended by a newline.
    QLocalSocket later;
    later.connectToServer(path);
    QVERIFY(later.waitForConnected());
    later.write("/tmp/a.keft\nkeft://action?key=b\n");
    QVERIFY(later.waitForBytesWritten());
    // The server has accepted the connection once it has a child socket. The client disconnects
    // only after that.
    QTRY_COMPARE(instance.findChildren<QLocalSocket *>().size(), 1);
    later.disconnectFromServer();
    // Read, closed and deleted: every request is in, and a delivery would have come before the deletion.
    QTRY_VERIFY(instance.findChildren<QLocalSocket *>().isEmpty());
    QCOMPARE(received.size(), 0);

    // The kept requests are signalled now, in the order they were written.
    instance.startDelivering();
    QTRY_COMPARE(received.size(), 2);
    QCOMPARE(received[0][0].toString(), QStringLiteral("/tmp/a.keft"));
    QCOMPARE(received[1][0].toString(), QStringLiteral("keft://action?key=b"));
}

// The lock is taken through two objects in this process and then after a child program is started.
void TestInstance::oneProcessHoldsTheOwnerLock()
{
    QTemporaryDir dir;
    const std::string path = QFile::encodeName(dir.filePath(QStringLiteral("keft.lock"))).toStdString();
    auto owner = std::make_unique<OwnerLock>(path);
    // The first tryTake on a fresh path owns the lock.
    QCOMPARE(owner->tryTake(), OwnerLock::State::Owned);
    // The lock file must not be readable by group or others.
    QCOMPARE(QFile::permissions(QString::fromStdString(path)) & (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions());
    // A second object on the same path in the same process is refused, so the lock conflicts
    // between objects, not only between processes.
    OwnerLock later(path);
    QCOMPARE(later.tryTake(), OwnerLock::State::HeldByAnother);
    // A refused take leaves owned() false.
    QVERIFY(!later.owned());

    // A program the owner starts (a relaunch) does not inherit the lock: it is free once the owner lets go.
    QProcess started;
    // The child is started while the lock is held and keeps running while the owner releases it.
    started.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(started.waitForStarted());
    owner.reset();
    // The lock is free while the child still runs, so the child did not keep a hold on it.
    QCOMPARE(later.tryTake(), OwnerLock::State::Owned);
    started.kill();
    started.waitForFinished();

    // A lock whose parent folder does not exist cannot be created. tryTake reports Unavailable,
    // and error() names the path.
    OwnerLock nowhere(QFile::encodeName(dir.filePath(QStringLiteral("missing/keft.lock"))).toStdString());
    QCOMPARE(nowhere.tryTake(), OwnerLock::State::Unavailable);
    QVERIFY2(nowhere.error().find("missing/keft.lock") != std::string::npos, nowhere.error().c_str());
}

// A forked child takes the lock, reports through a pipe, and is then killed without any clean-up
// of its own.
void TestInstance::theLockOfAKilledOwnerIsFree()
{
    QTemporaryDir dir;
    const std::string path = QFile::encodeName(dir.filePath(QStringLiteral("keft.lock"))).toStdString();
    // The pipe carries one byte from the child: 'y' if it owns the lock, 'n' if not.
    int taken[2];
    QCOMPARE(::pipe(taken), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    // The child waits in pause() until it is killed. _exit keeps it from running the test
    // framework's teardown if pause ever returns.
    if (child == 0) {
        OwnerLock owner(path);
        const char state = owner.tryTake() == OwnerLock::State::Owned ? 'y' : 'n';
        [[maybe_unused]] const auto written = ::write(taken[1], &state, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(taken[1]);
    // The read blocks until the child has tried the lock.
    char state = 0;
    QCOMPARE(::read(taken[0], &state, 1), ssize_t(1));
    ::close(taken[0]);
    QCOMPARE(state, 'y');
    OwnerLock next(path);
    // While the child process lives, another process cannot take the lock.
    QCOMPARE(next.tryTake(), OwnerLock::State::HeldByAnother);
    ::kill(child, SIGKILL);
    // The child is reaped before the next try, so the kernel has released everything the killed
    // process held.
    QCOMPARE(::waitpid(child, nullptr, 0), child);
    // The lock is free after SIGKILL, when no destructor ran, so its release does not depend on
    // the owner cleaning up.
    QCOMPARE(next.tryTake(), OwnerLock::State::Owned);
}

// Each row says whether another owner holds the lock, after how many milliseconds it starts
// listening or lets the lock go, how long the start waits, and the role the start must end in.
// With an owner that neither listens nor ends, the start gives up after its 400 ms patience and
// reports OwnerSilent.
void TestInstance::aStartHandsOverOrOwns_data()
{
    QTest::addColumn<bool>("ownerExists");
    QTest::addColumn<int>("ownerListensAfterMs"); // -1: never
    QTest::addColumn<int>("ownerEndsAfterMs");    // -1: never
    QTest::addColumn<int>("patienceMs");
    QTest::addColumn<StartRole>("role");
    QTest::newRow("no owner: the start owns") << false << -1 << -1 << 5000 << StartRole::Owner;
    QTest::newRow("an owner that listens takes the requests") << true << 0 << -1 << 5000 << StartRole::HandedOver;
    QTest::newRow("an owner still starting takes them once it listens")
        << true << 400 << -1 << 5000 << StartRole::HandedOver;
    QTest::newRow("an owner that ends before it listens leaves the store to the start")
        << true << -1 << 400 << 5000 << StartRole::Owner;
    QTest::newRow("an owner that neither listens nor ends") << true << -1 << -1 << 400 << StartRole::OwnerSilent;
}

void TestInstance::aStartHandsOverOrOwns()
{
    QFETCH(bool, ownerExists);
    QFETCH(int, ownerListensAfterMs);
    QFETCH(int, ownerEndsAfterMs);
    QFETCH(int, patienceMs);
    QFETCH(StartRole, role);
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("keft.socket"));
    const std::string lockPath = QFile::encodeName(dir.filePath(QStringLiteral("keft.lock"))).toStdString();
    MemoryLog log;
    // The owner's lock object exists in every row but is taken only when `ownerExists`.
    auto owner = std::make_unique<OwnerLock>(lockPath);
    SingleInstance ownerInstance(log);
    QSignalSpy received(&ownerInstance, &SingleInstance::requestReceived);
    // Delivery is on before any listen, so requests reach `received` as soon as the delayed listen
    // happens.
    ownerInstance.startDelivering();
    if (ownerExists) {
        QCOMPARE(owner->tryTake(), OwnerLock::State::Owned);
        if (ownerListensAfterMs >= 0)
            QTimer::singleShot(ownerListensAfterMs, &ownerInstance, [&] { QVERIFY(ownerInstance.listen(socket)); });
        if (ownerEndsAfterMs >= 0)
            QTimer::singleShot(ownerEndsAfterMs, &ownerInstance, [&] { owner.reset(); });
    }

    // The start waits in a thread of its own, as in a process of its own, while the owner goes on here.
    OwnerLock start(lockPath);
    const QStringList requests{QStringLiteral("keft://action?key=late"), QStringLiteral("/tmp/c.keft")};
    // The lambda captures by reference. That is sound because the future is waited on before the
    // locals go out of scope.
    std::future<StartRole> answer = std::async(std::launch::async, [&] {
        return handOverOrTakeOwnership(requests, start, std::chrono::milliseconds(patienceMs), socket);
    });
    // Waits with a zero timeout on each poll, so this thread's event loop keeps serving the
    // listener and the timers, for up to 20 seconds.
    QVERIFY(QTest::qWaitFor([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                            20000));
    QCOMPARE(answer.get(), role);
    // The start's lock object must hold the lock only when the role is Owner, and not after
    // OwnerSilent or HandedOver.
    QCOMPARE(start.owned(), role == StartRole::Owner);
    // Only a hand-over delivers the two requests, in the order given.
    if (role == StartRole::HandedOver) {
        QTRY_COMPARE(received.size(), 2);
        QCOMPARE(received[0][0].toString(), requests[0]);
        QCOMPARE(received[1][0].toString(), requests[1]);
    }
}

// Each row gives the program path and the Exec value expected in the entry. A path without blanks
// stays as it is, a blank makes it quoted, and a percent sign is doubled so it is not read as a
// field code. In the last row the quote, dollar sign and backtick each get two backslashes in the
// file, and a backslash becomes four: one level for the quoting and one for the entry's string
// escaping.
void TestInstance::desktopIntegrationMakesKeftTheHandler_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("exec");
    QTest::newRow("plain path, as it stands") << QStringLiteral("/usr/lib/keft/keft") << QByteArray("/usr/lib/keft/keft");
    QTest::newRow("a blank: quoted") << QStringLiteral("/opt/My Keft/keft") << QByteArray("\"/opt/My Keft/keft\"");
    QTest::newRow("a percent sign is no field code") << QStringLiteral("/opt/100%/keft") << QByteArray("/opt/100%%/keft");
    QTest::newRow("characters escaped inside the quotes")
        << QStringLiteral("/opt/a\"b$c`d\\e/keft") << QByteArray("\"/opt/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e/keft\"");
}

void TestInstance::desktopIntegrationMakesKeftTheHandler()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, exec);
    QTemporaryDir dir;
    const QProcessEnvironment environment = privateEnvironment(dir);
    // xdg-mime reads the folders from the environment: run it as Keft would, in the private home.
    const QString dataHome = environment.value(QStringLiteral("XDG_DATA_HOME"));
    // These changes to the test process's environment are not undone afterwards.
    qputenv("XDG_CONFIG_HOME", environment.value(QStringLiteral("XDG_CONFIG_HOME")).toUtf8());
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    qputenv("HOME", dir.path().toUtf8());
    MemoryLog log;
    // The entry is installed under `dataHome` for the given program path, and nothing may be
    // logged while doing it.
    QVERIFY(installDesktopIntegration(dataHome, program, log));
    QVERIFY2(log.lines.isEmpty(), qPrintable(log.lines.join(QLatin1Char('\n'))));

    const QString entryPath = dataHome + QStringLiteral("/applications/") + kDesktopEntryName;
    QFile entry(entryPath);
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    // The Exec value must stand on a line of its own, followed by the %u field code for a single
    // URL.
    QVERIFY2(text.contains("\nExec=" + exec + " %u\n"), text.constData());
    // The entry declares itself a handler for the keft URL scheme.
    QVERIFY(text.contains("MimeType=x-scheme-handler/keft;"));
    QProcess validate;
    // Channels are merged so messages on standard error are checked too. Warnings pass; only exit
    // code 0 with no "error" in the text counts as valid.
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {entryPath});
    QVERIFY(validate.waitForFinished(30000));
    const QByteArray complaints = validate.readAll();
    QVERIFY2(validate.exitCode() == 0 && !complaints.contains("error"), complaints.constData());
    // xdg-mime runs in the private environment and must name the installed entry as the default
    // for the scheme.
    QCOMPARE(runToEnd(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                                   QStringLiteral("x-scheme-handler/keft")}, environment),
             kDesktopEntryName);
    // An empty file is enough: the type must be recognised from the file name, so the integration
    // must have installed the document type.
    QFile document(dir.filePath(QStringLiteral("invoice.keft")));
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.close();
    QCOMPARE(runToEnd(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), document.fileName()},
                      environment),
             QStringLiteral("application/x-keft-document"));
}

void TestInstance::xdgOpenStartsTheHandlerWithTheLink()
{
    // xdg-open on a desktop it does not know reads the entry itself: the program from the Exec key, split on blanks.
    QTemporaryDir dir;
    // Removing the variables that name a desktop session sends xdg-open down its generic path.
    QProcessEnvironment environment = privateEnvironment(dir);
    for (const char *name : {"DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "DE"})
        environment.remove(QLatin1String(name));
    // That reading happens only with a display; no browser is tried instead.
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));
    // BROWSER is set to a command that always fails, so no browser can take the link instead.
    environment.insert(QStringLiteral("BROWSER"), QStringLiteral("false"));
    const QString dataHome = environment.value(QStringLiteral("XDG_DATA_HOME"));
    qputenv("XDG_CONFIG_HOME", environment.value(QStringLiteral("XDG_CONFIG_HOME")).toUtf8());
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    qputenv("HOME", dir.path().toUtf8());
    // A shell script becomes the handler. It writes each argument it gets on a line of its own to
    // "handed" in the private home.
    const QString handler = dir.filePath(QStringLiteral("keft"));
    QFile script(handler);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$HOME/handed\"\n");
    script.close();
    // The script must be executable for xdg-open to start it.
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    MemoryLog log;
    QVERIFY(installDesktopIntegration(dataHome, handler, log));

    // The link carries several query parameters joined by ampersands, and it must reach the
    // handler unchanged as one argument.
    const QString link = QStringLiteral("keft://ledvarimport?key=01.01.2025&value=31.01.2025&kind=paid&id=7");
    QProcess open;
    open.setProcessEnvironment(environment);
    open.setProcessChannelMode(QProcess::MergedChannels);
    open.start(QStringLiteral("xdg-open"), {link});
    QVERIFY(open.waitForFinished(30000));
    QVERIFY2(open.exitCode() == 0, open.readAll().constData());
    QFile handed(dir.filePath(QStringLiteral("handed")));
    QVERIFY(handed.open(QIODevice::ReadOnly));
    // Exactly one line, the link itself, shows that the Exec value was split into the program and
    // a single argument.
    QCOMPARE(handed.readAll(), link.toUtf8() + '\n');
}

void TestInstance::secondStartHandsItsUrlToTheFirst()
{
    QTemporaryDir dir;
    // The test needs the built program; it starts one copy and hands a link to it through a second
    // start.
    const QString program = QStringLiteral(KEFT_BUILD_DIR "/keft");
    QVERIFY2(QFile::exists(program), "build the keft target first");
    QProcessEnvironment environment = privateEnvironment(dir);
    // The offscreen platform lets the program's window run without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess first;
    QVERIFY(startFirstKeft(first, program, dir, environment));
    QVERIFY(handLinkToFirstKeft(program, environment, QStringLiteral("keft://action?key=LedvarKey&kind=paid")));

    QByteArray output;
    // readAll returns only bytes not read before, so the output is accumulated until the line
    // showing the link's parameters appears, for at most 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT((output += first.readAll()).contains("aKey: LedvarKey, aKind: paid"), 20000);
    // Handling the link must not have ended the first process. It is killed only afterwards.
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

// The moc include is needed because the test class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
