/*
 * Reads and moves a widget's frame through its geometry rectangle, rounding each double to the
 * nearest whole pixel on every write; the row helpers scan a list of widgets for its outermost
 * edges.
 */
#include "app/helpers/viewframe.h"

#include <QWidget>

#include <algorithm>

namespace keft::frame {

namespace {

// QRect::moveLeft shifts only the origin's x and keeps the width, so the right edge moves by the
// same amount.
void moveLeftEdge(QWidget &view, double x)
{
    QRect frame = view.geometry();
    frame.moveLeft(qRound(x));
    view.setGeometry(frame);
}

} // namespace

double left(const QWidget &view)
{
    return view.geometry().x();
}

void setLeft(QWidget &view, double x)
{
    moveLeftEdge(view, x);
}

double right(const QWidget &view)
{
    // A 40-wide view at x 10 gives 50 here, where QRect::right() would give 49.
    return view.geometry().x() + view.geometry().width();
}

void setRight(QWidget &view, double x)
{
    // For a 40-wide view, a right edge of 50 puts the left edge at 10.
    moveLeftEdge(view, x - view.geometry().width());
}

double width(const QWidget &view)
{
    return view.geometry().width();
}

void setWidth(QWidget &view, double width)
{
    QRect frame = view.geometry();
    frame.setWidth(qRound(width));
    view.setGeometry(frame);
}

QPointF center(const QWidget &view)
{
    return {view.geometry().width() / 2.0, view.geometry().height() / 2.0};
}

double minLeft(const QList<QWidget *> &views)
{
    // The empty check keeps min_element's end() from being dereferenced; the double star turns the
    // iterator into the pointer and then the widget.
    if (views.isEmpty())
        return 0;
    return left(**std::min_element(views.begin(), views.end(),
                                   [](QWidget *a, QWidget *b) { return left(*a) < left(*b); }));
}

double maxRight(const QList<QWidget *> &views)
{
    if (views.isEmpty())
        return 0;
    return right(**std::max_element(views.begin(), views.end(),
                                    [](QWidget *a, QWidget *b) { return right(*a) < right(*b); }));
}

} // namespace keft::frame
