#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace keft {

// The items table's cells: one line of plain text, aligned as the model says, on the style's item background.
// The table is painted whole after every change of a long document, so each text is drawn once into a picture of
// its own and the cells show those pictures afterwards instead of laying the text out at every paint.
class ItemsTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // `text` drawn in `font` and `color`, cut with an ellipsis where wider than `width`.
    const QPixmap &drawn(const QString &text, const QFont &font, const QColor &color, int width, qreal scale) const;

    mutable QFont m_font;
    mutable qreal m_scale = 0;
    mutable QHash<QString, QPixmap> m_texts;
};

} // namespace keft
