// The built program, started as a person starts it (the launcher, a home of its own, a display of its own) and
// driven by keys and clicks from outside: quitting in every way, what a later start hands over, a relaunch.
#include "desktopsession.h"
#include "keftrun.h"

#include <QApplication>
#include <QRegularExpression>
#include <QWidget>
#include <QtTest>

#include <sys/prctl.h>
#include <sys/wait.h>

using namespace keft::test;

namespace {

// The ways a person ends a run. The keys reach the main window; the menu is opened with a click on its title,
// the first of the menu bar, and its last entry chosen from the keyboard.
enum class Quit { Menu, CtrlQ, CloseWindow, Terminate };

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

void openKeftMenu(const KeftRun &keft)
{
    // Its top edge in view first, as a person would drag it, should the window be taller than the screen.
    xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), keft.mainWindow(), QStringLiteral("0"),
             QStringLiteral("0")});
    clickAt(keft.mainWindow(), 18, 8);
    QTest::qWait(300);
}

// Asks the run to end as `how` says.
void askToQuit(KeftRun &keft, Quit how)
{
    switch (how) {
    case Quit::Menu:
        openKeftMenu(keft);
        pressKeys(keft.mainWindow(), {QStringLiteral("Up"), QStringLiteral("Return")});
        break;
    case Quit::CtrlQ:
        // Typed into the window in front, a sheet's when one is open.
        pressKeys(visibleWindows(keft.pid()).last(), {QStringLiteral("ctrl+q")});
        break;
    case Quit::CloseWindow:
        pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+w")});
        break;
    case Quit::Terminate:
        keft.signal(SIGTERM);
        break;
    }
}

