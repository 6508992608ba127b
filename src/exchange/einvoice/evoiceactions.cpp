/*
 * Carries an invoice to an e-invoice XML file, either through a save panel or into the working
 * folder for mailing. Each path first recalculates the invoice and checks its requirements. It
 * then writes the XML with QSaveFile, so an existing file is replaced only by a complete one, and
 * on success it may mark the invoice as sent. All outside effects go through the
 * EvoiceEnvironment: settings, clock, log, alerts, file panels and the optional recalculation.
 * Failures are logged and shown in an alert, and the functions then return false or nothing.
 */
#include "exchange/einvoice/evoiceactions.h"
#include "records/helpers/localizedstring.h"

#include "exchange/einvoice/evoicerequirements.h"
#include "exchange/einvoice/evoicexmlwriter.h"
#include "records/helpers/privatefiles.h"
#include "records/services/alerts.h"
#include "records/services/filepanels.h"
#include "records/services/log.h"
#include "records/settings/userdefaults.h"
#include "records/store/documentkind.h"
#include "records/store/documentstatus.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace keft {

namespace {

// Slashes would create subfolders and control characters are unfit in names, so both are replaced.
// Example: "A/B" becomes "A-B".
QString fileNamePart(QString text)
{
    for (QChar &c : text) {
        if (c == u'/')
            c = u'-';
        else if (c.unicode() < 0x20)
            c = u' ';
    }
    return text;
}

bool checkedOrRefused(Record &invoice, const EvoiceEnvironment &env)
{
    QString failure;
    if (isEvoiceActionPossible(invoice, env, &failure))
        return true;
    // The failure text from the requirement check is what the user sees.
    showEvoiceActionErrorAlert(env.alerts, failure);
    return false;
}

// Writes the e-invoice to `path`, replacing what is there only once the new file is complete.
bool writeEvoice(Record &invoice, const EvoiceEnvironment &env, const QString &path, FileMode mode)
{
    QString refusal;
    const QString xml = evoiceXMLString(invoice, env.defaults, env.clock, &refusal);
    // A non-empty refusal means nothing is written, even if some XML text came back.
    if (!refusal.isEmpty()) {
        env.log.line(QStringLiteral("Error saving file: %1").arg(refusal));
        showEvoiceActionErrorAlert(env.alerts, refusal);
        return false;
    }
    QSaveFile file(path);
    // The file mode is applied before any bytes go in, and commit() only puts the finished file
    // into place. Any failed step leaves the old file untouched.
    const bool written = file.open(QIODevice::WriteOnly) && applyFileMode(file, mode) && file.write(xml.toUtf8()) >= 0
                         && file.commit();
    if (written) {
        env.log.line(QStringLiteral("File saved successfully at %1").arg(path));
        return true;
    }
    env.log.line(QStringLiteral("Error saving file: %1").arg(file.errorString()));
    env.alerts.runModal({localizedString("Error!"),
                         localizedString("The E-Invoice XML file could not be saved at %1: %2").arg(path, file.errorString()),
                         {QStringLiteral("OK")}});
    return false;
}

bool ensurePrivateFolder(const QString &folder)
{
    // An existing folder is used as it is. Only a newly made folder gets owner-only permissions,
    // and only the last folder of the path gets them.
    if (QDir(folder).exists())
        return true;
    return QDir().mkpath(folder)
           && QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

bool isEvoiceActionPossible(Record &invoice, const EvoiceEnvironment &env, QString *failure)
{
    // Recalculation runs first so the check sees the current totals. It changes the invoice
    // itself.
    if (env.recalculate)
        env.recalculate(invoice);
    const QString reason = evoiceRequirementFailure(evoiceSnapshot(invoice, env.defaults));
    if (failure)
        *failure = reason;
    // An empty reason means every requirement holds. The reason is handed out even then, as an
    // empty string.
    return reason.isEmpty();
}

QString evoiceFileName(const Record &invoice, const UserDefaults &defaults)
{
    // File systems refuse names above 255 bytes; a long title must not make the mail fail.
    constexpr qsizetype kMaxStemBytes = 240;
    QString stem = fileNamePart(QStringLiteral("%1 - %2 - %3")
                                    .arg(defaults.value(setting::prefsSupplierLegalName),
                                         invoice.text(attr::title), invoice.text(attr::number)));
    // The stem is cut by UTF-8 bytes, not by characters. When the last unit is a low surrogate the
    // whole pair is removed, so no half character remains. With ".xml" added, the name stays at
    // most 244 bytes.
    while (stem.toUtf8().size() > kMaxStemBytes)
        stem.chop(stem.size() > 1 && stem.back().isLowSurrogate() ? 2 : 1);
    return stem + QStringLiteral(".xml");
}

bool exportEvoiceAction(Record &invoice, const EvoiceEnvironment &env)
{
    env.log.line(QStringLiteral("exportEvoiceAction"));
    // The requirement check happens here, because writeEvoiceXMLToDisk runs none of its own.
    return checkedOrRefused(invoice, env) && writeEvoiceXMLToDisk(invoice, env);
}

bool writeEvoiceXMLToDisk(Record &invoice, const EvoiceEnvironment &env)
{
    SavePanelRequest request;
    request.title = localizedString("Save E-Invoice XML File");
    request.message = localizedString("Choose a location to save your E-Invoice XML file.");
    request.proposedName = evoiceFileName(invoice, env.defaults);
    request.allowedExtensions = {QStringLiteral("xml")};
    const std::optional<QString> path = env.filePanels.askSavePath(request);
    // A cancelled panel or an empty path returns false without an alert. The invoice is marked
    // only after a successful write.
    if (!path || path->isEmpty() || !writeEvoice(invoice, env, *path, FileMode::UsersChoice))
        return false;
    markEvoiceSent(invoice, env);
    return true;
}

std::optional<QString> mailEvoiceAction(Record &invoice, const EvoiceEnvironment &env)
{
    // The invoice is marked only when a file was written.
    std::optional<QString> path = writeEvoiceForMail(invoice, env);
    if (path)
        markEvoiceSent(invoice, env);
    return path;
}

std::optional<QString> writeEvoiceForMail(Record &invoice, const EvoiceEnvironment &env)
{
    env.log.line(QStringLiteral("mailEvoiceAction"));
    if (!checkedOrRefused(invoice, env))
        return std::nullopt;
    // The working folder is made before writing, because QSaveFile does not create folders.
    if (!ensurePrivateFolder(env.workingFolder)) {
        env.log.line(QStringLiteral("Error saving file: cannot create %1").arg(env.workingFolder));
        env.alerts.runModal({localizedString("Error!"), localizedString("The folder %1 could not be created.").arg(env.workingFolder),
                             {QStringLiteral("OK")}});
        return std::nullopt;
    }
    // The name is the same one the save panel would propose, so mailing the same invoice again
    // replaces the earlier file.
    const QString path = QDir(env.workingFolder).filePath(evoiceFileName(invoice, env.defaults));
    env.log.line(path);
    if (!writeEvoice(invoice, env, path, FileMode::Private))
        return std::nullopt;
    return path;
}

void markEvoiceSent(Record &invoice, const EvoiceEnvironment &env)
{
    // Only an invoice document still in a created status is promoted to Sent, and only when the
    // setting asks for it.
    if (!isInvoice(documentKind(invoice)) || !env.defaults.value(setting::markInvoiceAsSent)
        || !isCreated(documentStatus(invoice)))
        return;
    setDocumentStatus(invoice, DocumentStatus::Sent);
    // The status change is followed by a recalculation, as each check is preceded by one.
    if (env.recalculate)
        env.recalculate(invoice);
}

} // namespace keft
