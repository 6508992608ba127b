#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace keft {

class Record;

using InvoicePredicate = std::function<bool(const Record &)>;

// The kinds of invoices the accounting applications ask for: "kind" (every invoice that counts as sent), "paid"
// (status 3) and "sent" (overdue, status 2); the send-to sheet stores them as 0, 1 and 2. Any other kind has no
// predicate and selects nothing.
std::optional<InvoicePredicate> ledvarKindPredicate(const QString &kind);
std::optional<InvoicePredicate> ledvarKindPredicate(qint64 exportKind);

// The listed invoices of the kind dated from the start date's first moment to the end date's last whole second, in
// list order.
QList<Record *> newLedvarArray(const QList<Record *> &listed, const QDateTime &startDate, const QDateTime &endDate,
                               const QString &kind);

// "<folder>/<number in letters and digits>_<position>.pdf"; an empty number gives "Missing_Invoice_Number".
QString ledvarPdfPath(const QString &workingFolder, const QString &number, qsizetype position);

// "ledvar://action?key=importKeft&value=<list path>&kind=<caller's id>", both values percent-encoded.
QUrl ledvarCallbackUrl(const QString &listPath, const QString &callerID);

} // namespace keft
