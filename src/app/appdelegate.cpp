#include "app/appdelegate.h"

#include "app/accounting/accountingactions.h"
#include "app/export/documentoutputs.h"
#include "app/export/documentprinter.h"
#include "app/export/exportactions.h"
#include "app/notifications/notificationactions.h"
#include "app/report/dialogpdfprintpanel.h"
#include "app/report/reportwindow.h"
#include "app/services/printsettings.h"
#include "app/links/links.h"
#include "preferences/window/preferenceswindow.h"
#include "exchange/documentfiles/documentfiles.h"
#include "exchange/notifications/freedesktopnotifier.h"
#include "exchange/notifications/notificationschedule.h"
#include "records/backup/recordbackups.h"
#include "render/accountbook/accountbook.h"
#include "render/html/valueformatter.h"
#include "render/seeding/builtindesigns.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>
#include <QStandardPaths>

#include <algorithm>

namespace keft {

AppDelegate::AppDelegate(const QString &home, std::optional<Services> services, QObject *parent)
    : QObject(parent)
    , m_alerts(&m_window)
    , m_filePanels(&m_window)
    , m_session(m_defaults, services.value_or(Services{m_clock, m_scheduler, m_alerts, m_filePanels, m_desktop, m_log}))
    , m_store(m_session, *this, home,
              {[this] { seedNewestDesign(); }, [this] { m_backups.backupCompleteKeftData(); }})
    , m_backups(m_session, m_store.liveStore(), home)
    , m_startup(m_session, m_store, *this, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                [this] { m_recordBackups.createBackup(); })
    , m_termination(m_session, m_store, *this)
    , m_printSettings(initialPrintSettings())
{
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            m_termination.applicationDidResignActive();
    });
    // A quit that did not ask first (the last window closed) still saves.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (m_terminating)
            return;
        saveAction();
        m_termination.applicationWillTerminate();
    });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { saveAction(); });
    connect(&m_window, &MainWindow::quitRequested, this, &AppDelegate::terminate);
    // Quit's key works in every window of the run, a sheet's or a dialog's that keeps the main window from the
    // keyboard included, as the application menu's Quit does on the desktop this comes from.
    qApp->installEventFilter(this);
    connect(m_window.actions().action(ActionId::checkForUpdates), &QAction::triggered, this,
            &AppDelegate::checkForUpdates);
    connect(m_window.actions().action(ActionId::loadEvoiceAlertAction), &QAction::triggered, this,
            &AppDelegate::loadEvoiceAlertAction);
    connectLookActions();
}

void AppDelegate::connectLookActions()
{
    const ActionRegistry &actions = m_window.actions();
    const auto on = [&](ActionId id, auto slot) { connect(actions.action(id), &QAction::triggered, this, slot); };
    on(ActionId::openAssi, [this] { assistant().openAssi(); });
    on(ActionId::showAbout, [this] { m_smallWindows.showAbout(); });
    on(ActionId::showWelcome, [this] { m_smallWindows.showWelcome(); });
    on(ActionId::doYouKnowAction, [this] { m_smallWindows.doYouKnowAction(); });
    on(ActionId::showScreenCast, [this] { m_smallWindows.showScreenCast(); });
    for (ActionId link : linkActions())
        on(link, [this, link] { openLink(m_session.services().desktop, link); });
}

AssistantSheet &AppDelegate::assistant()
{
    if (!m_assistant)
        m_assistant = std::make_unique<AssistantSheet>(m_session, m_network, [this] { terminate(); }, &m_window);
    return *m_assistant;
}

void AppDelegate::endAssistantSheet()
{
    if (m_assistant)
        m_assistant->hide();
}

AppDelegate::~AppDelegate()
{
    // The window outlives the session it shows (it is made first), so it and the windows working on the session
    // let go of it first.
    m_outputs.reset();
    m_accounting.reset();
    m_notifications.reset();
    delete m_report;
    delete m_preferences;
    m_window.setSession(nullptr);
}

