/*
 * Turns the program's arguments into requests for a running instance, and decides at start whether
 * to hand them over or to become the owner. instanceRequests builds its list on filesToOpen;
 * handOverOrTakeOwnership alternates handOverRequests with OwnerLock::tryTake until one of them
 * succeeds or the patience runs out.
 */
#include "app/instance/handover.h"

#include "app/instance/instancesocket.h"
#include "app/instance/ownerlock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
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
        // A file: URL becomes its local path; any other argument, a plain path among them, is kept
        // as written.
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
    // With no requests the message is one bare newline, which the receiver reads as an empty line;
    // otherwise each request ends in its own newline, so two requests give "a\nb\n".
    QByteArray message = requests.isEmpty() ? QByteArray("\n") : QByteArray();
    for (const QString &request : requests)
        message += request.toUtf8() + '\n';
    return instancesocket::send(message.toStdString(), QFile::encodeName(path).toStdString());
}

StartRole handOverOrTakeOwnership(const QStringList &requests, OwnerLock &lock, std::chrono::milliseconds patience,
                                  const QString &path)
{
    // The owner listens only after it took the lock, so a start that finds neither a listener nor a free lock has
    // met an owner between the two steps: it tries again rather than listen itself beside it.
    constexpr unsigned long kRetryMs = 50;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (handOverRequests(requests, path))
            return StartRole::HandedOver;
        // Unavailable counts as Owner too, since ownership cannot be decided then.
        if (lock.tryTake() != OwnerLock::State::HeldByAnother)
            return StartRole::Owner;
        // The check comes after a failed send and a failed lock attempt, so even a zero patience
        // runs one full round.
        if (waited.elapsed() > patience.count())
            return StartRole::OwnerSilent;
        QThread::msleep(kRetryMs);
    }
}

} // namespace keft
