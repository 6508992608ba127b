#pragma once

#include <QDateTime>
#include <QString>

namespace keft {

// The labels of the column header, from the settings.
struct AccountBookLabels
{
    QString invoiceNumber; // locInvoiceNumber
    QString invoice;       // locInvoice
    QString total;         // locTotal
    QString subtotal;      // locSubtotal
    QString description;   // locDescription
    QString due;           // locDue
};

// One document's values as the book prints them: already formatted, not yet escaped.
struct AccountBookEntry
{
    int number = 0; // 1, 2, … in date order
    QString date;
    QString documentNumber;
    QString title;
    QString amount;
    QString subAmount;
    QString subject;
    QString due;
    QString clientNumber;
    QString address;
};

// The text cut to `keep` code points and " …" once it has `limit` code points or more; a character outside
// the Basic Multilingual Plane (an emoji) is one code point and never cut in half.
QString truncatedText(const QString &text, int limit, int keep);

// The subject as printed: cut from 90 code points on to 88 and " …".
QString subjectText(const QString &subject);
// "client number - address" on one line, the address lines joined by " · ", cut from 112 code points on to 110
// and " …".
QString clientText(const QString &clientNumber, const QString &address);

// The widths in px of the entry table's cells that hold the book's dates and amounts (1.3, 1.5) and of its text
// column (1.4, 2.4, 3.4). A date or amount cell grows to what the book's widest value needs; the text column
// gives the same up, so the table keeps its width.
struct AccountBookColumns
{
    static constexpr int kNarrowestText = 120;

    int date = 42;
    int amounts = 54;
    int text = 414;

    // The columns for dates and amounts that need `datePx` and `amountsPx` (padding included).
    static AccountBookColumns fitting(double datePx, double amountsPx);
};

// The blocks' HTML. Every user text is escaped: a "<" in a title prints as "<".
QString companyNameHtml(const QString &companyName);
QString columnHeaderHtml(const AccountBookLabels &labels, const AccountBookColumns &columns = {});
QString ruleHtml();
QString entryHtml(const AccountBookEntry &entry, const AccountBookColumns &columns = {});

} // namespace keft
