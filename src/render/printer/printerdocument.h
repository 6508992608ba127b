#pragma once

#include "render/printer/printeritem.h"
#include "render/printer/printerpage.h"

#include <QByteArray>
#include <QSizeF>

#include <memory>
#include <vector>

class QIODevice;

namespace keft {

// Stacks blocks of styled text onto fixed-size PDF pages, with copies of a header and a footer on every page and
// the "<pageNumber/>" and "<pageCount/>" tags filled in once the pages are known. Laid out once: items, margins,
// header and footer changed after the first layout have no effect.
class PrinterDocument
{
public:
    // A4 portrait in points, as the document starts.
    static constexpr QSizeF kA4 = QSizeF(595, 842);

    explicit PrinterDocument(std::vector<PrinterItem> printerItems);

    std::vector<PrinterItem> &printerItems() { return m_items; }
    QSizeF pageSize() const { return m_pageSize; }
    void setPageSize(const QSizeF &size) { m_pageSize = size; }
    double topMargin() const { return m_topMargin; }
    void setTopMargin(double points) { m_topMargin = points; }
    double bottomMargin() const { return m_bottomMargin; }
    void setBottomMargin(double points) { m_bottomMargin = points; }
    // Either may be absent. The header keeps its frame; the footer's is moved to the page's bottom edge.
    const PrinterTextView *headerView() const { return m_header.get(); }
    void setHeaderView(std::unique_ptr<PrinterTextView> view) { m_header = std::move(view); }
    const PrinterTextView *footerView() const { return m_footer.get(); }
    void setFooterView(std::unique_ptr<PrinterTextView> view) { m_footer = std::move(view); }

    bool layouted() const { return m_layouted; }
    void layout();
    const std::vector<std::unique_ptr<PrinterPage>> &pages();

    // Blocks taller than the room of a page: placed alone at a page's top and cut at its edge.
    int overfullBlocks() const;

    // Lays out once and writes every page in order as one PDF; false when the device could not be written.
    bool writePDF(QIODevice &device, const QString &title = QString());
    // The same PDF as bytes.
    QByteArray PDFDocument(const QString &title = QString());

private:
    void build();
    void paginate();

    std::vector<PrinterItem> m_items;
    std::vector<std::unique_ptr<PrinterPage>> m_pages;
    QSizeF m_pageSize = kA4;
    double m_topMargin = 0;
    double m_bottomMargin = 0;
    std::unique_ptr<PrinterTextView> m_header;
    std::unique_ptr<PrinterTextView> m_footer;
    bool m_layouted = false;
};

} // namespace keft
