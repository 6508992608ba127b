#pragma once

#include "records/calc/listcounts.h"
#include "records/session/listcontroller.h"
#include "records/session/rendermode.h"
#include "records/session/services.h"

#include <QObject>
#include <QString>

namespace keft {

class ObjectContext;
class UserDefaults;

// The state the whole application shares: the store's context, the lists the main window shows, the current
// document, the list filter and figures, the rendering mode and the working paths; a feature keeps its own state.
// Headless, so the rules that read it are tested without windows; the main window binds its widgets to it.
class Session : public QObject
{
    Q_OBJECT
public:
    Session(UserDefaults &defaults, Services services, QObject *parent = nullptr);

    UserDefaults &defaults() const { return m_defaults; }
    const Services &services() const { return m_services; }

    // The store's context, or null when the store could not be opened. Setting it loads the lists.
    ObjectContext *context() const { return m_context; }
    void setContext(ObjectContext *context);

    // The first selected document of the main list, recomputed on every call.
    Record *currentInvoice() const;
    // The current document's status is above 0 (sent, overdue, paid, partly paid).
    bool isCurrentInvoiceSent() const;
    // Changes are written when the application resigns active or quits, not here.
    void saveContext() {}

    // Lists, with the sort orders the application starts with.
    ListController invoicesController;        // every Invoice, "date" descending; filtered by the list filter
    ListController itemsController;           // the current document's items
    ListController addressesController;       // Address, "date" descending
    ListController templatesController;       // Template
    ListController recentItemsController;     // RecentItem, "title" ascending
    ListController recentShippingArrayController; // RecentShipping, "title" ascending
    // Design, "title" ascending and case-sensitive; its selection is the current design.
    ListController designArrayController;

    // The main list's filter (see listFilterPredicate): 0 lists every document.
    quint64 filterTag() const { return m_filterTag; }
    void setFilterTag(quint64 filterTag) { m_filterTag = filterTag; }

    // The figures under the main list, written by the counts pass over the listed documents.
    const ListFigures &figures() const { return m_figures; }
    void setFigures(const ListFigures &figures) { m_figures = figures; }

    // The mode the next rendering of the current document takes: the preview sets it, the export sheet renders in it.
    RenderMode renderMode() const { return m_renderMode; }
    void setRenderMode(RenderMode mode) { m_renderMode = mode; }

    // Working paths, set once at start-up.
    const QString &pdfPath() const { return m_pdfPath; }
    const QString &pdfEmailPath() const { return m_pdfEmailPath; }
    const QString &scriptPath() const { return m_scriptPath; }
    // Sets pdfPath, pdfEmailPath and scriptPath inside `workingFolder`.
    void setWorkingFolder(const QString &workingFolder);
    // The automatic backup's file.
    const QString &backupPath() const { return m_backupPath; }
    void setBackupPath(const QString &path) { m_backupPath = path; }

signals:
    void contextChanged();

private:
    UserDefaults &m_defaults;
    Services m_services;
    ObjectContext *m_context = nullptr;
    quint64 m_filterTag = 0;
    ListFigures m_figures;
    RenderMode m_renderMode = RenderMode::Normal;
    QString m_pdfPath;
    QString m_pdfEmailPath;
    QString m_scriptPath;
    QString m_backupPath;
};

} // namespace keft
