/*
 * Builds the HTML blocks the account book prints: the company name, a rule of underscores, the
 * column header and one entry per document. The header and every entry go through entryTable,
 * which lays three rows of eight cells into a 500-px table, so header labels and entry values line
 * up column for column. Column widths come from AccountBookColumns, which widens the date and
 * amount cells to fit their widest value and narrows the text column by the same amount. Subject
 * and client lines are cut by code point before they are escaped, so a cut never splits an HTML
 * entity.
 */
#include "render/accountbook/accountbookentries.h"

#include "render/accountbook/accountbookfonts.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace keft {

namespace {

enum class Align { Left, Right };
enum class Face { Plain, Light };
enum class Wrap { Lines, Never };

// One cell of the entry table; `content` is HTML, or null for a cell that holds nothing at all. Dates and amounts
// never wrap: a reader takes the second line of "2," over "620,966.38" for the total.
QString cell(int width, Align align, Face face, const QString &content = QString(), Wrap wrap = Wrap::Lines)
{
    // Width and alignment are written twice, once in this style string and once as the td's own
    // attributes.
    QString style = QStringLiteral("width: %1px; text-align: %2;")
                        .arg(width)
                        .arg(align == Align::Right ? QLatin1String("right") : QLatin1String("left"));
    if (wrap == Wrap::Never)
        style += QStringLiteral(" white-space: nowrap;");
    // Weight 200 of the light family, the same face and weight that accountBookLightFont picks.
    if (face == Face::Light)
        style += QStringLiteral(" font-family: '%1'; font-weight: 200;").arg(accountBookLightFamily());
    // `content` goes into the cell as it is, since it is already HTML; callers escape user text
    // before it reaches here.
    return QStringLiteral("<td valign=\"top\" width=\"%1\" align=\"%2\" style=\"%3\">%4</td>")
        .arg(width)
        .arg(align == Align::Right ? QLatin1String("right") : QLatin1String("left"), style, content);
}

QString strong(const QString &html) { return QStringLiteral("<strong>%1</strong>").arg(html); }
QString small(const QString &html) { return QStringLiteral("<small>%1</small>").arg(html); }

// The three rows of eight cells that the header and every entry share; the arguments are the cells that differ.
struct EntryCells
{
    QString number;      // 1.1, inside strong
    // Width of cell 1.2, the only first-row width that differs between the two layouts: the header
    // passes 16 with a non-breaking space, and an entry passes 4 with a null cell.
    int gapWidth;        // 1.2
    QString gap;         // 1.2; null: nothing
    QString date;        // 1.3
    QString numberTitle; // 1.4
    QString amounts;     // 1.5
    QString description; // 2.4
    QString due;         // 2.5
    QString client;      // 3.4
};

// Row 1 holds the number, date, number and title, and amounts; row 2 puts the description and due
// date under them; row 3 has the client line in the light face. The last three cells of each row
// are fixed spacers. The date and amount cells take their widths from `columns`, but the due cell
// in row 2 stays at 94 px and the cell under the date stays at 36 px.
QString entryTable(const EntryCells &c, const AccountBookColumns &columns)
{
    const QString empty = QStringLiteral("");
    const int text = columns.text;
    const QString row1 = cell(24, Align::Right, Face::Plain, strong(c.number)) +
                         cell(c.gapWidth, Align::Left, Face::Plain, c.gap) +
                         cell(columns.date, Align::Left, Face::Light, c.date, Wrap::Never) +
                         cell(text, Align::Left, Face::Plain, c.numberTitle) +
                         cell(columns.amounts, Align::Right, Face::Plain, c.amounts, Wrap::Never) +
                         cell(6, Align::Left, Face::Plain) + cell(24, Align::Left, Face::Light, empty) +
                         cell(8, Align::Right, Face::Plain, strong(empty));
    const QString row2 = cell(24, Align::Right, Face::Plain) + cell(4, Align::Left, Face::Plain) +
                         cell(36, Align::Left, Face::Plain, empty) +
                         cell(text, Align::Left, Face::Plain, c.description) +
                         cell(94, Align::Right, Face::Plain, c.due, Wrap::Never) + cell(6, Align::Left, Face::Plain) +
                         cell(16, Align::Left, Face::Plain) + cell(8, Align::Right, Face::Plain);
    const QString row3 = cell(24, Align::Right, Face::Plain) + cell(4, Align::Left, Face::Plain) +
                         cell(36, Align::Left, Face::Plain) + cell(text, Align::Left, Face::Light, c.client) +
                         cell(columns.amounts, Align::Right, Face::Light) + cell(6, Align::Left, Face::Light) +
                         cell(16, Align::Left, Face::Plain) + cell(8, Align::Right, Face::Plain);
    // The table width is fixed at 500 px. AccountBookColumns::fitting shrinks the text column by
    // what the date and amount cells grow, so the rows keep this width as long as the text column
    // stays above its floor.
    return QStringLiteral("<table border=\"0\" width=\"500\" style=\"width: 500px; font-size: 7px;\" cellpadding=\"1\" "
                          "cellspacing=\"0\"><tr>%1</tr><tr>%2</tr><tr>%3</tr></table>")
        .arg(row1, row2, row3);
}

// Escapes both parts itself, so callers pass raw labels or values; the bold line sits above the
// small one.
QString twoLines(const QString &boldText, const QString &smallText)
{
    return strong(boldText.toHtmlEscaped()) + QStringLiteral("<br />") + small(smallText.toHtmlEscaped());
}

} // namespace

