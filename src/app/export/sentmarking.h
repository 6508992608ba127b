#pragma once

namespace keft {

class Record;
class Session;

// After a document was handed out (printed, saved, mailed): an invoice that is still "created" becomes "sent"
// when `markInvoiceAsSent` is on, and the list follows. A quote is never marked; an invoice already sent,
// overdue or (partly) paid keeps its status.
void markSentAfterHandOut(Session &session, Record &document);

} // namespace keft
