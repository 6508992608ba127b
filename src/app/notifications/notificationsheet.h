#pragma once

#include "exchange/notifications/notifier.h"

#include <QDialog>

class QDateTimeEdit;
class QLineEdit;

namespace keft {

class InvoiceNotifications;

// The sheet that sets up a reminder of the current document: title, subtitle, text and delivery date.
class NotificationSheet : public QDialog
{
    Q_OBJECT
public:
    NotificationSheet(InvoiceNotifications &notifications, const InvoiceNotification &proposal, QWidget *parent);

    // The main window's notification button (`openNotificationSheet:`): the warning for a document that already
    // has a notification, then the sheet on `window`. Returns the sheet, or null when none opens.
    static NotificationSheet *openNotificationSheet(InvoiceNotifications &notifications, QWidget *window);

    InvoiceNotification notification() const;

private:
    void sendNotification();

    InvoiceNotifications &m_notifications;
    QString m_uniqueID;
    QLineEdit *m_title;
    QLineEdit *m_subtitle;
    QLineEdit *m_info;
    QDateTimeEdit *m_date;
};

} // namespace keft
