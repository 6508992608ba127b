#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace keft {

class Session;

// `pattern` with every "%COUNT%" replaced by `count`, then "%YEAR%", "%MONTH%" and "%DAY%" by the parts of
// `today`, all as plain decimal numbers without padding ("3.3.2025/1"); tokens are case-sensitive, other text
// is kept.
QString numberFromPattern(QString pattern, qint64 count, const QDate &today);

// The numbers of new documents and clients: the pattern setting filled in with the counter setting (the leading
// integer of its text, 0 when missing) plus the number of listed documents of that kind (clients: of recent
// clients) plus 1, and today's date. Nothing when the pattern setting is missing. A converted quote is already
// counted as an invoice, so its number adds no 1.
std::optional<QString> invoiceNumberString(const Session &session);
std::optional<QString> quoteNumberString(const Session &session);
std::optional<QString> convertedInvoiceNumberString(const Session &session);
std::optional<QString> clientNumberString(const Session &session);

} // namespace keft
