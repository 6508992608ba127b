/*
 * Puts a settlement block before a reminder's conditions when the record shows a positive paid
 * amount; of its three amounts, only the amount due is formatted here.
 */
#include "render/html/remindersettlement.h"

#include "records/helpers/localizedstring.h"
#include "records/store/record.h"
#include "render/html/valueformatter.h"

namespace keft {

QString reminderConditions(const QString &conditions, const Record &document, const ValueFormatter &formatter)
{
    const double paid = document.real(attr::paidAmount);
    // Written as a negation so that a NaN paid amount, like zero or a negative one, returns the
    // conditions unchanged.
    if (!(paid > 0))
        return conditions;
    const double due = document.real(attr::amount) - paid;
    const QString inCurrency = QStringLiteral("%1 %CURRENCY%");
    const QString settlement =
        localizedString("Invoice total: %1\nAlready paid: %2\nAmount due: %3")
            .arg(inCurrency.arg(QStringLiteral("%TOTAL%")), inCurrency.arg(QStringLiteral("%PAIDAMOUNT%")),
                 inCurrency.arg(formatter.stringFromNumber(due)));
    return conditions.isEmpty() ? settlement : settlement + QStringLiteral("\n\n") + conditions;
}

} // namespace keft
