#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace keft::test {

// A fake `xdg-email` first on PATH: it records its argument vector (each argument ended by a NUL byte) and
// exits with the code in FAKE_XDG_EMAIL_EXIT (0 when unset).
struct FakeXdgEmail
{
    QTemporaryDir bin;
    QString record = bin.filePath(QStringLiteral("argv"));
    QByteArray savedPath = qgetenv("PATH");

    FakeXdgEmail()
    {
        QFile script(bin.filePath(QStringLiteral("xdg-email")));
        if (!script.open(QIODevice::WriteOnly))
            qFatal("cannot write the fake xdg-email");
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$@\" > '%1'\nexit \"${FAKE_XDG_EMAIL_EXIT:-0}\"\n")
                         .arg(record)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + savedPath);
    }
    ~FakeXdgEmail()
    {
        qputenv("PATH", savedPath);
        qunsetenv("FAKE_XDG_EMAIL_EXIT");
    }

    // The arguments of the last call; empty when it was never called.
    QStringList arguments() const
    {
        QFile file(record);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList result;
        for (const QByteArray &part : file.readAll().split('\0'))
            result << QString::fromUtf8(part);
        result.removeLast(); // after the last NUL
        return result;
    }
};

} // namespace keft::test
