#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace keft {

// The environment of a Keft run of its own: home, data, settings and runtime folders in `dir`, so a test's run
// never meets the store, settings or single-instance socket of whoever runs the test.
inline QProcessEnvironment privateEnvironment(const QTemporaryDir &dir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    return environment;
}

// Starts `program` as the first Keft of the run in `dir` and waits until it listens for the starts after it.
inline bool startFirstKeft(QProcess &first, const QString &program, const QTemporaryDir &dir,
                           const QProcessEnvironment &environment)
{
    first.setProcessEnvironment(environment);
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(program);
    return first.waitForStarted()
        && QTest::qWaitFor([&] { return QFile::exists(dir.filePath(QStringLiteral("com.zembrova.Keft.socket"))); },
                           30000);
}

// Starts `program` again with `link`; true when that second start handed the link on and ended well.
inline bool handLinkToFirstKeft(const QString &program, const QProcessEnvironment &environment, const QString &link)
{
    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(program, {link});
    return second.waitForFinished(20000) && second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0;
}

} // namespace keft
