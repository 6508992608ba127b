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
    m_title = field("notificationTitleField", QT_TR_NOOP("Title"), proposal.title, form);
    m_subtitle = field("notificationSubtitleField", QT_TR_NOOP("Subtitle"), proposal.subtitle, form);
    m_info = field("notificationInfoField", QT_TR_NOOP("Text"), proposal.informativeText, form);
    m_date = new QDateTimeEdit(proposal.deliveryDate.isValid() ? proposal.deliveryDate : QDateTime());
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
    m_info->setFocus();
}

NotificationSheet *NotificationSheet::openNotificationSheet(InvoiceNotifications &notifications, QWidget *window)
{
    const Record *document = notifications.openNotificationSheet();
    if (!document)
        return nullptr;
    auto *sheet = new NotificationSheet(notifications, prepareNotification(*document), window);
    SheetQueue::of(window)->present(sheet);
    return sheet;
}

InvoiceNotification NotificationSheet::notification() const
{
    return {m_title->text(), m_subtitle->text(), m_info->text(), m_date->dateTime(), m_uniqueID, false};
}

void NotificationSheet::sendNotification()
{
    if (m_notifications.sendNotification(notification()))
        accept();
}

} // namespace keft
