#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QFrame;
class QWidget;

namespace keft {

enum class Popover { Address, Item, Shipping, Discount, Template, Filter };

// The main window's popovers: framed panels under their toolbar button. The popovers the application closes
// itself float over the window until closed; the filter popover is transient and closes on a click outside it.
// Each popover's contents come from its own feature through setContent().
class PopoverHost : public QObject
{
    Q_OBJECT
public:
    explicit PopoverHost(QWidget *window);

    // The popover's frame (named by its outlet: "addressPopover", ...), made on first use.
    QFrame *frame(Popover popover);
    // Puts `content` into the popover, replacing what it held.
    void setContent(Popover popover, QWidget *content);

    bool isShown(Popover popover) const;
    // Shows the popover under `anchor` (the window's top when null).
    void show(Popover popover, QWidget *anchor);
    // Hides the popover; the keyboard focus goes back to where it was before the popover opened.
    void close(Popover popover);

signals:
    void willClose(keft::Popover popover);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool holds(const QWidget *widget) const;
    void hide(QWidget *frame);

    QWidget *m_window;
    QHash<int, QPointer<QFrame>> m_frames;
    QPointer<QWidget> m_returnFocus;
};

} // namespace keft
