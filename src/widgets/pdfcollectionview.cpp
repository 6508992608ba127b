#include "widgets/pdfcollectionview.h"

#include "widgets/fittedpdfview.h"
#include "widgets/thumbnailitem.h"
#include "widgets/thumbnailpdf.h"

#include <QElapsedTimer>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QStandardItemModel>

namespace keft {

ZKPDFCollectionView::ZKPDFCollectionView(QWidget *parent)
    : QListView(parent)
    , m_model(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("collectionView"));
    setModel(m_model);
    setItemDelegate(new ZKPDFThumbnailItem(this));
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setMovement(QListView::Static); // the pages keep their order
    setDragEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFixedWidth(200);
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &ZKPDFCollectionView::drawNextImage);
}

void ZKPDFCollectionView::setObservers()
{
    if (isObserving() || !m_pdfView)
        return;
    m_observations << connect(m_pdfView, &QPdfView::documentChanged, this, [this] {
        watchDocument();
        documentChanged();
    });
    m_observations << connect(m_pdfView->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
                              &ZKPDFCollectionView::presentPageChanged);
    m_observations << connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
                              &ZKPDFCollectionView::selectionChanged);
    watchDocument();
    documentChanged();
}

void ZKPDFCollectionView::removeObservers()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_observations))
        disconnect(connection);
    m_observations.clear();
    disconnect(m_documentStatus);
    disconnect(m_pageWait);
}

void ZKPDFCollectionView::watchDocument()
{
    // The view keeps one document that loads file after file: each load is a new document for the strip.
    disconnect(m_documentStatus);
    if (QPdfDocument *document = m_pdfView ? m_pdfView->document() : nullptr)
        m_documentStatus = connect(document, &QPdfDocument::statusChanged, this, [this](QPdfDocument::Status status) {
            if (status == QPdfDocument::Status::Ready || status == QPdfDocument::Status::Null
                || status == QPdfDocument::Status::Error)
                documentChanged();
        });
}

void ZKPDFCollectionView::documentChanged()
{
    m_slices.stop();
    disconnect(m_pageWait);
    m_pending.clear();
    m_model->clear();
    QPdfDocument *document = m_pdfView ? m_pdfView->document() : nullptr;
    const int count = document && document->status() == QPdfDocument::Status::Ready ? document->pageCount() : 0;
    // One insertion for all pages: the list lays itself out once, not once per page.
    QList<QStandardItem *> items;
    items.reserve(count);
    for (int page = 0; page < count; ++page) {
        auto *item = new QStandardItem(QString::number(page + 1));
        item->setData(page, PageRole);
        item->setEditable(false);
        items.append(item);
        m_pending.append(page);
    }
    if (count > 0) {
        m_model->appendColumn(items);
        presentPageChanged(m_pdfView->pageNavigator()->currentPage());
        startImages();
    } else {
        emit imagesReady();
    }
}

void ZKPDFCollectionView::startImages()
{
    // The page the user waits for comes first: every image drawn before it would hold the PDF library (which
    // draws one page at a time in the whole program) while the view waits to draw its page.
    auto *view = qobject_cast<FittedPdfView *>(m_pdfView.data());
    if (!view || !view->isVisible() || view->pageRect().isEmpty()) {
        m_slices.start();
        return;
    }
    m_pageWait = connect(view, &FittedPdfView::pagePainted, this, [this] {
        disconnect(m_pageWait);
        m_slices.start();
    });
}

QImage ZKPDFCollectionView::quarterSizeImage(QPdfDocument &document, int page)
{
    return pageOnPaper(document, page, (document.pagePointSize(page) * 0.25).toSize(), true);
}

void ZKPDFCollectionView::drawNextImage()
{
    QPdfDocument *document = m_pdfView ? m_pdfView->document() : nullptr;
    if (m_pending.isEmpty() || !document) {
        m_slices.stop();
        return;
    }
    // Pages are drawn while the slice lasts: a turn of the event loop per page would cost more than the
    // drawing of a small page, and a slice this short still lets the window answer between slices.
    QElapsedTimer slice;
    slice.start();
    do {
        const int page = m_pending.takeFirst();
        if (QStandardItem *item = m_model->item(page))
            item->setData(quarterSizeImage(*document, page), Qt::DecorationRole);
    } while (!m_pending.isEmpty() && slice.elapsed() < kSliceMs);
    if (m_pending.isEmpty()) {
        m_slices.stop();
        emit imagesReady();
    }
}

void ZKPDFCollectionView::presentPageChanged(int page)
{
    if (m_following || page < 0 || page >= m_model->rowCount())
        return;
    const QModelIndex index = m_model->index(page, 0);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    setCurrentIndex(index);
    scrollTo(index);
}

void ZKPDFCollectionView::selectionChanged()
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty() || !m_pdfView)
        return;
    const int page = selected.first().data(PageRole).toInt();
    if (m_pdfView->pageNavigator()->currentPage() == page)
        return;
    m_following = true;
    m_pdfView->pageNavigator()->jump(page, QPointF(), 0);
    m_following = false;
}

QStringList ZKPDFCollectionView::labels() const
{
    QStringList result;
    for (int row = 0; row < m_model->rowCount(); ++row)
        result << m_model->item(row)->text();
    return result;
}

QImage ZKPDFCollectionView::imageAt(int row) const
{
    const QStandardItem *item = m_model->item(row);
    return item ? item->data(Qt::DecorationRole).value<QImage>() : QImage();
}

} // namespace keft
