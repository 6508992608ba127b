/*
 * Paints a bar of fixed height. The constructor fixes the height to the Size value and sets up the
 * row layout. Each paint fills the window colour, then draws the table-cell box pixmap at the
 * widget's size and device pixel ratio.
 */
#include "app/views/bottombar.h"

#include "app/look/gradientbox.h"

#include <QPainter>

namespace keft {

BottomBar::BottomBar(Size size, QWidget *parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
{
    setFixedHeight(int(size));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_row->setContentsMargins(8, 1, 8, 0);
    m_row->setSpacing(12);
}

void BottomBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // The box pixmap is drawn at the widget's size, so it must be rebuilt at the current size and
    // pixel ratio on each paint.
    painter.drawPixmap(0, 0, boxPixmap(BoxKind::TableCell, size(), devicePixelRatioF(), palette()));
}

} // namespace keft
