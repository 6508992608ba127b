/*
 * Lays out the direct child widgets of a container once, on the first show. Depending on the align
 * tag they are packed left to right, packed right to left, or given one common width and centred.
 * Each child is translated first, if it is a button, so that its size hint reflects the translated
 * title. Only horizontal frames are touched.
 */
#include "app/buttons/buttoncontainer.h"

#include "app/buttons/localizebutton.h"
#include "app/helpers/viewframe.h"

#include <QAbstractButton>

#include <algorithm>
#include <cmath>

namespace keft {

namespace {

void localizeIfButton(QWidget *view)
{
    if (auto *button = qobject_cast<QAbstractButton *>(view))
        localizeButton(*button);
}

double fittingWidth(const QWidget *view)
{
    // The size hint width is floored, so every computed frame stays on whole pixels.
    return std::floor(double(view->sizeHint().width()));
}

} // namespace

ZKButtonContainerView::ZKButtonContainerView(int alignTag, QWidget *parent)
    : QWidget(parent)
    , m_alignTag(alignTag)
{
}

QList<QWidget *> ZKButtonContainerView::buttons() const
{
    return findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}

void ZKButtonContainerView::showEvent(QShowEvent *event)
{
    // The flag keeps later shows, for example after hiding, from moving buttons the user's code
    // may have placed since.
    if (!m_laidOut) {
        m_laidOut = true;
        layOutButtons();
    }
    QWidget::showEvent(event);
}

void ZKButtonContainerView::layOutButtons()
{
    switch (m_alignTag) {
    case Left:
        alignLeft();
        break;
    case Right:
        alignRight();
        break;
    case Centre:
        alignCenter();
        break;
    // An unknown tag returns before any translation, so such buttons keep their untranslated texts
    // here.
    default:
        break;
    }
}

void ZKButtonContainerView::alignLeft()
{
    QList<QWidget *> views = buttons();
    if (views.isEmpty())
        return;
    // Sorting by the current left edges keeps the existing visual order, and stable_sort keeps the
    // child order for equal edges. For example, buttons at x=30 and x=10, 40 and 50 wide after
    // fitting, become x=10..50 and x=50..100.
    std::stable_sort(views.begin(), views.end(),
                     [](QWidget *a, QWidget *b) { return frame::left(*a) < frame::left(*b); });
    float x = float(frame::minLeft(views));
    for (QWidget *view : views) {
        localizeIfButton(view);
        frame::setWidth(*view, fittingWidth(view));
        frame::setLeft(*view, std::floor(x));
        // Each button's right edge becomes the next button's left, so the buttons touch with no
        // gap.
        x = float(std::floor(frame::right(*view)));
    }
}

void ZKButtonContainerView::alignRight()
{
    QList<QWidget *> views = buttons();
    if (views.isEmpty())
        return;
    // Sorting by right edges, descending, walks from the rightmost button leftwards; each button's
    // left edge becomes the right edge of the next one.
    std::stable_sort(views.begin(), views.end(),
                     [](QWidget *a, QWidget *b) { return frame::right(*a) > frame::right(*b); });
    float x = float(frame::maxRight(views));
    for (QWidget *view : views) {
        localizeIfButton(view);
        frame::setWidth(*view, fittingWidth(view));
        frame::setRight(*view, std::floor(x));
        x = float(std::floor(frame::left(*view)));
    }
}

void ZKButtonContainerView::alignCenter()
{
    const QList<QWidget *> views = buttons();
    if (views.isEmpty())
        return;
    // All buttons are translated before any are measured, so the widest is taken from translated
    // titles.
    double widest = 0;
    for (QWidget *view : views) {
        localizeIfButton(view);
        widest = std::max(widest, double(view->sizeHint().width()));
    }
    const double w = std::floor(widest);
    for (QWidget *view : views) {
        frame::setWidth(*view, w);
        // Every button gets the same left edge, centred on the container's centre; they overlap
        // unless their vertical positions differ.
        frame::setLeft(*view, std::floor(frame::center(*this).x() - w / 2));
    }
}

} // namespace keft
