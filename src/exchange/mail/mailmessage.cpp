/*
 * Builds the outgoing message from a document and the settings, checks recipient addresses, and
 * turns a message into xdg-email's argument list.
 */
#include "exchange/mail/mailmessage.h"

#include "records/settings/userdefaults.h"
#include "records/store/record.h"

#include <QRegularExpression>

namespace keft {

MailMessage mailMessage(const Record &document, const UserDefaults &settings, const QString &attachment)
{
    MailMessage message;
    message.subject = QStringLiteral("%1 - %2 - %3")
                          .arg(settings.value(setting::prefsName), document.text(attr::title),
                               document.text(attr::number));
    message.body = settings.value(setting::tempEmailBody) + QStringLiteral("\n\n\n")
                   + QString(96, QLatin1Char('-')) + QStringLiteral("\n\n");
    message.attachment = attachment;
    message.recipient = document.text(attr::emailAddress);
    return message;
}

bool isValidMailAddress(const QString &address)
{
    // The local part starts with a letter or digit, so the address can never pass for an option.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^[A-Za-z0-9][A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]{0,63}@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)"
        R"((?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+$)"));
    return address.size() <= 254 && pattern.match(address).hasMatch();
}

QStringList xdgEmailArguments(const MailMessage &message, const QString &attachment)
{
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), message.subject,
                          QStringLiteral("--body"),  message.body,               QStringLiteral("--attach"),
                          attachment};
    // The recipient, when present, comes after the attachment path, so "--attach" and its path
    // stay adjacent for the mailer to remove together.
    if (isValidMailAddress(message.recipient))
        arguments << message.recipient;
    return arguments;
}

} // namespace keft
