#pragma once

#include "app/mainwindow.h"
#include "app/services/dialogfilepanels.h"
#include "app/services/widgetalerts.h"
#include "app/services/xdgdesktop.h"
#include "records/backup/storebackups.h"
#include "records/services/applicationcontrol.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/storelocation/storecontroller.h"

#include <QObject>

namespace keft {

// The application's one controller: it owns the settings, the services, the shared state and the store, and
// saves the store whenever the application stops being the active one, quits or the desktop session ends.
class AppDelegate : public QObject, public ApplicationControl
{
    Q_OBJECT
public:
    explicit AppDelegate(const QString &home, QObject *parent = nullptr);
    ~AppDelegate() override;

    // Opens the store and shows the main window.
    void start();

    Session &session() { return m_session; }
    StoreController &store() { return m_store; }

    void terminate() override;
    void makeMainWindowTransparent() override;
    void endAssistantSheet() override {}
    void closePreferencesWindow() override {}
    QString applicationPath() const override;

private:
    void saveAction();
    void seedNewestDesign();

    UserDefaults m_defaults;
    SystemClock m_clock;
    MainLoopScheduler m_scheduler;
    MainWindow m_window;
    WidgetAlerts m_alerts;
    DialogFilePanels m_filePanels;
    XdgDesktop m_desktop;
    StderrLog m_log;
    Session m_session;
    StoreController m_store;
    StoreBackups m_backups;
};

} // namespace keft
