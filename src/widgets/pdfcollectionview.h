#pragma once

#include <QImage>
#include <QList>
#include <QListView>
#include <QMetaObject>
#include <QPdfView>
#include <QPointer>
#include <QTimer>

class QPdfDocument;
class QPdfView;
class QStandardItemModel;

namespace keft {

// The strip of page thumbnails beside the preview's PDF view: one item per page, labelled "1".."n", each with
// the page at a quarter of its size. While the synchronisation is on, a new document in the view replaces the
// items, choosing an item shows its page and the view's page selects its item. The images are drawn a few pages
// per turn of the event loop, so a long document never stalls the window, and only once a shown preview's view
// has drawn its page.
class ZKPDFCollectionView : public QListView
{
    Q_OBJECT
public:
    enum Role { PageRole = Qt::UserRole + 1 };

    explicit ZKPDFCollectionView(QWidget *parent = nullptr);

    void setPdfView(QPdfView *view) { m_pdfView = view; }
    QPdfView *pdfView() const { return m_pdfView; }

    // One switch: starting twice registers nothing more, stopping while off does nothing.
    void setObservers();
    void removeObservers();
    bool isObserving() const { return !m_observations.isEmpty(); }

    // Page labels of the items, in order.
    QStringList labels() const;
    QImage imageAt(int row) const;
    // Pages whose image is still to be drawn.
    int pendingImages() const { return int(m_pending.size()); }

    // The image of one page at a quarter of its size in each direction.
    static QImage quarterSizeImage(QPdfDocument &document, int page);

signals:
    // Every page of the current document has its image.
    void imagesReady();

private:
    void documentChanged();
    void watchDocument();
    void presentPageChanged(int page);
    void selectionChanged();
    void drawNextImage();
    void startImages();

    // How long one turn of the event loop draws images, in milliseconds: below a frame, so the window stays
    // responsive.
    static constexpr int kSliceMs = 10;

    QStandardItemModel *m_model;
    QPointer<QPdfView> m_pdfView;
    QList<QMetaObject::Connection> m_observations;
    QMetaObject::Connection m_documentStatus;
    QMetaObject::Connection m_pageWait;
    QList<int> m_pending;
    QTimer m_slices;
    bool m_following = false;
};

} // namespace keft
