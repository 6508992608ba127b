#pragma once

#include <QList>

class QPdfDocument;
class QProgressBar;
class QString;
class QWidget;

namespace keft {

class FittedPdfView;
class ZKPDFCollectionView;

// What every PDF preview window is made of: the document, its page view fitted to the window, the strip of page
// thumbnails beside the view and the indicator that runs while the pages are being made. The parts are children of
// the window that builds them.
struct PdfPreviewParts
{
    explicit PdfPreviewParts(QWidget &window);

    // The strip and the view fill the window above a row of the indicator and, at the right, the window's buttons.
    void layOut(QWidget &window, const QList<QWidget *> &buttons);
    // Loads the file and shows its first page, as a new document opens.
    void load(const QString &path);
    // The window closes: the strip stops following the view and the indicator stops.
    void stop();

    QPdfDocument *document;
    FittedPdfView *pdfView;
    ZKPDFCollectionView *strip;
    QProgressBar *indicator;
};

} // namespace keft
