/*
 * A dialog that sets up a reminder of the current document. openNotificationSheet asks
 * InvoiceNotifications for the document, fills a sheet with prepareNotification's proposal and
 * hands it to the window's SheetQueue. OK builds an InvoiceNotification from the fields and closes
 * the sheet only when sendNotification reports success; otherwise the sheet stays open. When the
 * proposal has no delivery date, "no date" is the date edit's lowest value shown blank, and
 * notification maps it back to an invalid QDateTime.
 */
#include "app/notifications/notificationsheet.h"

#include "app/services/sheetqueue.h"
#include "exchange/notifications/invoicenotifications.h"
#include "records/helpers/localizedstring.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace keft {

namespace {

// Makes a line edit with the given object name and uses the one localized label both as its row
// label and its accessible name; the form takes ownership.
QLineEdit *field(const char *objectName, const char *label, const QString &text, QFormLayout *form)
{
    auto *edit = new QLineEdit(text);
    edit->setObjectName(QLatin1String(objectName));
    edit->setAccessibleName(localizedString(label));
    form->addRow(localizedString(label), edit);
    return edit;
}

} // namespace

NotificationSheet::NotificationSheet(InvoiceNotifications &notifications, const InvoiceNotification &proposal,
                                     QWidget *parent)
    : QDialog(parent), m_notifications(notifications), m_uniqueID(proposal.uniqueID)
{
    setObjectName(QStringLiteral("notificationWindow"));
    setWindowTitle(localizedString("Notification"));
    auto *form = new QFormLayout(this);
    m_title = field("notificationTitleField", "Title", proposal.title, form);
    m_subtitle = field("notificationSubtitleField", "Subtitle", proposal.subtitle, form);
    m_info = field("notificationInfoField", QT_TR_NOOP("Text"), proposal.informativeText, form);
    m_date = new QDateTimeEdit;
    if (proposal.deliveryDate.isValid()) {
        // A proposal with a valid date keeps it, and no special value text is set on this path.
        m_date->setDateTime(proposal.deliveryDate);
    } else {
        // A date edit always holds a date: "none" is its lowest one, shown blank. It lies a day before today, so
        // the first step up or the calendar starts near today.
        m_date->setMinimumDateTime(QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)));
        // Qt shows the special value text whenever the value equals the minimum, so this blank
        // text is what the user sees for "no date".
        m_date->setSpecialValueText(QStringLiteral(" "));
        m_date->setDateTime(m_date->minimumDateTime());
    }
    m_date->setObjectName(QStringLiteral("notificationDatePicker"));
    m_date->setAccessibleName(localizedString("Date"));
    m_date->setCalendarPopup(true);
    form->addRow(localizedString("Date"), m_date);

    auto *buttons = new QDialogButtonBox;
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("sendNotification:"));
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(localizedString("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelNotificationSheet:"));
    form->addRow(buttons);
    connect(ok, &QPushButton::clicked, this, &NotificationSheet::sendNotification);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The text field gets the focus, not the title.
    m_info->setFocus();
}

NotificationSheet *NotificationSheet::openNotificationSheet(InvoiceNotifications &notifications, QWidget *window)
{
    const Record *document = notifications.openNotificationSheet();
    // Without a document from InvoiceNotifications no sheet is built and the caller gets null.
    if (!document)
        return nullptr;
    // The sheet is parented to the window and shown through that window's queue of sheets.
    auto *sheet = new NotificationSheet(notifications, prepareNotification(*document), window);
    SheetQueue::of(window)->present(sheet);
    return sheet;
}

InvoiceNotification NotificationSheet::notification() const
{
    // Counts as "no date" only on the blank path: special text set and the value still at the
    // minimum. Example: opened on the 10th without a date, the minimum is the 9th 00:00; left
    // untouched it yields an invalid date, moved to the 11th it yields the 11th.
    const bool empty = !m_date->specialValueText().isEmpty() && m_date->dateTime() == m_date->minimumDateTime();
    return {m_title->text(), m_subtitle->text(), m_info->text(), empty ? QDateTime() : m_date->dateTime(), m_uniqueID,
            false};
}

void NotificationSheet::sendNotification()
{
    // A refused notification leaves the sheet open with what the user typed.
    if (m_notifications.sendNotification(notification()))
        accept();
}

} // namespace keft
