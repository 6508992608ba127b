#pragma once

#include "exchange/mail/mailmessage.h"

#include <QObject>
#include <QString>

#include <functional>

namespace keft {

class Alerts;
class Desktop;
class Log;

// Hands a message to the user's own mail program, which shows it for the user to review and send. Keft never
// sends mail itself.
class Mailer
{
public:
    // `done(true)` once the mail program has taken the message; `done(false)` when it could not (the user has
    // been told). Called exactly once, later, on the main loop.
    using Done = std::function<void(bool handedOver)>;

    virtual ~Mailer() = default;
    virtual void handOff(const MailMessage &message, Done done) = 0;
};

// The freedesktop hand-off: `xdg-email` with an argument list. The attachment goes out as a fresh copy in a
// folder of its own inside the private working folder, so a later rendering cannot change the file while the
// mail program still reads it. A recipient that is not a valid address is left out and the user told. A web
// mailer cannot take the file: the message opens without it, the user is told and the file's folder shown.
class XdgEmailMailer final : public QObject, public Mailer
{
    Q_OBJECT
public:
    XdgEmailMailer(QString workingFolder, Alerts &alerts, Desktop &desktop, Log &log,
                   QString program = QStringLiteral("xdg-email"), QObject *parent = nullptr);

    void handOff(const MailMessage &message, Done done) override;

private:
    QString freshCopy(const QString &file);
    void failed(const QString &reason, const QString &folder, const Done &done);
    // Tells the user, shows `folder` (when given) and answers `done(false)`.
    void notHandedOver(const QString &title, const QString &reason, const QString &folder, const Done &done);

    QString m_workingFolder;
    Alerts &m_alerts;
    Desktop &m_desktop;
    Log &m_log;
    QString m_program;
};

} // namespace keft
