#include "app/export/sentmarking.h"

#include "records/calc/invoicecalculation.h"
#include "records/calc/undostep.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/record.h"

namespace keft {

void markSentAfterHandOut(Session &session, Record &document)
{
    if (document.integer(QStringLiteral("kind")) != 1
        || !session.defaults().value(setting::markInvoiceAsSent)
        || document.integer(QStringLiteral("status")) != 0)
        return;
    UndoStep step(session.context());
    document.setValue(QStringLiteral("status"), 1);
    session.invoicesController.rearrange();
    calculateInvoice(session, document);
}

} // namespace keft
