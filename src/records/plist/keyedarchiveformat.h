#pragma once

#include <QString>

// The names of the NSKeyedArchiver layout, shared by the archiver and the unarchiver.
namespace keft::plist::keyed {

inline const QString archiverKey = QStringLiteral("$archiver");
inline const QString archiverName = QStringLiteral("NSKeyedArchiver");
inline const QString versionKey = QStringLiteral("$version");
inline const QString topKey = QStringLiteral("$top");
inline const QString objectsKey = QStringLiteral("$objects");
inline const QString classKey = QStringLiteral("$class");
inline const QString classNameKey = QStringLiteral("$classname");
inline const QString classesKey = QStringLiteral("$classes");
inline const QString nullName = QStringLiteral("$null");
inline constexpr qint64 archiveVersion = 100000;

} // namespace keft::plist::keyed
