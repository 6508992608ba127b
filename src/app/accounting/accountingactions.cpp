/*
 * Connects the main window's send-to actions and the import requested by a link to the accounting
 * members built here. The constructor chains them: the builder renders each invoice's HTML, the
 * writer turns that into a PDF, the PDF list feeds the import mode, and the send-to object serves
 * the sheet. startImportMode shows the generating sheet and runs the import on later turns of the
 * loop. The import mode calls endGeneratingSheet when it is done.
 */
#include "app/accounting/accountingactions.h"

#include "app/accounting/generatingsheet.h"
#include "app/accounting/sendtosheet.h"
#include "app/mainwindow.h"
#include "app/services/sheetqueue.h"
#include "records/session/session.h"
#include "render/html/valueformatter.h"

#include <QAction>
#include <QApplication>

namespace keft {

// Members start in their declared order, so m_builder exists before m_writer's lambda can use it,
// and m_pdfs before m_importMode. The lambdas capture this and run only after construction has
// finished.
AccountingActions::AccountingActions(MainWindow &window, Session &session, PdfEngine &engine,
                                     ApplicationControl &application, QString workingFolder,
                                     std::function<void()> showMainWindow, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_session(session)
    , m_showMainWindow(std::move(showMainWindow))
    , m_builder(session.defaults(), userLocaleName(), workingFolder)
    , m_writer(engine, session,
               [this](Record &invoice) { return invoiceHTMLStringFromInvoice(m_session, m_builder, invoice, {}); },
               workingFolder)
    , m_pdfs(m_writer)
    , m_importMode(session, m_pdfs, application, workingFolder, [this] { endGeneratingSheet(); })
    , m_sendTo(session, workingFolder)
{
    const ActionRegistry &actions = window.actions();
    // Both actions share one slot. The tag is read from the triggering action each time, and it
    // picks Ledvar or Brimsell.
    for (ActionId id : {ActionId::sendToLedvar, ActionId::sendToBrimsell}) {
        QAction *action = actions.action(id);
        connect(action, &QAction::triggered, this, [this, action] { sendToLedvar(ActionRegistry::tag(action)); });
    }
    connect(actions.action(ActionId::newLedvarImportHint), &QAction::triggered, this,
            &AccountingActions::newLedvarImportHint);
}

AccountingActions::~AccountingActions()
{
    // m_generating is a QPointer, so a sheet that was already destroyed reads as null here and
    // nothing is deleted twice.
    delete m_generating;
}

void AccountingActions::startImportMode(const LedvarRequest &request)
{
    m_window.commitEditing();
    // A sheet left over from an earlier request is dropped before the new one takes its place.
    delete m_generating;
    m_generating = new GeneratingSheet;
    m_showMainWindow();
    Scheduler &scheduler = m_session.services().scheduler;
    // The sheet begins on the next turn of the loop, once the window is in front; the import one turn later.
    scheduler.schedule(0, [this, request] {
        // A sheet deleted between scheduling and this call, by a later request or the destructor,
        // has turned the QPointer to null.
        if (!m_generating)
            return;
        SheetQueue::of(nullptr)->present(m_generating);
        m_generating->adjustSize();
        // The sheet's top-left is the window's centre minus the sheet's own centre. A window
        // centred at (600,400) and a 320×100 sheet, whose rect centre is (159,49), give (441,351).
        m_generating->move(m_window.geometry().center() - m_generating->rect().center());
        m_generating->startAnimation();
        m_session.services().scheduler.schedule(0, [this, request] { m_importMode.doTheNewLedvarExport(request); }, this);
    }, this);
}

void AccountingActions::endGeneratingSheet()
{
    // This is the import mode's completion callback. The sheet may already be gone, and the
    // windows are hidden even then.
    if (m_generating) {
        m_generating->stopAnimation();
        m_generating->done(QDialog::Accepted);
    }
    // Every window goes; the run ends once the import has answered.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->hide();
}

void AccountingActions::sendToLedvar(int tag)
{
    // Typed edits reach the document before the target is chosen.
    m_window.commitEditing();
    const SendToTarget target = m_sendTo.sendToLedvar(tag);
    auto *sheet = new SendToSheet(m_sendTo, target, m_session.defaults(), m_session.services().desktop, &m_window);
    SheetQueue::of(&m_window)->present(sheet);
}

void AccountingActions::newLedvarImportHint()
{
    m_sendTo.newLedvarImportHint();
}

} // namespace keft
