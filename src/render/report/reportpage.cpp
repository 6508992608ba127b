/*
 * Turns report figures into named token values and writes them into the HTML template.
 * reportTokens builds the list of token and value pairs, and fillReportTemplate then copies the
 * template once, replacing each known %TOKEN%.
 */
#include "render/report/reportpage.h"

#include "records/helpers/localizedstring.h"
#include "render/html/valueformatter.h"

#include <QHash>

#include <cmath>

namespace keft {

// std::trunc drops the fraction toward zero: 1234.99 gives "1234" and -7.6 gives "-7".
QString stringFromNumberWithoutComma(double number)
{
    // Adding 0.0 turns the -0 of a small negative value into 0.
    return QString::number(std::trunc(number) + 0.0, 'f', 0);
}

QString commaStringFromNumber(double number, const QString &localeName)
{
    // No date pattern is passed, because only a number is formatted here.
    return ValueFormatter(localeName, QString()).stringFromNumber(number);
}

QList<QPair<QString, QString>> reportTokens(const ReportFigures &figures, const ReportPageTexts &texts)
{
    QList<QPair<QString, QString>> tokens;
    const auto add = [&tokens](const char *token, const QString &value) {
        // Every value added through `add` is HTML-escaped; only JSSCRIPT below is appended without
        // it.
        tokens.append({QString::fromLatin1(token), value.toHtmlEscaped()});
    };
    const auto addText = [&add](const char *token, const char *english) { add(token, localizedString(english)); };

    addText("LOCINVOICES", "Invoices");
    addText("LOCAVERAGE", QT_TR_NOOP("Average"));
    addText("LOCTOTAL", QT_TR_NOOP("Total"));
    addText("LOCSENT", "Sent");
    addText("LOCDUE", QT_TR_NOOP("Due"));
    addText("LOCPAID", "Paid");
    addText("LOCTOTALUP", QT_TR_NOOP("TOTAL"));
    addText("LOCDUEUP", QT_TR_NOOP("DUE"));
    addText("LOCPAIDUP", QT_TR_NOOP("PAID"));
    addText("LOCAVERAGEUP", QT_TR_NOOP("AVERAGE"));

    // Each amount gives two tokens: FLOAT<name> in plain truncated digits and FLOAT<name>COMMA in
    // the locale's style, for example FLOATTOTAL and FLOATTOTALCOMMA.
    const std::pair<const char *, double> amounts[] = {
        {"TOTAL", figures.total},     {"TOTALNET", figures.totalNet},     {"DUE", figures.dueSum},
        {"PAID", figures.paidSum},    {"AVERAGE", figures.average},       {"AVERAGENET", figures.averageNet}};
    for (const auto &[name, value] : amounts)
        add(QByteArray("FLOAT").append(name).constData(), stringFromNumberWithoutComma(value));
    const ValueFormatter formats(texts.localeName, QString());
    for (const auto &[name, value] : amounts)
        add(QByteArray("FLOAT").append(name).append("COMMA").constData(), formats.stringFromNumber(value));

    tokens.append({QStringLiteral("JSSCRIPT"), texts.script});

    add("INVOICES", QString::number(figures.invoices));
    add("CREATED", QString::number(figures.created));
    add("SENT", QString::number(figures.sent));
    // DUE holds the count of overdue invoices, while FLOATDUE holds the due sum.
    add("DUE", QString::number(figures.overdue));
    add("PAID", QString::number(figures.paid));
    add("REPORTCOMMENT",
        QStringLiteral("%1 - %2 - %3").arg(localizedString("Report"), texts.companyName, texts.today));
    return tokens;
}

QString fillReportTemplate(const QString &templateText, const QList<QPair<QString, QString>> &tokens)
{
    // The keys and values point into `tokens`, which stays alive for the whole call. If a token
    // appears twice, the later value replaces the earlier one.
    QHash<QStringView, const QString *> values;
    for (const auto &[token, value] : tokens)
        values.insert(QStringView(token), &value);

    QString page;
    page.reserve(templateText.size() + (values.contains(u"JSSCRIPT") ? values.value(u"JSSCRIPT")->size() : 0));
    qsizetype done = 0;
    qsizetype open = templateText.indexOf(QLatin1Char('%'));
    while (open >= 0) {
        const qsizetype close = templateText.indexOf(QLatin1Char('%'), open + 1);
        // A % with no closing one ends the search, and the rest of the template is copied
        // unchanged below.
        if (close < 0)
            break;
        // For example, in "50%%TOTAL%" the empty name between the first two % signs is not a
        // token, so the second % opens again and "TOTAL" is found.
        const auto found = values.constFind(QStringView(templateText).mid(open + 1, close - open - 1));
        if (found == values.constEnd()) {
            // Not a token: its closing "%" may open the next one.
            open = close;
            continue;
        }
        page.append(QStringView(templateText).mid(done, open - done));
        page.append(**found);
        // The search restarts past the closing %, so inserted values are never scanned.
        done = close + 1;
        open = templateText.indexOf(QLatin1Char('%'), done);
    }
    page.append(QStringView(templateText).mid(done));
    return page;
}

} // namespace keft
