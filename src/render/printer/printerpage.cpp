/*
 * Fills one PrinterPage from the front of an item list. Copies of the document's header and footer
 * go on first. Then blocks are stacked downward from the top margin, each a PrinterTextView
 * sharing its item's text, until one would cross the bottom margin. The unplaced tail is returned
 * for the next page. substituteVariables hands the variables to every subview, the header and
 * footer copies included.
 */
#include "render/printer/printerpage.h"

#include "render/printer/printerdocument.h"
#include "render/printer/printeritem.h"

namespace keft {

QList<PrinterItem *> PrinterPage::fillWithItems(const QList<PrinterItem *> &items, const PrinterDocument &document)
{
    const QSizeF page = m_view.size();
    if (const PrinterTextView *header = document.headerView())
        m_view.addSubview(header->copy());
    if (const PrinterTextView *footer = document.footerView()) {
        auto copy = footer->copy();
        QRectF frame = copy->frame();
        // The footer copy's bottom goes to the page's bottom edge: on an 842-point page a footer
        // 40 high gets its top at 802.
        frame.moveTop(page.height() - frame.height());
        copy->setFrame(frame);
        m_view.addSubview(std::move(copy));
    }

    const double limit = page.height() - m_bottomMargin;
    double y = m_topMargin;
    bool placedAny = false;
    for (qsizetype i = 0; i < items.size(); ++i) {
        PrinterItem &item = *items[i];
        if (item.pageBreakBefore()) {
            item.setPageBreakBefore(false);
            // The flag is cleared before returning so that the next page's call places this item
            // instead of breaking again endlessly.
            return items.mid(i);
        }
        const double x = item.leftMargin();
        const double width = page.width() - (item.leftMargin() + item.rightMargin());
        // The height of 200 is provisional: only the width affects the text's layout, and the real
        // height is set once the text is measured.
        auto block = std::make_unique<PrinterTextView>(QRectF(x, 0, width, 200));
        block->setTextContainerInset(QSizeF(item.horizontalInset(), item.verticalInset()));
        if (item.attributedString())
            block->setSharedText(item.attributedString());
        block->setBackgroundColor(item.backgroundColor());

        const double top = y + item.topMargin();
        // Example: text 100 high, bottom margin 6, vertical inset 4 gives 100 + 6 + 8 = 114.
        const double height = block->usedHeight() + item.bottomMargin() + 2 * item.verticalInset();
        block->setFrame(QRectF(x, top, width, height));
        // A block that does not fit ends the page, unless nothing is placed yet. Then it is
        // counted as overfull and placed anyway, so the page is never empty.
        if (top + height > limit) {
            if (placedAny)
                return items.mid(i);
            ++m_overfullBlocks;
        }
        m_view.addSubview(std::move(block));
        placedAny = true;
        // The next block starts at this block's bottom and then adds its own top margin, which may
        // be negative.
        y = top + height;
    }
    return {};
}

void PrinterPage::substituteVariables(const PrinterVariables &variables)
{
    for (const auto &view : m_view.subviews())
        view->substituteVariables(variables);
}

} // namespace keft
