/*
 * Backs up and restores records as record-dictionary files through the helpers of recordfiles: the
 * documents and the item catalogue each through a save or open panel, and the documents also
 * automatically at the session's backupPath. A Kind holds what differs between the two manual
 * backups (titles, extension, warning, list to rearrange), so backup, restore and restoreFile
 * serve both. Each path needs the session's context and returns early without one. A restore reads
 * and parses the whole file before replaceAllRecords touches the store. createBackup gates the
 * start-up backup on user defaults before doTheNewBackup writes it.
 */
#include "records/backup/recordbackups.h"
#include "records/helpers/localizedstring.h"

#include "records/backup/recordfiles.h"
#include "records/helpers/privatefiles.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace keft {

namespace {

// These are untranslated source texts; localizedString translates them where they are shown, and
// %1 takes the error text.
const char *const kBackupFailed = QT_TRANSLATE_NOOP("Keft", "The backup could not be written.\n\n%1");
const char *const kRestoreFailed =
    QT_TRANSLATE_NOOP("Keft", "The backup could not be restored. Your data is left as it was.\n\n%1");

// What tells the document backup from the catalogue backup.
struct Kind
{
    // The entity whose records are fetched for a backup and replaced by a restore.
    QString entity;
    const char *saveTitle;
    const char *proposedName;
    QString extension;
    const char *restoreTitle;
    const char *warning;
    // A pointer to the Session member whose list is rearranged after a restore, applied as
    // session.*list.
    ListController Session::*list;
};

const Kind &invoicesKind()
{
    // Built on the first call and returned by reference, so every caller shares the one instance.
    static const Kind kind{
        entity::Invoice,
        QT_TRANSLATE_NOOP("Keft", "Backup Keft Invoices"),
        QT_TRANSLATE_NOOP("Keft", "Keft Invoices"),
        QStringLiteral("keftinvoices"),
        QT_TRANSLATE_NOOP("Keft", "Restore Keft Invoices"),
        QT_TRANSLATE_NOOP("Keft", "You are about to restore your Keft invoices from a backup. This will irretrievably "
                                  "replace any existing invoices. Do you really want to do that?"),
        &Session::invoicesController};
    return kind;
}

const Kind &itemsKind()
{
    static const Kind kind{
        entity::RecentItem,
        QT_TRANSLATE_NOOP("Keft", "Backup Keft Items"),
        QT_TRANSLATE_NOOP("Keft", "Keft Items"),
        QStringLiteral("keftitems"),
        QT_TRANSLATE_NOOP("Keft", "Restore Keft Items"),
        QT_TRANSLATE_NOOP("Keft", "You are about to restore your Keft items from a backup. This will irretrievably "
                                  "replace any existing items. Do you really want to do that?"),
        &Session::recentItemsController};
    return kind;
}

// Pending edits are saved before the fetch, so the file holds what the store holds. The bytes are
// built before the panel opens, and a cancelled panel writes nothing and shows nothing.
void backup(Session &session, const Kind &kind)
{
    ObjectContext *context = session.context();
    if (!context)
        return;
    session.saveContext();
    const QByteArray bytes = recordBackupBytes(context->fetchAll(kind.entity));
    const std::optional<QString> path = session.services().filePanels.askSavePath(
        {localizedString(kind.saveTitle), localizedString(kind.proposedName), {kind.extension}, QString()});
    QString error;
    if (path && !writeFileAtomically(*path, bytes, FileMode::UsersChoice, &error))
        session.services().alerts.runModal({localizedString("Error!"), localizedString(kBackupFailed).arg(error), {QStringLiteral("OK")}});
}

// readRecordBackupFile runs first, so a missing, oversized or foreign file fails before any record
// is removed. Both the kind's list and the items list are rearranged whatever the outcome, then
// any error is shown.
bool restoreFile(Session &session, const Kind &kind, const QString &path)
{
    ObjectContext *context = session.context();
    if (!context)
        return false;
    QList<QVariantMap> dictionaries;
    QString error;
    const bool ok = readRecordBackupFile(path, kind.entity, &dictionaries, &error)
                    && replaceAllRecords(*context, kind.entity, std::move(dictionaries), &error);
    (session.*kind.list).rearrange();
    session.itemsController.rearrange();
    if (!ok)
        session.services().alerts.runModal({localizedString("Error!"), localizedString(kRestoreFailed).arg(error), {QStringLiteral("OK")}});
    return ok;
}

// Any answer but DefaultButton ends the restore before a panel opens.
void restore(Session &session, const Kind &kind)
{
    const Services &services = session.services();
    if (services.alerts.runModal({localizedString("Warning!"), localizedString(kind.warning), {localizedString("Restore…"), localizedString("Cancel")}}) != DefaultButton)
        return;
    const std::optional<QString> path =
        services.filePanels.askOpenPath({localizedString(kind.restoreTitle), {kind.extension}, false, QString()});
    if (path)
        restoreFile(session, kind, *path);
}

} // namespace

