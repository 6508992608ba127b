/*
 * Maps a menu or toolbar action to whether it is enabled and, for delete only, to a title naming
 * invoice or quote, judged by the current document's kind and status. Any unlisted action gets the
 * defaults: enabled, title unchanged.
 */
#include "app/mainwindow/validation.h"

#include "records/helpers/localizedstring.h"
#include "records/store/documentkind.h"
#include "records/store/documentstatus.h"

namespace keft {

ItemValidation validateUserInterfaceItem(ActionId action, const Record *current)
{
    switch (action) {
    case ActionId::deleteInvoice:
        // With no document, the item is disabled but keeps the invoice wording.
        if (!current)
            return {false, localizedString("De&lete Invoice")};
        return {true, isInvoice(documentKind(*current)) ? localizedString("De&lete Invoice")
                                                        : localizedString("De&lete Quote")};
    // Both send the one duplicate command, with and without the items.
    case ActionId::duplicateInvoice:
    case ActionId::duplicateInvoiceWithoutItems:
        return {current && isInvoice(documentKind(*current)), {}};
    case ActionId::openReminderSheet:
        // The item needs a document that is not a quote and whose status counts as due.
        return {current && !isQuote(documentKind(*current)) && countsAsDue(documentStatus(*current)), {}};
    default:
        return {};
    }
}

} // namespace keft
