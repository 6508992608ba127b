#pragma once

#include <QtGlobal>

namespace keft {

class DocumentWindow;
class Session;

// The commands that create, copy, convert and delete documents. Each works on the session's current document,
// asks its questions through the session's Alerts, and, once confirmed, clears the list filter first (so that
// the list figures the numbering reads cover every document). Nothing is saved to disk here.

// Clears the list filter as the filter button does: filterTag 0, the button's image, every document listed and
// the figures recomputed.
void clearListFilter(Session &session, DocumentWindow &window);

// A new invoice or quote, numbered, added to the list and selected; the address tab and client name take focus.
void addInvoice(Session &session, DocumentWindow &window);
void addQuote(Session &session, DocumentWindow &window);

// A new invoice copied from the current document without its numbers, dates, status and payment; with
// `senderTag` 1 it gets copies of the items, otherwise no items (its amounts stay until it is next computed).
void duplicateInvoice(Session &session, DocumentWindow &window, qint64 senderTag);

// Turns the current quote into an invoice after the user confirms: new due date, invoice number, title and
// texts. Refused for an invoice.
void convertQuoteToInvoice(Session &session, DocumentWindow &window);

// Asks (as a sheet) and deletes the current document, then offers to raise the counter so that the deleted
// number is not given again. A sent invoice is refused. The answer may come later: it acts on the document that
// was current when the question was asked, and on nothing if that document or the store is gone by then.
// `session` and `window` must outlive the question.
void deleteInvoice(Session &session, DocumentWindow &window);

// Stamps the current document's dispatch date with now and focuses the dispatch number.
void setDispatched(Session &session, DocumentWindow &window);

// Proposes the next client number in the address popover; the document takes it only with the popover's fields.
void generateClientNumber(Session &session, DocumentWindow &window);

} // namespace keft
