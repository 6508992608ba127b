/*
 * Finds the last date in free text. Each finder scans the whole text and appends the stretches it
 * recognises to one list: non-date spans with an invalid date, ISO dates, numeric dates for
 * dd.MM.yyyy and each locale form, and dates with month names. The list is then sorted, overlaps
 * are settled left to right, and the date of the last claimed stretch is returned.
 */
#include "records/helpers/datefromstring.h"

#include "records/helpers/localedateforms.h"
#include "records/helpers/nondatematches.h"

#include <QRegularExpression>

#include <algorithm>

namespace keft {

namespace {

// One stretch of the text that the recogniser claims; an invalid date marks something other than a date.
struct Match
{
    qsizetype start;
    qsizetype end;
    QDateTime date;
};

using Matches = QList<Match>;

const QString kDayOrMonth = QStringLiteral(R"((\d{1,2}))");
const QString kYear = QStringLiteral(R"((\d{4}|\d{2}))");

// Two-digit years pivot at 70: "24" gives 2024 and "70" gives 1970; other lengths are taken as
// written.
int fullYear(QStringView digits)
{
    const int year = digits.toInt();
    if (digits.size() != 2)
        return year;
    return year < 70 ? 2000 + year : 1900 + year;
}

QDateTime atNoon(QDate date, const QTimeZone &zone)
{
    // Impossible dates such as 31.02.2024 give an invalid QDate and so an invalid result, which
    // addMatch then drops.
    return date.isValid() ? QDateTime(date, QTime(12, 0), zone) : QDateTime();
}

void addMatch(Matches &matches, const QRegularExpressionMatch &m, const QDateTime &date)
{
    // Only valid dates enter the list, so a look-alike that is no date claims no text and other
    // matches may use it.
    if (date.isValid())
        matches.append({m.capturedStart(), m.capturedEnd(), date});
}

// Example: "+05:30" and "+0530" both leave "0530", so 5×3600 + 30×60 = 19800 s; "-08:00" gives
// -28800.
QTimeZone zoneOf(const QString &offset, const QTimeZone &localZone)
{
    if (offset.isEmpty())
        return localZone;
    if (offset == u'Z' || offset == u'z')
        return QTimeZone::utc();
    QString digits = offset.mid(1);
    digits.remove(u':');
    const int seconds = digits.left(2).toInt() * 3600 + digits.mid(2).toInt() * 60;
    return QTimeZone(offset.startsWith(u'-') ? -seconds : seconds);
}

void findIsoDates(const QString &text, const QTimeZone &zone, Matches &matches)
{
    static const QRegularExpression iso(QStringLiteral(
        R"((?<!\d)(\d{4})-(\d{2})-(\d{2}))"
        R"((?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,]\d+)?)?(?:\s*(Z(?!\p{L})|[+-]\d{2}:?\d{2}))?)?(?!\d))"));
    // The lookarounds keep a date from starting or ending inside a longer run of digits;
    // fractional seconds are matched but dropped.
    for (const QRegularExpressionMatch &m : iso.globalMatch(text)) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (m.captured(4).isEmpty()) {
            addMatch(matches, m, atNoon(date, zone));
            continue;
        }
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (date.isValid() && time.isValid())
            addMatch(matches, m, QDateTime(date, time, zoneOf(m.captured(7), zone)));
    }
}

void findNumericDates(const QString &text, const NumericDateForm &form, const QTimeZone &zone, Matches &matches)
{
    QString pattern = QStringLiteral(R"((?<!\d))");
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            pattern += QStringLiteral(R"(\s*)") + QRegularExpression::escape(form.separators[i - 1])
                + QStringLiteral(R"(\s*)");
        pattern += form.fields[i] == NumericDateForm::Year ? kYear : kDayOrMonth;
    }
    pattern += QStringLiteral(R"((?!\d))");
    const QRegularExpression expression(pattern);