// Shows the preference pane whose title is `title` with a click on its toolbar item. The items' widths follow the
// font, so the toolbar is clicked from its right end leftwards until the title changes: the last item is met first.
bool showPreferencePane(const QString &window, const QString &title)
{
    const QStringList geometry = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    const int width = geometry.filter(QRegularExpression(QStringLiteral("^WIDTH="))).value(0).mid(6).toInt();
    for (int x = width - 4; x > 0; x -= 6) {
        clickAt(window, x, 14);
        if (QTest::qWaitFor([&] { return xdotool({QStringLiteral("getwindowname"), window}).value(0) == title; }, 150))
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
        QTest::addColumn<bool>("laterStart");
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("modalAlertOpen");
        QTest::newRow("first start, its sheets open: SIGTERM")
            << QStringLiteral("C.UTF-8") << false << int(Quit::Terminate) << false;
        QTest::newRow("first start, its sheets open: Ctrl+Q")
            << QStringLiteral("C.UTF-8") << false << int(Quit::CtrlQ) << false;
        QTest::newRow("Keft > Quit Keft") << QStringLiteral("C.UTF-8") << true << int(Quit::Menu) << false;
        QTest::newRow("Keft > Quit Keft, in German")
            << QStringLiteral("de_DE.UTF-8") << true << int(Quit::Menu) << false;
        QTest::newRow("Ctrl+Q") << QStringLiteral("C.UTF-8") << true << int(Quit::CtrlQ) << false;
        QTest::newRow("closing the main window") << QStringLiteral("C.UTF-8") << true << int(Quit::CloseWindow) << false;
        QTest::newRow("SIGTERM") << QStringLiteral("de_DE.UTF-8") << true << int(Quit::Terminate) << false;
        QTest::newRow("SIGTERM while a modal alert waits")
            << QStringLiteral("C.UTF-8") << true << int(Quit::Terminate) << true;
    }

    void quittingEndsTheRunAndKeepsTheWork()
    {
        QFETCH(QString, language);
        QFETCH(bool, laterStart);
        QFETCH(int, how);
        QFETCH(bool, modalAlertOpen);
        const QString shot = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("\\W+")),
                                                                                  QStringLiteral("-"));
        Home home(language);
        if (laterStart)
            home.writeSettingsOfALaterStart();
        KeftRun keft(home);
        QVERIFY(keft.start());
        QTest::qWait(1500); // the delayed steps of the launch: tab, sheets, notice
        QStringList expected;
        if (laterStart) {
            pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+n"), QStringLiteral("ctrl+shift+n")});
            expected << QStringLiteral("1/0") << QStringLiteral("0/0");
            QTest::qWait(500);
        }
        if (modalAlertOpen) {
            // Keft > Check for Updates… runs a modal alert.
            openKeftMenu(keft);
            pressKeys(keft.mainWindow(), {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                                          QStringLiteral("Return")});
            QTRY_VERIFY_WITH_TIMEOUT(visibleWindows(keft.pid()).size() > 1, 15000);
        }
        screenshot(QStringLiteral("quit-") + shot + QStringLiteral("-before"));

        QElapsedTimer timer;
        timer.start();
        askToQuit(keft, Quit(how));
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
            QTest::qWait(1000);
            // An invoice, and a quote turned into an invoice (File > Convert into Invoice, confirmed) and marked paid
            // (Info tab, Status: Paid), each clicked where the menu and the tab show it.
            pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+n"), QStringLiteral("ctrl+shift+n")});
            QTest::qWait(500);
            xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), keft.mainWindow(), QStringLiteral("0"),
                     QStringLiteral("0")});
            clickAt(keft.mainWindow(), 58, 8);
            QTest::qWait(500);
            screenshot(QStringLiteral("restart-1-file-menu"));
            clickAt(keft.mainWindow(), 132, 117);
            QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(keft.pid()).size(), 2, 15000);
            screenshot(QStringLiteral("restart-2-convert"));
            pressKeys(visibleWindows(keft.pid()).last(), {QStringLiteral("Return")});
            QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(keft.pid()).size(), 1, 15000);
            pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+3")});
            QTest::qWait(500);
            clickAt(keft.mainWindow(), 905, 110);
            QTest::qWait(500);
            screenshot(QStringLiteral("restart-3-status"));
            clickAt(keft.mainWindow(), 809, 177);
            QTest::qWait(500);
            screenshot(QStringLiteral("restart-4-paid"));
            pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+q")});
            QVERIFY(keft.waitForExit() >= 0);
            QVERIFY(keft.endedWell());
        }
        QCOMPARE(documentsIn(home.storeFile()), QStringList({"1/0", "1/3"}));
        KeftRun again(home);
        QVERIFY(again.start());
        QTest::qWait(1000);
        screenshot(QStringLiteral("restart-5-found"));
        pressKeys(again.mainWindow(), {QStringLiteral("ctrl+n")});
        QTest::qWait(300);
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
        QTest::qWait(1000);
        pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+n")});
        QTest::qWait(300);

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
        QTest::qWait(500);
        QVERIFY2(keft.running(), qPrintable(keft.howItEnded()));

        // A link, handed over by the launcher and, through the desktop entry Keft wrote, by xdg-open.
        QCOMPARE(home.runToEnd(kLauncher, {QStringLiteral("keft://action?key=FromLauncher&kind=paid")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(home.log().contains("aKey: FromLauncher, aKind: paid"), 10000);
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

    void importFromTheFreeEditionRelaunchesOnTheImportedData()
    {
        // The free edition's data: a store with two invoices, made by a run of its own, and its settings.
        Home free;
        free.writeSettingsOfALaterStart();
        {
            KeftRun keft(free);
            QVERIFY(keft.start());
            QTest::qWait(1000);
            pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+n"), QStringLiteral("ctrl+n"), QStringLiteral("ctrl+q")});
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
        QTest::qWait(1000);
        pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+shift+n")});
        // Keft > Import from Keft Free…, the fifth entry; its question answered with its first button.
        openKeftMenu(keft);
        pressKeys(keft.mainWindow(), {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                                      QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(keft.pid()).size(), 2, 15000);
        screenshot(QStringLiteral("relaunch-1-question"));
        pressKeys(visibleWindows(keft.pid()).last(), {QStringLiteral("Return")});

        // The run ends by itself, and a new one opens on the imported store.
        QVERIFY2(keft.waitForExit(15000) >= 0, "the importing run did not end");
        QVERIFY2(keft.endedWell(), qPrintable(keft.howItEnded()));
        const QString relaunched = relaunchedWindow();
        QVERIFY(!relaunched.isEmpty());
        const qint64 pid = xdotool({QStringLiteral("getwindowpid"), relaunched}).value(0).toLongLong();
        QVERIFY(pid > 0 && pid != keft.pid());
        QTest::qWait(1000);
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
        QTest::qWait(1000);
        pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+n")});
        QTest::qWait(300);
        // The window that makes `count` visible ones, the newest; none, and the screen kept as `missing` shows it,
        // when it did not come.
        const auto nextWindow = [&keft, &shot](int count, const char *missing) {
            QStringList windows;
            if (QTest::qWaitFor([&] { return (windows = visibleWindows(keft.pid())).size() == count; }, 15000))
                return windows.last();
            screenshot(shot + QStringLiteral("-no-") + QLatin1String(missing));
            return QString();
        };

        // Keft > Preferences…, its Data pane, and the own-folder switch: the keyboard enters the pane at its first
        // control, the cloud switch, and the own-folder switch is the next.
        pressKeys(keft.mainWindow(), {QStringLiteral("ctrl+comma")});
        const QString preferences = nextWindow(2, "preferences");
        QVERIFY2(!preferences.isEmpty(), "no preferences window");
        QTest::qWait(500);
        const bool dataPane = showPreferencePane(preferences, QStringLiteral("Data"));
        if (!dataPane)
            screenshot(shot + QStringLiteral("-no-data-pane"));
        QVERIFY2(dataPane, "the Data pane did not come");
        QTest::qWait(500);
        screenshot(shot + QStringLiteral("-1-data-pane"));
        pressKeys(preferences, {QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("space")});

        // The hint, the folder panel, the backup's save panel and, for a folder with a store, the question.
        const QString hint = nextWindow(3, "hint");
        QVERIFY2(!hint.isEmpty(), "no hint");
        screenshot(shot + QStringLiteral("-2-hint"));
        pressKeys(hint, {QStringLiteral("Return")});
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindows(keft.pid()).contains(hint), 15000);
        const QString folderPanel = nextWindow(3, "folder-panel");
        QVERIFY2(!folderPanel.isEmpty(), "no folder panel");
        QTest::qWait(500);
        typeText(folderPanel, folder);
        QTest::qWait(300);
        screenshot(shot + QStringLiteral("-3-folder-panel"));
        pressKeys(folderPanel, {QStringLiteral("Return")});
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindows(keft.pid()).contains(folderPanel), 15000);
        const QString backupPanel = nextWindow(3, "backup-panel");
        QVERIFY2(!backupPanel.isEmpty(), "no backup panel");
        QTest::qWait(500);
        typeText(backupPanel, home.path(QStringLiteral("Before the move")));
        screenshot(shot + QStringLiteral("-4-backup-panel"));
        pressKeys(backupPanel, {QStringLiteral("Return")});
        if (folderHoldsAStore) {
            QTRY_VERIFY_WITH_TIMEOUT(!visibleWindows(keft.pid()).contains(backupPanel), 15000);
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
        QTest::qWait(1000);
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
        QTest::qWait(500);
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
    TestDesktopRun test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktoprun.moc"
