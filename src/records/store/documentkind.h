#pragma once

#include "records/store/record.h"

namespace keft {

// What a document is, as its "kind" stores it. Only these two are made, but an imported document may carry any
// other number: it is neither an invoice nor a quote, and the counts take it for a quote.
enum class DocumentKind : qint64 { Quote = 0, Invoice = 1 };

inline DocumentKind documentKind(const Record &document)
{
    return DocumentKind(document.integer(attr::kind));
}

constexpr bool isInvoice(DocumentKind kind) { return kind == DocumentKind::Invoice; }
constexpr bool isQuote(DocumentKind kind) { return kind == DocumentKind::Quote; }

} // namespace keft
