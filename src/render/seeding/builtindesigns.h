#pragma once

#include <QList>
#include <QString>

#include "records/settings/settingkeys.h"

namespace keft {

class Log;
class ObjectContext;
class UserDefaults;

// A design shipped as the application resource ":/designs/<resource>.design".
struct BuiltInDesign
{
    QString resource;
    bool isDefault;
};

// The designs the first-run assistant adds, guarded by `isFirstStoreLoadEverDone`. There is no "Temp10".
const QList<BuiltInDesign> &firstRunDesigns();
// The newer design added shortly after the store is first opened, guarded by `isKeft2TemplateLoadingDone`.
const QList<BuiltInDesign> &keft2Designs();

// Adds `designs` to the store once for this user: does nothing when the flag setting `flagKey` is set;
// otherwise reads each design file from `folder` (one that is missing or unreadable is logged and skipped),
// inserts the designs with their `isDefault`, saves the context, and only then sets the flag. When nothing
// could be added or the save fails, the flag stays unset and the designs are taken out again, so a later start
// seeds them once more instead of never. Returns whether the flag is set afterwards.
bool seedDesigns(ObjectContext &context, UserDefaults &settings, Log &log, const Setting<bool> &flagKey,
                 const QList<BuiltInDesign> &designs, const QString &folder = QStringLiteral(":/designs"));

// The first set, for the first-run assistant's first page.
bool loadTemplates(ObjectContext &context, UserDefaults &settings, Log &log);
// "Temp14", for the first opening of the store.
bool loadKeft2Template(ObjectContext &context, UserDefaults &settings, Log &log);

} // namespace keft
