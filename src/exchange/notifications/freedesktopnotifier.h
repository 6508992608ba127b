#pragma once

#include "exchange/notifications/notifier.h"

#include <QDBusConnection>
#include <QHash>

namespace keft {

// Notifications through the desktop's org.freedesktop.Notifications service. A click on a notification (its
// default action) comes back as ActionInvoked with the id the service gave it.
class FreedesktopNotifier final : public Notifier
{
    Q_OBJECT
public:
    explicit FreedesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    bool isAvailable() override;
    bool deliver(const InvoiceNotification &notification) override;

private slots:
    void actionInvoked(uint id, const QString &actionKey);
    void notificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    QHash<uint, QString> m_documents; // notification id → document's unique id
};

} // namespace keft
