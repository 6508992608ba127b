#pragma once

#include <QStyledItemDelegate>

namespace keft {

// The document list's row: the small stamp on the left and three lines of text (listrole::Stamp, Title,
// Subtitle1, Subtitle2, see listroles.h) over the table cell box. Colours: title dark grey (the theme's text in
// a dark one), second line grey, third line a lighter grey. When the row is selected in the focused list of the
// active window (the emphasized selection) the stamp is left out and all three lines turn white; a selection
// without focus keeps stamp and greys on a light grey backdrop. Everything is read from the model at each paint.
class ZKSimpleTableViewCell : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The selection is drawn in the accent colour: selected, the window active and the list focused.
    static bool isEmphasized(const QStyleOptionViewItem &option);
};

} // namespace keft
