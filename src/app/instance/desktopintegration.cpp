#include "app/instance/desktopintegration.h"

#include "app/instance/instancesocket.h"
#include "records/plist/plistfile.h"
#include "records/services/log.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>

// The packaging files are compiled into this static library; its resources are registered on first use.
static void initPackagingResources()
{
    Q_INIT_RESOURCE(desktopentry);
}

namespace keft {

namespace {

QByteArray resource(const QString &name)
{
    QFile file(QStringLiteral(":/packaging/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program as the first word of the Exec key, by the desktop entry's rules: quoted only when it holds a reserved
// character (launchers that split the key on blanks, xdg-open's own among them, run an unquoted path as it stands
// and cannot run a quoted one); inside the quotes `"`, `` ` ``, `$` and `\` escaped with a backslash, and every
// backslash of that written twice, as the key is a string; a literal `%` doubled, as `%` starts a field code.
QByteArray execProgram(const QString &executable)
{
    static const QByteArray reserved(" \t\n\"'\\><~|&;$*?#()`");
    const QByteArray path = executable.toUtf8();
    const bool quote = std::any_of(path.begin(), path.end(), [](char c) { return reserved.contains(c); });
    QByteArray written;
    for (const char c : path) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\'))
            written += "\\\\";
        if (c == '\\')
            written += "\\\\";
        else if (c == '%')
            written += "%%";
        else
            written += c;
    }
    return quote ? '"' + written + '"' : written;
}

// Writes the file unless it already holds `bytes`; true when it changed.
bool writeWhenChanged(const QString &path, const QByteArray &bytes, bool *changed, Log &log)
{
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
        return true;
    QString error;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !plist::writeFileAtomically(path, bytes, &error)) {
        log.line(QStringLiteral("desktop integration: %1").arg(error.isEmpty() ? path : error));
        return false;
    }
    *changed = true;
    return true;
}

void run(const QString &program, const QStringList &arguments, Log &log)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        log.line(QStringLiteral("desktop integration: %1 %2 failed: %3")
                     .arg(program, arguments.join(QLatin1Char(' ')),
                          QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
}

} // namespace

bool installedDesktopEntryExists(const QString &applicationFolder)
{
    const QDir folder(applicationFolder);
    return !QFileInfo::exists(folder.filePath(QLatin1String(instancesocket::kLauncherProgram)))
           && QFileInfo::exists(folder.filePath(QStringLiteral(KEFT_DATA_FROM_APPLICATION "/applications/")
                                                + kDesktopEntryName));
}

bool installDesktopIntegration(const QString &dataHome, const QString &executable, Log &log)
{
    initPackagingResources();
    const QDir data(dataHome);
    QByteArray entry = resource(kDesktopEntryName);
    entry.replace("Exec=keft ", "Exec=" + execProgram(executable) + ' ');
    bool changed = false;
    const bool written = writeWhenChanged(data.filePath(QStringLiteral("applications/") + kDesktopEntryName), entry, &changed, log)
                         && writeWhenChanged(data.filePath(QStringLiteral("mime/packages/com.zembrova.Keft.xml")),
                                             resource(QStringLiteral("com.zembrova.Keft.xml")), &changed, log);
    if (written && changed) {
        run(QStringLiteral("update-mime-database"), {data.filePath(QStringLiteral("mime"))}, log);
        run(QStringLiteral("xdg-mime"),
            {QStringLiteral("default"), kDesktopEntryName, QStringLiteral("x-scheme-handler/keft"),
             QStringLiteral("application/x-keft-document")},
            log);
    }
    return written;
}

} // namespace keft
