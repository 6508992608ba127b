/*
 * Backs up and restores the whole SQLite store, not record dictionaries, through the helpers of
 * databasefiles. writeStoreCopy writes a backup. restoreFrom stages the chosen file beside the
 * live store, then swaps it in through the LiveStore callbacks. Two pairs of user actions offer
 * this with different extensions. restoreAutomaticallyFromSandbox takes the store from the
 * application-files folder under the home given at construction. Failures are logged and shown
 * through errorAlert with the backupFailed or restoreFailed text; a cancelled panel ends an action
 * silently.
 */
#include "records/backup/storebackups.h"
#include "records/helpers/localizedstring.h"

#include "records/backup/databasefiles.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "records/storelocation/storepaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace keft {

namespace {

Alert errorAlert(const QString &message)
{
    return {localizedString("Error!"), message, {QStringLiteral("OK")}};
}

QString backupFailed(const QString &error)
{
    return localizedString("The backup could not be written.\n\n%1").arg(error);
}

QString restoreFailed(const QString &error)
{
    return localizedString("The backup could not be restored. Your data is left as it was.\n\n%1").arg(error);
}

} // namespace

// The LiveStore callbacks are kept for the life of this object and used by every restore.
StoreBackups::StoreBackups(Session &session, LiveStore live, QString home)
    : m_session(session)
    , m_live(std::move(live))
    , m_home(std::move(home))
{
}

// The live store stays where it is: the backup is a copy of it written beside the chosen name as "N.keft2db".
void StoreBackups::backupCompleteKeftData()
{
    const Services &services = m_session.services();
    ObjectContext *context = m_session.context();
    if (!context)
        return;
    // commitEditing is optional; when set and failing, the failure is only logged and the save
    // below is still tried.
    if (commitEditing && !commitEditing())
        services.log.line(QStringLiteral("AppDelegate:backupCompleteKeftData: unable to commit editing before saving"));
    QString error;
    // The user learns that the pending changes are not in the store; the backup of what is saved still goes ahead.
    if (!context->save(&error))
        services.alerts.runModal({localizedString("The changes could not be saved."), error, {localizedString("OK")}});
    const std::optional<QString> chosen = services.filePanels.askSavePath(
        {localizedString("Backup Pelvo Database"), localizedString("Pelvo Database"), {QStringLiteral("zdat")}, QString()});
    if (!chosen)
        return;
    const QFileInfo info(*chosen);
    // Only the last suffix is replaced: "/x/My.Data.zdat" becomes "/x/My.Data.keft2db".
    const QString target = QStringLiteral("%1/%2.keft2db").arg(info.absolutePath(), info.completeBaseName());
    if (!writeStoreCopy(*context, target, FileMode::UsersChoice, &error)) {
        services.log.line(QStringLiteral("Unable to add migratePersistentStore: %1").arg(error));
        services.alerts.runModal(errorAlert(backupFailed(error)));
    }
}

// The staged copy sits at stagingPathFor beside the live store, so the swap's renames stay in that
// folder. replaceLiveStore runs only when staging copied and verified the file, so a bad choice
// never closes the live store.
bool StoreBackups::restoreFrom(const QString &chosen, QString *error)
{
    const QString staged = stagingPathFor(m_live.path());
    return stageDatabase(chosen, staged, error) && replaceLiveStore(m_live, staged, error);
}

void StoreBackups::restoreCompleteKeftData()
{
    const Services &services = m_session.services();
    const Alert warning{localizedString("Warning!"),
                        localizedString("You are about to restore your entire Pelvo database from a backup. This will "
                           "irretrievably replace any existing data. Do you really want to do that?"),
                        {localizedString("Restore…"), localizedString("Cancel")}};
    if (services.alerts.runModal(warning) != DefaultButton)
        return;
    const std::optional<QString> chosen =
        services.filePanels.askOpenPath({localizedString("Restore Pelvo Database"), {QStringLiteral("keft2db")}, false, QString()});
    QString error;
    // A cancelled panel leaves chosen empty and skips both the restore and the alert.
    if (chosen && !restoreFrom(*chosen, &error)) {
        services.log.line(QStringLiteral("Unable to add new store: %1").arg(error));
        services.alerts.runModal(errorAlert(restoreFailed(error)));
    }
}

// Unlike backupCompleteKeftData, no save is made before the copy, and the chosen path is used as
// it stands.
void StoreBackups::backupCDAction()
{
    const Services &services = m_session.services();
    ObjectContext *context = m_session.context();
    if (!context) {
        services.log.line(QStringLiteral("No persistent store found."));
        return;
    }
    const std::optional<QString> chosen = services.filePanels.askSavePath(
        {QString(), localizedString("Pelvo Database Backup.sqlite"), {QStringLiteral("sqlite")}, QString()});
    if (!chosen)
        return;
    QString error;
    if (writeStoreCopy(*context, *chosen, FileMode::UsersChoice, &error)) {
        services.log.line(QStringLiteral("Database exported successfully to %1").arg(*chosen));
    } else {
        services.log.line(QStringLiteral("Failed to export database: %1").arg(error));
        services.alerts.runModal(errorAlert(backupFailed(error)));
    }
}

void StoreBackups::restoreCDAction()
{
    const Services &services = m_session.services();
    // A context must be open to go on, though restoreFrom does not use it.
    if (!m_session.context()) {
        services.log.line(QStringLiteral("No persistent store found."));
        return;
    }
    const std::optional<QString> chosen =
        services.filePanels.askOpenPath({QString(), {QStringLiteral("sqlite")}, false, QString()});
    if (!chosen)
        return;
    QString error;
    if (restoreFrom(*chosen, &error)) {
        services.log.line(QStringLiteral("Database imported successfully from %1").arg(*chosen));
    } else {
        services.log.line(QStringLiteral("Failed to copy backup file: %1").arg(error));
        services.alerts.runModal(errorAlert(restoreFailed(error)));
    }
}

void StoreBackups::restoreAutomaticallyFromSandbox()
{
    const Services &services = m_session.services();
    const QString source =
        QDir(storepaths::applicationFilesFolder(m_home)).filePath(storepaths::kStoreFileName);
    const Alert failed{localizedString("Error!"),
                       localizedString("Could not restore Keft database automatically. Please do this by hand. In case of "
                          "problems, simply contact the Tessu support."),
                       {QStringLiteral("OK")}};
    if (!QFileInfo::exists(source)) {
        services.alerts.runModal(failed);
        return;
    }
    // The store already lives there: replacing it with itself would only risk it.
    if (storepaths::sameFile(source, m_live.path()))
        return;
    services.log.line(QStringLiteral("restoreAutomaticallyFromSandbox '%1'.").arg(source));
    QString error;
    // After a failed swap replaceLiveStore has already reopened the previous store, so only the
    // alert remains.
    if (!restoreFrom(source, &error)) {
        services.log.line(QStringLiteral("Failed to create writable database file with message '%1'.").arg(error));
        services.alerts.runModal(failed);
        return;
    }
    // The context is taken again after the restore, since reopen handed the session a new one.
    m_session.saveContext();
    ObjectContext *context = m_session.context();
    if (!context || !writeStoreCopy(*context, m_session.backupPath(), FileMode::Private, &error))
        services.alerts.runModal(errorAlert(backupFailed(error)));
    // Set once the restore has succeeded, even when the copy to backupPath failed; a failed
    // restore returns before reaching it.
    m_session.defaults().set(setting::isNONMASAppSwitchedV2ToNonSandboxed, true);
}

} // namespace keft