void AppDelegate::start()
{
    m_window.setSession(&m_session);
    m_startup.setUp();
    connectWindows();
    m_window.show();
    m_startup.applicationDidFinishLaunching();
}

void AppDelegate::connectWindows()
{
    m_outputs = std::make_unique<DocumentOutputs>(m_window, m_session, m_engine,
                                                  QFileInfo(m_session.pdfPath()).absolutePath());
    // The engine's renderer starts once the window is up, so it does not delay the first sight of the list.
    m_session.services().scheduler.schedule(0.5, [this] { m_engine.warmUp(); }, this);
    m_accounting = std::make_unique<AccountingActions>(m_window, m_session, m_engine, *this, m_startup.workingFolder(),
                                                       [this] { showMainWindow(); });
    m_notifications = std::make_unique<NotificationActions>(
        m_window, m_session, NotificationSchedule::filePathBeside(UserDefaults::defaultFilePath()),
        [] { return std::make_unique<FreedesktopNotifier>(); }, [this] { showMainWindow(); });
    // Notifications that fell due while Keft was closed come once the list is up; so does the session bus.
    m_session.services().scheduler.schedule(0.5, [this] { m_notifications->start(); }, this);
    // What the user typed last is in the document before any command reads or writes it.
    auto on = [this](ActionId id, auto slot) {
        connect(m_window.actions().action(id), &QAction::triggered, this, [this, slot] {
            m_window.commitEditing();
            slot();
        });
    };
    on(ActionId::showReportsWindow, [this] { reportWindow().showReportsWindow(); });
    m_window.setPreferencesWindowFactory([this] {
        PreferencesWindow::Hooks hooks{[this] { m_store.customPathChanged(); }, [this] { m_store.iCloudNF(); },
                                       [this] { m_recordBackups.backupKeftData(); },
                                       [this] { m_recordBackups.restoreKeftData(); }, {}, &m_engine,
                                       // The design preview never replaces the PDF a document sheet shows.
                                       QFileInfo(m_session.pdfPath()).dir().filePath(QStringLiteral("DesignPreview.pdf"))};
        // The design preview prints as documents do, asking for the printer each time, with any failure shown on
        // its own window.
        hooks.print = [this](const QString &pdfPath, const QString &jobTitle) {
            QWidget *preview = m_preferences->designPreview();
            WidgetAlerts alerts(preview);
            DocumentPrinter(m_defaults, alerts, m_log, QFileInfo(m_session.pdfPath()).absolutePath())
                .print(pdfPath, jobTitle, preview, DocumentPrinter::PanelAlways);
        };
        hooks.windowAlerts = [](QWidget *window) { return std::make_unique<WidgetAlerts>(window); };
        m_preferences = new PreferencesWindow(m_session, std::move(hooks), &m_window);
        return m_preferences;
    });
    m_outputs->exports().setDocumentFileExport([this](Record &, QWidget *) {
        return DocumentFiles(m_session).exportDocument(m_defaults.value(setting::exportFormat));
    });
    on(ActionId::importInvoice, [this] {
        if (DocumentFiles(m_session).importInvoice())
            m_window.setSelectedToolbarItem(0);
    });
    on(ActionId::exportItems, [this] { DocumentFiles(m_session).exportItems(); });
    on(ActionId::exportKeftDataXML, [this] { DocumentFiles(m_session).exportKeftDataXML(); });
    on(ActionId::exportAsInvoiceFile, [this] { DocumentFiles(m_session).exportAsInvoiceFile(); });
    on(ActionId::backupCompleteKeftData, [this] { m_backups.backupCompleteKeftData(); });
    on(ActionId::restoreCompleteKeftData, [this] { m_backups.restoreCompleteKeftData(); });
    on(ActionId::backupCDAction, [this] { m_backups.backupCDAction(); });
    on(ActionId::restoreCDAction, [this] { m_backups.restoreCDAction(); });
    on(ActionId::backupKeftData, [this] { m_recordBackups.backupKeftData(); });
    on(ActionId::restoreKeftData, [this] { m_recordBackups.restoreKeftData(); });
    on(ActionId::backupItems, [this] { m_recordBackups.backupItems(); });
    on(ActionId::restoreItems, [this] { m_recordBackups.restoreItems(); });
    on(ActionId::freeCD, [this] { m_store.freeCD(); });
    on(ActionId::printAccountBook, [this] {
        DialogPdfPrintPanel panel(&m_window);
        printAccountBook(m_session, panel, userLocaleName());
    });
}

