/*
 * Marks an invoice sent after a successful hand-out, but only for invoices, only when the setting
 * asks, and only from created status. The change is made while an UndoStep on the session's
 * context is alive, then the invoice list is rearranged and the invoice recalculated.
 */
#include "app/export/sentmarking.h"

#include "records/calc/invoicecalculation.h"
#include "records/calc/undostep.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/documentkind.h"
#include "records/store/documentstatus.h"

namespace keft {

void markSentAfterHandOut(Session &session, Record &document)
{
    if (!isInvoice(documentKind(document))
        || !session.defaults().value(setting::markInvoiceAsSent)
        || !isCreated(documentStatus(document)))
        return;
    UndoStep step(session.context());
    setDocumentStatus(document, DocumentStatus::Sent);
    session.invoicesController.rearrange();
    calculateInvoice(session, document);
}

} // namespace keft
