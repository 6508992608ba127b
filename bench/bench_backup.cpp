// Backups beside the reference tools, both sides in the same run: the complete backup of a 100,000-document store
// (with its items) beside the sqlite3 shell's ".backup", and the invoice backup of 10,000 documents with their
// items beside Python's plistlib writing the same record dictionaries.

#include "common/benchutil.h"
#include "common/generatedstore.h"

#include "records/backup/databasefiles.h"
#include "records/backup/recordfiles.h"
#include "records/plist/xmlplist.h"
#include "records/store/objectcontext.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Each side is timed three times and keeps its best; the Python script gets the same count.
constexpr int runs = 3;

// Runs a tool to its end with stderr passed through; false when it takes over 30 minutes, crashes
// or exits non-zero, and stdout is collected into output only on success.
bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(1800000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// Returns 1 when the store cannot be opened, when either side fails or when the two copies differ
// in size, and 0 after reporting.
int completeBackup(const QTemporaryDir &dir)
{
    using namespace keft;
    const QString store = bench::generatedStore(100000, 10);
    QString error;
    auto context = ObjectContext::open(store, &error);
    if (!context) {
        std::fprintf(stderr, "bench_backup: %s\n", qPrintable(error));
        return 1;
    }
    const QString ours = dir.filePath(QStringLiteral("Monthly.keft2db"));
    const QString theirs = dir.filePath(QStringLiteral("cli.db"));
    bool ok = true;
    const double oursMs = bench::bestMs(runs, [&] {
        // Removing the last copy first makes every run write a fresh file.
        QFile::remove(ours);
        // The write stands before && ok so it runs every time, and one failed run keeps ok false.
        ok = writeStoreCopy(*context, ours, FileMode::UsersChoice, &error) && ok;
    });
    bool cliOk = true;
    const double cliMs = bench::bestMs(runs, [&] {
        QFile::remove(theirs);
        // A missing sqlite3 shell makes run return false, and the bench then returns 1.
        cliOk = run(QStringLiteral("sqlite3"), {store, QStringLiteral(".backup '%1'").arg(theirs)}) && cliOk;
    });
    // The two copies must match in byte size; their contents are not compared.
    if (!ok || !cliOk || QFileInfo(ours).size() != QFileInfo(theirs).size()) {
        std::fprintf(stderr, "bench_backup: the complete backup failed: %s\n", qPrintable(error));
        return 1;
    }
    bench::report("backup.complete.ms", oursMs, "ms");
    bench::report("backup.complete.sqlite_cli_ms", cliMs, "ms");
    bench::report("backup.complete.ratio_to_sqlite_cli", oursMs / cliMs, "x");
    // Reported in mebibytes: 52,428,800 bytes shows as 50 MB.
    bench::report("backup.complete.mb", double(QFileInfo(ours).size()) / (1024 * 1024), "MB");
    return 0;
}

int invoiceBackup(const QTemporaryDir &dir)
{
    using namespace keft;
    // The script asserts 10,000 records with 3 items in the first, so these numbers and the script
    // must change together.
    const QString store = bench::generatedStore(10000, 3);
    QString error;
    const QString file = dir.filePath(QStringLiteral("Keft Invoices.keftinvoices"));
    bool ok = true;
    // Each run opens the store afresh, so the records are read from the file as a user's backup reads them.
    const double oursMs = bench::bestMs(runs, [&] {
        auto context = ObjectContext::open(store, &error);
        // A failed open skips the write and leaves its message in error.
        ok = context
             && writeFileAtomically(file, recordBackupBytes(context->fetchAll(entity::Invoice)), FileMode::UsersChoice, &error)
             && ok;
    });
    // Only plistlib.dump is timed, not the load; the script prints its best time in milliseconds.
    static const char *script = R"(
import plistlib, sys, time
value = plistlib.loads(open(sys.argv[1], "rb").read())
assert len(value) == 10000 and len(value[0]["items"]) == 3
best = float("inf")
for _ in range(int(sys.argv[2])):
    t = time.perf_counter()
    with open(sys.argv[1] + ".py", "wb") as out:
        plistlib.dump(value, out, fmt=plistlib.FMT_XML)
    best = min(best, time.perf_counter() - t)
print(best * 1000)
)";
    QByteArray output;
    // KEFT_BENCH_PYTHON picks the interpreter, python3 by default.
    if (!ok || !run(qEnvironmentVariable("KEFT_BENCH_PYTHON", QStringLiteral("python3")),
                    {QStringLiteral("-c"), QString::fromLatin1(script), file, QString::number(runs)}, &output)) {
        std::fprintf(stderr, "bench_backup: the invoice backup or plistlib failed: %s\n", qPrintable(error));
        return 1;
    }
    const double plistlibMs = output.trimmed().toDouble();
    bench::report("backup.invoices.ms", oursMs, "ms");
    bench::report("backup.invoices.plistlib_ms", plistlibMs, "ms");
    bench::report("backup.invoices.ratio_to_plistlib", oursMs / plistlibMs, "x");
    return 0;
}

} // namespace

// Both parts share one temporary folder and their results are ORed, so the second part still runs
// after the first fails, and the exit code is 1 if either failed.
int main()
{
    QTemporaryDir dir;
    int failed = 0;
    if (keft::bench::wanted("backup.complete"))
        failed |= completeBackup(dir);
    if (keft::bench::wanted("backup.invoices"))
        failed |= invoiceBackup(dir);
    return failed;
}
