#pragma once

#include "records/session/listcontroller.h"
#include "records/session/services.h"

#include <QObject>
#include <QString>

namespace keft {

class ObjectContext;
class UserDefaults;

// The state the whole application shares: the store's context, the lists the main window shows, the current
// document, the list figures and the working paths. Headless, so the rules that read it are tested without
// windows; the main window binds its widgets to it.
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

    // List figures, written by the counts pass. Sums are kept in double precision: single precision loses cents.
    quint64 filterTag = 0;
    quint64 invoiceCount = 0;
    quint64 quoteCount = 0;
    quint64 invoiceCountForNumber = 0;
    double totalAmount = 0;
    double paidAmount = 0;
    double dueAmount = 0;

    // Export and exchange state.
    quint64 exportKind = 0;
    QString exportString;
    quint64 sendToTag = 0;
    QList<Record *> ledvarArray;
    QString evoiceXMLPath;

    // Rendering mode of the next rendering.
    bool isReminderAction = false;
    bool isSlipAction = false;
    bool isConfirmationAction = false;

    // Working paths, set once at start-up.
    QString pdfPath;
    QString pdfEmailPath;
    QString scriptPath;
    QString script;
    QString backupPath;

    // Client and popover state.
    QString clientFirstName;
    QString clientLastName;
    bool isVcardError = false;
    float itemPopoverQuantity = 1.0f;

    // Sets pdfPath, pdfEmailPath and scriptPath inside `workingFolder`.
    void setWorkingFolder(const QString &workingFolder);

signals:
    void contextChanged();

private:
    UserDefaults &m_defaults;
    Services m_services;
    ObjectContext *m_context = nullptr;
};

} // namespace keft
