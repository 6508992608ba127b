#pragma once

#include "render/accountbook/accountbookentries.h"
#include "render/printer/printerdocument.h"

#include <QList>

#include <memory>

namespace keft {

class Record;
class Session;

// What the book prints besides the documents.
struct AccountBookTexts
{
    QString companyName; // prefsName
    AccountBookLabels labels;
    QString localeName; // the user's locale as ICU names it, for dates and amounts
};

// The listed documents in date order (earliest first; the list itself keeps its order).
QList<Record *> accountBookOrder(const QList<Record *> &documents);

// The book of `documents` (already in book order): company name, column header, rule and one shaded-or-plain
// entry per document, on A4 pages with "k / N" at the foot.
std::unique_ptr<PrinterDocument> accountBookDocument(const QList<Record *> &documents, const AccountBookTexts &texts);

// Where a finished book goes: the application offers it to a printer; tests keep the file.
class PdfPrintPanel
{
public:
    virtual ~PdfPrintPanel() = default;
    virtual void printPdf(const QString &pdfPath, const QString &jobTitle) = 0;
};

// The print of the account book of what the main list shows: the hint on the first print, the counts pass,
// the book written to "AccountBook.pdf" in the working folder and handed to `panel`. A book that cannot be
// written is reported to the user; returns whether it was handed on.
bool printAccountBook(Session &session, PdfPrintPanel &panel, const QString &localeName);

} // namespace keft
