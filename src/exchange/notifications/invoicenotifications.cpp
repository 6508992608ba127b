/*
 * Holds the rules of the invoice notification sheet. prepareNotification proposes values from a
 * document; openNotificationSheet asks before a second notification for the current invoice;
 * sendNotification checks the notifier and the date, hands the notification to
 * NotificationSchedule and then marks the document. filterForInvoice narrows the invoice list to
 * the document with a given unique id and selects it. The document's misc4 field serves as the
 * mark that a notification was already created.
 */
#include "exchange/notifications/invoicenotifications.h"

#include "exchange/notifications/notificationschedule.h"
#include "records/calc/listcounts.h"
#include "records/helpers/localizedstring.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/record.h"

#include <QRegularExpression>

namespace keft {

namespace {

// Set by sendNotification and read by openNotificationSheet.
const QString &kNotified = attr::misc4;

// Paragraphs end at any of the line and paragraph separators Unicode defines.
QString firstParagraph(const QString &text)
{
    // "\r\n" comes first in the alternation, so a CR LF pair counts as one separator. Example:
    // "Acme Ltd\r\nMain St 1" gives "Acme Ltd"; text without a separator comes back whole.
    static const QRegularExpression separator(QStringLiteral("\r\n|[\n\r\u0085\u2028\u2029]"));
    return text.section(separator, 0, 0);
}

} // namespace

InvoiceNotification prepareNotification(const Record &document)
{
    InvoiceNotification notification;
    notification.title = QStringLiteral("%1 - %2").arg(document.text(attr::title),
                                                       document.text(attr::number));
    notification.subtitle = firstParagraph(document.text(attr::address));
    const QDateTime due = document.date(attr::due);
    if (due.isValid())
        notification.deliveryDate = QDateTime(due.toLocalTime().date().addDays(3), QTime(0, 0));
    notification.uniqueID = document.text(attr::uniqueID);
    return notification;
}

void filterForInvoice(Session &session, const QString &uniqueID)
{
    session.invoicesController.setFilterPredicate(
        [uniqueID](const Record &record) { return record.text(attr::uniqueID) == uniqueID; });
    session.invoicesController.rearrange();
    const QList<Record *> &listed = session.invoicesController.arrangedObjects();
    // Only the first match is selected; with no match the selection is cleared.
    session.invoicesController.setSelectedObjects(listed.isEmpty() ? QList<Record *>() : QList<Record *>{listed.first()});
    calculateDatabase(session);
    session.setFilterTag(99);
}

InvoiceNotifications::InvoiceNotifications(Session &session, NotificationSchedule &schedule, Notifier &notifier)
    : m_session(session), m_schedule(schedule), m_notifier(notifier)
{
}

Record *InvoiceNotifications::openNotificationSheet()
{
    Record *document = m_session.currentInvoice();
    if (!document)
        return nullptr;
    if (document->flag(kNotified)) {
        const int answer = m_session.services().alerts.runModal(
            {localizedString("Notification Already Created"),
             localizedString("You've already created a notification for this invoice. Do you really want to create "
                             "another one?"),
             {QStringLiteral("OK"), localizedString("Cancel")}});
        // Only the default button goes on; Cancel returns null and the sheet stays closed.
        if (answer != DefaultButton)
            return nullptr;
    }
    return document;
}

bool InvoiceNotifications::sendNotification(InvoiceNotification notification)
{
    Record *document = m_session.currentInvoice();
    if (!document)
        return false;
    // The service is checked before the date, so a missing service is reported first.
    if (!m_notifier.isAvailable()) {
        m_session.services().alerts.runModal(
            {localizedString("Error!"),
             localizedString("Notifications cannot be shown: the desktop has no notification service running."),
             {QStringLiteral("OK")}});
        return false;
    }
    if (!notification.deliveryDate.isValid()) {
        // Without a date it would be shown at once.
        m_session.services().alerts.runModal({localizedString("The notification has no date."),
                                              localizedString("Please choose the day and time of the notification."),
                                              {QStringLiteral("OK")}});
        return false;
    }
    // The id and the sound choice come from the current document and the settings, replacing
    // whatever the sheet passed in.
    notification.uniqueID = document->text(attr::uniqueID);
    notification.sound = m_session.defaults().value(setting::prefsDeliverNotificationsWithSound);
    if (!m_schedule.schedule(notification)) {
        m_session.services().alerts.runModal({localizedString("Error!"),
                                              localizedString("The notification could not be stored."),
                                              {QStringLiteral("OK")}});
        return false;
    }
    // The mark is set only after the schedule was stored, so a failed store leaves the document
    // unmarked and no warning follows next time.
    document->setValue(kNotified, true);
    return true;
}

} // namespace keft
