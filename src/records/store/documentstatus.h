#pragma once

#include "records/store/record.h"

namespace keft {

// Where a document stands, as its "status" stores it. An imported document may carry another number; the
// predicates below say how each reader takes one.
enum class DocumentStatus : qint64 { Created = 0, Sent = 1, Overdue = 2, Paid = 3, PartlyPaid = 4 };

inline DocumentStatus documentStatus(const Record &document)
{
    return DocumentStatus(document.integer(attr::status));
}

inline void setDocumentStatus(Record &document, DocumentStatus status)
{
    document.setValue(attr::status, qint64(status));
}

// One of the five statuses the status control offers.
constexpr bool isKnownStatus(DocumentStatus status)
{
    return status >= DocumentStatus::Created && status <= DocumentStatus::PartlyPaid;
}

// Still as created: editable, and marked sent by an export.
constexpr bool isCreated(DocumentStatus status) { return status == DocumentStatus::Created; }

// Sent, overdue, paid or partly paid (any number above 0): its items, template and e-invoice are locked, a sent
// invoice cannot be deleted, and the list totals count it.
constexpr bool isSent(DocumentStatus status) { return status > DocumentStatus::Created; }

// Moved between sent and overdue by its due date.
constexpr bool followsDueDate(DocumentStatus status)
{
    return status == DocumentStatus::Sent || status == DocumentStatus::Overdue;
}

// Money is still owed and a payment reminder is offered: overdue or partly paid.
constexpr bool countsAsDue(DocumentStatus status)
{
    return status == DocumentStatus::Overdue || status == DocumentStatus::PartlyPaid;
}

// Money has come in: paid or partly paid. The paid date is stamped the first time one is counted.
constexpr bool countsAsPaid(DocumentStatus status)
{
    return status == DocumentStatus::Paid || status == DocumentStatus::PartlyPaid;
}

} // namespace keft
