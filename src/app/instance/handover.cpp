#include "app/instance/handover.h"

#include "app/instance/instancesocket.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace keft {

QString instanceSocketPath()
{
    return QFile::decodeName(QByteArray::fromStdString(instancesocket::path()));
}

QStringList filesToOpen(const QStringList &arguments)
{
    QStringList files;
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1Char('-')) || argument.startsWith(QLatin1String("keft:"), Qt::CaseInsensitive))
            continue;
        const QUrl url(argument);
        files << (url.isLocalFile() ? url.toLocalFile() : argument);
    }
    return files;
}

QStringList instanceRequests(const QStringList &arguments)
{
    QStringList requests;
    for (const QString &argument : arguments)
        if (argument.startsWith(QLatin1String("keft:"), Qt::CaseInsensitive))
            requests << argument;
    for (const QString &file : filesToOpen(arguments))
        requests << QFileInfo(file).absoluteFilePath();
    return requests;
}

bool handOverRequests(const QStringList &requests, const QString &path)
{
    QByteArray message = requests.isEmpty() ? QByteArray("\n") : QByteArray();
    for (const QString &request : requests)
        message += request.toUtf8() + '\n';
    return instancesocket::send(message.toStdString(), QFile::encodeName(path).toStdString());
}

} // namespace keft
