#pragma once

#include "render/printer/printertextview.h"

#include <QSizeF>

#include <memory>
#include <vector>

class QPainter;

namespace keft {

// A page's canvas: draws nothing itself, only the views placed on it (header, footer, blocks), with y growing
// downwards from the page's top edge.
class PrinterView
{
public:
    explicit PrinterView(const QSizeF &size) : m_size(size) {}

    QSizeF size() const { return m_size; }
    void addSubview(std::unique_ptr<PrinterTextView> view) { m_subviews.push_back(std::move(view)); }
    const std::vector<std::unique_ptr<PrinterTextView>> &subviews() const { return m_subviews; }

    void draw(QPainter &painter) const;

private:
    QSizeF m_size;
    std::vector<std::unique_ptr<PrinterTextView>> m_subviews;
};

} // namespace keft
