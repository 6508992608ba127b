#include "widgets/fittedpdfview.h"

#include <QPdfDocument>
#include <QPdfPageNavigator>

namespace keft {

FittedPdfView::FittedPdfView(QWidget *parent)
    : QPdfView(parent)
{
    setPageMode(PageMode::SinglePage);
    setZoomMode(ZoomMode::Custom);
    setDocumentMargins(QMargins(8, 8, 8, 8));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, &FittedPdfView::fit);
}

void FittedPdfView::showDocument(QPdfDocument *document)
{
    setDocument(document);
    if (document)
        connect(document, &QPdfDocument::statusChanged, this, &FittedPdfView::fit);
}

void FittedPdfView::resizeEvent(QResizeEvent *event)
{
    QPdfView::resizeEvent(event);
    fit();
}

void FittedPdfView::fit()
{
    QPdfDocument *pdf = document();
    if (!pdf || pdf->status() != QPdfDocument::Status::Ready || pdf->pageCount() == 0)
        return;
    const QSizeF points = pdf->pagePointSize(qMax(0, pageNavigator()->currentPage()));
    if (points.isEmpty())
        return;
    // The view draws a page of `points` at zoom 1 with the screen's logical resolution.
    const QSizeF pixels = points * (logicalDpiX() / 72.0);
    const QMargins margins = documentMargins();
    const QSizeF room(viewport()->width() - margins.left() - margins.right(),
                      viewport()->height() - margins.top() - margins.bottom());
    setZoomFactor(qMax(0.05, qMin(room.width() / pixels.width(), room.height() / pixels.height())));
}

} // namespace keft
