/*
 * Provides push buttons styled as coloured, underlined web links that open the address in their
 * tool tip through the Desktop service. It also provides a red-titled plain button, and a plain
 * button that translates itself on first show unless a button container does it. All colours are
 * set through the palette's ButtonText role.
 */
#include "app/buttons/linkbutton.h"

#include "app/buttons/buttoncontainer.h"
#include "app/buttons/localizebutton.h"
#include "records/services/desktop.h"

#include <QUrl>

namespace keft {

namespace {

void colourTitle(QPushButton &button, const QColor &color)
{
    QPalette palette = button.palette();
    // Only the Active and Inactive groups are set, so a disabled button keeps the style's disabled
    // text colour.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::ButtonText, color);
    button.setPalette(palette);
}

} // namespace

LinkButton::LinkButton(const QColor &color, Desktop &desktop, const QString &text, QWidget *parent)
    : QPushButton(text, parent)
    , m_desktop(desktop)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    colourTitle(*this, color);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    // A flat button still shows the style's frame when pressed; links never do.
    setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0 2px; background: transparent; }"));
    connect(this, &QPushButton::clicked, this, &LinkButton::openURLInBrowser);
}

void LinkButton::openURLInBrowser()
{
    // Strict parsing plus the scheme test means a bare host name, or any tool tip that is plain
    // text, opens nothing.
    const QUrl url(toolTip(), QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty())
        m_desktop.openUrl(url);
}

ZKLinkButton::ZKLinkButton(Desktop &desktop, const QString &text, QWidget *parent)
    : LinkButton(QColor::fromRgbF(0.082f, 0.424f, 1.0f), desktop, text, parent)
{
}

ZKRedLinkButton::ZKRedLinkButton(Desktop &desktop, const QString &text, QWidget *parent)
    : LinkButton(QColor::fromRgbF(0.974f, 0.237f, 0.224f), desktop, text, parent)
{
}

ZKRedNormalButton::ZKRedNormalButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    colourTitle(*this, QColor::fromRgbF(0.973f, 0.137f, 0.173f));
}

ZKButton::ZKButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

void ZKButton::showEvent(QShowEvent *event)
{
    // A container's layout pass translates its children, and localizeButton's own once-only flag
    // stops double translation either way.
    if (!qobject_cast<ZKButtonContainerView *>(parentWidget()))
        localizeButton(*this);
    QPushButton::showEvent(event);
}

} // namespace keft
