// The list figures of 100,000 documents (calculateDatabase) beside SQLite summing and counting the same store with
// one aggregate query, and the calculation of one document with 1,000 items.
#include "common/benchutil.h"
#include "common/generatedstore.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"

#include "records/calc/invoicecalculation.h"
#include "records/calc/listcounts.h"
#include "records/services/alerts.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace keft;

namespace {

// Discards every line, so logging adds nothing to the timed work.
class QuietLog final : public Log
{
public:
    void line(const QString &) override {}
};

// The fields follow the order of the six query columns.
struct Figures
{
    qint64 quotes = 0, invoicesForNumber = 0, invoices = 0;
    double total = 0, paid = 0, due = 0;
};

// The counts and sums of the pass as one query: the database's best at the same answer.
double sqliteFiguresMs(const QString &path, Figures *figures)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    // TOTAL gives 0.0 on no rows, and IS / IS NOT count a NULL kind as not 1, so such a document
    // lands in the first column, which is compared with quoteCount.
    sqlite3_prepare_v2(db,
                       "SELECT TOTAL(\"kind\" IS NOT 1), TOTAL(\"kind\" IS 1),"
                       " TOTAL(\"kind\" IS 1 AND \"status\" >= 1),"
                       " TOTAL(CASE WHEN \"kind\" IS 1 AND \"status\" >= 1 THEN \"amount\" END),"
                       " TOTAL(CASE WHEN \"kind\" IS 1 AND \"status\" >= 1 THEN \"paidAmount\" END),"
                       " TOTAL(CASE WHEN \"kind\" IS 1 AND \"status\" >= 1 THEN \"dueAmount\" END)"
                       " FROM \"Invoice\"",
                       -1, &stmt, nullptr);
    // The statement is prepared once and reset after each step, so the nine timed runs cover
    // executing the query, not parsing it.
    const double ms = bench::bestMs(9, [&] {
        if (sqlite3_step(stmt) == SQLITE_ROW)
            *figures = {qint64(sqlite3_column_double(stmt, 0)), qint64(sqlite3_column_double(stmt, 1)),
                        qint64(sqlite3_column_double(stmt, 2)), sqlite3_column_double(stmt, 3),
                        sqlite3_column_double(stmt, 4), sqlite3_column_double(stmt, 5)};
        // Without the reset, the next step would return SQLITE_DONE and leave figures unchanged.
        sqlite3_reset(stmt);
    });
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return ms;
}

// Only the two counts are compared with SQLite, not the sums; returns 1 on an unopened store or a
// mismatch.
int countsBench(Session &session)
{
    const QString path = bench::generatedStore(100000, 10);
    QString error;
    std::unique_ptr<ObjectContext> context = ObjectContext::open(path, &error);
    if (!context) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(path), qPrintable(error));
        return 1;
    }
    session.setContext(context.get());
    // The first pass moves statuses by the due dates and stamps paid dates; the timed passes are the everyday
    // ones, run on every change of the list's selection.
    calculateDatabase(session);
    const double ours = bench::bestMs(9, [&] { calculateDatabase(session); });
    // Rolling back drops the changes made by the passes before SQLite opens the file, and the
    // session is detached before the context it points to is destroyed.
    context->rollback();
    session.setContext(nullptr);
    context.reset();

    Figures sql;
    const double theirs = sqliteFiguresMs(path, &sql);
    // The figures of the last timed pass stay in the session after the context is gone.
    const ListFigures &figures = session.figures();
    // Counts held as doubles are truncated to integers, so 16667.0 compares equal to 16667.
    if (qint64(figures.quoteCount) != sql.quotes || qint64(figures.invoiceCountForNumber) != sql.invoicesForNumber) {
        std::fprintf(stderr, "counts differ: %llu/%llu quotes, %llu/%lld invoices\n", qulonglong(figures.quoteCount),
                     qulonglong(sql.quotes), qulonglong(figures.invoiceCountForNumber), sql.invoicesForNumber);
        return 1;
    }
    bench::report("counts.pass.ms", ours, "ms");
    bench::report("counts.sqlite.ms", theirs, "ms");
    bench::report("counts.ratio_to_sqlite", ours / theirs, "x");
    return 0;
}

// Times the calculation of one unsaved invoice with 1,000 items in a fresh store; returns 1 only
// when that store cannot be created.
int calculationBench(const UserDefaults &defaults)
{
    QTemporaryDir dir;
    QString error;
    std::unique_ptr<ObjectContext> context = ObjectContext::open(dir.filePath(QStringLiteral("Keft.zdat")), &error);
    if (!context)
        return 1;
    constexpr int items = 1000;
    Record *document = context->insert(entity::Invoice);
    document->setValue(QStringLiteral("tax1Percent"), 0.19);
    document->setValue(QStringLiteral("tax2Percent"), 0.07);
    document->setValue(QStringLiteral("isDiscountEnabled"), true);
    document->setValue(QStringLiteral("discountKind"), 1);
    document->setValue(QStringLiteral("discountPercent"), 0.03);
    for (int i = 0; i < items; ++i) {
        Record *item = context->insert(entity::Item);
        // Amounts cycle through i % 250 and unit counts through 1 to 7: item 3 is 3.99 × 4.
        item->setValue(QStringLiteral("baseAmount"), 0.99 + i % 250);
        item->setValue(QStringLiteral("unitCount"), 1 + i % 7);
        // Items whose i is divisible by 3, item 0 among them, take tax 2 and the rest take tax 1,
        // so 334 of the 1,000 carry tax 2.
        item->setValue(i % 3 ? QStringLiteral("isTax1Applied") : QStringLiteral("isTax2Applied"), true);
        item->setValue(QStringLiteral("tax1Percent"), 0.19);
        item->setValue(QStringLiteral("tax2Percent"), 0.07);
        document->addToSet(QStringLiteral("items"), item);
    }
    QuietLog log;
    // One untimed calculation runs first, so every timed run starts from a document already
    // calculated.
    calculateInvoice(*document, defaults, log);
    const double ms = bench::bestMs(9, [&] { calculateInvoice(*document, defaults, log); });
    bench::report("calc.document_1000_items.ms", ms, "ms");
    // Per item in microseconds: 12 ms over 1,000 items reports as 12 us.
    bench::report("calc.per_item.us", ms * 1000 / items, "us");
    return 0;
}

} // namespace

// One session and one settings file serve both parts; a failing counts bench stops the run before
// the calculation bench.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir settingsDir;
    UserDefaults defaults(settingsDir.filePath(QStringLiteral("prefs.plist")));
    defaults.setValue(QStringLiteral("beforeTaxesBool"), true);
    SystemClock clock;
    MainLoopScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    QuietLog log;
    Session session(defaults, {clock, scheduler, alerts, panels, desktop, log});
    if (bench::wanted("counts") && countsBench(session) != 0)
        return 1;
    if (bench::wanted("calc") && calculationBench(defaults) != 0)
        return 1;
    return 0;
}
