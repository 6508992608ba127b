/*
 * Drives the start of a run against the session, the store and the host window. setUp runs before
 * the main window shows and prepares the folder, chart script, backup path, store and selection.
 * applicationDidFinishLaunching then applies the one-time updates and schedules the delayed steps
 * on the session's scheduler: the notification filter at 1.3 s, the toolbar tab at 0.1 s, the
 * assistant at 0.35 s and the e-invoicing notice at 0.7 s. The remaining methods answer desktop
 * requests with host calls or modal alerts.
 */
#include "app/startup/startup.h"

#include "app/startup/chartscript.h"
#include "app/startup/onetimeupdates.h"
#include "app/startup/startuphost.h"
#include "records/backup/recordbackups.h"
#include "records/helpers/localizedstring.h"
#include "records/items/itemactions.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/storelocation/storecontroller.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace keft {

namespace {

// Two buttons: loadEvoiceAlert opens the information page only for the second one,
// AlternateButton.
Alert eInvoicingNotice()
{
    return {localizedString("Keft and E-Invoicing"),
            localizedString(
                "From 1 January 2025, every business in Germany must be able to receive electronic invoices from "
                "other businesses. Issuing them becomes mandatory step by step: paper and PDF invoices remain "
                "allowed until the end of 2026, and until the end of 2027 for businesses whose turnover in the "
                "previous year was not more than 800,000 euros. From 2028 on, every invoice between businesses in "
                "Germany must be an e-invoice.\n\nReceiving e-invoices is a matter of your bookkeeping: ask your "
                "accountant or your bookkeeping software how to receive and keep them.\n\nKeft does not create "
                "e-invoices by itself: your invoices remain PDF documents unless you write an invoice as an "
                "XRechnung e-invoice. Enter your company's e-invoice details in the preferences before you do."),
            {localizedString("OK"), localizedString("About E-Invoicing")}};
}

// A public information page; each language's string table names one in its language.
const char kAboutEInvoicingAddress[] =
    QT_TR_NOOP("https://ec.europa.eu/digital-building-blocks/sites/display/DIGITAL/eInvoicing+in+Germany");

} // namespace

// The session, store and host are held by reference and must outlive this object; the scheduled
// lambdas also capture this.
Startup::Startup(Session &session, StoreController &store, StartupHost &host, QString applicationSupportFolder,
                 std::function<void()> createBackup)
    : m_session(session)
    , m_store(store)
    , m_host(host)
    , m_applicationSupportFolder(std::move(applicationSupportFolder))
    , m_createBackup(std::move(createBackup))
{
}

QString Startup::workingFolder() const
{
    // For "/home/u/.local/share" this gives "/home/u/.local/share/Keft".
    return QDir(m_applicationSupportFolder).filePath(QStringLiteral("Keft"));
}

