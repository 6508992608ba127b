/*
 * When the session reports the current invoice as sent, shows a modal error with one OK button and
 * returns true so the caller stops its edit; otherwise returns false and shows nothing.
 */
#include "records/items/sentdocument.h"
#include "records/helpers/localizedstring.h"

#include "records/session/session.h"


namespace keft {

bool refuseEditingSentDocument(Session &session)
{
    if (!session.isCurrentInvoiceSent())
        return false;
    session.services().alerts.runModal(
        {localizedString("Error!"),
         localizedString("The selected invoice is marked as already sent. If you really need to make "
                                     "changes, please set its status back to 'Created' first. Then you will also be "
                                     "able to resend the modified invoice."),
         {localizedString("OK")}});
    return true;
}

} // namespace keft
