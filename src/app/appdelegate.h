#pragma once

#include "app/assistant/assistantsheet.h"
#include "app/mainwindow.h"
#include "app/services/dialogfilepanels.h"
#include "app/services/widgetalerts.h"
#include "app/services/xdgdesktop.h"
#include "app/smallwindows/smallwindows.h"
#include "app/startup/startup.h"
#include "app/startup/startuphost.h"
#include "app/startup/termination.h"
#include "records/backup/recordbackups.h"
#include "records/backup/storebackups.h"
#include "records/services/applicationcontrol.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/storelocation/storecontroller.h"
#include "render/pdf/pdfengine.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPageLayout>

#include <memory>
#include <optional>

namespace keft {

class AccountingActions;
class DocumentOutputs;
class NotificationActions;
class PreferencesWindow;
struct LedvarRequest;
class ReportWindow;

// The application's one controller: it owns the settings, the services, the shared state and the store, and
// saves the store whenever the application stops being the active one, quits or the desktop session ends.
class AppDelegate : public QObject, public ApplicationControl, public StartupHost
{
    Q_OBJECT
public:
    // `services`: the clock, alerts, panels and the rest in place of the desktop's own (the tests' scripted ones).
    explicit AppDelegate(const QString &home, std::optional<Services> services = std::nullopt, QObject *parent = nullptr);
    ~AppDelegate() override;

    // Sets up (the store opens), shows the main window and completes the launch.
    void start();
    bool openFile(const QString &path) { return m_startup.openFile(path); }
    bool applicationShouldHandleReopen() { return m_startup.applicationShouldHandleReopen(); }
    void checkForUpdates() { m_startup.checkForUpdates(); }
    void loadEvoiceAlertAction() { m_startup.loadEvoiceAlert(); }
    // A "ledvarimport" link of the accounting application: the import, after which the run ends.
    void ledvarImport(const LedvarRequest &request);

    Session &session() { return m_session; }
    StoreController &store() { return m_store; }

    // Every quit comes here (the Quit command, closing the main window, a termination signal, a relaunch): it
    // asks first and may be cancelled.
    void terminate() override;
    // The run was ended; an event loop started after that would never end.
    bool hasTerminated() const { return m_terminating; }
    void makeMainWindowTransparent() override;
    void endAssistantSheet() override;
    void closePreferencesWindow() override {}
    QString applicationPath() const override;

    void centreMainWindow() override;
    void setSelectedToolbarItem(int index) override;
    void beginAssistantSheet() override { assistant().beginAssistantSheet(); }
    void filterForInvoice(const QString &uniqueID) override;
    void showMainWindow() override;
    bool commitEditing() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void saveAction();
    AssistantSheet &assistant();
    void connectLookActions();
    void seedNewestDesign();
    void connectWindows();
    ReportWindow &reportWindow();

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
    RecordBackups m_recordBackups{m_session};
    Startup m_startup;
    Termination m_termination;
    QNetworkAccessManager m_network;
    SmallWindows m_smallWindows{m_session.services().desktop, m_network, &m_window};
    std::unique_ptr<AssistantSheet> m_assistant;
    bool m_terminating = false;
    bool m_askingToTerminate = false;
    QPageLayout m_printSettings;
    ReportWindow *m_report = nullptr;
    PreferencesWindow *m_preferences = nullptr;
    PdfEngine m_engine;
    std::unique_ptr<DocumentOutputs> m_outputs;
    std::unique_ptr<AccountingActions> m_accounting;
    std::unique_ptr<NotificationActions> m_notifications;
};

} // namespace keft
