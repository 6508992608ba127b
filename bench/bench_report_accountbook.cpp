// The account book of 10,000 documents: from the listed documents to the PDF, its pages per second, and the
// memory the process takes at most on the way.
#include "common/benchutil.h"
#include "common/generatedstore.h"
#include "doubles/manualscheduler.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"

#include "records/services/alerts.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "render/accountbook/accountbook.h"

#include <QGuiApplication>
#include <QTemporaryDir>

using namespace keft;

namespace {

// The most resident memory this process has had, in megabytes.
double peakResidentMb()
{
    // VmHWM is the kernel's peak resident size in kB; e.g. "VmHWM: 204800 kB" gives 204800 / 1024
    // = 200 MB. An unreadable file or a missing line gives 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (!bench::wanted("accountbook"))
        return 0;
    // Ten thousand invoices with one item each, generated once and reused.
    const QString path = bench::generatedStore(10000, 1);
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("prefs.plist")));
    SystemClock clock;
    ManualScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    StderrLog log;
    Session session(defaults, {clock, scheduler, alerts, panels, desktop, log});
    QString error;
    auto context = ObjectContext::open(path, &error);
    session.setContext(context.get());

    // Company name, column headings and locale for the book; none of this is timed.
    const AccountBookTexts texts{QStringLiteral("Acme"),
                                 {QStringLiteral("Invoice No."), QStringLiteral("Invoice"), QStringLiteral("Total"),
                                  QStringLiteral("Subtotal"), QStringLiteral("Description"), QStringLiteral("Due")},
                                 QStringLiteral("en_US")};
    // The timing covers ordering the listed invoices, building the book and producing its PDF
    // bytes; opening the store and listing happen before it.
    QElapsedTimer timer;
    timer.start();
    const auto book = accountBookDocument(accountBookOrder(session.invoicesController.arrangedObjects()), texts);
    const QByteArray pdf = book->PDFDocument();
    const double seconds = timer.nsecsElapsed() / 1e9;
    // An empty PDF counts as failure, reported before any figure, with exit code 1.
    if (pdf.isEmpty()) {
        std::fprintf(stderr, "no PDF\n");
        return 1;
    }
    bench::report("accountbook.10k.s", seconds, "s");
    // Page count over total seconds, e.g. 500 pages in 2 s give 250 pages/s.
    bench::report("accountbook.pages_per_s", double(book->pages().size()) / seconds, "pages/s");
    // Read last, so the peak covers opening, listing and the whole rendering.
    bench::report("accountbook.10k_rss.mb", peakResidentMb(), "MB");
    return 0;
}
