#pragma once

#include "records/backup/livestore.h"
#include "records/services/applicationcontrol.h"
#include "records/store/objectcontext.h"

#include <QString>

#include <functional>
#include <memory>

namespace keft {

class Session;

// Where the store lives and how it opens, saves, moves and is replaced by the free edition's data. The store
// opens on the first request for the context; a store of an earlier version is updated after one question.
class StoreController
{
public:
    struct Hooks
    {
        std::function<void()> loadKeft2Template;      // seeds the newest built-in design
        std::function<void()> backupCompleteKeftData; // offers a complete backup before a move
    };

    // `home` is the user's home folder. Reads `firstCenter` now, as it stands when the process starts, so that
    // a first start never sees the version question although the start-up sets `firstCenter` before the store
    // opens.
    StoreController(Session &session, ApplicationControl &application, QString home, Hooks hooks);
    ~StoreController();

    QString applicationFilesDirectory() const;
    // The one context; null when the store could not be opened (the failure was shown; the next call tries again).
    ObjectContext *managedObjectContext();
    QString storeURL() const { return m_storeURL; }

    bool saveAction();
    void restartApp();
    void customPathChanged();
    void freeCD();
    void checkCD();
    void importFromCD();
    void delayedRestart();
    void threadedIcloudCheck();
    void iCloudNF();
    void didChangeStoreNF();
    // Starts the application again once this process has ended, and asks this one to end.
    void relaunch();

    // Closes the live store so its files can be replaced (restores); reopen with managedObjectContext().
    void closeStore();
    // The live store as the restores replace it.
    LiveStore liveStore();

private:
    bool openStore();
    bool ensureStoreFolder();
    void presentError(const QString &description, const QString &reason = QString());
    bool askToReplaceStoreAt(const QString &target);
    void restoreLocationSettings(const QString &storeFile);

    Session &m_session;
    ApplicationControl &m_application;
    QString m_home;
    Hooks m_hooks;
    bool m_firstCenterAtLaunch;
    bool m_declined = false;
    QString m_storeURL;
    std::unique_ptr<ObjectContext> m_context;
};

} // namespace keft
