/*
 * Lays out a list of PrinterItems onto PrinterPages and writes them as a PDF with QPdfWriter.
 * layout() runs build and then paginate once, guarded by m_layouted, and both pages() and writePDF
 * call it first. build fills one new page after another from the items still unplaced until none
 * is left. paginate then fills in page numbers and the page count, which is only known once every
 * page exists. writePDF draws each page at 72 dpi, so painter units are points.
 */
#include "render/printer/printerdocument.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace keft {

PrinterDocument::PrinterDocument(std::vector<PrinterItem> printerItems) : m_items(std::move(printerItems)) {}

void PrinterDocument::layout()
{
    if (m_layouted)
        return;
    // build must come first: paginate needs the final number of pages.
    build();
    paginate();
    m_layouted = true;
}

const std::vector<std::unique_ptr<PrinterPage>> &PrinterDocument::pages()
{
    layout();
    return m_pages;
}

void PrinterDocument::build()
{
    QList<PrinterItem *> remaining;
    remaining.reserve(qsizetype(m_items.size()));
    for (PrinterItem &item : m_items)
        remaining.append(&item);
    // Each pass either places at least one item or clears a page-break flag, so the loop ends. The
    // pointers refer into m_items, which is not resized meanwhile.
    while (!remaining.isEmpty()) {
        auto page = std::make_unique<PrinterPage>(m_pageSize);
        page->setTopMargin(m_topMargin);
        page->setBottomMargin(m_bottomMargin);
        remaining = page->fillWithItems(remaining, *this);
        m_pages.push_back(std::move(page));
    }
}

void PrinterDocument::paginate()
{
    // Example: three pages give pageCount "3" on every page and pageNumber "1", "2", "3" in order.
    const QString count = QString::number(m_pages.size());
    for (size_t i = 0; i < m_pages.size(); ++i)
        m_pages[i]->substituteVariables(
            {{QStringLiteral("pageCount"), count}, {QStringLiteral("pageNumber"), QString::number(i + 1)}});
}

int PrinterDocument::overfullBlocks() const
{
    int count = 0;
    for (const auto &page : m_pages)
        count += page->overfullBlocks();
    return count;
}

bool PrinterDocument::writePDF(QIODevice &device, const QString &title)
{
    layout();
    QPdfWriter writer(&device);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Keft"));
    writer.setResolution(72); // painter units are points
    // ExactMatch keeps the page at exactly m_pageSize (595 × 842 for kA4) rather than a nearby
    // standard size.
    writer.setPageSize(QPageSize(m_pageSize, QPageSize::Point, QString(), QPageSize::ExactMatch));
    // No writer margins: page coordinates start at the paper's corner, and the layout applies the
    // document's own margins.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        // The writer starts with one page, so a new one is added before every page but the first.
        if (i > 0)
            writer.newPage();
        m_pages[i]->drawPDFPage(painter);
    }
    return painter.end();
}

QByteArray PrinterDocument::PDFDocument(const QString &title)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // An empty array means the PDF could not be written.
    return writePDF(buffer, title) ? data : QByteArray();
}

} // namespace keft
