#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace keft::test {

// What a path may name besides a file. Each would stop a plain reader: a FIFO holds the open until a writer
// comes, /dev/zero never ends, a folder and a loop of links hold nothing to read.
inline QStringList specialKinds()
{
    return {QStringLiteral("FIFO"), QStringLiteral("character device"), QStringLiteral("folder"),
            QStringLiteral("loop of links")};
}

// Puts a thing of `kind` at `path`, making its folder first.
inline bool makeSpecial(const QString &kind, const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("FIFO"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("character device"))
        return ::symlink("/dev/zero", name.constData()) == 0;
    if (kind == QLatin1String("folder"))
        return ::mkdir(name.constData(), 0700) == 0;
    const QByteArray other = name + ".other";
    return ::symlink(other.constData(), name.constData()) == 0 && ::symlink(name.constData(), other.constData()) == 0;
}

} // namespace keft::test
