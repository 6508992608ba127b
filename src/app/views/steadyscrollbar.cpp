#include "app/views/steadyscrollbar.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace keft {

SteadyScrollBar::SteadyScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
    // A bar that lays its own background is opaque to the window: the view around it can be painted again (as it
    // is for every change of focus) without painting the bar.
    setAutoFillBackground(true);
}

SteadyScrollBar::Look SteadyScrollBar::look() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The arrows are drawn enabled or not by whether the value can still move their way.
    return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
            value() <= minimum(), value() >= maximum()};
}

void SteadyScrollBar::sliderChange(SliderChange change)
{
    // Styles whose bars come and go show themselves on a change; those are left to do so.
    if (change == SliderRangeChange && !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this)
        && look() == m_painted)
        return;
    QScrollBar::sliderChange(change);
}

void SteadyScrollBar::paintEvent(QPaintEvent *event)
{
    m_painted = look();
    QScrollBar::paintEvent(event);
}

} // namespace keft