// Takes the first Documents location Qt reports; with none, the folder part is empty and the
// result is "/Keft_Backup.zdat".
QString createBackupPath()
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    return (folders.isEmpty() ? QString() : folders.first()) + QStringLiteral("/Keft_Backup.zdat");
}

RecordBackups::RecordBackups(Session &session)
    : m_session(session)
{
}

// Each action pairs a direction with a Kind; the documents use the invoice entity.
void RecordBackups::backupKeftData() { backup(m_session, invoicesKind()); }
void RecordBackups::restoreKeftData() { restore(m_session, invoicesKind()); }
void RecordBackups::backupItems() { backup(m_session, itemsKind()); }
void RecordBackups::restoreItems() { restore(m_session, itemsKind()); }

// Three gates in order. While isDatabase2Migrated is unset, this call only sets it and writes
// nothing. Without isNONMASAppSwitchedV2 or a context, nothing happens. A document count unequal
// to fetchedObjectsCount returns unless isCloudEnabled is set: 120 documents against a stored 118,
// with the cloud off, keep the previous backup.
void RecordBackups::createBackup()
{
    UserDefaults &defaults = m_session.defaults();
    ObjectContext *context = m_session.context();
    if (!defaults.value(setting::isDatabase2Migrated)) {
        defaults.set(setting::isDatabase2Migrated, true);
        return;
    }
    if (!defaults.value(setting::isNONMASAppSwitchedV2) || !context)
        return;
    const qint64 count = context->fetchAll(entity::Invoice).size();
    if (count != defaults.value(setting::fetchedObjectsCount) && !defaults.value(setting::isCloudEnabled)) {
        // The number of documents changed since the last quit: the previous backup is kept.
        if (defaults.value(setting::justMigratedFrommFree))
            defaults.set(setting::justMigratedFrommFree, false);
        return;
    }
    doTheNewBackup();
}

// Both failures, the folder and the write, leave their message in error for the log and the sheet.
// A successful write returns without a word.
void RecordBackups::doTheNewBackup()
{
    ObjectContext *context = m_session.context();
    if (!context)
        return;
    const QString path = m_session.backupPath();
    const QString folder = QFileInfo(path).absolutePath();
    QString error;
    // The folder the desktop names for documents is missing in a fresh home; the backup is Keft's, so is the folder
    // it makes for it.
    if (!privatefiles::makeFolder(folder))
        error = localizedString("The folder %1 could not be created.").arg(folder);
    else if (writeFileAtomically(path, recordBackupBytes(context->fetchAll(entity::Invoice)), FileMode::Private, &error))
        return;
    m_session.services().log.line(QStringLiteral("Unable to write the automatic backup: %1").arg(error));
    // Once a run: the user learns that the backup is missing and why, without being told again at each try.
    if (std::exchange(m_failureShown, true))
        return;
    m_session.services().alerts.showSheet(
        {localizedString("Error!"),
         localizedString("The automatic backup could not be written to %1.\n\n%2").arg(path, error),
         {QStringLiteral("OK")}},
        {});
}

// Only existence is checked here. A file that exists but does not read as a backup is reported by
// restoreFile with its reason. No confirmation is asked, unlike the manual restore.
void RecordBackups::restoreFromBackup()
{
    const Services &services = m_session.services();
    const Alert noBackup{localizedString("Error!"),
                         localizedString("No valid backup file available. Please restore your Keft database from your own (Time "
                            "Machine) backups."),
                         {QStringLiteral("OK")}};
    if (!QFileInfo::exists(m_session.backupPath())) {
        services.alerts.runModal(noBackup);
        return;
    }
    restoreFile(m_session, invoicesKind(), m_session.backupPath());
}

} // namespace keft
