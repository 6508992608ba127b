#include "app/mainwindow/validation.h"

#include "records/helpers/localizedstring.h"
#include "records/store/documentkind.h"
#include "records/store/documentstatus.h"

namespace keft {

ItemValidation validateUserInterfaceItem(const QString &command, const Record *current)
{
    if (command == QLatin1String("deleteInvoice:")) {
        if (!current)
            return {false, localizedString("De&lete Invoice")};
        return {true, isInvoice(documentKind(*current)) ? localizedString("De&lete Invoice")
                                                        : localizedString("De&lete Quote")};
    }
    if (command == QLatin1String("duplicateInvoice:"))
        return {current && isInvoice(documentKind(*current)), {}};
    if (command == QLatin1String("openReminderSheet:"))
        return {current && !isQuote(documentKind(*current)) && countsAsDue(documentStatus(*current)), {}};
    return {};
}

} // namespace keft
