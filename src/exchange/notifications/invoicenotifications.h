#pragma once

#include "exchange/notifications/notifier.h"

#include <QString>

namespace keft {

class NotificationSchedule;
class Record;
class Session;

// What the notification sheet proposes for a document: "title - number", the first paragraph of its address, no
// text, and 00:00 of the third day after its due date (invalid when it has none).
InvoiceNotification prepareNotification(const Record &document);

// Narrows the main list to the document with `uniqueID`, selects it and recomputes the list figures (filter 99).
void filterForInvoice(Session &session, const QString &uniqueID);

// The sheet's rules: the warning before a second notification, and the scheduling.
class InvoiceNotifications
{
public:
    InvoiceNotifications(Session &session, NotificationSchedule &schedule, Notifier &notifier);

    // The current document when the sheet may open: after the warning when the document already has a
    // notification and the user goes on. Null otherwise.
    Record *openNotificationSheet();
    // Schedules the notification for the current document and marks it (misc4). Without a notification service
    // or a delivery date the user is told and nothing is scheduled; false then.
    bool sendNotification(InvoiceNotification notification);

private:
    Session &m_session;
    NotificationSchedule &m_schedule;
    Notifier &m_notifier;
};

} // namespace keft
