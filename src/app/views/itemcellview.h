#pragma once

#include <QStyledItemDelegate>

namespace keft {

// A dated entry with a link and a tag (listrole::ItemTitle, ItemDate, ItemUrl, ItemTag, see listroles.h):
// title and date on the first line, link and tag on the second. On the emphasized selection all four are
// white; otherwise date and tag light grey, link grey and title black.
class ItemCellView : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace keft