    for (const QRegularExpressionMatch &m : expression.globalMatch(text)) {
        int parts[3] = {};
        for (int i = 0; i < 3; ++i) {
            // `parts` is indexed by field kind, not position, so each value lands at Year, Month
            // or Day whatever the form's order. Example: a Month/Day/Year form with "/" reads
            // "3/5/24" as month 3, day 5, year 2024.
            const QString digits = m.captured(i + 1);
            parts[form.fields[i]] = form.fields[i] == NumericDateForm::Year ? fullYear(digits) : digits.toInt();
        }
        addMatch(matches, m,
                 atNoon(QDate(parts[NumericDateForm::Year], parts[NumericDateForm::Month], parts[NumericDateForm::Day]),
                        zone));
    }
}

void findNamedDates(const QString &text, const QLocale &locale, const QTimeZone &zone, Matches &matches)
{
    const QHash<QString, int> names = monthNames(locale);
    QStringList alternatives = names.keys();
    // Longest first, so that "march" is tried before "mar".
    std::sort(alternatives.begin(), alternatives.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size() || (a.size() == b.size() && a < b); });
    for (QString &name : alternatives)
        name = QRegularExpression::escape(name);
    const QString month = QStringLiteral(R"((?<!\p{L})()") + alternatives.join(u'|') + QStringLiteral(R"()(?!\p{L})\.?)");
    const QString year = QStringLiteral(R"(,?\s+(\d{4})(?!\d))");

    struct Order
    {
        QString pattern;
        int dayGroup, monthGroup, yearGroup;
    };
    const Order orders[] = {
        // "5. März 2024", "5 Mar 2024", "5th March, 2024"
        {QStringLiteral(R"((?<!\d)(\d{1,2})(?:\.|st|nd|rd|th)?\s*)") + month + year, 1, 2, 3},
        // "March 5, 2024", "Mar 5th 2024"
        {month + QStringLiteral(R"(\s*(\d{1,2})(?:st|nd|rd|th)?(?!\d))") + year, 2, 1, 3},
    };
    for (const Order &order : orders) {
        const QRegularExpression expression(order.pattern, QRegularExpression::CaseInsensitiveOption);
        for (const QRegularExpressionMatch &m : expression.globalMatch(text)) {
            // Names are looked up lowercased, because the match itself ignores case.
            const int monthNumber = names.value(m.captured(order.monthGroup).toLower());
            addMatch(matches, m,
                     atNoon(QDate(m.captured(order.yearGroup).toInt(), monthNumber, m.captured(order.dayGroup).toInt()),
                            zone));
        }
    }
}

} // namespace

QDateTime dateFromString(const QString &text, const QLocale &locale, const QTimeZone &zone)
{
    if (text.isEmpty())
        return {};

    Matches matches;
    // Non-date spans go in first, with an invalid date, so they take part in the overlap contest
    // like any other match.
    for (const TextSpan &span : nonDateMatches(text))
        matches.append({span.start, span.end, QDateTime()});
    findIsoDates(text, zone, matches);
    QList<NumericDateForm> forms{{{NumericDateForm::Day, NumericDateForm::Month, NumericDateForm::Year},
                                  {QStringLiteral("."), QStringLiteral(".")}}};
    for (const NumericDateForm &form : numericDateForms(locale)) {
        // The fixed dd.MM.yyyy form stays first, and a locale form equal to it is not scanned
        // twice.
        if (!forms.contains(form))
            forms.append(form);
    }
    for (const NumericDateForm &form : forms)
        findNumericDates(text, form, zone, matches);
    findNamedDates(text, locale, zone, matches);

    // Where matches overlap, the one that starts first (then the longer) claims the text, as a reader would.
    std::sort(matches.begin(), matches.end(), [](const Match &a, const Match &b) {
        return a.start != b.start ? a.start < b.start : a.end > b.end;
    });
    QDateTime last;
    qsizetype claimedUntil = 0;
    // Example: spans [3,13) and [3,10) start together, so the longer wins; [5,12) starts inside it
    // and is skipped. If the last claimed stretch is a non-date span, the result is invalid.
    for (const Match &match : matches) {
        if (match.start < claimedUntil)
            continue;
        last = match.date;
        claimedUntil = match.end;
    }
    return last;
}

} // namespace keft
