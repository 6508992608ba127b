/*
 * Reaches the desktop through the freedesktop tools. A type's handler comes from running xdg-mime
 * query default, then reading the named desktop entry from the first applications folder that
 * holds it. The Exec program, categories and MIME types of that entry's main group answer
 * handlerFor and isHandledByWebBrowser. URLs open through xdg-open, with Qt's desktop services as
 * the fallback.
 */
#include "app/services/xdgdesktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace keft {

namespace {

// How long one xdg-mime query may run before it is killed and treated as having no answer.
constexpr int kQueryTimeoutMs = 5000;

} // namespace

XdgDesktop::XdgDesktop(QString xdgMimeProgram, QStringList applicationFolders)
    : m_xdgMime(std::move(xdgMimeProgram))
    , m_applicationFolders(applicationFolders.isEmpty()
                               ? QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)
                               : std::move(applicationFolders))
{
}

// startDetached reports only whether xdg-open started, not whether it opened the URL, so only a
// failed start reaches the fallback.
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
    return defaultEntry(mimeOrScheme).program;
}

bool XdgDesktop::isHandledByWebBrowser(const QString &mimeOrScheme)
{
    const Entry entry = defaultEntry(mimeOrScheme);
    if (entry.program.isEmpty())
        return false;
    const auto webLinks = {QStringLiteral("x-scheme-handler/http"), QStringLiteral("x-scheme-handler/https")};
    if (entry.categories.contains(QLatin1String("WebBrowser"))
        || std::any_of(webLinks.begin(), webLinks.end(), [&](const QString &type) { return entry.mimeTypes.contains(type); }))
        return true;
    // A browser's web-application entry names only mailto, but starts the browser.
    const QString browser = defaultEntry(QStringLiteral("https")).program;
    // Only file names are compared, so /usr/bin/browser in one entry and browser in the other
    // count as the same program.
    return !browser.isEmpty() && QFileInfo(browser).fileName() == QFileInfo(entry.program).fileName();
}

XdgDesktop::Entry XdgDesktop::defaultEntry(const QString &mimeOrScheme) const
{
    if (mimeOrScheme.isEmpty())
        return {};
    // A value without a slash is taken as a scheme: mailto becomes x-scheme-handler/mailto.
    const QString type =
        mimeOrScheme.contains(u'/') ? mimeOrScheme : QStringLiteral("x-scheme-handler/") + mimeOrScheme;
    const QString entry = defaultDesktopEntry(type);
    return entry.isEmpty() ? Entry() : readDesktopEntry(entry);
}

QString XdgDesktop::defaultDesktopEntry(const QString &type) const
{
    QProcess query;
    query.start(m_xdgMime, {QStringLiteral("query"), QStringLiteral("default"), type});
    // A query that hangs is killed and waited for before empty is returned.
    if (!query.waitForFinished(kQueryTimeoutMs)) {
        query.kill();
        query.waitForFinished();
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    // Only the first line of output counts, trimmed, for example app.desktop.
    return QString::fromUtf8(query.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
}

XdgDesktop::Entry XdgDesktop::readDesktopEntry(const QString &entry) const
{
    // Only a bare file name ending in .desktop is looked up, so the answer cannot name a path
    // outside the applications folders.
    if (entry.contains(u'/') || !entry.endsWith(QLatin1String(".desktop")))
        return {};
    // Folders are searched in order. The first one where the file opens gives the answer, even if
    // that file lacks some keys.
    for (const QString &folder : m_applicationFolders) {
        QFile file(QDir(folder).filePath(entry));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        Entry result;
        bool inMainGroup = false;
        // Categories=Network;WebBrowser; gives Network and WebBrowser; the empty part after the
        // last semicolon is dropped.
        const auto list = [](const QString &value) { return value.split(u';', Qt::SkipEmptyParts); };
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.startsWith(u'[')) {
                // Every group header switches the section, and only keys under [Desktop Entry] are
                // read.
                inMainGroup = line == QLatin1String("[Desktop Entry]");
                continue;
            }
            if (!inMainGroup)
                continue;
            const QString key = line.section(u'=', 0, 0).trimmed();
            // Everything after the first = is the value, so Exec=app --opt=1 %u keeps --opt=1 in
            // it.
            const QString value = line.section(u'=', 1).trimmed();
            if (key == QLatin1String("Exec")) {
                // Exec=/usr/bin/app %u gives /usr/bin/app; splitCommand handles quoted words.
                const QStringList words = QProcess::splitCommand(value);
                result.program = words.isEmpty() ? QString() : words.first();
            } else if (key == QLatin1String("Categories")) {
                result.categories = list(value);
            } else if (key == QLatin1String("MimeType")) {
                result.mimeTypes = list(value);
            }
        }
        return result;
    }
    return {};
}

} // namespace keft
