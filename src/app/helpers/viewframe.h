#pragma once

#include <QList>
#include <QPointF>

class QWidget;

// Edges and size of a widget's frame in its parent's coordinates, for laying out rows of buttons. The right
// edge is x + width (one past the last pixel, unlike QRect::right()).
namespace keft::frame {

double left(const QWidget &view);
void setLeft(QWidget &view, double x);   // size kept
double right(const QWidget &view);
void setRight(QWidget &view, double x);  // size kept
double width(const QWidget &view);
void setWidth(QWidget &view, double width); // origin and height kept
// Half the width and half the height: the centre in the widget's own coordinates, wherever it sits.
QPointF center(const QWidget &view);

// The leftmost left edge and the rightmost right edge of a row of widgets; 0 for none.
double minLeft(const QList<QWidget *> &views);
double maxRight(const QList<QWidget *> &views);

} // namespace keft::frame
