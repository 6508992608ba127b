#pragma once

#include "doubles/fixedclock.h"
#include "doubles/manualscheduler.h"
#include "doubles/memorylog.h"
#include "doubles/recordingapplicationcontrol.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/storelocation/storecontroller.h"

#include <QDir>

namespace keft::test {

// One start of the application against a home folder, with every service faked: the store opens, recovers and
// is replaced through the application's own controller.
struct StoreRun
{
    explicit StoreRun(const QString &home)
        : defaults(QDir(home).filePath(QStringLiteral("prefs.plist")))
        , session(defaults, {clock, scheduler, alerts, panels, desktop, log})
        , controller(session, application, home, {})
    {
    }

    UserDefaults defaults;
    FixedClock clock{QDateTime(QDate(2026, 1, 5), QTime(9, 0))};
    ManualScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    MemoryLog log;
    RecordingApplicationControl application;
    Session session;
    StoreController controller;
};

// The operations that replace the live store, as the test names them to the helper program.
inline const QStringList kStoreOperations{QStringLiteral("store-file restore"), QStringLiteral("complete restore"),
                                          QStringLiteral("invoice restore"), QStringLiteral("free-edition import"),
                                          QStringLiteral("store move")};

// Where the store move puts the store, inside the home folder.
inline QString movedStoreFolder(const QString &home)
{
    return QDir(home).filePath(QStringLiteral("moved"));
}

} // namespace keft::test
