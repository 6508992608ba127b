#pragma once

#include "render/report/reportfigures.h"

#include <QList>
#include <QPair>
#include <QString>

namespace keft {

// What the report page shows besides the figures.
struct ReportPageTexts
{
    QString localeName;  // the user's locale as ICU names it, for the amounts with two decimals
    QString script;      // the chart script, inserted as it is
    QString companyName; // `prefsName`
    QString today;       // today's date in the document date pattern
};

// A number truncated toward zero, in plain digits: no grouping, no fraction, no locale ("-0" never appears).
QString stringFromNumberWithoutComma(double number);
// The user's decimal style with grouping and exactly two fraction digits.
QString commaStringFromNumber(double number, const QString &localeName);

// Every token of the report template with its value, in the order the page lists them; every value but the
// script is HTML-escaped, so a company name with markup reads as text.
QList<QPair<QString, QString>> reportTokens(const ReportFigures &figures, const ReportPageTexts &texts);

// The template with each known %TOKEN% replaced by its value. One pass from left to right: a value is never
// searched again, so a company name that contains a token's text stays as typed. Other %…% texts stay.
QString fillReportTemplate(const QString &templateText, const QList<QPair<QString, QString>> &tokens);

} // namespace keft
