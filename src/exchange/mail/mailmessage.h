#pragma once

#include <QString>
#include <QStringList>

namespace keft {

class Record;
class UserDefaults;

// A new outgoing message with one attachment, as the user's mail program is to show it.
struct MailMessage
{
    QString subject;
    QString body;
    QString attachment; // path of the file to attach
    QString recipient;  // the document's e-mail address as stored; may be empty or not an address
};

// "<prefsName> - <title> - <number>", the setting `tempEmailBody` followed by three line breaks, a line of 96
// hyphens and two line breaks, the document's `emailAddress`.
MailMessage mailMessage(const Record &document, const UserDefaults &settings, const QString &attachment);

// A plain address "local@domain.tld": no display name, no spaces or control characters, nothing a mail
// program would read as an option or a second recipient.
bool isValidMailAddress(const QString &address);

// xdg-email's argument vector: every value is one argument of its own, so nothing in it is ever read by a shell.
// The recipient is left out when it is not a valid address.
QStringList xdgEmailArguments(const MailMessage &message, const QString &attachment);

} // namespace keft
