#include "records/calc/listcounts.h"

#include "records/calc/fields.h"
#include "records/calc/undostep.h"
#include "records/session/session.h"

namespace keft {

namespace {

enum Status : qint64 { Created = 0, Sent = 1, Overdue = 2, Paid = 3, PartlyPaid = 4 };

// Writes only what differs: on a steady list the pass changes nothing and records no undo step.
void update(Record &document, int attribute, double value)
{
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
        if (document->integer(f.kind) != 1) {
            ++figures.quoteCount;
            continue;
        }
        ++figures.invoiceCountForNumber;
        qint64 status = document->integer(f.status);
        if (status < Sent)
            continue;
        const double amount = document->real(f.amount);
        if (status == Sent || status == Overdue) {
            const bool overdue = document->isSet(f.due) && nowMs > document->integer(f.due);
            status = overdue ? Overdue : Sent;
            update(*document, f.status, status);
            update(*document, f.dueAmount, overdue ? amount : 0.0);
        }
        if ((status == Paid || status == PartlyPaid) && !document->flag(f.isPaid)) {
            if (status == Paid)
                update(*document, f.paidAmount, amount);
            document->setValue(f.paid, now);
            document->setValue(f.isPaid, true);
        }
        if (status == Overdue)
            update(*document, f.paidAmount, 0.0);
        if (status == Paid) {
            update(*document, f.paidAmount, amount);
            update(*document, f.dueAmount, 0.0);
        }
        // In double precision: a float difference is a cent off for amounts from about 131,072 on.
        if (status == PartlyPaid)
            update(*document, f.dueAmount, amount - document->real(f.paidAmount));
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
