/*
 * Flat widgets whose colours follow the theme: label-colour swatches, sidebar fills, stripe
 * overlays and split-view dividers. labelColor turns the palette's window text into translucent
 * shades, which LabelShadeView and the private splitter handle paint. SidebarBox picks one of two
 * near-white fills, passes it through backgroundForTheme and lays noise over it.
 */
#include "app/look/flatviews.h"

#include "app/look/darktheme.h"
#include "app/look/noisetile.h"

#include <QPainter>

namespace keft {

namespace {

class ShadeHandle : public QSplitterHandle
{
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), labelColor(palette(), LabelShade::Quinary));
    }
};

} // namespace

QColor labelColor(const QPalette &palette, LabelShade shade)
{
    QColor color = palette.color(QPalette::WindowText);
    // Indexed by the enum's order (Tertiary 0.26, Quaternary 0.1, Quinary 0.05), so `shade` must
    // be one of the three enumerators.
    const float alpha[] = {0.26f, 0.1f, 0.05f};
    color.setAlphaF(alpha[int(shade)]);
    return color;
}

LabelShadeView::LabelShadeView(LabelShade shade, QWidget *parent)
    : QWidget(parent)
    , m_shade(shade)
{
}

void LabelShadeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Source mode writes the translucent shade as it is, instead of blending it with what lies
    // below, so the view shows exactly that shade.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), labelColor(palette(), m_shade));
}

SidebarBox::SidebarBox(Tone tone, QWidget *parent)
    : QWidget(parent)
    , m_tone(tone)
{
}

void SidebarBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor fixed = m_tone == Mono ? QColor::fromRgbF(0.995f, 0.991f, 0.995f)
                                        : QColor::fromRgbF(0.965f, 0.961f, 0.965f);
    painter.fillRect(rect(), backgroundForTheme(fixed, palette()));
    drawNoise(painter, rect(), 0.005);
}

void ZKPineStripeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor stripe = palette().color(QPalette::Base);
    stripe.setAlphaF(0.1f);
    // Stripes are 2 pixels wide with 2-pixel gaps: a width of 10 gives stripes at x 0–1, 4–5 and
    // 8–9, each drawn at 0.1 alpha over the view.
    for (int x = 0; x < width(); x += 4)
        painter.fillRect(QRect(x, 0, 2, height()), stripe);
}

ZKSplitView::ZKSplitView(Qt::Orientation orientation, QWidget *parent)
    : QSplitter(orientation, parent)
{
}

QSplitterHandle *ZKSplitView::createHandle()
{
    // Every divider the splitter creates comes through here, so each one is a ShadeHandle painted
    // with the Quinary shade.
    return new ShadeHandle(orientation(), this);
}

} // namespace keft
