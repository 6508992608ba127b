#pragma once

#include "app/look/boxstyle.h"

#include <QPixmap>
#include <QWidget>

namespace keft {

// Draws a box of `kind` with `style` over `rect` for a backing store of the given scale; light colours give way
// to `palette`'s window colour in a dark theme.
void paintBox(QPainter &painter, const QRect &rect, BoxKind kind, const BoxStyle &style, const QPalette &palette,
              qreal devicePixelRatio);

// A box of `kind` with its preset, drawn once per size, scale and theme and then kept: for views that draw many
// boxes (rows of a list) or draw them often.
QPixmap boxPixmap(BoxKind kind, const QSize &size, qreal devicePixelRatio, const QPalette &palette);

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
    BoxKind m_kind;
    BoxStyle m_style;
    qreal m_presetScale;
};

// Puts a box of `kind` behind everything `host` shows, over its contents (inside a frame's lines) less `margin`
// on every side, and keeps it there whenever the host changes size. The box lets clicks through.
GradientBox *placeBoxBehind(QWidget &host, BoxKind kind, int margin = 0);

} // namespace keft