ReportWindow &AppDelegate::reportWindow()
{
    // Made on first use: its web view starts an HTML engine, which the start of the application need not wait for.
    if (!m_report) {
        m_report = new ReportWindow(m_session, m_printSettings, &m_window);
        m_window.setReportWindow(m_report, [this] { m_report->generateReportAction(); });
    }
    return *m_report;
}

void AppDelegate::saveAction()
{
    m_window.commitEditing();
    m_store.saveAction();
}

void AppDelegate::seedNewestDesign()
{
    // The store open now, if any: a seeding never reopens a store that a restore has just closed.
    if (ObjectContext *context = m_session.context()) {
        loadKeft2Template(*context, m_defaults, m_session.services().log);
        m_session.designArrayController.rearrange();
    }
}

void AppDelegate::terminate()
{
    // A second request while the first still asks (a signal during the "Quit anyway?" alert) waits for its answer.
    if (m_terminating || m_askingToTerminate)
        return;
    m_askingToTerminate = true;
    const Termination::Reply reply = m_termination.applicationShouldTerminate();
    m_askingToTerminate = false;
    if (reply == Termination::Reply::TerminateCancel)
        return;
    m_terminating = true;
    m_termination.applicationWillTerminate();
    // Not quit(): that asks every window to close first, and the main window turns its close into this very
    // request, so a quit was refused whenever the main window was open. The answer has been given here; every
    // event loop ends, a modal one included.
    QCoreApplication::exit(0);
}

namespace {

// A window with a Quit button of its own (the assistant's) answers the key itself: given the action's shortcut as well,
// Qt would find the key ambiguous and neither would quit.
bool answersQuitKeyItself(const QWidget &window, const QKeySequence &key)
{
    const QList<QAbstractButton *> buttons = window.findChildren<QAbstractButton *>();
    return std::any_of(buttons.cbegin(), buttons.cend(),
                       [&key](const QAbstractButton *button) { return button->shortcut() == key; });
}

} // namespace

bool AppDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched != &m_window) {
        auto *widget = qobject_cast<QWidget *>(watched);
        QAction *quit = m_window.actions().action(ActionId::terminate);
        // Windows only: a menu or a list's pop-up would list the action among its entries.
        const bool window = widget && widget->isWindow() && widget->windowType() != Qt::Popup
                            && widget->windowType() != Qt::ToolTip && widget->windowType() != Qt::SplashScreen;
        if (window && !widget->actions().contains(quit) && !answersQuitKeyItself(*widget, quit->shortcut()))
            widget->addAction(quit);
    }
    return QObject::eventFilter(watched, event);
}

void AppDelegate::makeMainWindowTransparent()
{
    m_window.setWindowOpacity(0.0);
}

QString AppDelegate::applicationPath() const
{
    return QCoreApplication::applicationFilePath();
}

void AppDelegate::centreMainWindow()
{
    QRect frame = m_window.frameGeometry();
    frame.moveCenter(m_window.screen()->availableGeometry().center());
    m_window.move(frame.topLeft());
}

void AppDelegate::ledvarImport(const LedvarRequest &request)
{
    m_accounting->startImportMode(request);
}

void AppDelegate::filterForInvoice(const QString &uniqueID)
{
    m_notifications->filterForInvoice(uniqueID);
}

void AppDelegate::setSelectedToolbarItem(int index)
{
    m_window.setSelectedToolbarItem(index);
}

void AppDelegate::showMainWindow()
{
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
}

bool AppDelegate::commitEditing()
{
    m_window.commitEditing();
    return true;
}

} // namespace keft
