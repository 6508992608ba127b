// The strip's quarter-size page images of a 20-page PDF, from the new document to the last image, beside
// pdftoppm making the same images (-scale-to) in the same run.
#include "common/benchutil.h"

#include "widgets/pdfcollectionview.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QProcess>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace keft;

namespace {

// Pages in the test document, and the divisor for the per-page figure.
constexpr int kPages = 20;

// A text-filled document of kPages A4 pages, as an invoice's item pages are.
bool writeDocument(const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dpi painter units are PDF points: A4 is about 595 × 842, so the 515-wide band starting
    // at x 40 ends at 555.
    writer.setResolution(72);
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    painter.setFont(font);
    for (int page = 0; page < kPages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.fillRect(QRect(40, 40, 515, 30), QColor(230, 230, 240));
        for (int line = 0; line < 50; ++line)
            painter.drawText(QPointF(50, 100 + line * 14),
                             QStringLiteral("%1  Spare part number %2, stainless, per piece   %3.50 EUR")
                                 .arg(page * 50 + line + 1)
                                 .arg(line * 7 + page)
                                 .arg(line + 10));
    }
    // Ending the painter finishes the last page; its result tells whether the file was written.
    return painter.end();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!bench::wanted("thumbs"))
        return 0;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("twenty.pdf"));
    if (!writeDocument(path)) {
        std::fprintf(stderr, "cannot write the document\n");
        return 1;
    }

    QPdfDocument document;
    QPdfView view;
    view.setDocument(&document);
    ZKPDFCollectionView strip;
    // The strip follows the view that shows the document, so loading the document below is what
    // starts its images.
    strip.setPdfView(&view);
    strip.setObservers();
    const double ours = bench::bestMs(5, [&] {
        QEventLoop loop;
        QObject::connect(&strip, &ZKPDFCollectionView::imagesReady, &loop, &QEventLoop::quit);
        document.load(path);
        // When no image is pending after the load there is nothing to wait for; otherwise the loop
        // runs until imagesReady, and closing the document lets the next run load it anew.
        if (strip.pendingImages() > 0)
            loop.exec();
        document.close();
    });

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) {
        std::fprintf(stderr, "pdftoppm not found (apt-get install poppler-utils)\n");
        return 1;
    }
    // The page size is read from a separate document, so the strip's document is left closed.
    const QSizeF page = [&] {
        QPdfDocument probe;
        probe.load(path);
        return probe.pagePointSize(0);
    }();
    // A quarter of the longer side in points, truncated: about 842 × 0.25 gives 210 pixels for A4.
    const int longer = int(qMax(page.width(), page.height()) * 0.25);
    const double theirs = bench::bestMs(5, [&] {
        // -scale-to sets the longer side of each image; pdftoppm writes one PNG per page under the
        // prefix "page", and each run, starting the process included, is timed.
        QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-scale-to"), QString::number(longer),
                                     path, dir.filePath(QStringLiteral("page"))});
    });
    bench::report("thumbs.per_page.ms", ours / kPages, "ms");
    // Both times cover the whole document, so the ratio compares like with like.
    bench::report("thumbs.ratio_to_pdftoppm", ours / theirs, "x");
    return 0;
}
