// Document files beside Python's plistlib: 1,000 ".keft" files of a 20-item invoice written and imported, and
// plistlib doing the same keyed-archive work (archive, write, read, unarchive) in the same run.
#include "common/benchutil.h"

#include "exchange/documentfiles/documentfilecodec.h"
#include "records/helpers/exportfile.h"
#include "records/backup/recordfiles.h"
#include "records/dictionary/recorddictionary.h"
#include "records/plist/xmlplist.h"
#include "records/store/objectcontext.h"
#include "records/store/record.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

using namespace keft;

namespace {

// Both sides handle this many files; the count goes to the Python script as its last argument.
constexpr int kFiles = 1000;

// Adds one invoice with 20 items to the given context; the Python side checks that the number
// 2025-0042 survives its round trip.
Record *invoiceWithItems(ObjectContext &context)
{
    Record *document = context.insert(QStringLiteral("Invoice"));
    document->setValue(QStringLiteral("kind"), 1);
    document->setValue(QStringLiteral("number"), QStringLiteral("2025-0042"));
    document->setValue(QStringLiteral("title"), QStringLiteral("Werkstattauftrag"));
    document->setValue(QStringLiteral("address"), QStringLiteral("Anna Berger\nLindenweg 4\n80331 München"));
    document->setValue(QStringLiteral("date"), QDateTime(QDate(2025, 3, 1), QTime(9, 30), Qt::UTC));
    document->setValue(QStringLiteral("amount"), 1234.5);
    for (int i = 1; i <= 20; ++i) {
        Record *item = context.insert(QStringLiteral("Item"));
        item->setValue(QStringLiteral("title"), QStringLiteral("Spare part number %1").arg(i));
        item->setValue(QStringLiteral("unit"), QStringLiteral("pcs"));
        // Unit counts cycle 2, 3, 4, 1 over items 1 to 4, and base amounts are 12.5 + i; both are
        // stored as float.
        item->setValue(QStringLiteral("unitCount"), float(i % 4 + 1));
        item->setValue(QStringLiteral("baseAmount"), float(12.5 + i));
        item->setValue(QStringLiteral("isTax1Applied"), true);
        document->addToSet(QStringLiteral("items"), item);
    }
    return document;
}

// Returns the script's milliseconds, or -1 when it runs past 10 minutes or exits non-zero; the
// caller treats anything not above 0 as failure.
double plistlibMs(const QString &dictionaryFile, const QString &folder)
{
    // The arguments are the dictionary file, the output folder, the fixtures folder put on
    // sys.path and the file count; the timed loop archives, writes, reads back and unarchives each
    // file.
    static const char *script = R"(
import plistlib, sys, time
sys.path.insert(0, sys.argv[3])
from plistfixtures import Archiver, unarchive
document = plistlib.loads(open(sys.argv[1], "rb").read())
start = time.perf_counter()
for i in range(int(sys.argv[4])):
    path = f"{sys.argv[2]}/{i}.keft"
    open(path, "wb").write(Archiver().archive({"root": {"keftDic": document}}))
    assert unarchive(open(path, "rb").read())["keftDic"]["number"] == document["number"]
print((time.perf_counter() - start) * 1000)
)";
    QProcess python;
    python.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    python.start(qEnvironmentVariable("KEFT_BENCH_PYTHON", QStringLiteral("python3")),
                 {QStringLiteral("-c"), QString::fromLatin1(script), dictionaryFile, folder,
                  QStringLiteral(KEFT_SOURCE_DIR "/tests/data/records/plist"), QString::number(kFiles)});
    if (!python.waitForFinished(600000) || python.exitCode() != 0)
        return -1;
    return python.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!bench::wanted("docfile.roundtrip"))
        return 0;
    QTemporaryDir dir;
    QString error;
    auto context = ObjectContext::open(dir.filePath(QStringLiteral("Keft.zdat")), &error);
    if (!context) {
        std::fprintf(stderr, "bench_docfile: %s\n", qPrintable(error));
        return 1;
    }
    const Record *document = invoiceWithItems(*context);
    QDir(dir.path()).mkdir(QStringLiteral("ours"));
    QDir(dir.path()).mkdir(QStringLiteral("python"));

    int imported = 0;
    // One run of all 1,000 files, matching the single timed loop on the Python side.
    const double oursMs = bench::bestMs(1, [&] {
        for (int i = 0; i < kFiles; ++i) {
            const QString path = dir.filePath(QStringLiteral("ours/%1.keft").arg(i));
            QByteArray bytes;
            QString failure;
            // Write, read-back and import run in turn and stop at the first failure for that file,
            // which leaves imported short; every import goes into the same context.
            if (writeExportFile(path, documentFileBytes(toDictionary(*document)), FileMode::UsersChoice, &failure)
                && readBackupFile(path, &bytes, &failure) && importDocumentFile(bytes, *context, &failure))
                ++imported;
        }
    });
    if (imported != kFiles) {
        std::fprintf(stderr, "bench_docfile: %d of %d files imported\n", imported, kFiles);
        return 1;
    }
    const QString dictionaryFile = dir.filePath(QStringLiteral("document.plist"));
    // The same document as an XML plist for plistlib to load; if it is missing, the script fails
    // and the bench returns 1.
    writeFileAtomically(dictionaryFile, plist::writeXml(toDictionary(*document)), FileMode::Private, &error);
    const double pythonMs = plistlibMs(dictionaryFile, dir.filePath(QStringLiteral("python")));
    if (pythonMs <= 0) {
        std::fprintf(stderr, "bench_docfile: python3 with plistlib did not run\n");
        return 1;
    }
    bench::report("docfile.roundtrip_1000.ms", oursMs, "ms");
    bench::report("docfile.roundtrip.plistlib_1000.ms", pythonMs, "ms");
    // A ratio above 1 means our round trip took longer than plistlib's.
    bench::report("docfile.roundtrip.ratio_to_plistlib", oursMs / pythonMs, "x");
    return 0;
}
