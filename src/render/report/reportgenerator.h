#pragma once

#include <QString>

namespace keft {

class Session;

inline constexpr char kReportTemplatePath[] = ":/report/chart.html";

// The report page for what the main list shows: runs the counts pass (which also moves statuses by due date),
// keeps the documents of the report's date range when `useReportDateRange` is on, and fills the template with
// the figures, the chart script of the working folder and the comment line. A null text when the template
// cannot be read; a missing chart script leaves the page without charts.
// `localeName` is the user's locale as ICU names it (userLocaleName()).
QString generateReportPage(Session &session, const QString &localeName,
                           const QString &templatePath = QString::fromLatin1(kReportTemplatePath));

} // namespace keft
