/*
 * Picks the documents whose date falls in the report's range, then totals the invoices among them
 * into status counts, sums and averages. documentsInRange filters by the date field only, and
 * reportFigures then reads each remaining document's kind, status and amounts.
 */
#include "render/report/reportfigures.h"

#include "records/calc/fields.h"
#include "records/store/documentkind.h"
#include "records/store/documentstatus.h"
#include "records/store/record.h"

#include <limits>

namespace keft {

QList<Record *> documentsInRange(const QList<Record *> &documents, const ReportRange &range)
{
    // When the range is off, the same list comes back unchanged, including documents without a
    // date.
    if (!range.enabled)
        return documents;
    const int date = invoiceFields().date;
    // An end that was never chosen does not bound the range.
    const qint64 from = range.from.isValid() ? range.from.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    const qint64 to = range.to.isValid() ? range.to.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    QList<Record *> inRange;
    for (Record *document : documents) {
        if (!document->isSet(date))
            continue;
        // The stored date is compared as milliseconds since the epoch, the same unit the two ends
        // are converted to.
        const qint64 at = document->integer(date);
        if (at >= from && at <= to)
            inRange.append(document);
    }
    return inRange;
}

ReportFigures reportFigures(const QList<Record *> &documents)
{
    const InvoiceFields &f = invoiceFields();
    ReportFigures figures;
    for (const Record *document : documents) {
        if (!isInvoice(DocumentKind(document->integer(f.kind))))
            continue;
        const auto status = DocumentStatus(document->integer(f.status));
        switch (status) {
        // Created invoices are counted but add nothing to the sums or to `invoices`; any status
        // not listed here is skipped entirely.
        case DocumentStatus::Created: ++figures.created; continue;
        case DocumentStatus::Sent: ++figures.sent; break;
        case DocumentStatus::Overdue: ++figures.overdue; break;
        case DocumentStatus::Paid: ++figures.paid; break;
        case DocumentStatus::PartlyPaid: ++figures.partlyPaid; break;
        default: continue;
        }
        figures.total += document->real(f.amount);
        figures.totalNet += document->real(f.subAmount);
        if (countsAsDue(status))
            figures.dueSum += document->real(f.dueAmount);
        if (countsAsPaid(status))
            figures.paidSum += document->real(f.paidAmount);
    }
    // Averages divide by the invoices of status 1 to 4 only. For example, two sent invoices of 100
    // and 50 plus one created invoice give total 150, invoices 2 and average 75.
    figures.invoices = figures.sent + figures.overdue + figures.paid + figures.partlyPaid;
    if (figures.invoices > 0) {
        figures.average = figures.total / double(figures.invoices);
        figures.averageNet = figures.totalNet / double(figures.invoices);
    }
    return figures;
}

} // namespace keft
