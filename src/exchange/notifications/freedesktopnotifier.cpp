/*
 * Shows invoice notifications through the org.freedesktop.Notifications service over D-Bus and
 * maps clicks back to documents. deliver calls Notify and remembers the id the service returns
 * together with the document's unique id. An ActionInvoked signal for the "default" action emits
 * activated with that document's id, and NotificationClosed forgets the id.
 */
#include "exchange/notifications/freedesktopnotifier.h"

#include "records/helpers/localizedstring.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace keft {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus, QObject *parent) : Notifier(parent), m_bus(std::move(bus))
{
    // The old-style SLOT signatures must match the D-Bus signal arguments, (uint, string) and
    // (uint, uint), or the connection does not deliver.
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(actionInvoked(uint, QString)));
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(notificationClosed(uint, uint)));
}

bool FreedesktopNotifier::isAvailable()
{
    if (!m_bus.isConnected() || !m_bus.interface())
        return false;
    // An invalid reply is treated like an unregistered service and falls through to the
    // activatable check.
    const QDBusReply<bool> registered = m_bus.interface()->isServiceRegistered(kService);
    if (registered.isValid() && registered.value())
        return true;
    // A service that is started on demand is not registered until the first call.
    const QDBusReply<QStringList> activatable = m_bus.interface()->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(kService);
}

bool FreedesktopNotifier::deliver(const InvoiceNotification &notification)
{
    QString body = notification.subtitle;
    if (!notification.informativeText.isEmpty())
        body += (body.isEmpty() ? QString() : QStringLiteral("\n")) + notification.informativeText;
    QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("com.zembrova.Keft")}};
    if (notification.sound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // Notify's arguments in order: application name, replaces-id 0 for a new notification, icon,
    // summary, body, actions as key/label pairs, hints, and expiry -1 for the server's default.
    call << QStringLiteral("Keft") << uint(0) << QStringLiteral("com.zembrova.Keft") << notification.title << body
         << QStringList{QStringLiteral("default"), localizedString("Show")} << hints << int(-1);
    const QDBusReply<uint> id = m_bus.call(call);
    if (!id.isValid())
        return false;
    // The id maps the later ActionInvoked back to the document; it is dropped when the
    // notification closes.
    m_documents.insert(id.value(), notification.uniqueID);
    return true;
}

void FreedesktopNotifier::actionInvoked(uint id, const QString &actionKey)
{
    // The signals arrive for every application's notifications, so ids this object did not create
    // are ignored, as are actions other than "default".
    if (actionKey == QLatin1String("default") && m_documents.contains(id))
        emit activated(m_documents.value(id));
}

void FreedesktopNotifier::notificationClosed(uint id, uint)
{
    m_documents.remove(id);
}

} // namespace keft
