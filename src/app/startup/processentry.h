#pragma once

#include <QString>

namespace keft {

class Log;
class UserDefaults;

// The settings file the application wrote before it moved to its current settings: merged once, then removed.
// "Library/Preferences/com.zembrova.Keft.plist" under `home`.
QString legacySettingsFile(const QString &home);

// What runs before the application loop: the version line in the log, the merge of the legacy settings file
// (only while `isNONMASAppSwitchedV2` is NO) and the removal of the update check's skipped version, so that a
// version once skipped is offered again.
void prepareSettings(UserDefaults &defaults, const QString &home, Log &log);

// Merges the legacy settings file into `defaults`, writes them to disk and only then deletes the file. A file
// that is not a property-list dictionary merges nothing and is kept beside its old name with ".unreadable" added,
// as an unreadable settings file is. Returns whether keys were merged.
bool mergeLegacySettings(UserDefaults &defaults, const QString &home, Log &log);

} // namespace keft
