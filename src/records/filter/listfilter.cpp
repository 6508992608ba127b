#include "records/filter/listfilter.h"

#include "records/calc/fields.h"
#include "records/calc/listcounts.h"
#include "records/session/session.h"

namespace keft {

namespace {

bool isInvoiceWithStatus(const Record &document, qint64 status)
{
    const InvoiceFields &f = invoiceFields();
    return document.integer(f.kind) == 1 && document.integer(f.status) == status;
}

ListController::Predicate datedWithin(qint64 seconds, const QDateTime &now)
{
    const int date = invoiceFields().date;
    const qint64 to = now.toMSecsSinceEpoch();
    const qint64 from = to - seconds * 1000;
    return [from, to, date](const Record &document) {
        if (!document.isSet(date))
            return false;
        const qint64 at = document.integer(date);
        return at >= from && at <= to;
    };
}

} // namespace

ListController::Predicate listFilterPredicate(quint64 filterTag, const QDateTime &now)
{
    switch (filterTag) {
    case 0:
        return {};
    case 2:
        return [](const Record &d) {
            return isInvoiceWithStatus(d, 2) || d.integer(invoiceFields().status) == 4;
        };
    case 3:
        return [](const Record &d) { return isInvoiceWithStatus(d, 3); };
    case 4:
        return [](const Record &d) { return d.integer(invoiceFields().kind) == 0; };
    case 5:
        return datedWithin(43200, now);
    case 6:
        return datedWithin(302400, now);
    case 7:
        return datedWithin(1339200, now);
    case 8:
        return datedWithin(15768000, now);
    default:
        return [](const Record &d) { return isInvoiceWithStatus(d, 1); };
    }
}

QString selectFilter(quint64 filterTag)
{
    return filterTag != 0 ? QStringLiteral("torchGlow") : QStringLiteral("torchTemplate");
}

void setFilterPredicate(Session &session)
{
    session.invoicesController.setFilterPredicate(
        listFilterPredicate(session.filterTag(), session.services().clock.now()));
    calculateDatabase(session);
}

} // namespace keft
