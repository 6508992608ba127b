// The store with 100,000 documents and 1,000,000 items: opening it and listing the documents, and saving one
// edited document, each beside raw SQLite doing the same reads or write; and the memory the listed store takes.
#include "common/benchutil.h"
#include "common/generatedstore.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"

#include "records/services/alerts.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace keft;

namespace {

// Both sides of the open-and-list ratio run this often, each run on a fresh connection with the file already in the
// operating system's cache (warm: the file was just generated or read), and the best run of each counts.
constexpr int kListRuns = 5;

// Each run opens a new read-only connection, reads every invoice row's list columns and closes;
// text adds its byte length, floats are truncated, and any other type is read as int64, so each
// value is fetched in its stored type.
double rawScanMs(const QString &path)
{
    return bench::bestMs(kListRuns, [&] {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        const QString sql = bench::selectListColumns(*entityNamed(entity::Invoice));
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr);
        qint64 sink = 0;
        const int columns = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < columns; ++c)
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
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        // Comparing the sink keeps the read values in use; the branch only prints an empty line.
        if (sink == 42)
            std::puts("");
    });
}

// The raw write side: WAL with synchronous NORMAL, one prepared UPDATE, and each of 50 runs is its
// own immediate transaction on the row with Z_PK 5000.
double rawUpdateMs(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "UPDATE \"Invoice\" SET \"title\"=? WHERE Z_PK=?", -1, &stmt, nullptr);
    int n = 0;
    const double ms = bench::bestMs(50, [&] {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // A new title per run, "raw 1", "raw 2", …, so every run changes the stored value.
        const QByteArray title = QByteArray("raw ") + QByteArray::number(++n);
        // SQLITE_TRANSIENT has SQLite copy the text, since title is destroyed when the lambda
        // returns.
        sqlite3_bind_text(stmt, 1, title.constData(), int(title.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(stmt, 2, 5000);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    });
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!bench::wanted("store"))
        return 0;
    // 100,000 invoices with 10 items each, 1,000,000 items in all, generated once and reused.
    const QString path = bench::generatedStore(100000, 10);
    // Run right after the file was generated or reused, while it is still in the operating
    // system's cache.
    const double raw = rawScanMs(path);

    QTemporaryDir settingsDir;
    UserDefaults defaults(settingsDir.filePath(QStringLiteral("prefs.plist")));
    SystemClock clock;
    MainLoopScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    StderrLog log;
    Session session(defaults, {clock, scheduler, alerts, panels, desktop, log});
    std::unique_ptr<ObjectContext> context;
    QString error;
    bool listed = true;
    double ours = 1e300;
    // Each run times opening the store and handing it to the session, which lists the invoices;
    // the least of five counts, and every run must list all 100,000.
    for (int run = 0; run < kListRuns; ++run) {
        // Letting go of the previous run's records is not part of opening.
        session.setContext(nullptr);
        context.reset();
        QElapsedTimer timer;
        timer.start();
        context = ObjectContext::open(path, &error);
        session.setContext(context.get());
        // The timer is read before the listed count is checked, so the check is not timed.
        ours = std::min(ours, timer.nsecsElapsed() / 1e6);
        listed = listed && session.invoicesController.arrangedObjects().size() == 100000;
    }
    if (!listed) {
        std::fprintf(stderr, "listed %lld documents\n", qlonglong(session.invoicesController.arrangedObjects().size()));
        return 1;
    }
    bench::report("store.open_list.warm_ms", ours, "ms");
    bench::report("store.raw_scan.warm_ms", raw, "ms");
    bench::report("store.open_list.ratio_to_sqlite", ours / raw, "x");
    // Measured after the last run, with one context and its listed records alive.
    bench::report("store.list_rss.mb", bench::residentMb(), "MB");

    // The 5,000th listed invoice; each save gives it a new title, "edited 1", "edited 2", …, so
    // every save has a change to write.
    Record *document = session.invoicesController.arrangedObjects()[4999];
    int n = 0;
    const double save = bench::bestMs(50, [&] {
        document->setValue(QStringLiteral("title"), QStringLiteral("edited %1").arg(++n));
        context->save(&error);
    });
    // The store's context is destroyed before raw SQLite opens the same file for writing.
    context.reset();
    const double rawSave = rawUpdateMs(path);
    bench::report("store.save_one.ms", save, "ms");
    bench::report("store.save_one.ratio_to_sqlite", save / rawSave, "x");
    return 0;
}
