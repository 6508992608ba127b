#pragma once

#include "app/look/boxstyle.h"

#include <QWidget>

namespace keft {

// A background box of one of the fixed looks: a vertical gradient or a flat fill, optional border lines, white
// inset lines along both edges and, for some kinds, a faint noise. The preset follows the screen's scale.
class GradientBox : public QWidget
{
    Q_OBJECT
public:
    explicit GradientBox(BoxKind kind, QWidget *parent = nullptr);

    BoxKind kind() const { return m_kind; }
    const BoxStyle &boxStyle() const { return m_style; }
    // Redraws only when the look actually changes.
    void setBoxStyle(const BoxStyle &style);
    // Draws the box over its bounds for a backing store of the given scale.
    void paint(QPainter &painter, qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintBox(QPainter &painter, const BoxStyle &style, qreal scale);
    void paintHighResolution(QPainter &painter, const BoxStyle &style, qreal scale);
    void paintGradient(QPainter &painter, const BoxStyle &style);

    BoxKind m_kind;
    BoxStyle m_style;
    qreal m_presetScale;
};

} // namespace keft
