#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>
#include <functional>

class QWidget;

namespace keft {

// The window manager's close of a window (WM_DELETE_WINDOW on X11) never reaches a window that a modal dialog
// blocks: Qt drops the request, so the close box of the main window did nothing while a sheet, an alert or the
// print dialog was open. This hears it for `window` in those states and calls `close` on the next turn of the
// event loop; without a modal window Qt's own close event takes the request. Inert on other platforms.
class WindowManagerClose : public QObject, public QAbstractNativeEventFilter
{
public:
    WindowManagerClose(QWidget &window, std::function<void()> close);
    ~WindowManagerClose() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    bool internAtoms();

    QWidget &m_window;
    std::function<void()> m_close;
    std::uint32_t m_protocols = 0;
    std::uint32_t m_deleteWindow = 0;
};

} // namespace keft
