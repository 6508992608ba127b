/*
 * Paints a push button itself: a bezel, an optional icon tinted with contentColor, the title in
 * that same colour, and the style's focus frame. The bezel is a square or 3-pixel rounded
 * rectangle whose grey and opacity come from bezelColor. Hover is tracked from enter and leave
 * events, and each change repaints. The align tag only moves the title. Outside a
 * ZKButtonContainerView the button translates itself when shown.
 */
#include "app/buttons/hoverbutton.h"

#include "app/buttons/buttoncontainer.h"
#include "app/buttons/localizebutton.h"
#include "widgets/tintedimage.h"
#include "app/look/darktheme.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>

namespace keft {

namespace {

QColor grey(float level, float alpha)
{
    return QColor::fromRgbF(level, level, level, alpha);
}

const QColor kDarkGrey = QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3);

} // namespace

HoverButton::HoverButton(Shape shape, const QString &text, QWidget *parent)
    : QPushButton(text, parent)
    , m_shape(shape)
{
    setFlat(true);
    setFocusPolicy(Qt::StrongFocus);
    // Without WA_Hover the widget would not get the hover repaints its bezel depends on.
    setAttribute(Qt::WA_Hover);
    // The desktop's standard size: what a 13-point system font is on the platform these buttons come from.
    QFont titleFont = font();
    // Only the rounded shape gets a bold title; the font is otherwise the widget's own.
    titleFont.setBold(shape == Rounded);
    setFont(titleFont);
}

void HoverButton::setAlignTag(int tag)
{
    m_alignTag = tag;
    // The tag is read only while painting, so a repaint is all a change needs.
    update();
}

void HoverButton::showEvent(QShowEvent *event)
{
    // A container translates its buttons while laying them out.
    if (!qobject_cast<ZKButtonContainerView *>(parentWidget()))
        localizeButton(*this);
    QPushButton::showEvent(event);
}

void HoverButton::setHover(bool hover)
{
    m_hover = hover;
    update();
}

void HoverButton::enterEvent(QEnterEvent *event)
{
    setHover(true);
    QPushButton::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent *event)
{
    setHover(false);
    QPushButton::leaveEvent(event);
}

QColor HoverButton::bezelColor() const
{
    // Flat shape: when enabled, the bezel is 0.6 grey at 20% under the mouse and fully transparent
    // otherwise, so nothing is drawn. The remaining states give solid 0.4 when pressed, 0.6 at
    // half alpha under the mouse, and solid 0.575 otherwise.
    if (m_shape == Flat) {
        if (isEnabled())
            return m_hover ? grey(0.6f, 0.2f) : grey(0.575f, 0.0f);
        if (isDown())
            return grey(0.4f, 1.0f);
        return m_hover ? grey(0.6f, 0.5f) : grey(0.575f, 1.0f);
    }
    // A disabled rounded button returns an invalid colour, so paintEvent skips its bezel.
    if (!isEnabled())
        return {};
    if (isDown())
        return grey(0.4f, 1.0f);
    return m_hover ? grey(0.6f, 0.5f) : grey(0.575f, 1.0f);
}

QColor HoverButton::contentColor() const
{
    // Flat buttons are dark when enabled, rounded ones when disabled; dark grey gives way to the window text in
    // a dark theme, where it would not be read.
    const bool dark = (m_shape == Flat) == isEnabled();
    return dark ? foregroundForTheme(kDarkGrey, palette()) : QColor(Qt::white);
}

void HoverButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_shape == Rounded);
    // The bezel is inset one pixel at top and bottom and spans the full width.
    const QRectF bezel(0, 1, width(), height() - 2);
    if (const QColor color = bezelColor(); color.isValid() && color.alpha() > 0) {
        QPainterPath path;
        path.addRoundedRect(bezel, m_shape == Rounded ? 3 : 0, m_shape == Rounded ? 3 : 0);
        painter.fillPath(path, color);
    }

    const QColor content = contentColor();
    QRect textRect = rect().adjusted(6, 0, -6, 0);
    if (!icon().isNull()) {
        const QSize size = iconSize();
        // The pixmap is requested at the device pixel ratio and tagged with it again after
        // tinting, so drawImage maps it to logical pixels without blurring on high-density
        // screens.
        QImage image = icon().pixmap(size, devicePixelRatioF()).toImage();
        image = tintedImageWithColor(image, content);
        image.setDevicePixelRatio(devicePixelRatioF());
        const bool imageOnly = text().isEmpty();
        // An icon alone is centred in the button; with a title it sits 6 pixels from the left,
        // centred vertically.
        const QRect target = imageOnly ? QRect(QPoint(), size).translated(rect().center() - QRect(QPoint(), size).center())
                                       : QRect(QPoint(6, (height() - size.height()) / 2), size);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
        // The title area then starts 5 pixels right of the icon.
        textRect.setLeft(target.right() + 5);
    }
    if (!text().isEmpty()) {
        painter.setPen(content);
        painter.setFont(font());
        // A title next to an icon is always left-aligned; otherwise only tag 1 moves it off the
        // centre.
        const Qt::Alignment horizontal = m_alignTag == 1 || !icon().isNull() ? Qt::AlignLeft : Qt::AlignHCenter;
        painter.drawText(textRect, int(horizontal | Qt::AlignVCenter), text());
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace keft
