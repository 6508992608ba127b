/*
 * Builds the report page. It recalculates the records, reads the HTML template, totals the main
 * list's invoices within the configured date range, and fills the template's tokens with those
 * figures and the page texts.
 */
#include "render/report/reportgenerator.h"

#include "records/calc/listcounts.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "render/html/valueformatter.h"
#include "render/report/reportpage.h"

#include <QFile>

namespace keft {

namespace {

// Reads a whole file as UTF-8. `ok` tells an unreadable file apart from an empty one, since
// neither gives any text.
QString readUtf8(const QString &path, bool *ok = nullptr)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    return opened ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

QString generateReportPage(Session &session, const QString &localeName, const QString &templatePath)
{
    // This runs before the figures are taken so that the statuses they count are current.
    calculateDatabase(session);
    bool read = false;
    const QString templateText = readUtf8(templatePath, &read);
    if (!read)
        return {};

    const UserDefaults &settings = session.defaults();
    const ReportRange range{settings.value(setting::useReportDateRange),
                            settings.value(setting::reportDateL), settings.value(setting::reportDateR)};
    const ReportFigures figures =
        reportFigures(documentsInRange(session.invoicesController.arrangedObjects(), range));

    const ValueFormatter dates(localeName, settings.value(setting::prefsDatePattern));
    // The script is read without a check, so a missing file gives an empty script.
    const ReportPageTexts texts{localeName, readUtf8(session.scriptPath()), settings.value(setting::prefsName),
                                dates.getPatternDateStringFromDate(session.services().clock.now())};
    QString page = fillReportTemplate(templateText, reportTokens(figures, texts));
    // An empty template still gives a page: the null text means that there is no template.
    return page.isNull() ? QStringLiteral("") : page;
}

} // namespace keft
