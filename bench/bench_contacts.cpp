// Opening the contacts picker over a folder of 5,000 vCards and searching "mül": what the user waits for, with the
// folder read ahead as the window does; beside it the reading of the folder itself, which runs off the window's
// thread.
#include "common/benchutil.h"

#include "app/popovers/contactspicker.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThreadPool>

using namespace keft;

// Writes 5,000 vCards, times reading the folder, then times a refresh plus a search for mül and
// checks the hit count.
int main(int argc, char *argv[])
{
    // Set before QApplication exists, so the widgets need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!bench::wanted("contacts.search_5000"))
        return 0;
    QTemporaryDir dir;
    const QStringList last = {QStringLiteral("Müller"), QStringLiteral("Schmidt"), QStringLiteral("Schneider"),
                              QStringLiteral("Fischer"), QStringLiteral("Weber"), QStringLiteral("Meyer")};
    QDir().mkpath(dir.filePath(QStringLiteral("book")));
    for (int i = 0; i < 5000; ++i) {
        QFile file(dir.filePath(QStringLiteral("book/%1.vcf").arg(i)));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        // Surnames cycle by i % 6, so Müller goes to cards 0, 6, …, 4998: 834 cards, the count
        // checked below.
        const QString surname = last[i % last.size()];
        file.write(QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:%1;Person %2;;;\r\nFN:Person %2 %1\r\n"
                                  "ORG:Firma %2\r\nEMAIL;TYPE=WORK:p%2@example.org\r\n"
                                  "ADR;TYPE=WORK:;;Straße %2;Berlin;;10115;Germany\r\nEND:VCARD\r\n")
                       .arg(surname)
                       .arg(i)
                       .toUtf8());
    }
    ContactsPicker picker;
    const double readMs = bench::bestMs(3, [&] { picker.load(dir.path()); });
    picker.refresh(dir.path());
    // Waits, waking at least every 50 ms, until loading is done and no pool thread is busy, so the
    // timed searches do not overlap the background read.
    while (!picker.hasLoaded() || QThreadPool::globalInstance()->activeThreadCount() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    int shown = 0;
    const double ms = bench::bestMs(5, [&] {
        // Clearing first makes setText a real change, so each run searches afresh.
        picker.refresh(dir.path());
        picker.searchField()->clear();
        picker.searchField()->setText(QStringLiteral("mül"));
        shown = picker.model()->rowCount();
    });
    // Any other count means the search did not match exactly the Müller cards; no figure is
    // reported then.
    if (shown != 834) {
        std::fprintf(stderr, "the search found %d people\n", shown);
        return 1;
    }
    bench::report("contacts.search_5000.ms", ms, "ms");
    bench::report("contacts.read_5000.ms", readMs, "ms");
    // Waits for pool work to finish before the picker and the folder are destroyed.
    QThreadPool::globalInstance()->waitForDone();
    return 0;
}
