/*
 * Carries out the document commands on the session's store and current document; the window is
 * only told what to show or focus. A command checks its preconditions, asks through the session's
 * alerts, clears the list filter and then changes records. Insertion and duplication work inside
 * an UndoStep scope that closes before the list is rearranged, the new record selected and
 * saveContext called. Deletion is split in two: deleteInvoice only shows a sheet, and
 * deleteWarningSheetDidEnd acts when the answer comes, after checking again that the store and the
 * document still stand.
 */
#include "records/lifecycle/documentcommands.h"
#include "records/helpers/localizedstring.h"

#include "records/calc/listcounts.h"
#include "records/calc/undostep.h"
#include "records/dictionary/recorddictionary.h"
#include "records/filter/listfilter.h"
#include "records/lifecycle/documentwindow.h"
#include "records/lifecycle/newdocument.h"
#include "records/lifecycle/numbering.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/documentstatus.h"
#include "records/store/objectcontext.h"

#include <QPointer>

namespace keft {

namespace {

// Alert texts are looked up in the one string table of the application, by their English text.

// Lists `document` and makes it the current one.
void listAndSelect(Session &session, Record *document)
{
    session.invoicesController.rearrange();
    session.invoicesController.setSelectedObjects({document});
}

void addDocument(Session &session, DocumentWindow &window, DocumentKind kind)
{
    // Without a store there is nothing to insert into; returning here also leaves the settings
    // untouched.
    if (!session.context())
        return;
    session.defaults().set(setting::isFirstInvoiceEverCreated, true);
    clearListFilter(session, window);
    Record *document;
    {
        // The step lives only until the closing brace, so listing, focusing and saving happen
        // outside it.
        UndoStep step(session.context());
        // Quotes are inserted as the same entity; the kind attribute that giveNewDocumentValues
        // sets tells them apart.
        document = session.context()->insert(entity::Invoice);
        giveNewDocumentValues(*document, kind, session);
    }
    listAndSelect(session, document);
    window.showAddressTab();
    window.focusClientName();
    session.saveContext();
}

void deleteWarningSheetDidEnd(Session &session, DocumentWindow &window, const QPointer<ObjectContext> &context,
                              Record *document, DocumentKind kind, int answer)
{
    // Acts only on the default button (Delete), while the captured store still exists and is still
    // the session's; the document pointer is dereferenced last, once those checks pass.
    if (answer != DefaultButton || !context || context != session.context() || document->isDeleted())
        return;
    clearListFilter(session, window);
    context->remove(document);
    session.invoicesController.rearrange();
    // The figures must not go on counting the deleted document.
    calculateDatabase(session);
    // Saved before the counter question, so the deletion stands whatever the user answers next.
    session.saveContext();

    const bool invoice = kind == DocumentKind::Invoice;
    const Alert adjust{
        localizedString("Adjust Counter"),
        invoice ? localizedString("Do you want Keft to automatically adjust your invoice counter so that you won't use "
                              "the same invoice number twice?")
                : localizedString("Do you want Keft to automatically adjust your quote counter so that you won't use "
                              "the same quote number twice?"),
        {localizedString("Adjust Counter"), localizedString("Cancel")}};
    if (session.services().alerts.runModal(adjust) != DefaultButton)
        return;
    // Raising the counter by one makes up for the document no longer listed. Example: counter 40
    // and 5 listed invoices gave 40 + 5 + 1 = 46; after the deletion 40 + 4 + 1 = 45 could repeat,
    // while with the counter at 41 it is 46 again.
    const Setting<qint64> &counter = invoice ? setting::invCount : setting::quotCount;
    UserDefaults &defaults = session.defaults();
    // The counter is read as a number and written back as text, so 40 becomes "41".
    defaults.setObject(counter, QString::number(defaults.value(counter) + 1));
}

} // namespace

void clearListFilter(Session &session, DocumentWindow &window)
{
    // The tag is set first; the button image and setFilterPredicate both work from the session's
    // tag.
    session.setFilterTag(0);
    window.showFilterImage(selectFilter(session.filterTag()));
    setFilterPredicate(session);
}

void addInvoice(Session &session, DocumentWindow &window)
{
    addDocument(session, window, DocumentKind::Invoice);
}

void addQuote(Session &session, DocumentWindow &window)
{
    addDocument(session, window, DocumentKind::Quote);
}

void duplicateInvoice(Session &session, DocumentWindow &window, qint64 senderTag)
{
    Record *source = session.currentInvoice();
    if (!source || !session.context())
        return;
    clearListFilter(session, window);
    Record *copy;
    {
        UndoStep step(session.context());
        // "isPaid" goes too: the copy is unpaid, and its paid date must be stamped when it is paid.
        copy = cloneBySkippingAttributes(
            *source, {attr::number, attr::dispatchNumber, attr::uniqueID, attr::status, attr::isDispatched,
                      attr::date, attr::due, attr::paid, attr::sent, attr::dispatched, attr::paidAmount,
                      attr::dueAmount, attr::isPaid});
        // Any other tag leaves the copy without items.
        if (senderTag == 1)
            for (Record *item : cloneItems(*source))
                copy->addToSet(relation::items, item);

        const QDateTime now = session.services().clock.now();
        copy->setValue(attr::uniqueID, newUniqueID());
        // Numbered from the invoice pattern and counter whatever the source's kind; with numbering
        // off the number is an empty text rather than unset.
        if (session.defaults().value(setting::invHaveNumber))
            setDocumentNumber(*copy, invoiceNumberString(session));
        else
            copy->setValue(attr::number, QString());
        copy->setValue(attr::due, dueDateOfNewDocument(session, DocumentKind::Invoice));
        copy->setValue(attr::dispatchNumber, QString());
        for (const QString &name : {attr::date, attr::paid, attr::sent, attr::dispatched})
            copy->setValue(name, now);
        setDocumentStatus(*copy, DocumentStatus::Created);
        copy->setValue(attr::paidAmount, 0.0);
        copy->setValue(attr::dueAmount, 0.0);
        copy->setValue(attr::isDispatched, false);
    }
    listAndSelect(session, copy);
    window.showAddressTab();
    window.focusDocumentList();
    session.saveContext();
}

void convertQuoteToInvoice(Session &session, DocumentWindow &window)
{
    Record *document = session.currentInvoice();
    if (!document)
        return;
    Alerts &alerts = session.services().alerts;
    if (isInvoice(documentKind(*document))) {
        alerts.runModal({localizedString("Sorry!"), localizedString("You can't convert an invoice into a quote."),
                         {QStringLiteral("OK")}});
        return;
    }
    const Alert confirm{localizedString("Convert Into Invoice"),
                        localizedString("Do you really want to convert the selected quote into an invoice? This will "
                                    "also change the title, the boilerplate text, the counter for your invoice "
                                    "numbering, and you can't undo this action."),
                        {localizedString("Convert"), localizedString("Cancel")}};
    if (alerts.runModal(confirm) != DefaultButton)
        return;

    clearListFilter(session, window);
    document->setValue(attr::kind, qint64(DocumentKind::Invoice));
    // Counted as an invoice from now on, so its number counts it already.
    calculateDatabase(session);
    document->setValue(attr::due, dueDateOfNewDocument(session, DocumentKind::Invoice));
    // convertedInvoiceNumberString adds no 1 because the recount already includes this document.
    // Example: counter 10 with 4 invoices listed gives 10 + 5 + 0 = 15, the number a new invoice
    // would have got as 10 + 4 + 1.
    if (session.defaults().value(setting::invHaveNumber))
        setDocumentNumber(*document, convertedInvoiceNumberString(session));
    else
        document->setValue(attr::number, QString());
    // Overwrites whatever title and texts the quote held.
    setBoilerplateTexts(*document, DocumentKind::Invoice, session);
    session.invoicesController.rearrange();
    // The user was told the conversion cannot be undone, and the invoice counter has moved on: no Undo reaches back
    // across it, to the quote or to anything before.
    if (ObjectContext *context = session.context())
        context->clearUndo();
}

void deleteInvoice(Session &session, DocumentWindow &window)
{
    Record *document = session.currentInvoice();
    if (!document)
        return;
    Alerts &alerts = session.services().alerts;
    // Any kind isInvoice accepts is handled as an invoice; this picks the texts and which counter
    // may be raised.
    const DocumentKind kind = isInvoice(documentKind(*document)) ? DocumentKind::Invoice : DocumentKind::Quote;
    // Only invoices are checked for being sent; a quote is never refused here.
    if (kind == DocumentKind::Invoice && session.isCurrentInvoiceSent()) {
        alerts.runModal({localizedString("Error!"),
                         localizedString("The selected invoice is marked as already sent. If you really need to delete "
                                     "it, please set its status back to 'Created' first."),
                         {QStringLiteral("OK")}});
        return;
    }
    const Alert question =
        kind == DocumentKind::Invoice
            ? Alert{localizedString("Delete Invoice"),
                    localizedString("Deleting invoices is permanent and cannot be undone. Do you really want to delete "
                                "the selected invoice?"),
                    {localizedString("Delete"), localizedString("Cancel")}}
            : Alert{localizedString("Delete Quote"),
                    localizedString("Deleting quotes is permanent and cannot be undone. Do you really want to delete the "
                                "selected quote?"),
                    {localizedString("Delete"), localizedString("Cancel")}};
    // A QPointer becomes null when the store is destroyed, which lets a late answer see that it is
    // gone.
    const QPointer<ObjectContext> context = session.context();
    // The answer may arrive after this function returns; session and window are captured by
    // reference, the rest by value.
    alerts.showSheet(question, [&session, &window, context, document, kind](int answer) {
        deleteWarningSheetDidEnd(session, window, context, document, kind, answer);
    });
}

void setDispatched(Session &session, DocumentWindow &window)
{
    Record *document = session.currentInvoice();
    if (!document)
        return;
    // Only the dispatch date changes; the isDispatched flag and the status stay as they were.
    document->setValue(attr::dispatched, session.services().clock.now());
    window.focusDispatchNumber();
}

void generateClientNumber(Session &session, DocumentWindow &window)
{
    // With no client pattern setting the field shows an empty text.
    window.showPopoverClientNumber(clientNumberString(session).value_or(QString()));
}

} // namespace keft
