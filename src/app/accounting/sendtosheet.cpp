/*
 * Builds the send-to dialog from a target's image, name and web page, with date and kind controls
 * that start from the stored settings. Each user change writes all three settings back, asks the
 * send-to object to filter again, and then shows the count stored in the settings. OK hands over
 * to the send-to object before accepting; Cancel only rejects.
 */
#include "app/accounting/sendtosheet.h"

#include "app/buttons/linkbutton.h"
#include "app/mainwindow/namedimage.h"
#include "records/helpers/localizedstring.h"
#include "records/settings/userdefaults.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace keft {

namespace {

// Sets the object name and the accessible name and returns the same pointer, so a widget can be
// made and named in one expression.
template<typename T>
T *named(T *widget, const char *objectName, const QString &label)
{
    widget->setObjectName(QLatin1String(objectName));
    widget->setAccessibleName(label);
    return widget;
}

QDateEdit *datePicker(const char *objectName, const QString &label, const QDateTime &value)
{
    auto *picker = named(new QDateEdit, objectName, label);
    picker->setCalendarPopup(true);
    // The picker shows the locale's short date format. An invalid stored value leaves the picker
    // at QDateEdit's default date.
    picker->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    if (value.isValid())
        picker->setDate(value.toLocalTime().date());
    return picker;
}

// A day chosen in a picker keeps the time of day the stored date had: the range is compared as stored.
QDateTime withDay(const QDateTime &stored, QDate day)
{
    // For example, a stored 17:30 with a newly picked day gives that day at 17:30. With no valid
    // stored value the result falls on midnight.
    const QDateTime local = stored.isValid() ? stored.toLocalTime() : QDateTime(day, QTime(0, 0));
    return QDateTime(day, local.time());
}

} // namespace

SendToSheet::SendToSheet(LedvarSendTo &sendTo, const SendToTarget &target, UserDefaults &defaults,
                         Desktop &desktop, QWidget *parent)
    : QDialog(parent), m_sendTo(sendTo), m_defaults(defaults)
{
    setObjectName(QStringLiteral("ledvarExportWindow"));
    setWindowTitle(target.infoText);
    auto *layout = new QVBoxLayout(this);

    auto *header = new QHBoxLayout;
    auto *image = named(new QLabel, "sendToImageView", target.infoText);
    // The image is drawn at 64×64 pixels.
    image->setPixmap(namedImage(target.imageName).pixmap(64, 64));
    header->addWidget(image);
    auto *titles = new QVBoxLayout;
    auto *info = named(new QLabel(target.infoText), "sendToInfoField", target.infoText);
    QFont bold = info->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    info->setFont(bold);
    titles->addWidget(info);
    // Only the host of the web page shows on the link, and the full address goes into its tooltip.
    const QString site = QUrl(target.webPage).host();
    auto *link = named(new ZKLinkButton(desktop, site), "sendToLinkButton", site);
    link->setToolTip(target.webPage);
    titles->addWidget(link, 0, Qt::AlignLeft);
    header->addLayout(titles, 1);
    layout->addLayout(header);

    auto *form = new QFormLayout;
    m_begin = datePicker("ledvarExportBeginDate", localizedString("From"),
                         defaults.value(setting::prefsLedvarExportBeginDate));
    m_end = datePicker("ledvarExportEndDate", localizedString("To"), defaults.value(setting::prefsLedvarExportEndDate));
    form->addRow(localizedString("From"), m_begin);
    form->addRow(localizedString("To"), m_end);
    m_kind = named(new QComboBox, "ledvarExportKind", localizedString("Invoices"));
    m_kind->addItems({localizedString("Sent, overdue and paid invoices"), localizedString("Paid invoices"),
                      localizedString("Overdue invoices")});
    // The stored kind is used as the index into the three entries, in order: sent/overdue/paid,
    // paid, then overdue.
    m_kind->setCurrentIndex(int(defaults.value(setting::prefsLedvarExportKind)));
    form->addRow(localizedString("Invoices"), m_kind);
    m_count = named(new QLabel, "ledvarExportCount", localizedString("Count"));
    form->addRow(localizedString("Count"), m_count);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox;
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("closeLedvarSheet:"));
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(localizedString("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelLedvarSheet:"));
    for (QPushButton *button : {ok, cancel})
        button->setAccessibleName(button->text());
    layout->addWidget(buttons);

    // These connections come after the initial date and kind are set, so opening the sheet writes
    // nothing to the settings. Only a later change triggers the filter.
    connect(m_begin, &QDateEdit::dateChanged, this, &SendToSheet::doTheLedvarFilter);
    connect(m_end, &QDateEdit::dateChanged, this, &SendToSheet::doTheLedvarFilter);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &SendToSheet::doTheLedvarFilter);
    connect(ok, &QPushButton::clicked, this, &SendToSheet::closeLedvarSheet);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // At opening, the count comes from the settings as stored, with no fresh filtering.
    showCount();
}

void SendToSheet::doTheLedvarFilter()
{
    // All three settings are rewritten, not just the control that changed. Each date keeps the
    // time of day it had in the settings.
    m_defaults.set(setting::prefsLedvarExportBeginDate,
                   withDay(m_defaults.value(setting::prefsLedvarExportBeginDate), m_begin->date()));
    m_defaults.set(setting::prefsLedvarExportEndDate,
                   withDay(m_defaults.value(setting::prefsLedvarExportEndDate), m_end->date()));
    m_defaults.set(setting::prefsLedvarExportKind, m_kind->currentIndex());
    // showCount reads the count from the settings, so it must follow the filter to show the new
    // result.
    m_sendTo.doTheFilter();
    showCount();
}

void SendToSheet::showCount()
{
    // The count is the stored setting turned into text.
    m_count->setText(QString::number(m_defaults.value(setting::prefsLedvarExportCount)));
}

void SendToSheet::closeLedvarSheet()
{
    // The send-to object acts first, while the dialog is still open; accept then ends it.
    m_sendTo.closeLedvarSheet();
    accept();
}

} // namespace keft
