#pragma once

// A private X display for the runs of the real program, and what a person does on it: keys through xdotool, and
// screenshots of the whole screen. Clicks find their targets on the accessibility bus (accessibility.h).

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

namespace keft::test {

// Xvfb on the first free display, 1280×720 as the smallest screen Keft serves. Started before the test's own
// application object, which then shows on it too; Xvfb ends with the test, even when the test is killed.
class VirtualDisplay
{
public:
    bool start()
    {
        m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1280x720x24"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp")});
        if (!m_server.waitForStarted(10000))
            return false;
        QByteArray number;
        QElapsedTimer waited;
        waited.start();
        while (!number.contains('\n') && waited.elapsed() < 20000 && m_server.state() == QProcess::Running) {
            m_server.waitForReadyRead(500);
            number += m_server.readAllStandardOutput();
        }
        if (!number.contains('\n'))
            return false;
        m_name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        return true;
    }
    ~VirtualDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

// Runs a helper program to its end; its standard output, trimmed.
inline QString runTool(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool ended = process.waitForFinished(20000);
    if (exitCode)
        *exitCode = ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

inline QStringList xdotool(const QStringList &arguments)
{
    return runTool(QStringLiteral("xdotool"), arguments).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The visible top-level windows of process `pid`, oldest first.
inline QStringList visibleWindows(qint64 pid)
{
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(pid)});
}

// Whether window `upper` is stacked above window `lower`, both children of the root (no window manager frames them).
inline bool isAbove(const QString &upper, const QString &lower)
{
    // xwininfo lists the root's children from the top of the stack down.
    const QString tree = runTool(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    const auto position = [&tree](const QString &window) {
        return tree.indexOf(QStringLiteral("0x%1 ").arg(window.toULongLong(), 0, 16));
    };
    return position(upper) >= 0 && position(lower) >= 0 && position(upper) < position(lower);
}

// Gives `window` the keyboard, as a click on it would, and types `keys` (xdotool's names, "ctrl+q").
inline void pressKeys(const QString &window, const QStringList &keys)
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    for (const QString &key : keys)
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
}

// Gives `window` the keyboard and types `text` as it is written, character by character.
inline void typeText(const QString &window, const QString &text)
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    xdotool({QStringLiteral("type"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"), QStringLiteral("20"),
             text});
}

// The whole screen as a PNG in the build's folder of screenshots; its path.
inline QString screenshot(const QString &name)
{
    const QDir folder(QStringLiteral(KEFT_BUILD_DIR "/screens/process"));
    folder.mkpath(QStringLiteral("."));
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    return path;
}

} // namespace keft::test
