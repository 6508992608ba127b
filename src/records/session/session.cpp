/*
 * Connects the shared Session's lists to the store. The constructor gives the lists their starting
 * sort orders and makes the items list follow the main list's selection. setContext points each
 * entity list at the new context and loads every list. The current document is read again from the
 * main list's selection on each call, and setWorkingFolder derives the three working file paths
 * from one folder.
 */
#include "records/session/session.h"

#include "records/store/documentstatus.h"
#include "records/store/objectcontext.h"

#include <QDir>

namespace keft {

Session::Session(UserDefaults &defaults, Services services, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_services(services)
{
    invoicesController.setSortKeys({{attr::date, false}});
    addressesController.setSortKeys({{attr::date, false}});
    recentItemsController.setSortKeys({{attr::title, true}});
    recentShippingArrayController.setSortKeys({{attr::title, true}});
    // Case-sensitive, as the preferences' design list: the stored "selectedDesign" index names one design in both.
    designArrayController.setSortKeys({{attr::title, true, false}});
    // The items list has no fetch of its own: each rearrange asks for the current document's
    // items, and it lists nothing while no document is selected.
    itemsController.setContentSource([this]() -> QList<Record *> {
        Record *document = currentInvoice();
        return document ? document->relatedSet(relation::items) : QList<Record *>{};
    });
    // A new selection in the main list reloads the items list at once, so the items shown always
    // belong to the document that currentInvoice() returns now.
    connect(&invoicesController, &ListController::selectionChanged, &itemsController, &ListController::rearrange);
}

void Session::setContext(ObjectContext *context)
{
    m_context = context;
    // Each source captures its entity name by value but reads m_context only when called, so a
    // null context gives empty lists, and nothing else has to be rebuilt when the context is
    // replaced.
    auto source = [this](const QString &entity) {
        return [this, entity]() { return m_context ? m_context->fetchAll(entity) : QList<Record *>{}; };
    };
    invoicesController.setContentSource(source(QStringLiteral("Invoice")));
    addressesController.setContentSource(source(QStringLiteral("Address")));
    templatesController.setContentSource(source(QStringLiteral("Template")));
    recentItemsController.setContentSource(source(QStringLiteral("RecentItem")));
    recentShippingArrayController.setContentSource(source(QStringLiteral("RecentShipping")));
    designArrayController.setContentSource(source(QStringLiteral("Design")));
    for (ListController *list : {&invoicesController, &addressesController, &templatesController,
                                 &recentItemsController, &recentShippingArrayController, &designArrayController,
                                 &itemsController})
        list->rearrange();
    emit contextChanged();
}

Record *Session::currentInvoice() const
{
    const QList<Record *> selected = invoicesController.selectedObjects();
    return selected.isEmpty() ? nullptr : selected.first();
}

bool Session::isCurrentInvoiceSent() const
{
    const Record *document = currentInvoice();
    return document && isSent(DocumentStatus(qint32(document->integer(attr::status))));
}

void Session::setWorkingFolder(const QString &workingFolder)
{
    const QDir folder(workingFolder);
    m_pdfPath = folder.filePath(QStringLiteral("Invoice.pdf"));
    m_pdfEmailPath = folder.filePath(QStringLiteral("PDFInvoice.pdf"));
    m_scriptPath = folder.filePath(QStringLiteral("charts.js"));
}

} // namespace keft
