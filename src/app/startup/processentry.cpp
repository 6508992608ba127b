#include "app/startup/processentry.h"

#include "records/services/log.h"
#include "records/settings/userdefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QVersionNumber>

namespace keft {

namespace {

void setAside(const QString &file, Log &log)
{
    const QString aside = file + QStringLiteral(".unreadable");
    QFile::remove(aside);
    if (QFile::rename(file, aside))
        log.line(QStringLiteral("The settings file \"%1\" is not a property-list dictionary; moved it to \"%2\"")
                     .arg(file, aside));
}

} // namespace

QString legacySettingsFile(const QString &home)
{
    return QDir(home).filePath(QStringLiteral("Library/Preferences/com.zembrova.Keft.plist"));
}

bool mergeLegacySettings(UserDefaults &defaults, const QString &home, Log &log)
{
    const QString path = legacySettingsFile(home);
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    QVariantMap settings;
    QString error;
    if (!readSettingsFile(path, &settings, &error)) {
        // A folder, pipe or device in the file's place is not the settings file: it stays as it is.
        if (info.isFile())
            setAside(path, log);
        else
            log.line(error);
        return false;
    }
    defaults.merge(settings);
    // Deleted only once its keys are safely in the settings file; otherwise the next start merges it again.
    if (!defaults.synchronize(&error)) {
        log.line(error);
        return true;
    }
    QFile::remove(path);
    return true;
}

void prepareSettings(UserDefaults &defaults, const QString &home, Log &log)
{
    const int minor = QVersionNumber::fromString(QSysInfo::productVersion()).minorVersion();
    log.line(QStringLiteral("\n\nVersion: %1\n\n").arg(minor));
    if (!defaults.value(setting::isNONMASAppSwitchedV2))
        mergeLegacySettings(defaults, home, log);
    defaults.remove(setting::SUSkippedVersion);
}

} // namespace keft
