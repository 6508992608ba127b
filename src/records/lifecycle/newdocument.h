#pragma once

#include "records/store/documentkind.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace keft {

class Record;
class Session;

// A new record identity: a UUID in upper-case text.
QString newUniqueID();

// `now` plus the term of a due-date choice: 14, 21 or 28 days for 1, 2 or 3, a week for any other choice; the
// time of day is kept.
QDateTime futureDateFromTodayWithDays(qint64 choice, const QDateTime &now);

// The due date of a new or converted invoice ("invHaveDueDate", "invDefaultDueDate"), or the end of validity of
// a new quote ("quotHaveValidity", "quotDefaultValidity"): the chosen term from now when the setting is on, else
// now.
QDateTime dueDateOfNewDocument(const Session &session, DocumentKind kind);

// Gives a newly inserted document the first values of a new invoice or quote: identity, kind, status 0, the
// next number (when "invHaveNumber"/"quotHaveNumber" is on), the texts, currency and tax rates from the settings,
// dates, zero amounts. The number is formed from the list figures as they are.
void giveNewDocumentValues(Record &document, DocumentKind kind, const Session &session);

// The title, conditions, footer and miscellaneous text of a new document of `kind` from the settings ("locInvoice",
// "tempInvConditions", "tempInvFooter", "tempInvMisc"; quotes: "locQuote", "tempQuot..."), empty when unset.
void setBoilerplateTexts(Record &document, DocumentKind kind, const Session &session);

// Sets the number: the text, or unset when there is none (no pattern setting).
void setDocumentNumber(Record &document, const std::optional<QString> &number);

} // namespace keft
