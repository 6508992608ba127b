#pragma once

#include <QColor>
#include <QTextDocument>

#include <memory>

namespace keft {

// One block of a paginated document: its styled text and where it sits. Margins and insets are in points; a
// negative top margin lets the block overlap the one above, a negative bottom margin shortens it.
class PrinterItem
{
public:
    // The block's view lays this text out and shows it (it is not copied): an item serves one document.
    std::shared_ptr<QTextDocument> attributedString() const { return m_text; }
    void setAttributedString(std::shared_ptr<QTextDocument> text) { m_text = std::move(text); }

    double leftMargin() const { return m_leftMargin; }
    void setLeftMargin(double points) { m_leftMargin = points; }
    double rightMargin() const { return m_rightMargin; }
    void setRightMargin(double points) { m_rightMargin = points; }
    double topMargin() const { return m_topMargin; }
    void setTopMargin(double points) { m_topMargin = points; }
    double bottomMargin() const { return m_bottomMargin; }
    void setBottomMargin(double points) { m_bottomMargin = points; }
    double horizontalInset() const { return m_horizontalInset; }
    void setHorizontalInset(double points) { m_horizontalInset = points; }
    double verticalInset() const { return m_verticalInset; }
    void setVerticalInset(double points) { m_verticalInset = points; }

    // The block starts a new page; the layout clears it when it makes that break.
    bool pageBreakBefore() const { return m_pageBreakBefore; }
    void setPageBreakBefore(bool breakBefore) { m_pageBreakBefore = breakBefore; }

    // Invalid: no fill.
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &colour) { m_backgroundColor = colour; }

private:
    std::shared_ptr<QTextDocument> m_text;
    double m_leftMargin = 0;
    double m_rightMargin = 0;
    double m_topMargin = 0;
    double m_bottomMargin = 0;
    double m_horizontalInset = 0;
    double m_verticalInset = 0;
    bool m_pageBreakBefore = false;
    QColor m_backgroundColor;
};

} // namespace keft
