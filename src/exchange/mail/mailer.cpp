/*
 * Hands a mail message to an external program, by default xdg-email, as a child process. handOff
 * checks the attachment, copies it into a new owner-only folder under the working folder's "Mail"
 * subfolder, warns about an unusable recipient and starts the process. The result reaches `done`
 * from the process's signals, or through a queued call when a step fails before the start. failed
 * and notHandedOver share the failure path: they alert the user, may open the copy's folder, and
 * answer false.
 */
#include "exchange/mail/mailer.h"

#include "records/helpers/localizedstring.h"
#include "records/services/alerts.h"
#include "records/services/desktop.h"
#include "records/services/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace keft {

namespace {

// Owner-only rights: 0700 for folders, 0600 for the copied file.
constexpr QFileDevice::Permissions kPrivateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFileDevice::Permissions kPrivateFile = QFile::ReadOwner | QFile::WriteOwner;

bool ensurePrivateFolder(const QString &folder)
{
    // Rights are set on an existing folder too, so one created earlier with wider rights is
    // narrowed.
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return false;
    return QFile::setPermissions(folder, kPrivateFolder);
}

} // namespace

XdgEmailMailer::XdgEmailMailer(QString workingFolder, Alerts &alerts, Desktop &desktop, Log &log, QString program,
                               QObject *parent)
    : QObject(parent)
    , m_workingFolder(std::move(workingFolder))
    , m_alerts(alerts)
    , m_desktop(desktop)
    , m_log(log)
    , m_program(std::move(program))
{
}

QString XdgEmailMailer::freshCopy(const QString &file)
{
    const QString mailFolder = QDir(m_workingFolder).filePath(QStringLiteral("Mail"));
    // A failure here returns "", which handOff reports as a failed copy into the working folder.
    if (!ensurePrivateFolder(m_workingFolder) || !ensurePrivateFolder(mailFolder))
        return {};
    // Each message gets a folder of its own (created 0700) and keeps the file's name, which the recipient sees.
    QTemporaryDir folder(QDir(mailFolder).filePath(QStringLiteral("XXXXXX")));
    if (!folder.isValid())
        return {};
    // The mail program reads the copy after this returns, so the folder must outlive the
    // QTemporaryDir object.
    folder.setAutoRemove(false);
    const QString copy = folder.filePath(QFileInfo(file).fileName());
    if (!QFile::copy(file, copy) || !QFile::setPermissions(copy, kPrivateFile)) {
        // A copy or chmod that fails removes the new folder again, so no half-made folder stays
        // behind.
        folder.remove();
        return {};
    }
    return copy;
}

void XdgEmailMailer::failed(const QString &reason, const QString &folder, const Done &done)
{
    notHandedOver(localizedString("The message could not be handed to your mail program."), reason, folder, done);
}

void XdgEmailMailer::notHandedOver(const QString &title, const QString &reason, const QString &folder,
                                   const Done &done)
{
    m_alerts.runModal({title, reason, {QStringLiteral("OK")}});
    if (!folder.isEmpty())
        m_desktop.openUrl(QUrl::fromLocalFile(folder));
    // Queued so `done` runs later on the event loop even when failure is found synchronously
    // inside handOff, as the Mailer contract requires.
    QMetaObject::invokeMethod(this, [done] { done(false); }, Qt::QueuedConnection);
}

void XdgEmailMailer::handOff(const MailMessage &message, Done done)
{
    if (!QFileInfo::exists(message.attachment)) {
        m_log.line(QStringLiteral("Mail attachment missing: %1").arg(message.attachment));
        return failed(localizedString("The file to attach is missing."), QString(), done);
    }
    const QString copy = freshCopy(message.attachment);
    if (copy.isEmpty())
        return failed(localizedString("The file could not be copied into %1.").arg(m_workingFolder), QString(), done);
    // A bad or empty recipient does not stop the hand-off; the user is told and xdgEmailArguments
    // leaves the address out.
    if (!isValidMailAddress(message.recipient))
        m_alerts.runModal({localizedString("The message has no recipient."),
                           message.recipient.trimmed().isEmpty()
                               ? localizedString("The document has no e-mail address. Please enter the recipient "
                                                 "in your mail program.")
                               : localizedString("\"%1\" is not a valid e-mail address and was left out. Please "
                                                 "enter the recipient in your mail program.")
                                     .arg(message.recipient),
                           {QStringLiteral("OK")}});

    // A web mailer gets the message as a mailto link, which carries no file: xdg-email drops the attachment and
    // still succeeds. The message is opened all the same, and the user attaches the file from its folder.
    const bool webMailer = m_desktop.isHandledByWebBrowser(QStringLiteral("mailto"));
    QStringList arguments = xdgEmailArguments(message, copy);
    if (webMailer)
        arguments.remove(arguments.indexOf(QStringLiteral("--attach")), 2);

    auto *process = new QProcess(this);
    process->setProgram(m_program);
    process->setArguments(arguments);
    // The program's stderr goes to Keft's own stderr.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString folder = QFileInfo(copy).absolutePath();
    // Only FailedToStart is handled here: a process that never started emits no finished signal,
    // so this is the only place left to delete it and answer `done`; other errors end in finished.
    connect(process, &QProcess::errorOccurred, this, [this, process, folder, done](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        m_log.line(QStringLiteral("Application for %1 not found.").arg(m_program));
        failed(localizedString("No mail program was found. The file is in %1.").arg(folder), folder, done);
    });
    connect(process, &QProcess::finished, this,
            [this, process, folder, done, webMailer](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        // A web mailer that exits 0 has still dropped the attachment, so this counts as not handed
        // over and answers false.
        if (status == QProcess::NormalExit && code == 0 && webMailer) {
            m_log.line(QStringLiteral("Mail handed to a web mailer without its attachment: %1").arg(folder));
            notHandedOver(localizedString("The file was not attached."),
                          localizedString("Your mail program is a web mailer, which cannot take the file from Keft. "
                                          "The message is open there: please attach the file from %1 yourself.")
                              .arg(folder),
                          folder, done);
            return;
        }
        if (status == QProcess::NormalExit && code == 0) {
            m_log.line(QStringLiteral("App launched successfully: %1").arg(m_program));
            done(true);
            return;
        }
        // A non-zero exit or a crash both end here; on a crash the logged code says nothing.
        m_log.line(QStringLiteral("Failed to launch app: %1 exited with %2").arg(m_program).arg(code));
        failed(localizedString("Your mail program could not take the message. The file is in %1.").arg(folder),
               folder, done);
    });
    process->start();
}

} // namespace keft