void Startup::setUp()
{
    UserDefaults &defaults = m_session.defaults();
    // firstCenter is unset only until the first run, so the window is centred once; every later
    // run sets isFirstInvoiceEverCreated instead.
    if (!defaults.value(setting::firstCenter)) {
        m_host.centreMainWindow();
        defaults.set(setting::firstCenter, true);
    } else {
        defaults.set(setting::isFirstInvoiceEverCreated, true);
    }

    // The working folder holds client data: the documents' PDFs and e-invoices. Failures show later, where a file
    // cannot be written.
    const QString working = workingFolder();
    QDir().mkpath(working);
    // Owner-only read, write and execute: the client files are closed to other users, and the
    // execute bit is needed to enter and list the folder.
    QFile::setPermissions(working, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_session.setWorkingFolder(working);
    // The returned script text is discarded; the call is made for the file it leaves at the
    // session's script path.
    installChartScript(m_session.scriptPath());

    // isiCloudAvailable is reset to false on each run before the threaded check starts.
    defaults.set(setting::isiCloudAvailable, false);
    m_store.threadedIcloudCheck();
    defaults.set(setting::isICloudAllowed, true);
    m_session.setBackupPath(createBackupPath());

    // Called before the controller's selection is read below.
    m_store.managedObjectContext();
    // The window opens on a document, the newest as the list is arranged, rather than on empty tabs.
    if (m_session.invoicesController.selectedObjects().isEmpty())
        m_session.invoicesController.setSelectionIndex(0);
    // Each run starts from filter tag 0 and normal render mode, whatever the previous run left.
    m_session.setFilterTag(0);
    m_session.setRenderMode(RenderMode::Normal);
}

void Startup::applicationDidFinishLaunching(const QString &notifiedInvoiceID)
{
    Scheduler &scheduler = m_session.services().scheduler;
    UserDefaults &defaults = m_session.defaults();
    // The invoice id is captured by value; the 1.3 s delay places this after the 0.1 s toolbar
    // step.
    if (!notifiedInvoiceID.isEmpty())
        scheduler.schedule(1.3, [this, notifiedInvoiceID] { m_host.filterForInvoice(notifiedInvoiceID); }, &m_session);
    scheduler.schedule(0.1, [this] { fadeViewIn(); }, &m_session);
    // Written false at launch; Termination writes true only when it answers TerminateNow, so a
    // false found at the next start marks a run that did not quit that way.
    defaults.set(setting::isTerminatedFine, false);
    if (!defaults.value(setting::firstStartEverDone))
        scheduler.schedule(0.35, [this] { doTheAssi(); }, &m_session);
    // Runs on every launch; updates already marked done are skipped inside.
    applyOneTimeUpdates(defaults);
    ItemsView noItemsView;
    // ItemActions needs a view, and an empty one is enough for sortOrder, which runs after the
    // one-time updates so any itemSortOrder they wrote is already set.
    ItemActions(m_session, noItemsView).sortOrder();
    // Marked shown at once: the notice appears at most once, and not at all when the run ends within 0.7 s.
    if (!defaults.value(setting::loadEvoiceAlert01)) {
        scheduler.schedule(0.7, [this] { loadEvoiceAlert(); }, &m_session);
        defaults.set(setting::loadEvoiceAlert01, true);
    }
}

void Startup::fadeViewIn()
{
    m_host.setSelectedToolbarItem(m_session.invoicesController.arrangedObjects().isEmpty() ? 0 : 2);
}

void Startup::doTheAssi()
{
    UserDefaults &defaults = m_session.defaults();
    // assiIndex is reset to 0 before each showing of the assistant.
    if (!defaults.value(setting::isAssiDone)) {
        defaults.set(setting::assiIndex, 0);
        m_host.beginAssistantSheet();
        return;
    }
    // The backup is created only on a run where the assistant is already done; a run that shows
    // the assistant creates none here.
    m_session.services().scheduler.schedule(0.7, [this] { m_createBackup(); }, &m_session);
}

void Startup::loadEvoiceAlert()
{
    Desktop &desktop = m_session.services().desktop;
    // desktop refers into the session's services and is captured by reference, so the session must
    // outlive the sheet.
    m_session.services().alerts.showSheet(eInvoicingNotice(), [&desktop](int answer) {
        if (answer == AlternateButton)
            desktop.openUrl(QUrl(localizedString(kAboutEInvoicingAddress)));
    });
}

void Startup::checkForUpdates()
{
    m_session.services().alerts.runModal(
        {localizedString("Check for Updates"),
         localizedString("Keft is installed and updated by your system's package manager: its software updates "
                         "bring new versions of Keft."),
         {localizedString("OK")}});
}

bool Startup::applicationShouldHandleReopen()
{
    // Always answers true after showing the window.
    m_host.showMainWindow();
    return true;
}

bool Startup::openFile(const QString &path)
{
    // The path is ignored: every file gets the same alert.
    Q_UNUSED(path)
    m_session.services().alerts.runModal(
        {localizedString("Keft, Keft Documents, and the Keft Database"),
         localizedString("In order to avoid duplicate entries, hiccups, and to keep the database intact - please use "
                         "the 'File Menu' to open documents and to restore the Keft database."),
         {QStringLiteral("OK")}});
    return true;
}

} // namespace keft
