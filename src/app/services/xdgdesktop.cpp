#include "app/services/xdgdesktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace keft {

namespace {

constexpr int kQueryTimeoutMs = 5000;

} // namespace

XdgDesktop::XdgDesktop(QString xdgMimeProgram, QStringList applicationFolders)
    : m_xdgMime(std::move(xdgMimeProgram))
    , m_applicationFolders(applicationFolders.isEmpty()
                               ? QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)
                               : std::move(applicationFolders))
{
}

bool XdgDesktop::openUrl(const QUrl &url)
{
    // xdg-open serves every platform plugin alike (Qt's offscreen and minimal plugins open nothing themselves).
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)})
           || QDesktopServices::openUrl(url);
}

bool XdgDesktop::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

QString XdgDesktop::handlerFor(const QString &mimeOrScheme)
{
    if (mimeOrScheme.isEmpty())
        return {};
    const QString type =
        mimeOrScheme.contains(u'/') ? mimeOrScheme : QStringLiteral("x-scheme-handler/") + mimeOrScheme;
    const QString entry = defaultDesktopEntry(type);
    return entry.isEmpty() ? QString() : programOfDesktopEntry(entry);
}

QString XdgDesktop::defaultDesktopEntry(const QString &type) const
{
    QProcess query;
    query.start(m_xdgMime, {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForFinished(kQueryTimeoutMs)) {
        query.kill();
        query.waitForFinished();
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    return QString::fromUtf8(query.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
}

// The first word of the entry's Exec line: the program, without the field codes the launcher would fill in.
QString XdgDesktop::programOfDesktopEntry(const QString &entry) const
{
    if (entry.contains(u'/') || !entry.endsWith(QLatin1String(".desktop")))
        return {};
    for (const QString &folder : m_applicationFolders) {
        QFile file(QDir(folder).filePath(entry));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        bool inMainGroup = false;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.startsWith(u'['))
                inMainGroup = line == QLatin1String("[Desktop Entry]");
            else if (inMainGroup && line.startsWith(QLatin1String("Exec="))) {
                const QStringList words = QProcess::splitCommand(line.mid(5));
                return words.isEmpty() ? QString() : words.first();
            }
        }
        return {};
    }
    return {};
}

} // namespace keft
