#pragma once

#include <QDateTime>
#include <QList>

namespace keft {

class Record;

// What the report shows of the listed invoices (quotes are left out). The sums are taken in double precision,
// as every list sum here: a float sum is more than a cent coarse from 131,072 on.
struct ReportFigures
{
    qint64 created = 0;    // status 0
    qint64 sent = 0;       // status 1
    qint64 overdue = 0;    // status 2
    qint64 paid = 0;       // status 3
    qint64 partlyPaid = 0; // status 4: in the sums and in `invoices`, in no status count of the page
    qint64 invoices = 0;   // status 1 to 4
    double total = 0;
    double totalNet = 0;
    double dueSum = 0;  // overdue and partly paid
    double paidSum = 0; // paid and partly paid
    double average = 0;    // 0 when no invoice is counted
    double averageNet = 0;
};

// The date range of the report, both ends inclusive and compared with their times; off, every document counts.
struct ReportRange
{
    bool enabled = false;
    QDateTime from;
    QDateTime to;
};

// The documents whose date lies in the range, in their order; a document without a date lies in no range.
QList<Record *> documentsInRange(const QList<Record *> &documents, const ReportRange &range);

ReportFigures reportFigures(const QList<Record *> &documents);

} // namespace keft
