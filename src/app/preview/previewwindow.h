#pragma once

#include "widgets/fittedpdfview.h"
#include "widgets/pdfpreviewparts.h"

#include <QWidget>

class QPdfDocument;
class QProgressBar;

namespace keft {


class ZKPDFCollectionView;

// The preview of the current document as it will print: one page at a time, fitted to the window, with the strip
// of page thumbnails beside it and buttons that print, save or mail what it shows. Closing it stops the strip.
class PreviewWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PreviewWindow(QWidget *parent = nullptr);

    FittedPdfView *pdfView() const { return m_parts.pdfView; }
    ZKPDFCollectionView *strip() const { return m_parts.strip; }
    QProgressBar *indicator() const { return m_parts.indicator; }
    QPdfDocument *document() const { return m_parts.document; }

    // The engine is at work: the indicator runs; the pages shown stay until the new ones come.
    void startRendering();
    // Shows the file (after a failure, the document shown before) and stops the indicator; the strip shows while
    // it follows the view.
    void showPdf(const QString &path);

signals:
    void printRequested();
    void pdfRequested();
    void mailRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    PdfPreviewParts m_parts;
};

} // namespace keft
