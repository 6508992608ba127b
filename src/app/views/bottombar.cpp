#include "app/views/bottombar.h"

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
    const QColor window = palette().color(QPalette::Window);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, window.lighter(104));
    gradient.setColorAt(1, window.darker(106));
    painter.fillRect(rect(), gradient);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width(), 0);
}

} // namespace keft
