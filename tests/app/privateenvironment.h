#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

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

} // namespace keft
