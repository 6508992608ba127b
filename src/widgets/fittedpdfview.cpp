/*
 * Shows one PDF page at a time, scaled to fit the viewport with its aspect ratio kept, and paints
 * it itself. The rendered image is cached per page and pixel size. Page changes, document status
 * changes and resizes all recompute the zoom through fit(), so QPdfView's own layout matches the
 * drawn page. Each paint that draws a page emits pagePainted.
 */
#include "widgets/fittedpdfview.h"

#include "widgets/thumbnailpdf.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>

namespace keft {

FittedPdfView::FittedPdfView(QWidget *parent)
    : QPdfView(parent)
{
    // Single page, custom zoom and no scroll bars: the whole page always fits, so there is nothing
    // to scroll.
    setPageMode(PageMode::SinglePage);
    setZoomMode(ZoomMode::Custom);
    setDocumentMargins(QMargins(8, 8, 8, 8));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, [this] {
        fit();
        viewport()->update();
    });
}

void FittedPdfView::showDocument(QPdfDocument *document)
{
    // Drops the previous document's status connection so its signals stop reaching this view.
    disconnect(m_statusConnection);
    setDocument(document);
    if (document)
        m_statusConnection =
            connect(document, &QPdfDocument::statusChanged, this, &FittedPdfView::documentStatusChanged);
    // Called directly so a document that is already ready, or a null one, is shown now rather than
    // at its next status change.
    documentStatusChanged();
}

void FittedPdfView::documentStatusChanged()
{
    // Each load into the same document object is another document: the page drawn for the last one is stale.
    m_page = QImage();
    m_pageIndex = -1;
    m_paintedPage = -1;
    fit();
    viewport()->update();
}

int FittedPdfView::currentPage() const
{
    const QPdfDocument *pdf = document();
    // Returns -1 without a document, while it is not ready, or when it has no pages.
    if (!pdf || pdf->status() != QPdfDocument::Status::Ready || pdf->pageCount() == 0)
        return -1;
    // Clamps the navigator into range: page 5 of a 3-page document becomes 2.
    return qBound(0, pageNavigator()->currentPage(), pdf->pageCount() - 1);
}

QRect FittedPdfView::pageRect() const
{
    const int page = currentPage();
    if (page < 0)
        return {};
    const QSizeF points = document()->pagePointSize(page);
    const QMargins margins = documentMargins();
    const QRect room = viewport()->rect().marginsRemoved(margins);
    if (points.isEmpty() || room.isEmpty())
        return {};
    // An A4 page of 595×842 pt in a 400×400 room scales to 283×400 and is centred at x offset
    // (400−283)/2 = 58.
    const QSize size = points.scaled(QSizeF(room.size()), Qt::KeepAspectRatio).toSize();
    return QRect(QPoint(room.x() + (room.width() - size.width()) / 2, room.y() + (room.height() - size.height()) / 2),
                 size);
}

void FittedPdfView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().brush(QPalette::Dark));
    const int page = currentPage();
    const QRect area = pageRect();
    if (page < 0 || area.isEmpty())
        return;
    // Device pixels keep the page sharp on high-DPI screens: 283×400 at ratio 2 gives 566×800.
    const QSize pixels = (QSizeF(area.size()) * devicePixelRatioF()).toSize();
    // The page is rendered again only when the page or its pixel size changes.
    if (m_pageIndex != page || m_page.size() != pixels) {
        m_page = pageOnPaper(*document(), page, pixels);
        m_page.setDevicePixelRatio(devicePixelRatioF());
        m_pageIndex = page;
    }
    if (m_page.isNull())
        painter.fillRect(area, Qt::white); // a page the library could not draw is blank paper
    else
        painter.drawImage(area, m_page);
    // Recorded even for the blank fallback, since that paint also showed the page.
    m_paintedPage = page;
    emit pagePainted(page);
}

void FittedPdfView::resizeEvent(QResizeEvent *event)
{
    QPdfView::resizeEvent(event);
    // Runs after the base handler so the viewport rect is already the new size.
    fit();
}

void FittedPdfView::fit()
{
    // The zoom tells the view's own layout what is shown: the page at the size pageRect() draws it.
    const QRect area = pageRect();
    const int page = currentPage();
    if (area.isEmpty() || page < 0)
        return;
    const QSizeF points = document()->pagePointSize(page);
    // Zoom is the drawn width divided by the page's width at 100% (points × dpi / 72). For 283 px
    // of a 595 pt page at 96 dpi (793 px) that is about 0.357, with a floor of 0.05.
    setZoomFactor(qMax(0.05, area.width() / (points.width() * logicalDpiX() / 72.0)));
}

} // namespace keft
