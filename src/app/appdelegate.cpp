#include "app/appdelegate.h"

#include "render/seeding/builtindesigns.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QSessionManager>
#include <QStandardPaths>

namespace keft {

AppDelegate::AppDelegate(const QString &home, QObject *parent)
    : QObject(parent)
    , m_alerts(&m_window)
    , m_filePanels(&m_window)
    , m_session(m_defaults, {m_clock, m_scheduler, m_alerts, m_filePanels, m_desktop, m_log})
    , m_store(m_session, *this, home,
              {[this] { seedNewestDesign(); }, [this] { m_backups.backupCompleteKeftData(); }})
    , m_backups(m_session, m_store.liveStore(), home)
{
    const QString workingFolder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("Keft"));
    // The working folder holds client data: the documents' PDFs and e-invoices.
    QDir().mkpath(workingFolder);
    QFile::setPermissions(workingFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_session.setWorkingFolder(workingFolder);

    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            saveAction();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &AppDelegate::saveAction);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { saveAction(); });
}

AppDelegate::~AppDelegate()
{
    // The window outlives the session it shows (it is made first), so it lets go of it first.
    m_window.setSession(nullptr);
}

void AppDelegate::start()
{
    m_window.setSession(&m_session);
    m_store.managedObjectContext();
    m_window.show();
}

void AppDelegate::saveAction()
{
    m_store.saveAction();
}

void AppDelegate::seedNewestDesign()
{
    // The store open now, if any: a seeding never reopens a store that a restore has just closed.
    if (ObjectContext *context = m_session.context()) {
        loadKeft2Template(*context, m_defaults, m_log);
        m_session.designArrayController.rearrange();
    }
}

void AppDelegate::terminate()
{
    QCoreApplication::quit();
}

void AppDelegate::makeMainWindowTransparent()
{
    m_window.setWindowOpacity(0.0);
}

QString AppDelegate::applicationPath() const
{
    return QCoreApplication::applicationFilePath();
}

} // namespace keft
