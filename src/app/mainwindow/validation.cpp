#include "app/mainwindow/validation.h"

#include "records/helpers/localizedstring.h"
#include "records/store/record.h"

namespace keft {

namespace {

qint64 kindOf(const Record &document)
{
    return document.integer(QStringLiteral("kind"));
}

} // namespace

ItemValidation validateUserInterfaceItem(const QString &command, const Record *current)
{
    if (command == QLatin1String("deleteInvoice:")) {
        if (!current)
            return {false, localizedString("Delete Invoice")};
        return {true, kindOf(*current) == 1 ? localizedString("Delete Invoice") : localizedString("Delete Quote")};
    }
    if (command == QLatin1String("duplicateInvoice:"))
        return {current && kindOf(*current) == 1, {}};
    if (command == QLatin1String("openReminderSheet:")) {
        const qint64 status = current ? current->integer(QStringLiteral("status")) : 0;
        return {current && kindOf(*current) != 0 && (status == 2 || status == 4), {}};
    }
    return {};
}

} // namespace keft
