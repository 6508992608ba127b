#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace keft {

class Session;
class StartupHost;
class StoreController;

// The start of a run once the settings are prepared: the set-up (folders, chart script, store, paths), the launch
// completion with its one-time updates and its delayed steps, and the small requests of the desktop (reopen, a
// file to open, the update check).
class Startup
{
public:
    // `applicationSupportFolder` holds the working folder "Keft"; `createBackup` writes the automatic backup.
    Startup(Session &session, StoreController &store, StartupHost &host, QString applicationSupportFolder,
            std::function<void()> createBackup);

    QString workingFolder() const;

    // Before the main window shows: centres it the first time, makes the working folder, installs the chart
    // script, opens the store, selects the first document listed and sets the paths and the filter.
    void setUp();
    // After the main window shows. `notifiedInvoiceID`: the invoice of the notification that started the run.
    void applicationDidFinishLaunching(const QString &notifiedInvoiceID = {});

    // The address tab for an empty list, the info tab otherwise.
    void fadeViewIn();
    // The first-run assistant until it is done; afterwards the automatic backup, 0.7 s later.
    void doTheAssi();
    // The notice on e-invoicing, as a sheet on the main window.
    void loadEvoiceAlert();
    // Updates come with the system's package manager; says so.
    void checkForUpdates();
    bool applicationShouldHandleReopen();
    // A file handed over by the desktop is not opened: documents come in through the File menu. Answers true, so
    // the desktop reports no failure.
    bool openFile(const QString &path);

private:
    Session &m_session;
    StoreController &m_store;
    StartupHost &m_host;
    QString m_applicationSupportFolder;
    std::function<void()> m_createBackup;
};

} // namespace keft
