#pragma once

#include <QDateTime>
#include <QList>

namespace keft {

class Record;
class Session;

// What the main list shows under it: counts of the listed documents and the sums over its sent invoices.
struct ListFigures
{
    quint64 invoiceCount = 0;          // invoices with status 1 or more
    quint64 quoteCount = 0;            // documents whose kind is not 1
    quint64 invoiceCountForNumber = 0; // invoices of any status; the next invoice number counts from it
    // Summed in double precision: a float sum is more than a cent coarse from 131,072 on.
    double totalAmount = 0;
    double paidAmount = 0;
    double dueAmount = 0;
};

// Walks `documents` in order: counts quotes and invoices; moves each sent invoice between sent (1) and overdue
// (2) by its due date (a document without one is not overdue; at the due instant itself it is not yet);
// stamps the paid date once when an invoice is first seen paid or partly paid; writes the paid and due amounts
// each status implies; and sums amount, paid and due amount over the invoices with status 1 or more.
ListFigures countListedDocuments(const QList<Record *> &documents, const QDateTime &now);

// The pass over the documents the main list shows (after its filter), with the session's clock, writing the six
// figures into the session.
void calculateDatabase(Session &session);

} // namespace keft
