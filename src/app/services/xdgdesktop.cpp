#include "app/services/xdgdesktop.h"

#include <QDesktopServices>
#include <QProcess>

namespace keft {

namespace {

constexpr int kQueryTimeoutMs = 5000;

} // namespace

bool XdgDesktop::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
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

} // namespace keft
