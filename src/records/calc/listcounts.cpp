/*
 * Recomputes the status and the paid and due amounts of each listed invoice and sums them for the
 * main list. The update helpers write a value only when it changes. countListedDocuments makes the
 * pass over a given list at a given instant. calculateDatabase feeds it the controller's arranged
 * objects and the session clock inside an UndoStep, and stores the result in the session.
 */
#include "records/calc/listcounts.h"

#include "records/calc/fields.h"
#include "records/calc/undostep.h"
#include "records/session/session.h"
#include "records/store/documentkind.h"
#include "records/store/documentstatus.h"

namespace keft {

namespace {

// Writes only what differs: on a steady list the pass changes nothing and records no undo step.
void update(Record &document, int attribute, double value)
{
    // An unset attribute is written even when the new value is 0, so after one pass every figure
    // the invoice is given is set.
    if (!document.isSet(attribute) || document.real(attribute) != value)
        document.setValue(attribute, value);
}

void update(Record &document, int attribute, qint64 value)
{
    if (!document.isSet(attribute) || document.integer(attribute) != value)
        document.setValue(attribute, value);
}

} // namespace

ListFigures countListedDocuments(const QList<Record *> &documents, const QDateTime &now)
{
    const InvoiceFields &f = invoiceFields();
    const qint64 nowMs = now.toMSecsSinceEpoch();
    ListFigures figures;
    for (Record *document : documents) {
        // Anything that is not an invoice counts only as a quote.
        if (!isInvoice(DocumentKind(document->integer(f.kind)))) {
            ++figures.quoteCount;
            continue;
        }
        ++figures.invoiceCountForNumber;
        auto status = DocumentStatus(document->integer(f.status));
        // An unsent invoice counts toward numbering but stays out of the sums.
        if (!isSent(status))
            continue;
        const double amount = document->real(f.amount);
        if (followsDueDate(status)) {
            // Example: with the due date at ms 1000, now = 1000 keeps the invoice sent with 0 due;
            // now = 1001 makes it overdue with the whole amount due.
            const bool overdue = document->isSet(f.due) && nowMs > document->integer(f.due);
            status = overdue ? DocumentStatus::Overdue : DocumentStatus::Sent;
            update(*document, f.status, qint64(status));
            update(*document, f.dueAmount, overdue ? amount : 0.0);
        }
        // The isPaid flag gates this block, so the paid date is stamped once and later passes
        // leave it alone. Only Paid copies the amount; a partly paid invoice keeps its entered
        // paid amount.
        if (countsAsPaid(status) && !document->flag(f.isPaid)) {
            if (status == DocumentStatus::Paid)
                update(*document, f.paidAmount, amount);
            document->setValue(f.paid, now);
            document->setValue(f.isPaid, true);
        }
        // An overdue invoice counts nothing as paid.
        if (status == DocumentStatus::Overdue)
            update(*document, f.paidAmount, 0.0);
        if (status == DocumentStatus::Paid) {
            update(*document, f.paidAmount, amount);
            update(*document, f.dueAmount, 0.0);
        }
        // In double precision: a float difference is a cent off for amounts from about 131,072 on.
        if (status == DocumentStatus::PartlyPaid)
            update(*document, f.dueAmount, amount - document->real(f.paidAmount));
        // The sums read the attributes after the updates above, so they include the values just
        // written.
        figures.totalAmount += amount;
        figures.paidAmount += document->real(f.paidAmount);
        figures.dueAmount += document->real(f.dueAmount);
        ++figures.invoiceCount;
    }
    return figures;
}

void calculateDatabase(Session &session)
{
    UndoStep step(session.context());
    session.setFigures(
        countListedDocuments(session.invoicesController.arrangedObjects(), session.services().clock.now()));
}

} // namespace keft
