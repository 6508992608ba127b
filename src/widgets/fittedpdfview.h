#pragma once

#include <QImage>
#include <QPdfView>

namespace keft {

// A PDF view that shows one whole page at a time, as large as the view allows. Qt's own fit-in-view zooms by
// the page's width and cuts the bottom of a tall page off. The view draws its page itself, in the paint that
// first shows it: Qt's view paints an empty sheet first and the page a render thread later, which leaves the
// user looking at blank paper while the page is long known.
class FittedPdfView : public QPdfView
{
    Q_OBJECT
public:
    explicit FittedPdfView(QWidget *parent = nullptr);

    // Shows `document` (may be null) and keeps its pages fitted as it loads.
    void showDocument(QPdfDocument *document);

    // The page of the current document that the last paint drew, -1 while it has drawn none.
    int paintedPage() const { return m_paintedPage; }
    // Where the current page stands in the viewport; empty without a page.
    QRect pageRect() const;

signals:
    // A paint has drawn `page` of the current document (each time the view paints it).
    void pagePainted(int page);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();
    void documentStatusChanged();
    int currentPage() const;

    QMetaObject::Connection m_statusConnection;
    QImage m_page;          // the current page at the size it was last painted
    int m_pageIndex = -1;   // which page m_page shows
    int m_paintedPage = -1;
};

} // namespace keft
