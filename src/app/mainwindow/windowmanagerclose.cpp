/*
 * Looks up the two X11 atoms at construction and, only if both exist, installs itself as an
 * application-wide native event filter; the destructor removes it. Every xcb event then passes
 * nativeEventFilter. It picks out a WM_DELETE_WINDOW protocol message aimed at this window while a
 * modal window is open, swallows it, and queues the close callback.
 */
#include "app/mainwindow/windowmanagerclose.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace keft {

namespace {

std::uint32_t internAtom(xcb_connection_t *connection, const char *name)
{
    // With only_if_exists set to 1, a missing atom is not created; it comes back as 0, which
    // internAtoms treats as failure.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 1, std::uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return 0;
    const std::uint32_t atom = reply->atom;
    // xcb allocates the reply with malloc, and the caller must release it with free.
    std::free(reply);
    return atom;
}

} // namespace

WindowManagerClose::WindowManagerClose(QWidget &window, std::function<void()> close)
    : QObject(&window), m_window(window), m_close(std::move(close))
{
    if (internAtoms())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowManagerClose::~WindowManagerClose()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

bool WindowManagerClose::internAtoms()
{
    // This is null outside X11, for example under Wayland or without a GUI application, so the
    // filter is never installed there.
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    m_protocols = internAtom(connection, "WM_PROTOCOLS");
    m_deleteWindow = internAtom(connection, "WM_DELETE_WINDOW");
    return m_protocols && m_deleteWindow;
}

bool WindowManagerClose::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit of response_type marks events sent by another client. Window managers deliver
    // WM_DELETE_WINDOW that way, so the mask keeps such events.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *client = static_cast<const xcb_client_message_event_t *>(message);
    // Checking WA_WState_Created before winId() matters: winId() would create a native window, and
    // || stops at the first failing test.
    if (client->format != 32 || client->type != m_protocols || client->data.data32[0] != m_deleteWindow
        || !m_window.testAttribute(Qt::WA_WState_Created) || client->window != m_window.winId()
        || !QGuiApplication::modalWindow())
        return false;
    // Not from inside the dispatch of a native event: ending the run may ask a question of its own.
    QMetaObject::invokeMethod(this, [this] { m_close(); }, Qt::QueuedConnection);
    // Returning true keeps Qt from handling the event any further.
    return true;
}

} // namespace keft
