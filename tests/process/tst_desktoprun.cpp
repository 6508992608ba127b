// The built program, started as a person starts it (the launcher, a home of its own, a display of its own) and
// driven from outside with keys and with clicks on the controls a screen reader names: quitting in every way and
// state, what a later start hands over, starts at the same instant, a relaunch.
#include "accessibility.h"
#include "desktopsession.h"
#include "keftrun.h"

#include <QApplication>
#include <QRegularExpression>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace keft::test;

namespace {

// The ways a person ends a run.
enum class Quit { Menu, CtrlQ, CloseKey, WindowManagerClose, Terminate };

// What is open in front of the main window when the run is asked to end.
enum class InFront { Nothing, AssistantSheet, ModalAlert, PrintDialog };

// Rows of the documents table of a store: "kind/status" each, in the order they were made.
QStringList documentsIn(const QString &store)
{
    const QString rows = runTool(QStringLiteral("sqlite3"),
                                 {QStringLiteral("-readonly"), store,
                                  QStringLiteral("SELECT kind || '/' || IFNULL(status, 0) FROM \"Invoice\" ORDER BY Z_PK")});
    return rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray settingsOf(const Home &home)
{
    QFile file(home.settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool settingIsTrue(const QByteArray &settings, const char *key)
{
    return QRegularExpression(QStringLiteral("<key>%1</key>\\s*<true/>").arg(QLatin1String(key)))
        .match(QString::fromUtf8(settings))
        .hasMatch();
}

// `english`, or `german` for a run in German: the names of the controls that the German rows click.
QString named(const QString &language, const char *english, const char *german)
{
    return QString::fromUtf8(language.startsWith(QLatin1String("de")) ? german : english);
}

// Chooses `item` of the menu bar's menu `menu`, each clicked where it shows.
bool chooseMenuItem(qint64 pid, const QString &menu, const QString &item)
{
    AccessibleRun run(pid);
    return run.click(QStringLiteral("menu item"), menu) && run.click(QStringLiteral("menu item"), item);
}

// Waits until the main window's list shows `count` documents.
bool waitForDocuments(qint64 pid, int count, const QString &list = QStringLiteral("Documents"))
{
    AccessibleRun run(pid);
    return QTest::qWaitFor([&] { return run.childCount(QStringLiteral("list"), list) == count; }, 30000);
}

// Waits until the run shows `count` windows: the newest of them, or "" when that did not come.
QString waitForWindows(qint64 pid, int count)
{
    QStringList windows;
    if (QTest::qWaitFor([&] { return (windows = visibleWindows(pid)).size() == count; }, 30000))
        return windows.last();
    return {};
}

// Waits for the run's window titled `title`; "" when it did not come.
QString waitForWindowTitled(qint64 pid, const QString &title)
{
    QString found;
    const auto shows = [&] {
        for (const QString &window : visibleWindows(pid))
            if (xdotool({QStringLiteral("getwindowname"), window}).value(0) == title)
                found = window;
        return !found.isEmpty();
    };
    return QTest::qWaitFor(shows, 30000) ? found : QString();
}

// Opens what `inFront` names in front of the main window; the window it shows in, or "" when it did not come.
QString bringToFront(const KeftRun &keft, InFront inFront)
{
    switch (inFront) {
    case InFront::Nothing:
        return keft.mainWindow();
    case InFront::AssistantSheet: {
        // The first start's own: the assistant's sheet.
        const QString sheet = waitForWindows(keft.pid(), 2);
        AccessibleRun run(keft.pid());
        const auto shows = [&] { return run.find(QStringLiteral("dialog"), QStringLiteral("Setup Assistant")).has_value(); };
        return QTest::qWaitFor(shows, 30000) ? sheet : QString();
    }
    case InFront::ModalAlert:
        return chooseMenuItem(keft.pid(), QStringLiteral("Keft"), QStringLiteral("Check for Updates…"))
                   ? waitForWindows(keft.pid(), 2)
                   : QString();
    case InFront::PrintDialog: {
        // Its hint comes first, once.
        if (!chooseMenuItem(keft.pid(), QStringLiteral("File"), QStringLiteral("Print Account Book…")))
            return {};
        const QString hint = waitForWindows(keft.pid(), 2);
        if (hint.isEmpty())
            return {};
        pressKeys(hint, {QStringLiteral("Return")});
        return waitForWindowTitled(keft.pid(), QStringLiteral("Print"));
    }
    }
    return {};
}

// Asks the run to end as `how` says; `front` is the window in front, which the keys reach.
bool askToQuit(KeftRun &keft, Quit how, const QString &front, const QString &language)
{
    switch (how) {
    case Quit::Menu:
        return chooseMenuItem(keft.pid(), QStringLiteral("Keft"), named(language, "Quit Keft", "Keft beenden"));
    case Quit::CtrlQ:
        pressKeys(front, {QStringLiteral("ctrl+q")});
        return true;
    case Quit::CloseKey:
        pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+w")});
        return true;
    case Quit::WindowManagerClose: {
        // What the close box of a window manager's frame sends; xdotool's windowclose destroys the window instead.
        int code = -1;
        runTool(QStringLiteral(KEFT_SEND_CLOSE), {keft.mainWindow()}, &code);
        return code == 0;
    }
    case Quit::Terminate:
        keft.signal(SIGTERM);
        return true;
    }
    return false;
}

// Makes this process the reaper of the orphans among its descendants, so that a program relaunched by a run of
// the test ends as a child of the test, with an exit status to read; the former reaper is put back at the end.
class OrphanReaper
{
public:
    OrphanReaper() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }
    ~OrphanReaper()
    {
        for (const qint64 pid : std::as_const(m_adopted))
            if (::waitpid(pid_t(pid), nullptr, WNOHANG) == 0) {
                ::kill(pid_t(pid), SIGKILL);
                ::waitpid(pid_t(pid), nullptr, 0);
            }
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    }
    // Takes `pid` on, to be killed at the end should the test leave it running.
    void adopt(qint64 pid) { m_adopted.append(pid); }
    // Waits up to `ms` for the end of the adopted `pid`: its exit code, -1 while it runs or when it crashed.
    int waitForExit(qint64 pid, int ms)
    {
        int status = 0;
        const bool ended = QTest::qWaitFor([&] { return ::waitpid(pid_t(pid), &status, WNOHANG) == pid_t(pid); }, ms);
        if (!ended)
            return -1;
        m_adopted.removeAll(pid);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    QList<qint64> m_adopted;
};

// The main window that a relaunch opens (its process is no child of the test), or "" when none opens.
QString relaunchedWindow()
{
    QStringList relaunched;
    QTest::qWaitFor(
        [&] {
            relaunched = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                  QStringLiteral("^Keft$")});
            return !relaunched.isEmpty();
        },
        30000);
    return relaunched.value(0);
}

} // namespace

class TestDesktopRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(kLauncher), "build the keft target first");
    }

    void quittingEndsTheRunAndKeepsTheWork_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("inFront");
        const QString english = QStringLiteral("C.UTF-8");
        const QString german = QStringLiteral("de_DE.UTF-8");
        QTest::newRow("the first start's sheet open: SIGTERM") << english << int(Quit::Terminate) << int(InFront::AssistantSheet);
        QTest::newRow("the first start's sheet open: Ctrl+Q") << english << int(Quit::CtrlQ) << int(InFront::AssistantSheet);
        QTest::newRow("the first start's sheet open: the window manager's close")
            << english << int(Quit::WindowManagerClose) << int(InFront::AssistantSheet);
        QTest::newRow("Keft > Quit Keft") << english << int(Quit::Menu) << int(InFront::Nothing);
        QTest::newRow("Keft > Quit Keft, in German") << german << int(Quit::Menu) << int(InFront::Nothing);
        QTest::newRow("Ctrl+Q") << english << int(Quit::CtrlQ) << int(InFront::Nothing);
        QTest::newRow("Window > Close Window (Ctrl+W)") << english << int(Quit::CloseKey) << int(InFront::Nothing);
        QTest::newRow("the window manager's close") << english << int(Quit::WindowManagerClose) << int(InFront::Nothing);
        QTest::newRow("SIGTERM") << german << int(Quit::Terminate) << int(InFront::Nothing);
        QTest::newRow("a modal alert open: SIGTERM") << english << int(Quit::Terminate) << int(InFront::ModalAlert);
        QTest::newRow("a modal alert open: Ctrl+Q") << english << int(Quit::CtrlQ) << int(InFront::ModalAlert);
        QTest::newRow("a modal alert open: the window manager's close")
            << english << int(Quit::WindowManagerClose) << int(InFront::ModalAlert);
        QTest::newRow("the print dialog open: Ctrl+Q") << english << int(Quit::CtrlQ) << int(InFront::PrintDialog);
        QTest::newRow("the print dialog open: the window manager's close")
            << english << int(Quit::WindowManagerClose) << int(InFront::PrintDialog);
    }

    void quittingEndsTheRunAndKeepsTheWork()
    {
        QFETCH(QString, language);
        QFETCH(int, how);
        QFETCH(int, inFront);
        const QString shot = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("\\W+")),
                                                                                  QStringLiteral("-"));
        const bool firstStart = InFront(inFront) == InFront::AssistantSheet;
        Home home(language);
        if (!firstStart)
            home.writeSettingsOfALaterStart();
        KeftRun keft(home);
        QVERIFY(keft.start());
        QStringList expected;
        if (!firstStart) {
            pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+n"), QStringLiteral("ctrl+shift+n")});
            expected << QStringLiteral("1/0") << QStringLiteral("0/0");
            QVERIFY(waitForDocuments(keft.pid(), 2, named(language, "Documents", "Dokumente")));
        }
        const QString front = bringToFront(keft, InFront(inFront));
        if (front.isEmpty())
            screenshot(QStringLiteral("quit-") + shot + QStringLiteral("-nothing-in-front"));
        QVERIFY2(!front.isEmpty(), "what should be in front of the main window did not come");
        screenshot(QStringLiteral("quit-") + shot + QStringLiteral("-before"));

        QElapsedTimer timer;
        timer.start();
        QVERIFY(askToQuit(keft, Quit(how), front, language));
        const bool ended = keft.waitForExit(10000) >= 0;
        const qint64 elapsed = timer.elapsed();
        if (!ended)
            screenshot(QStringLiteral("quit-") + shot + QStringLiteral("-still-running"));
        QVERIFY2(ended, "still running 10 s after the request to quit");
        qInfo("%s: ended %lld ms after the request", QTest::currentDataTag(), elapsed);
        QVERIFY2(keft.endedWell(), qPrintable(keft.howItEnded() + QLatin1Char('\n') + QString::fromUtf8(home.log())));
        QCOMPARE(documentsIn(home.storeFile()), expected);
        const QByteArray settings = settingsOf(home);
        QVERIFY2(settingIsTrue(settings, "isTerminatedFine"), settings.constData());
        QVERIFY(settingIsTrue(settings, "isNONMASAppSwitchedV2"));
    }

    void restartFindsEveryChange()
    {
        Home home;
        home.writeSettingsOfALaterStart();
        {
            KeftRun keft(home);
            QVERIFY(keft.start());
            // An invoice, and a quote turned into an invoice (File > Convert into Invoice, confirmed) and marked paid
            // (Document > Status…, its choice Paid).
            pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+n"), QStringLiteral("ctrl+shift+n")});
            QVERIFY(waitForDocuments(keft.pid(), 2));
            QVERIFY(chooseMenuItem(keft.pid(), QStringLiteral("File"), QStringLiteral("Convert into Invoice")));
            const QString question = waitForWindows(keft.pid(), 2);
            QVERIFY2(!question.isEmpty(), "no question before the conversion");
            screenshot(QStringLiteral("restart-1-convert"));
            pressKeys(question, {QStringLiteral("Return")});
            QVERIFY(!waitForWindows(keft.pid(), 1).isEmpty());
            pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+shift+t")});
            QVERIFY2(AccessibleRun(keft.pid()).click(QStringLiteral("list item"), QStringLiteral("Paid")),
                     "the status choices did not show");
            screenshot(QStringLiteral("restart-2-paid"));
            pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+q")});
            QVERIFY(keft.waitForExit() >= 0);
            QVERIFY(keft.endedWell());
        }
        QCOMPARE(documentsIn(home.storeFile()), QStringList({"1/0", "1/3"}));
        KeftRun again(home);
        QVERIFY(again.start());
        QVERIFY(waitForDocuments(again.pid(), 2));
        screenshot(QStringLiteral("restart-3-found"));
        pressKeys(again.mainWindow(), {QStringLiteral("ctrl+n")});
        QVERIFY(waitForDocuments(again.pid(), 3));
        again.signal(SIGTERM);
        QVERIFY(again.waitForExit() >= 0);
        QVERIFY(again.endedWell());
        QCOMPARE(documentsIn(home.storeFile()), QStringList({"1/0", "1/3", "1/0"}));
    }

    void laterStartsHandTheirRequestOver()
    {
        Home home;
        home.writeSettingsOfALaterStart();
        KeftRun keft(home);
        QVERIFY(keft.start());
        pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+n")});
        QVERIFY(waitForDocuments(keft.pid(), 1));

        // A document file: the alert that documents come in through the File menu; its OK ends nothing.
        QFile document(home.path(QStringLiteral("Invoice.keft")));
        QVERIFY(document.open(QIODevice::WriteOnly));
        document.write("bplist00");
        document.close();
        QCOMPARE(home.runToEnd(kLauncher, {document.fileName()}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(keft.pid()).size(), 2, 15000);
        const QString alert = visibleWindows(keft.pid()).last();
        screenshot(QStringLiteral("handover-1-file-alert"));
        pressKeys(alert, {QStringLiteral("Return")});
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(keft.pid()).size(), 1, 15000);

        // A link, handed over by the launcher and, through the desktop entry Keft wrote, by xdg-open; the first is
        // handled by the same run, which the alert's OK did not end.
        QCOMPARE(home.runToEnd(kLauncher, {QStringLiteral("keft://action?key=FromLauncher&kind=paid")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(home.log().contains("aKey: FromLauncher, aKind: paid"), 10000);
        QVERIFY2(keft.running(), qPrintable(keft.howItEnded()));
        const QString entry = home.path(QStringLiteral(".local/share/applications/com.zembrova.Keft.desktop"));
        QCOMPARE(home.runToEnd(QStringLiteral("desktop-file-validate"), {entry}), 0);
        QCOMPARE(home.runToEnd(QStringLiteral("xdg-open"), {QStringLiteral("keft://action?key=FromXdgOpen&kind=sent")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(home.log().contains("aKey: FromXdgOpen, aKind: sent"), 10000);

        // Nothing: the running Keft comes to the front, over the window that covered it.
        QWidget other;
        other.setWindowTitle(QStringLiteral("Another program"));
        other.setStyleSheet(QStringLiteral("background: darkred"));
        other.setGeometry(100, 100, 1000, 550);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        const QString otherWindow = QString::number(other.winId());
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), otherWindow});
        QTRY_VERIFY_WITH_TIMEOUT(isAbove(otherWindow, keft.mainWindow()), 15000);
        screenshot(QStringLiteral("handover-2-behind"));
        QCOMPARE(home.runToEnd(kLauncher, {}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(isAbove(keft.mainWindow(), otherWindow), 10000);
        screenshot(QStringLiteral("handover-3-reopened"));
        other.hide();

        pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+q")});
        QVERIFY(keft.waitForExit() >= 0);
        QVERIFY(keft.endedWell());
        QCOMPARE(documentsIn(home.storeFile()), QStringList{"1/0"});
    }

    void startsAtTheSameInstantMakeOneOwner_data()
    {
        QTest::addColumn<int>("starts");
        QTest::addColumn<bool>("ownerKilledBefore");
        QTest::newRow("two") << 2 << false;
        QTest::newRow("three") << 3 << false;
        QTest::newRow("five") << 5 << false;
        QTest::newRow("two, after an owner was killed holding the store") << 2 << true;
    }

    void startsAtTheSameInstantMakeOneOwner()
    {
        QFETCH(int, starts);
        QFETCH(bool, ownerKilledBefore);
        constexpr int kRounds = 3;
        for (int round = 1; round <= kRounds; ++round) {
            Home home;
            home.writeSettingsOfALaterStart();
            if (ownerKilledBefore) {
                KeftRun killed(home);
                QVERIFY(killed.start());
                killed.signal(SIGKILL);
                QVERIFY(killed.waitForExit() >= 0);
                QVERIFY2(QFile::exists(home.path(QStringLiteral("run/com.zembrova.Keft.socket"))),
                         "a killed owner leaves its socket behind");
            }
            // The starts wait at a gate, a FIFO, and pass it together: the test holds it open and writes one line
            // for each once all of them wait at it.
            const QString gate = home.path(QStringLiteral("gate"));
            QCOMPARE(::mkfifo(QFile::encodeName(gate).constData(), 0600), 0);
            const int gateFd = ::open(QFile::encodeName(gate).constData(), O_RDWR | O_CLOEXEC);
            QVERIFY(gateFd >= 0);
            std::vector<std::unique_ptr<QProcess>> launchers;
            QStringList keys;
            for (int i = 0; i < starts; ++i) {
                keys << QStringLiteral("Round%1Start%2").arg(round).arg(i + 1);
                auto &launcher = launchers.emplace_back(std::make_unique<QProcess>());
                launcher->setProcessEnvironment(home.environment());
                launcher->setStandardOutputFile(home.path(QStringLiteral("keft.log")), QIODevice::Append);
                launcher->setStandardErrorFile(home.path(QStringLiteral("keft.log")), QIODevice::Append);
                launcher->start(QStringLiteral("/bin/sh"),
                                {QStringLiteral("-c"), QStringLiteral("read _ < \"$0\"; exec \"$1\" \"$2\""), gate, kLauncher,
                                 QStringLiteral("keft://action?key=%1&kind=paid").arg(keys.last())});
                QVERIFY(launcher->waitForStarted());
            }
            const auto atTheGate = [&] {
                return std::all_of(launchers.begin(), launchers.end(), [&](const auto &launcher) {
                    return QFileInfo(QStringLiteral("/proc/%1/fd/0").arg(launcher->processId())).symLinkTarget() == gate;
                });
            };
            QVERIFY(QTest::qWaitFor(atTheGate, 20000));
            const QByteArray lines(starts, '\n');
            QCOMPARE(::write(gateFd, lines.constData(), size_t(lines.size())), ssize_t(lines.size()));

            // Every request is handled once, by one owner; every other start ended well.
            const auto handled = [&](const QString &key) {
                return home.log().count(QStringLiteral("aKey: %1, aKind: paid").arg(key).toUtf8());
            };
            const bool allHandled = QTest::qWaitFor(
                [&] { return std::all_of(keys.begin(), keys.end(), [&](const QString &key) { return handled(key) > 0; }); },
                60000);
            const auto running = [&] {
                return std::count_if(launchers.begin(), launchers.end(),
                                     [](const auto &launcher) { return launcher->state() != QProcess::NotRunning; });
            };
            const bool oneLeft = QTest::qWaitFor([&] { return running() <= 1; }, 30000);
            const QStringList windows = xdotool(
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("^Keft$")});
            const QString shot = QStringLiteral("together-%1-%2-round-%3")
                                     .arg(starts)
                                     .arg(QLatin1String(ownerKilledBefore ? "killed" : "fresh"))
                                     .arg(round);
            screenshot(shot);
            ::close(gateFd);
            const QString log = QString::fromUtf8(home.log());
            QVERIFY2(allHandled, qPrintable(log));
            for (const QString &key : std::as_const(keys))
                QVERIFY2(handled(key) == 1, qPrintable(key + QStringLiteral(" handled more than once\n") + log));
            QVERIFY2(oneLeft && running() == 1, qPrintable(QStringLiteral("%1 of the starts still run\n").arg(running()) + log));
            QCOMPARE(windows.size(), 1);
            QProcess *owner = nullptr;
            for (const auto &launcher : launchers) {
                if (launcher->state() != QProcess::NotRunning)
                    owner = launcher.get();
                else
                    QVERIFY2(launcher->exitStatus() == QProcess::NormalExit && launcher->exitCode() == 0,
                             qPrintable(QStringLiteral("a start ended with %1\n").arg(launcher->exitCode()) + log));
            }
            QCOMPARE(xdotool({QStringLiteral("getwindowpid"), windows.first()}).value(0).toLongLong(), owner->processId());
            owner->terminate();
            QVERIFY(owner->waitForFinished(15000));
            QCOMPARE(owner->exitCode(), 0);
            qInfo("%s: one owner, %d requests handled once each", qPrintable(shot), starts);
        }
    }

    void rootStartsWithoutAnySandboxVariable()
    {
        Home home;
        home.writeSettingsOfALaterStart();
        for (const char *name : {"QTWEBENGINE_DISABLE_SANDBOX", "QTWEBENGINE_CHROMIUM_FLAGS"})
            QVERIFY2(!home.environment().contains(QLatin1String(name)), name);
        KeftRun keft(home);
        QVERIFY(keft.start());
        // The preview is a page the web engine renders into the working PDF, through a design: the built-in ones
        // are in the store once the start says so in the settings.
        pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+n")});
        QVERIFY(waitForDocuments(keft.pid(), 1));
        QVERIFY(QTest::qWaitFor([&] { return settingIsTrue(settingsOf(home), "isKeft2TemplateLoadingDone"); }, 30000));
        const QString pdf = home.path(QStringLiteral(".local/share/Keft/Preview.pdf"));
        QVERIFY(!QFile::exists(pdf));
        pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+shift+p")});
        const bool rendered = QTest::qWaitFor(
            [&] {
                QFile file(pdf);
                return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-" && file.size() > 1000;
            },
            60000);
        screenshot(QStringLiteral("root-preview"));
        QVERIFY2(rendered, home.log().constData());
        QVERIFY2(keft.running(), qPrintable(keft.howItEnded() + QLatin1Char('\n') + QString::fromUtf8(home.log())));
        if (::geteuid() == 0)
            QCOMPARE(home.log().count("running as root: the web engine starts without its sandbox"), 1);
        pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+q")});
        QVERIFY(keft.waitForExit() >= 0);
        QVERIFY2(keft.endedWell(), qPrintable(keft.howItEnded()));
    }

    void importFromTheFreeEditionRelaunchesOnTheImportedData()
    {
        // The free edition's data: a store with two invoices, made by a run of its own, and its settings.
        Home free;
        free.writeSettingsOfALaterStart();
        {
            KeftRun keft(free);
            QVERIFY(keft.start());
            pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+n"), QStringLiteral("ctrl+n")});
            QVERIFY(waitForDocuments(keft.pid(), 2));
            pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+q")});
            QVERIFY(keft.waitForExit() >= 0);
            QVERIFY(keft.endedWell());
        }
        QCOMPARE(documentsIn(free.storeFile()), QStringList({"1/0", "1/0"}));
        Home home;
        home.writeSettingsOfALaterStart();
        const QString freeFolder = home.path(QStringLiteral("Library/Containers/com.zembrova.Keft-free/Data/Library"));
        QVERIFY(QDir().mkpath(freeFolder + QStringLiteral("/Application Support/com.zembrova.Keft-free")));
        QVERIFY(QDir().mkpath(freeFolder + QStringLiteral("/Preferences")));
        QVERIFY(QFile::copy(free.storeFile(),
                            freeFolder + QStringLiteral("/Application Support/com.zembrova.Keft-free/Keft-free.zdat")));
        QFile settings(freeFolder + QStringLiteral("/Preferences/com.zembrova.Keft-free.plist"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                       "<key>prefsName</key><string>Free Edition Ltd</string></dict></plist>\n");
        settings.close();

        KeftRun keft(home);
        QVERIFY(keft.start());
        pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+shift+n")});
        QVERIFY(waitForDocuments(keft.pid(), 1));
        // Keft > Import from Keft Free…; its question answered with its first button.
        QVERIFY(chooseMenuItem(keft.pid(), QStringLiteral("Keft"), QStringLiteral("Import from Keft Free…")));
        const QString question = waitForWindows(keft.pid(), 2);
        QVERIFY2(!question.isEmpty(), "no question before the import");
        screenshot(QStringLiteral("relaunch-1-question"));
        pressKeys(question, {QStringLiteral("Return")});

        // The run ends by itself, and a new one opens on the imported store.
        QVERIFY2(keft.waitForExit(15000) >= 0, "the importing run did not end");
        QVERIFY2(keft.endedWell(), qPrintable(keft.howItEnded()));
        const QString relaunched = relaunchedWindow();
        QVERIFY(!relaunched.isEmpty());
        const qint64 pid = xdotool({QStringLiteral("getwindowpid"), relaunched}).value(0).toLongLong();
        QVERIFY(pid > 0 && pid != keft.pid());
        QVERIFY(waitForDocuments(pid, 2));
        screenshot(QStringLiteral("relaunch-2-new-run"));
        QCOMPARE(documentsIn(home.storeFile()), QStringList({"1/0", "1/0"}));
        QVERIFY(settingsOf(home).contains("Free Edition Ltd"));
        QVERIFY(settingIsTrue(settingsOf(home), "isMigrationFromFreeDone"));

        // Not a child of the test: it is ended by its id, and gone when its entry in /proc is gone or a zombie.
        ::kill(pid_t(pid), SIGTERM);
        const QString stat = QStringLiteral("/proc/%1/stat").arg(pid);
        QVERIFY(QTest::qWaitFor(
            [&] {
                QFile file(stat);
                return !file.open(QIODevice::ReadOnly) || file.readAll().contains(") Z ");
            },
            10000));
    }
    void movingTheDataToAFolderOfOneselfRelaunchesOnIt_data()
    {
        QTest::addColumn<bool>("folderHoldsAStore");
        QTest::newRow("an empty folder") << false;
        QTest::newRow("a folder that holds a store, replaced") << true;
    }

    void movingTheDataToAFolderOfOneselfRelaunchesOnIt()
    {
        QFETCH(bool, folderHoldsAStore);
        const QString shot = QStringLiteral("move-") + QLatin1String(folderHoldsAStore ? "replace" : "empty");
        OrphanReaper reaper;
        Home home;
        home.writeSettingsOfALaterStart();
        const QString folder = home.path(QStringLiteral("My Keft data"));
        QVERIFY(QDir().mkpath(folder));
        const QString movedStore = folder + QStringLiteral("/Keft.zdat");
        if (folderHoldsAStore) {
            QCOMPARE(home.runToEnd(QStringLiteral("sqlite3"),
                                   {movedStore, QStringLiteral("CREATE TABLE \"Invoice\" (Z_PK INTEGER PRIMARY KEY, kind "
                                                               "INTEGER, status INTEGER); INSERT INTO \"Invoice\" "
                                                               "VALUES (1, 0, 2);")}),
                     0);
            QCOMPARE(documentsIn(movedStore), QStringList{"0/2"});
        }

        KeftRun keft(home);
        QVERIFY(keft.start());
        const qint64 movingPid = keft.pid();  // a process that ended has none
        pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+n")});
        QVERIFY(waitForDocuments(keft.pid(), 1));
        // The window that makes `count` visible ones, the newest; none, and the screen kept as `missing` shows it,
        // when it did not come.
        const auto nextWindow = [&keft, &shot](int count, const char *missing) {
            const QString window = waitForWindows(keft.pid(), count);
            if (window.isEmpty())
                screenshot(shot + QStringLiteral("-no-") + QLatin1String(missing));
            return window;
        };
        // Types `text` into the field of `panel` that has the keyboard and confirms it once the field holds it.
        const auto answerPanel = [&keft](const QString &panel, const QString &text) {
            AccessibleRun run(keft.pid());
            if (!QTest::qWaitFor([&] { return run.focusedText().has_value(); }, 15000))
                return false;
            typeText(panel, text);
            if (!QTest::qWaitFor([&] { return run.focusedText() == text; }, 15000))
                return false;
            pressKeys(panel, {QStringLiteral("Return")});
            return QTest::qWaitFor([&] { return !visibleWindows(keft.pid()).contains(panel); }, 15000);
        };

        // Keft > Preferences…, its Data pane, and the own-folder switch.
        pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+comma")});
        const QString preferences = nextWindow(2, "preferences");
        QVERIFY2(!preferences.isEmpty(), "no preferences window");
        AccessibleRun run(keft.pid());
        const QString ownFolder = QStringLiteral("Keep the data in a folder of my own");
        const bool dataPane = run.click(QStringLiteral("push button"), QStringLiteral("Data"))
                              && QTest::qWaitFor([&] { return run.find(QStringLiteral("check box"), ownFolder).has_value(); },
                                                 15000);
        if (!dataPane)
            screenshot(shot + QStringLiteral("-no-data-pane"));
        QVERIFY2(dataPane, "the Data pane did not come");
        screenshot(shot + QStringLiteral("-1-data-pane"));
        QVERIFY(run.click(QStringLiteral("check box"), ownFolder));

        // The hint, the folder panel, the backup's save panel and, for a folder with a store, the question.
        const QString hint = nextWindow(3, "hint");
        QVERIFY2(!hint.isEmpty(), "no hint");
        screenshot(shot + QStringLiteral("-2-hint"));
        pressKeys(hint, {QStringLiteral("Return")});
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindows(keft.pid()).contains(hint), 15000);
        const QString folderPanel = nextWindow(3, "folder-panel");
        QVERIFY2(!folderPanel.isEmpty(), "no folder panel");
        screenshot(shot + QStringLiteral("-3-folder-panel"));
        QVERIFY2(answerPanel(folderPanel, folder), "the folder panel did not take the folder");
        const QString backupPanel = nextWindow(3, "backup-panel");
        QVERIFY2(!backupPanel.isEmpty(), "no backup panel");
        screenshot(shot + QStringLiteral("-4-backup-panel"));
        QVERIFY2(answerPanel(backupPanel, home.path(QStringLiteral("Before the move"))),
                 "the backup panel did not take the name");
        if (folderHoldsAStore) {
            const QString question = nextWindow(3, "question");
            QVERIFY2(!question.isEmpty(), "no question about the store in the folder");
            screenshot(shot + QStringLiteral("-5-question"));
            pressKeys(question, {QStringLiteral("Return")});
        }

        // The run ends by itself, and a new one opens on the moved store.
        const bool ended = keft.waitForExit(15000) >= 0;
        if (!ended)
            screenshot(shot + QStringLiteral("-still-running"));
        QVERIFY2(ended, "the moving run did not end");
        QVERIFY2(keft.endedWell(), qPrintable(keft.howItEnded() + QLatin1Char('\n') + QString::fromUtf8(home.log())));
        QCOMPARE(documentsIn(home.path(QStringLiteral("Before the move.keft2db"))), QStringList{"1/0"});
        const QString relaunched = relaunchedWindow();
        QVERIFY(!relaunched.isEmpty());
        const qint64 pid = xdotool({QStringLiteral("getwindowpid"), relaunched}).value(0).toLongLong();
        QVERIFY(pid > 0 && pid != movingPid);
        reaper.adopt(pid);
        QVERIFY(waitForDocuments(pid, 1));
        screenshot(shot + QStringLiteral("-6-new-run"));
        QCOMPARE(documentsIn(movedStore), QStringList{"1/0"});
        const QByteArray settings = settingsOf(home);
        QVERIFY2(settingIsTrue(settings, "useCustomPath"), settings.constData());
        QVERIFY2(QString::fromUtf8(settings).contains(
                     QRegularExpression(QStringLiteral("<key>customDatabasePath</key>\\s*<string>%1</string>")
                                            .arg(QRegularExpression::escape(folder)))),
                 settings.constData());

        // The new run works on the moved store and ends as any run does.
        pressKeys(relaunched, {QStringLiteral("ctrl+shift+n")});
        QVERIFY(waitForDocuments(pid, 2));
        pressKeys(relaunched, {QStringLiteral("ctrl+q")});
        QCOMPARE(reaper.waitForExit(pid, 15000), 0);
        QCOMPARE(documentsIn(movedStore), QStringList({"1/0", "0/0"}));
    }
};

int main(int argc, char *argv[])
{
    // The test's own windows (the program in front of which Keft is reopened, the screenshots) use the private
    // display as well.
    VirtualDisplay display;
    if (!display.start()) {
        qCritical("Xvfb could not be started");
        return 1;
    }
    qputenv("DISPLAY", display.name().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    AccessibilityBus bus;
    if (!bus.start()) {
        qCritical("the accessibility bus could not be started");
        return 1;
    }
    accessibilityBus = &bus;
    TestDesktopRun test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktoprun.moc"
