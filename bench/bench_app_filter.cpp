// Filtering the list of 100,000 documents: the new predicate, the rearranged list and the six figures under it,
// beside one SQL query that selects the same rows in the same order and computes the same sums.
#include "common/benchutil.h"
#include "common/generatedstore.h"
#include "doubles/fixedclock.h"
#include "doubles/manualscheduler.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"

#include "records/filter/listfilter.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cmath>

using namespace keft;

namespace {

// The filter measured: paid invoices (tag 3), a sixth of the store.
constexpr quint64 kFilterTag = 3;

struct Figures
{
    qint64 rows = 0;
    double quoteCount = 0;
    double invoiceCountForNumber = 0;
    double invoiceCount = 0;
    double totalAmount = 0;
    double paidAmount = 0;
    double dueAmount = 0;
};

// The rows of the filter in the list's order, with the counts pass's figures as window sums: the status each sent
// invoice has by its due date, the paid and due amount each status implies.
QString filterQuery(qint64 nowMs)
{
    const QString columns = bench::selectListColumns(*entityNamed(entity::Invoice)).mid(7).section(" FROM ", 0, 0);
    return QStringLiteral(
               "WITH listed AS (SELECT %1, CASE WHEN status IN (1, 2) THEN "
               "  (CASE WHEN due IS NOT NULL AND due < %2 THEN 2 ELSE 1 END) ELSE status END AS shown "
               "  FROM \"Invoice\" WHERE kind = 1 AND status = 3) "
               "SELECT *, "
               "SUM(kind <> 1) OVER (), SUM(kind = 1) OVER (), SUM(kind = 1 AND shown >= 1) OVER (), "
               "SUM(CASE WHEN kind = 1 AND shown >= 1 THEN amount END) OVER (), "
               "SUM(CASE WHEN kind <> 1 OR shown < 1 THEN NULL WHEN shown = 2 THEN 0 WHEN shown = 3 THEN amount "
               "    ELSE paidAmount END) OVER (), "
               "SUM(CASE WHEN kind <> 1 OR shown < 1 THEN NULL WHEN shown IN (1, 3) THEN 0 WHEN shown = 2 THEN amount "
               "    WHEN shown = 4 THEN amount - paidAmount ELSE dueAmount END) OVER () "
               "FROM listed ORDER BY date DESC")
        .arg(columns)
        .arg(nowMs);
}

Figures runQuery(sqlite3 *db, const QByteArray &sql)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    const int columns = sqlite3_column_count(stmt);
    Figures figures;
    qint64 sink = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++figures.rows;
        for (int c = 0; c < columns - 6; ++c)
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_TEXT:
                sink += sqlite3_column_bytes(stmt, c);
                break;
            case SQLITE_FLOAT:
                sink += qint64(sqlite3_column_double(stmt, c));
                break;
            default:
                sink += sqlite3_column_int64(stmt, c);
            }
        if (figures.rows == 1) {
            double *sums[] = {&figures.quoteCount,  &figures.invoiceCountForNumber, &figures.invoiceCount,
                              &figures.totalAmount, &figures.paidAmount,            &figures.dueAmount};
            for (int i = 0; i < 6; ++i)
                *sums[i] = sqlite3_column_double(stmt, columns - 6 + i);
        }
    }
    sqlite3_finalize(stmt);
    if (sink == 42)
        std::puts("");
    return figures;
}

bool near(double a, double b)
{
    return std::abs(a - b) < 0.005;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!bench::wanted("list.filter_100k"))
        return 0;
    const QString path = bench::generatedStore(100000, 10);

    QTemporaryDir settingsDir;
    UserDefaults defaults(settingsDir.filePath(QStringLiteral("prefs.plist")));
    FixedClock clock(QDateTime(QDate(2025, 6, 1), QTime(12, 0), Qt::UTC));
    ManualScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    StderrLog log;
    Session session(defaults, {clock, scheduler, alerts, panels, desktop, log});
    QString error;
    std::unique_ptr<ObjectContext> context = ObjectContext::open(path, &error);
    if (!context) {
        std::fprintf(stderr, "cannot open the bench store: %s\n", qPrintable(error));
        return 1;
    }
    session.setContext(context.get());

    // The list is read from the whole store at every filter, whatever the filter before. The first pass stamps
    // the paid invoices once; every later one meets the steady list a user filters.
    session.setFilterTag(kFilterTag);
    setFilterPredicate(session);
    const double ours = bench::bestMs(5, [&] { setFilterPredicate(session); });

    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QByteArray sql = filterQuery(clock.now().toMSecsSinceEpoch()).toUtf8();
    Figures sqlFigures;
    const double raw = bench::bestMs(5, [&] { sqlFigures = runQuery(db, sql); });
    sqlite3_close(db);

    const ListFigures &figures = session.figures();
    if (sqlFigures.rows != session.invoicesController.arrangedObjects().size()
        || !near(sqlFigures.quoteCount, figures.quoteCount) || !near(sqlFigures.invoiceCount, figures.invoiceCount)
        || !near(sqlFigures.invoiceCountForNumber, figures.invoiceCountForNumber)
        || !near(sqlFigures.totalAmount, figures.totalAmount) || !near(sqlFigures.paidAmount, figures.paidAmount)
        || !near(sqlFigures.dueAmount, figures.dueAmount)) {
        std::fprintf(stderr, "the list and the query disagree: %lld rows, %.2f total against %lld rows, %.2f total\n",
                     qlonglong(session.invoicesController.arrangedObjects().size()), figures.totalAmount,
                     qlonglong(sqlFigures.rows), sqlFigures.totalAmount);
        return 1;
    }
    bench::report("list.filter_100k.ms", ours, "ms");
    bench::report("list.filter_100k.sqlite_ms", raw, "ms");
    bench::report("list.filter_100k.ratio_to_sqlite", ours / raw, "x");
    return 0;
}
