/*
 * Turns the accounting applications' kind names or stored kind numbers into invoice predicates,
 * picks the listed invoices of a kind and date range, and builds the PDF paths and the callback
 * URL used when handing invoices over. The string overload maps onto the number overload by list
 * position, so both share one set of predicates.
 */
#include "exchange/accounting/ledvarselection.h"

#include "records/helpers/dayrange.h"
#include "records/helpers/filenametext.h"
#include "records/store/documentkind.h"
#include "records/store/documentstatus.h"

#include <QDir>

namespace keft {

namespace {

// Every predicate first requires an invoice document, so a non-invoice never matches whatever its
// status.
InvoicePredicate invoiceWithStatus(std::function<bool(DocumentStatus)> status)
{
    return [status](const Record &record) {
        return isInvoice(documentKind(record)) && status(documentStatus(record));
    };
}

} // namespace

std::optional<InvoicePredicate> ledvarKindPredicate(qint64 exportKind)
{
    switch (exportKind) {
    case 0:
        return invoiceWithStatus([](DocumentStatus status) { return !isCreated(status); });
    case 1:
        return invoiceWithStatus([](DocumentStatus status) { return status == DocumentStatus::Paid; });
    case 2:
        return invoiceWithStatus([](DocumentStatus status) { return status == DocumentStatus::Overdue; });
    default:
        return std::nullopt;
    }
}

std::optional<InvoicePredicate> ledvarKindPredicate(const QString &kind)
{
    // A name's position is its kind number: "paid" gives 1, the Paid test, and "sent" gives 2, the
    // Overdue test. An unknown name gives -1, which falls to the default case and yields no
    // predicate.
    static const QStringList kinds{QStringLiteral("kind"), QStringLiteral("paid"), QStringLiteral("sent")};
    return ledvarKindPredicate(kinds.indexOf(kind));
}

QList<Record *> newLedvarArray(const QList<Record *> &listed, const QDateTime &startDate, const QDateTime &endDate,
                               const QString &kind)
{
    const std::optional<InvoicePredicate> matches = ledvarKindPredicate(kind);
    QList<Record *> result;
    // An unknown kind or an invalid date returns the empty list rather than every invoice.
    if (!matches || !startDate.isValid() || !endDate.isValid())
        return result;
    // The bounds are widened with dayStart and dayEnd, so invoices dated at any time on the start
    // or end day fall inside.
    const QDateTime from = dayStart(startDate);
    const QDateTime to = dayEnd(endDate);
    for (Record *record : listed) {
        const QDateTime date = record->date(attr::date);
        // Records without a valid date are skipped, and the range test includes both ends.
        if (date.isValid() && date >= from && date <= to && (*matches)(*record))
            result.append(record);
    }
    return result;
}

QString ledvarPdfPath(const QString &workingFolder, const QString &number, qsizetype position)
{
    // Example: folder "/w", an empty number and position 3 give "/w/Missing_Invoice_Number_3.pdf".
    // The position keeps two invoices with the same number apart.
    const QString name = number.isEmpty() ? QStringLiteral("Missing_Invoice_Number") : fileURLString(number);
    return QDir(workingFolder).filePath(QStringLiteral("%1_%2.pdf").arg(name).arg(position));
}

QUrl ledvarCallbackUrl(const QString &listPath, const QString &callerID)
{
    // Each value is percent-encoded so that an '&' or '=' in the path or id cannot split the query
    // into extra fields.
    return QUrl::fromEncoded("ledvar://action?key=importKeft&value=" + QUrl::toPercentEncoding(listPath)
                                 + "&kind=" + QUrl::toPercentEncoding(callerID),
                             QUrl::StrictMode);
}

} // namespace keft
