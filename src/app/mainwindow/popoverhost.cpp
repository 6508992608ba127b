#include "app/mainwindow/popoverhost.h"

#include "app/look/gradientbox.h"
#include "app/popovers/popoverkeys.h"
#include "records/helpers/localizedstring.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace keft {

namespace {

struct PopoverEntry
{
    const char *outlet;
    const char *title;
};

const PopoverEntry kPopovers[] = {{"addressPopover", QT_TR_NOOP("Client")},
                                  {"itemPopover", QT_TR_NOOP("Add Item")},
                                  {"shippingPopover", QT_TR_NOOP("Shipping")},
                                  {"discountPopover", QT_TR_NOOP("Discount")},
                                  {"invoiceTemplatePopover", QT_TR_NOOP("Templates")},
                                  {"filterPopover", QT_TR_NOOP("Filter")}};

const PopoverEntry &entryOf(Popover popover)
{
    return kPopovers[int(popover)];
}

} // namespace

PopoverHost::PopoverHost(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

QFrame *PopoverHost::frame(Popover popover)
{
    QPointer<QFrame> &frame = m_frames[int(popover)];
    if (frame)
        return frame;
    const bool transient = popover == Popover::Filter;
    frame = new QFrame(m_window, transient ? Qt::Popup : Qt::Widget);
    frame->setObjectName(QLatin1String(entryOf(popover).outlet));
    frame->setAccessibleName(localizedString(entryOf(popover).title));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    placeBoxBehind(*frame, BoxKind::Sheet);
    if (!transient)
        frame->setMinimumSize(320, 120);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(12, 10, 12, 12);
    // Until its feature fills it, a popover shows its title so that the user sees which one opened.
    auto *title = new QLabel(localizedString(entryOf(popover).title), frame);
    title->setObjectName(QStringLiteral("placeholderTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addStretch();
    frame->hide();
    frame->installEventFilter(this);
    return frame;
}

void PopoverHost::setContent(Popover popover, QWidget *content)
{
    QFrame *host = frame(popover);
    QLayout *layout = host->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    layout->addWidget(content);
    host->adjustSize();
}

bool PopoverHost::isShown(Popover popover) const
{
    const QPointer<QFrame> frame = m_frames.value(int(popover));
    return frame && frame->isVisible();
}

void PopoverHost::show(Popover popover, QWidget *anchor)
{
    QFrame *host = frame(popover);
    host->adjustSize();
    const bool transient = host->windowFlags().testFlag(Qt::Popup);
    QPoint below = anchor ? anchor->mapTo(m_window, QPoint(0, anchor->height())) : QPoint(8, 8);
    // Below the whole toolbar, not only its button: a popover over the toolbar's lower edge would hide the
    // labels of the buttons beside it.
    if (const auto *toolbar = anchor ? qobject_cast<const QToolBar *>(anchor->parentWidget()) : nullptr)
        below.setY(qMax(below.y(), toolbar->mapTo(m_window, QPoint(0, toolbar->height())).y()));
    // Kept inside the window's right edge.
    below.setX(qMax(4, qMin(below.x(), m_window->width() - host->width() - 4)));
    host->move(transient ? m_window->mapToGlobal(below) : below);
    if (QWidget *focused = QApplication::focusWidget(); focused && !holds(focused))
        m_returnFocus = focused;
    host->show();
    host->raise();
    // A popover that gave one of its fields the keyboard while it was shown keeps it there.
    if (!host->isAncestorOf(host->window()->focusWidget()))
        host->setFocus();
}

void PopoverHost::close(Popover popover)
{
    if (isShown(popover))
        hide(m_frames.value(int(popover)));
}

bool PopoverHost::holds(const QWidget *widget) const
{
    for (const QPointer<QFrame> &frame : m_frames)
        if (frame && (frame == widget || frame->isAncestorOf(widget)))
            return true;
    return false;
}

void PopoverHost::hide(QWidget *frame)
{
    // Left to itself, the focus would go on to whatever widget follows the popover in the window's tab order.
    if (m_returnFocus && m_returnFocus->isVisible() && m_returnFocus->isEnabled()
        && frame->isAncestorOf(QApplication::focusWidget()))
        m_returnFocus->setFocus(Qt::PopupFocusReason);
    frame->hide();
}

bool PopoverHost::eventFilter(QObject *watched, QEvent *event)
{
    // A key no field took: Escape cancels the popover (closes one without a Cancel button), Return presses its
    // default button.
    if (event->type() == QEvent::KeyPress) {
        auto *popover = static_cast<QWidget *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (pressButtonForKey(*popover, *key))
            return true;
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            hide(popover);
            return true;
        }
    }
    if (event->type() == QEvent::Hide)
        for (auto it = m_frames.cbegin(); it != m_frames.cend(); ++it)
            if (it.value() == watched)
                emit willClose(Popover(it.key()));
    return QObject::eventFilter(watched, event);
}

} // namespace keft
