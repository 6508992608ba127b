#pragma once

#include "render/printer/printerview.h"

#include <QList>

class QPainter;

namespace keft {

class PrinterDocument;
class PrinterItem;

// One page of a paginated document: a canvas of the page's size holding copies of the document's header and
// footer and the blocks that fit between the page's top and bottom margins.
class PrinterPage
{
public:
    explicit PrinterPage(const QSizeF &pageSize) : m_view(pageSize) {}

    PrinterView &view() { return m_view; }
    const PrinterView &view() const { return m_view; }

    double topMargin() const { return m_topMargin; }
    void setTopMargin(double points) { m_topMargin = points; }
    double bottomMargin() const { return m_bottomMargin; }
    void setBottomMargin(double points) { m_bottomMargin = points; }

    // Places as many of `items` as fit and returns the rest (empty when all were placed). A block marked to
    // start a new page ends this one; a block that does not fit starts the next page unless it is the first on
    // this one: then it is placed all the same, runs past the bottom margin and is cut at the page's edge
    // (counted in overfullBlocks(), so that the loss is never silent).
    QList<PrinterItem *> fillWithItems(const QList<PrinterItem *> &items, const PrinterDocument &document);

    // Passes the variables to every view on the page.
    void substituteVariables(const PrinterVariables &variables);

    void drawPDFPage(QPainter &painter) const { m_view.draw(painter); }

    int overfullBlocks() const { return m_overfullBlocks; }

private:
    PrinterView m_view;
    double m_topMargin = 0;
    double m_bottomMargin = 0;
    int m_overfullBlocks = 0;
};

} // namespace keft
