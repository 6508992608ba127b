/*
 * Maps the main list's filter tag to a predicate over document records and installs it on the
 * session's invoice list. Status and kind are read as integers from the invoice fields and turned
 * into their enums. The date filters fix their window at the moment the predicate is made.
 */
#include "records/filter/listfilter.h"

#include "records/calc/fields.h"
#include "records/calc/listcounts.h"
#include "records/session/session.h"
#include "records/store/documentkind.h"
#include "records/store/documentstatus.h"

namespace keft {

namespace {

DocumentStatus statusOf(const Record &document)
{
    return DocumentStatus(document.integer(invoiceFields().status));
}

bool isInvoiceWithStatus(const Record &document, DocumentStatus status)
{
    return isInvoice(DocumentKind(document.integer(invoiceFields().kind))) && statusOf(document) == status;
}

// The window runs from now minus `seconds`×1000 ms to now, and the stored date is compared as
// milliseconds since the epoch. For 43200 s at 12:00, it covers 00:00 to 12:00 the same day; an
// undated document never matches.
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
            // The partly-paid test has no kind check, so a document of any kind with that status
            // passes.
            return isInvoiceWithStatus(d, DocumentStatus::Overdue) || statusOf(d) == DocumentStatus::PartlyPaid;
        };
    case 3:
        return [](const Record &d) { return isInvoiceWithStatus(d, DocumentStatus::Paid); };
    case 4:
        return [](const Record &d) { return isQuote(DocumentKind(d.integer(invoiceFields().kind))); };
    case 5:
        return datedWithin(43200, now);
    case 6:
        return datedWithin(302400, now);
    case 7:
        return datedWithin(1339200, now);
    case 8:
        return datedWithin(15768000, now);
    default:
        return [](const Record &d) { return isInvoiceWithStatus(d, DocumentStatus::Sent); };
    }
}

QString selectFilter(quint64 filterTag)
{
    return filterTag != 0 ? QStringLiteral("torchGlow") : QStringLiteral("torchTemplate");
}

void setFilterPredicate(Session &session)
{
    // The clock is read only here, so a date filter stays fixed until this runs again.
    session.invoicesController.setFilterPredicate(
        listFilterPredicate(session.filterTag(), session.services().clock.now()));
    calculateDatabase(session);
}

} // namespace keft
