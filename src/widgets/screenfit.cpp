#include "widgets/screenfit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace keft {

namespace {

// The window's frame margins; before its first showing the platform knows none, so those of the window it belongs
// to stand in (every window of a desktop gets the same decoration).
QMargins frameMarginsOf(const QWidget &window)
{
    if (const QWindow *handle = window.windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    for (const QWidget *parent = window.parentWidget(); parent; parent = parent->parentWidget())
        if (parent->isWindow() && parent->windowHandle())
            return parent->windowHandle()->frameMargins();
    return {};
}

void centreOver(QWidget &window, const QWidget &owner)
{
    const QMargins margins = frameMarginsOf(window);
    QRect frame = window.geometry() + margins;
    frame.moveCenter(owner.frameGeometry().center());
    window.move(frame.topLeft());
}

bool fitsOnScreenItself(const QWidget &window)
{
    // Menus and the lists of combo boxes place themselves; tooltips and the like are no windows of their own.
    if (qobject_cast<const QMenu *>(&window) || window.inherits("QComboBoxPrivateContainer"))
        return true;
    switch (window.windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Popup:
    case Qt::Tool:
        return false;
    default:
        return true;
    }
}

class ScreenKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && !fitsOnScreenItself(*widget)) {
                // Qt centres a dialog over its window as it shows, unless the dialog was moved: moved here first,
                // a tall one would stay in the corner of the screen where it was made.
                if (qobject_cast<QDialog *>(widget) && widget->parentWidget() && !widget->testAttribute(Qt::WA_Moved))
                    centreOver(*widget, *widget->parentWidget()->window());
                fitIntoScreen(*widget);
            }
        }
        return false;
    }
};

} // namespace

QRect screenAreaFor(const QWidget &window)
{
    const QWidget *parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const QScreen *screen = nullptr;
    if (parent && parent->isVisible())
        screen = parent->screen();
    if (!screen)
        screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect fittedFrame(const QRect &frame, const QSize &minimum, const QRect &area)
{
    if (area.isEmpty())
        return frame;
    QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()).expandedTo(minimum));
    if (fitted.right() > area.right())
        fitted.moveRight(area.right());
    if (fitted.bottom() > area.bottom())
        fitted.moveBottom(area.bottom());
    if (fitted.left() < area.left())
        fitted.moveLeft(area.left());
    if (fitted.top() < area.top())
        fitted.moveTop(area.top());
    return fitted;
}

void fitIntoScreen(QWidget &window)
{
    const QRect area = screenAreaFor(window);
    const QMargins margins = frameMarginsOf(window);
    const QRect frame = window.geometry() + margins;
    const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize()).grownBy(margins);
    const QRect fitted = fittedFrame(frame, minimum, area);
    if (fitted == frame)
        return;
    const QSize inner = fitted.size().shrunkBy(margins);
    if (inner != window.size())
        window.resize(inner);
    // A window's position is that of its frame.
    window.move(fitted.topLeft());
}

void centreOnScreen(QWidget &window)
{
    const QRect area = screenAreaFor(window);
    const QMargins margins = frameMarginsOf(window);
    QRect frame = window.geometry() + margins;
    frame.moveCenter(area.center());
    const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize()).grownBy(margins);
    const QRect fitted = fittedFrame(frame, minimum, area);
    const QSize inner = fitted.size().shrunkBy(margins);
    if (inner != window.size())
        window.resize(inner);
    QRect centred(fitted);
    centred.moveCenter(area.center());
    window.move(fittedFrame(centred, minimum, area).topLeft());
}

void keepWindowsOnScreen(QApplication &application)
{
    application.installEventFilter(new ScreenKeeper(&application));
}

} // namespace keft
