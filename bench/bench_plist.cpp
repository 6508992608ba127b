// XML property-list speed beside Python's plistlib: 10,000 record dictionaries of 80 keys each (strings, reals,
// integers, booleans and dates, as in an invoice) written and read as one array, both sides in the same run.

#include "common/benchutil.h"

#include "records/plist/xmlplist.h"

#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The Python side asserts the same count after reading the file back.
constexpr int recordCount = 10000;

// Builds the same data on every call. Each record has 80 keys: class, 34 texts, 20 amounts, 10
// counts, 10 booleans and 5 dates (1 + 34 + 20 + 10 + 10 + 5). This is the size the Python script
// asserts.
QVariantList records()
{
    static const char *const textKeys[] = {
        "number", "title", "subject", "address", "clientNumber", "currency", "conditions", "footer", "misc1", "notes",
        "contact", "email", "phone", "street", "city", "zip", "country", "vatID", "reference", "project"};
    const QDateTime start(QDate(2020, 1, 1), QTime(9, 0), Qt::UTC);
    QVariantList list;
    list.reserve(recordCount);
    for (int r = 0; r < recordCount; ++r) {
        QVariantMap record;
        record.insert(QStringLiteral("class"), QStringLiteral("Invoice"));
        for (int i = 0; i < 34; ++i) {
            // The first 20 keys are used as they are. After that the names repeat with the index
            // appended: i = 23 takes textKeys[3] and becomes "address23".
            const QString key = QString::fromLatin1(textKeys[i % 20]) + (i < 20 ? QString() : QString::number(i));
            QString text = QStringLiteral("%1 %2 Müller & Söhne, Hauptstraße %3").arg(key).arg(r).arg(i);
            // Cut to 8 + (r·7 + i·13) mod 40 characters, which is 8 to 47. For example, r = 1 and
            // i = 2 give 8 + 33 = 41. A shorter text is kept whole.
            record.insert(key, text.left(8 + (r * 7 + i * 13) % 40));
        }
        for (int i = 0; i < 20; ++i)
            record.insert(QStringLiteral("amount%1").arg(i), double((r * 131 + i * 17) % 100000) / 100.0);
        for (int i = 0; i < 10; ++i)
            record.insert(QStringLiteral("count%1").arg(i), qint64((r * 31 + i) % 5000));
        for (int i = 0; i < 10; ++i)
            record.insert(QStringLiteral("isTax%1Applied").arg(i), (r + i) % 3 == 0);
        for (int i = 0; i < 5; ++i)
            record.insert(QStringLiteral("date%1").arg(i), start.addSecs(qint64(r) * 3600 + i * 86400));
        list.append(record);
    }
    return list;
}

// plistlib's best read and write times of the same file, in milliseconds.
bool plistlibTimes(const QString &file, int runs, double *readMs, double *writeMs)
{
    // Reads the file once, then times plistlib.loads and plistlib.dumps separately on each run,
    // keeping the minimum of each. It asserts the shape, then prints the read and write times in
    // milliseconds, separated by a space.
    static const char *script = R"(
import plistlib, sys, time
data = open(sys.argv[1], "rb").read()
read = write = float("inf")
for _ in range(int(sys.argv[2])):
    t = time.perf_counter(); value = plistlib.loads(data); read = min(read, time.perf_counter() - t)
    t = time.perf_counter(); plistlib.dumps(value); write = min(write, time.perf_counter() - t)
assert len(value) == 10000 and len(value[0]) == 80
print(read * 1000, write * 1000)
)";
    QProcess python;
    python.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The interpreter can be chosen through KEFT_BENCH_PYTHON; python3 is the default. Its stderr
    // goes straight to ours, so a failed assert shows there.
    python.start(qEnvironmentVariable("KEFT_BENCH_PYTHON", QStringLiteral("python3")),
                 {QStringLiteral("-c"), QString::fromLatin1(script), file, QString::number(runs)});
    // False on a ten-minute timeout, a crash or a nonzero exit, which includes a failed assert.
    if (!python.waitForFinished(600000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return false;
    // Anything other than exactly two space-separated figures counts as failure.
    const QList<QByteArray> figures = python.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 2)
        return false;
    *readMs = figures.at(0).toDouble();
    *writeMs = figures.at(1).toDouble();
    return true;
}

} // namespace

int main()
{
    using namespace keft;
    // Both keys share one run: if either is wanted, all the figures are measured and reported.
    if (!bench::wanted("plist.write") && !bench::wanted("plist.read"))
        return 0;
    constexpr int runs = 3;
    const QVariant value = records();
    QByteArray xml;
    // Each run overwrites xml; the last one is what gets read back and written to disk.
    const double writeMs = bench::bestMs(runs, [&] { xml = plist::writeXml(value); });
    QVariant read;
    const double readMs = bench::bestMs(runs, [&] { plist::readXml(xml, &read, nullptr); });
    // The round trip must give back the same QVariant before any time is compared with plistlib.
    if (xml.isEmpty() || read != value) {
        std::fprintf(stderr, "bench_plist: the property list did not read back as written\n");
        return 1;
    }

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("records.plist"));
    QFile out(file);
    // Python reads the same bytes that our reader was timed on.
    if (!out.open(QIODevice::WriteOnly) || out.write(xml) != xml.size())
        return 1;
    out.close();
    double pythonReadMs = 0;
    double pythonWriteMs = 0;
    if (!plistlibTimes(file, runs, &pythonReadMs, &pythonWriteMs)) {
        std::fprintf(stderr, "bench_plist: python3 with plistlib did not run\n");
        return 1;
    }

    bench::report("plist.write.ms", writeMs, "ms");
    bench::report("plist.read.ms", readMs, "ms");
    bench::report("plist.write.plistlib.ms", pythonWriteMs, "ms");
    bench::report("plist.read.plistlib.ms", pythonReadMs, "ms");
    bench::report("plist.write.ratio_to_plistlib", writeMs / pythonWriteMs, "x");
    bench::report("plist.read.ratio_to_plistlib", readMs / pythonReadMs, "x");
    // Size in MiB: bytes divided by 1024 × 1024.
    bench::report("plist.file.mb", double(xml.size()) / (1024 * 1024), "MB");
    return 0;
}
