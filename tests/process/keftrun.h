#pragma once

// The built program as a person starts it: the launcher `keft` in a home of its own, on the private display.

#include "accessibility.h"
#include "desktopsession.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace keft::test {

inline const QString kLauncher = QStringLiteral(KEFT_BUILD_DIR "/keft");

// One user's home: settings, data, runtime folder (0700) and the log every Keft of it writes.
class Home
{
public:
    explicit Home(const QString &language = QStringLiteral("C.UTF-8"))
    {
        m_environment = QProcessEnvironment::systemEnvironment();
        const auto set = [this](const char *name, const QString &value) {
            m_environment.insert(QLatin1String(name), value);
        };
        set("HOME", m_dir.path());
        set("XDG_DATA_HOME", m_dir.filePath(QStringLiteral(".local/share")));
        set("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral(".config")));
        QDir(m_dir.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        set("XDG_RUNTIME_DIR", m_dir.filePath(QStringLiteral("run")));
        set("QT_QPA_PLATFORM", QStringLiteral("xcb"));
        set("LC_ALL", language);
        set("LANG", language);
        // The test's own session bus, which carries nothing but the accessibility bus: nothing of the tester's own
        // desktop is reached, and the windows are there for a screen reader, as Qt publishes them on a desktop.
        set("DBUS_SESSION_BUS_ADDRESS", accessibilityBus ? accessibilityBus->sessionAddress()
                                                         : QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("no-bus")));
        set("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", QStringLiteral("1"));
        // Started as a person starts it: nothing tells the web engine to leave its sandbox (which root's runs need).
        for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                                 "WAYLAND_DISPLAY", "SESSION_MANAGER", "QTWEBENGINE_DISABLE_SANDBOX",
                                 "QTWEBENGINE_CHROMIUM_FLAGS"})
            m_environment.remove(QLatin1String(name));
    }

    QString path(const QString &relative = {}) const { return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative); }
    const QProcessEnvironment &environment() const { return m_environment; }
    QString storeFile() const
    {
        return path(QStringLiteral("Library/Containers/com.zembrova.Keft/Data/Library/Application Support/"
                                   "com.zembrova.Keft/Keft.zdat"));
    }
    QString settingsFile() const { return path(QStringLiteral(".config/Keft/com.zembrova.Keft.plist")); }
    QByteArray log() const
    {
        QFile file(path(QStringLiteral("keft.log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A settings file of a user who has used Keft before: no first-run assistant, no notice, no store question.
    void writeSettingsOfALaterStart(const QByteArray &moreKeys = {}) const
    {
        QDir().mkpath(path(QStringLiteral(".config/Keft")));
        QFile file(settingsFile());
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                   "<key>isAssiDone</key><true/>\n<key>loadEvoiceAlert_0.1</key><true/>\n"
                   + moreKeys + "</dict>\n</plist>\n");
    }

    // Runs `program` with `arguments` in this home to its end; its exit code (-1: it did not end in 20 s).
    int runToEnd(const QString &program, const QStringList &arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.setStandardOutputFile(path(QStringLiteral("tools.log")), QIODevice::Append);
        process.setStandardErrorFile(path(QStringLiteral("tools.log")), QIODevice::Append);
        process.start(program, arguments);
        return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
};

// A run of Keft started by the test. Its output goes to the home's log, as does a relaunched Keft's, which
// inherits it.
class KeftRun
{
public:
    explicit KeftRun(const Home &home) : m_home(home) {}
    ~KeftRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Starts the launcher and waits for the main window: its first visible window.
    bool start(const QStringList &arguments = {})
    {
        m_process.setProcessEnvironment(m_home.environment());
        m_process.setStandardOutputFile(m_home.path(QStringLiteral("keft.log")), QIODevice::Append);
        m_process.setStandardErrorFile(m_home.path(QStringLiteral("keft.log")), QIODevice::Append);
        m_process.start(kLauncher, arguments);
        if (!m_process.waitForStarted(10000))
            return false;
        return QTest::qWaitFor(
            [this] {
                const QStringList windows = visibleWindows(m_process.processId());
                if (!windows.isEmpty())
                    m_mainWindow = windows.first();
                return !m_mainWindow.isEmpty() || m_process.state() == QProcess::NotRunning;
            },
            60000)
            && !m_mainWindow.isEmpty();
    }

    qint64 pid() const { return m_process.processId(); }
    QString mainWindow() const { return m_mainWindow; }
    bool running() { return m_process.state() == QProcess::Running; }
    void signal(int number) { ::kill(pid_t(m_process.processId()), number); }

    // Waits up to `ms` for the end; the time it took, or -1.
    qint64 waitForExit(int ms = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        if (!m_process.waitForFinished(ms))
            return -1;
        return timer.elapsed();
    }
    bool endedWell() const { return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0; }
    QString howItEnded() const
    {
        return m_process.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed")
                                                             : QStringLiteral("exit code %1").arg(m_process.exitCode());
    }

private:
    const Home &m_home;
    QProcess m_process;
    QString m_mainWindow;
};

} // namespace keft::test