// Walks the text one code point at a time and counts a valid surrogate pair as one step; `cut`
// records the UTF-16 index where code point number `keep` starts. As soon as the count reaches
// `limit`, the text is cut at `cut`. Example with limit 90 and keep 88: a 90-code-point subject
// returns its first 88 code points plus " …", and an 89-code-point subject comes back whole.
QString truncatedText(const QString &text, int limit, int keep)
{
    qsizetype units = 0;
    int codePoints = 0;
    qsizetype cut = -1;
    while (units < text.size()) {
        if (codePoints == keep)
            cut = units;
        // A high surrogate at the end of the text, or one not followed by a low surrogate, counts
        // as a code point of its own.
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() && text.at(units + 1).isLowSurrogate()
                     ? 2
                     : 1;
        if (++codePoints >= limit)
            return text.left(cut) + QStringLiteral(" \u2026");
    }
    return text;
}

QString subjectText(const QString &subject)
{
    return truncatedText(subject, 90, 88);
}

QString clientText(const QString &clientNumber, const QString &address)
{
    const QString joined = QStringLiteral("%1 - %2").arg(clientNumber, address);
    // The newlines become " · " before counting, so the separators, the client number and " - "
    // all count toward the 112.
    return truncatedText(QString(joined).replace(QLatin1Char('\n'), QStringLiteral(" \u00b7 ")), 112, 110);
}

QString companyNameHtml(const QString &companyName)
{
    return QStringLiteral("<span style=\"text-align: right; font-family: '%1'; font-weight: 200; font-size: 17px;\">"
                          "%2</span><br /><br /><br />")
        .arg(accountBookLightFamily(), companyName.toHtmlEscaped());
}

AccountBookColumns AccountBookColumns::fitting(double datePx, double amountsPx)
{
    AccountBookColumns columns;
    // Worked number: a date that needs 47.3 px gets ceil 48, so its cell grows by 6 px, while
    // amounts that need 50 px keep the designed 54. The text column then goes from 414 to 408.
    // Growth is measured from the designed 42 and 54, and a cell never gets narrower than its
    // design. If the growth would push the text column below kNarrowestText, it stops at 120, and
    // the row is then wider than designed.
    const auto grown = [](int designed, double needed) { return std::max(designed, int(std::ceil(needed))); };
    columns.date = grown(columns.date, datePx);
    columns.amounts = grown(columns.amounts, amountsPx);
    columns.text = std::max(kNarrowestText, columns.text - (columns.date - 42) - (columns.amounts - 54));
    return columns;
}

QString columnHeaderHtml(const AccountBookLabels &labels, const AccountBookColumns &columns)
{
    // The header uses the entry layout with an empty number, a 16-px gap holding a non-breaking
    // space, and no date or client.
    return entryTable({QString(""), 16, QStringLiteral("&nbsp;"), QString(""),
                       twoLines(labels.invoiceNumber, labels.invoice) + QStringLiteral("&nbsp;"),
                       twoLines(labels.total, labels.subtotal), labels.description.toHtmlEscaped(),
                       labels.due.toHtmlEscaped(), QString("")},
                      columns);
}

QString ruleHtml()
{
    // 84 underscores in the light face draw the rule; its length is a character count, so it
    // follows the font rather than the column widths.
    return QStringLiteral("<span style=\"font-family: '%1'; font-weight: 200;\">%2</span>")
        .arg(accountBookLightFamily(), QString(84, QLatin1Char('_')));
}

QString entryHtml(const AccountBookEntry &entry, const AccountBookColumns &columns)
{
    // The entry number is the one cell that is not escaped, since it is only digits from
    // QString::number; subject and client are cut first and escaped afterwards.
    return entryTable({QString::number(entry.number), 4, QString(), entry.date.toHtmlEscaped(),
                       twoLines(entry.documentNumber, entry.title) + QStringLiteral("&nbsp;"),
                       twoLines(entry.amount, entry.subAmount), subjectText(entry.subject).toHtmlEscaped(),
                       entry.due.toHtmlEscaped(), clientText(entry.clientNumber, entry.address).toHtmlEscaped()},
                      columns);
}

} // namespace keft
