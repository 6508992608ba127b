#include "records/items/sentdocument.h"

#include "records/session/session.h"

#include <QCoreApplication>

namespace keft {

bool refuseEditingSentDocument(Session &session)
{
    if (!session.isCurrentInvoiceSent())
        return false;
    session.services().alerts.runModal(
        {QCoreApplication::translate("Keft", "Error!"),
         QCoreApplication::translate("Keft",
                                     "The selected invoice is marked as already sent. If you really need to make "
                                     "changes, please set its status back to 'Created' first. Then you will also be "
                                     "able to resend the modified invoice."),
         {QCoreApplication::translate("Keft", "OK")}});
    return true;
}

} // namespace keft
