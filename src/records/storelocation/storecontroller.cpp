/*
 * Owns the store's one object context and decides where its file lives. The store opens on the
 * first request for the context, after a one-time question when the version flag calls for it. The
 * controller saves the store, moves it when the custom-folder settings change, and replaces it
 * with the free edition's store. The open context is registered with the session; closeStore and
 * the destructor take it back only while the session still points at it. Moves and imports write
 * the new settings to disk only after the store is complete at its place, and then restart the
 * program through relaunch.
 */
#include "records/storelocation/storecontroller.h"
#include "records/helpers/localizedstring.h"

#include "records/backup/databasefiles.h"
#include "records/helpers/privatefiles.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/storelocation/storepaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace keft {

namespace {

// Reads the free edition's settings, every key but the store's place: the imported store lies at this edition's
// place, and the free edition's idea of it would make the next start open another store.
bool readFreeEditionSettings(const QString &file, QVariantMap *settings, QString *error)
{
    QString reason;
    // On failure the caller sees only the localized message with the reason appended. When the
    // reason is empty, trimmed drops the space left after the sentence.
    if (!readSettingsFile(file, settings, &reason)) {
        *error = localizedString("The settings of Keft free cannot be read. %1").arg(reason).trimmed();
        return false;
    }
    settings->remove(setting::useCustomPath.key());
    settings->remove(setting::customDatabasePath.key());
    return true;
}

} // namespace

StoreController::StoreController(Session &session, ApplicationControl &application, QString home, Hooks hooks)
    : m_session(session)
    , m_application(application)
    , m_home(std::move(home))
    , m_hooks(std::move(hooks))
    , m_firstCenterAtLaunch(session.defaults().value(setting::firstCenter))
{
}

StoreController::~StoreController()
{
    // The session may by now hold another context. It is cleared only while it still points at the
    // one owned here, so the session never keeps a pointer to a context that the unique_ptr is
    // about to delete.
    if (m_session.context() == m_context.get())
        m_session.setContext(nullptr);
}

QString StoreController::applicationFilesDirectory() const
{
    const QString folder = storepaths::applicationFilesFolder(m_home);
    // The folder is made here only while the container folder does not exist yet. When the
    // container exists, checking and creating the folder is left to ensureStoreFolder.
    if (!QFileInfo::exists(storepaths::containerFolder(m_home)))
        privatefiles::makeFolder(folder);
    return folder;
}

void StoreController::presentError(const QString &description, const QString &reason)
{
    // The log gets description and reason on one line, joined by a space only when there is a
    // reason. The alert shows them as title and text, with a single OK button.
    m_session.services().log.line(reason.isEmpty() ? description : description + QLatin1Char(' ') + reason);
    m_session.services().alerts.runModal(
        {description, reason, {localizedString("OK")}});
}

ObjectContext *StoreController::managedObjectContext()
{
    // An open context is returned at once. After the update question was declined, no new attempt
    // is ever made.
    if (m_context)
        return m_context.get();
    if (m_declined)
        return nullptr;
    if (!openStore()) {
        // openStore already showed its own alert for a bad folder or a failed open, so in those
        // cases this generic alert follows it. After a refusal, only the refusal is shown.
        if (!m_declined)
            presentError(localizedString("Failed to initialize the store"), localizedString("There was an error building up the data file."));
        return nullptr;
    }
    // The context is registered with the session only after a successful open, so the session's
    // context stays null while the store is unavailable.
    m_session.setContext(m_context.get());
    return m_context.get();
}

bool StoreController::ensureStoreFolder()
{
    const QString folder = applicationFilesDirectory();
    const QFileInfo info(folder);
    // A file in the folder's place cannot hold the store, so opening stops here with an alert.
    if (info.exists() && !info.isDir()) {
        presentError(localizedString("Expected a folder to store application data, found a file (%1).").arg(folder));
        return false;
    }
    if (!info.exists() && !privatefiles::makeFolder(folder)) {
        presentError(localizedString("The folder %1 could not be created.").arg(folder));
        return false;
    }
    return true;
}

bool StoreController::openStore()
{
    UserDefaults &defaults = m_session.defaults();
    Services services = m_session.services();
    // When firstCenter was unset as the process began, there is no store from before to update,
    // and the flag is set without asking. Otherwise the question comes on each open until the flag
    // is set.
    if (!m_firstCenterAtLaunch) {
        defaults.set(setting::is20MigrationDone, true);
    } else if (!defaults.value(setting::is20MigrationDone)) {
        const int answer = services.alerts.runModal(
            {localizedString("Warning!"),
             localizedString("Keft 2 comes with new features that require the database to be updated.\nOnce updated you will not "
                "be able to open and edit it with an older version of Keft.\n\nIn case you don't want to upgrade to "
                "Keft 2 - which is a paid upgrade - you need to quit Keft 2 right now and just continue working "
                "with Keft 1.\n\nDo you want to update the database and use Keft 2?"),
             {localizedString("Don't Update Database and Quit Keft 2"), localizedString("Update Database And Use Keft 2")}});
        // Any answer other than AlternateButton declines. The window turns transparent and the
        // program ends a tenth of a second later from the scheduler. m_declined keeps
        // managedObjectContext from opening or asking again in the meantime.
        if (answer != AlternateButton) {
            services.log.line(QStringLiteral("terminate!"));
            m_application.makeMainWindowTransparent();
            services.scheduler.schedule(0.1, [this] { m_application.terminate(); });
            m_declined = true;
            return false;
        }
        // The flag is set before the store opens, so the question never returns. restartApp's
        // message follows three seconds later.
        defaults.set(setting::is20MigrationDone, true);
        services.scheduler.schedule(3.0, [this] { restartApp(); });
    }
    if (!ensureStoreFolder())
        return false;
    // An empty result means the custom path is on without an absolute folder.
    m_storeURL = storepaths::storeFileFor(defaults.value(setting::useCustomPath),
                                          defaults.value(setting::customDatabasePath), m_home);
    QString error;
    // The chosen custom folder is neither checked nor created: a missing one is the user's to fix.
    if (m_storeURL.isEmpty()) {
        error = localizedString("No folder is chosen for the database.");
    } else if (!QFileInfo(m_storeURL).absoluteDir().exists()) {
        error = localizedString("The folder %1 does not exist.").arg(QFileInfo(m_storeURL).absolutePath());
    } else {
        // recoverInterruptedSwap runs on the store path before the open; a non-empty result is
        // only logged.
        const QString recoveredFrom = recoverInterruptedSwap(m_storeURL);
        if (!recoveredFrom.isEmpty())
            services.log.line(QStringLiteral("The database was brought back from %1.").arg(recoveredFrom));
        m_context = ObjectContext::open(m_storeURL, &error);
    }
    // Both path errors above and a failed open arrive here with a null context; `error` tells
    // which.
    if (!m_context) {
        presentError(localizedString("The database could not be opened."), error);
        return false;
    }
    // The seeding itself records that it is done, once the designs are really in the store.
    if (!defaults.value(setting::isKeft2TemplateLoadingDone) && m_hooks.loadKeft2Template)
        services.scheduler.schedule(1.3, m_hooks.loadKeft2Template);
    return true;
}

bool StoreController::saveAction()
{
    // With no store open there is nothing to save, and that counts as success. A failed save shows
    // its reason and returns false.
    if (!m_context)
        return true;
    QString error;
    if (m_context->save(&error))
        return true;
    presentError(localizedString("The changes could not be saved."), error);
    return false;
}

void StoreController::restartApp()
{
    // Only shows that the update finished. openStore schedules it three seconds after the user
    // agreed to update.
    m_session.services().alerts.runModal(
        {localizedString("Database Updated"),
         localizedString("The database was successfully updated. In case your old invoices don't show up just restart Keft 2 and "
            "everything will be fine."),
         {localizedString("OK")}});
}

bool StoreController::askToReplaceStoreAt(const QString &target)
{
    const int answer = m_session.services().alerts.runModal(
        {localizedString("Warning!"),
         localizedString("The folder you chose already holds a Keft database (%1).\n\nDo you want to replace it with the database "
            "you are using now?")
             .arg(target),
         {localizedString("Replace Database"), localizedString("Cancel")}});
    // True only for DefaultButton; any other answer keeps the file at the target.
    return answer == DefaultButton;
}

// Points the settings back at the folder of `storeFile`, the store that stays in use.
void StoreController::restoreLocationSettings(const QString &storeFile)
{
    UserDefaults &defaults = m_session.defaults();
    const QString folder = QFileInfo(storeFile).absolutePath();
    // sameFile ignores how the path is written. Example: a store file in /data/books gives custom
    // true and customDatabasePath "/data/books". The store file in the application files folder
    // gives custom false and leaves customDatabasePath as it was.
    const bool custom = !storepaths::sameFile(storeFile, QDir(storepaths::applicationFilesFolder(m_home))
                                                             .filePath(storepaths::kStoreFileName));
    defaults.set(setting::useCustomPath, custom);
    if (custom)
        defaults.set(setting::customDatabasePath, folder);
    // Written to disk at once, so a kill right after still finds settings that name this store.
    defaults.synchronize();
}

void StoreController::customPathChanged()
{
    Services services = m_session.services();
    UserDefaults &defaults = m_session.defaults();
    services.log.line(QStringLiteral("customPathChanged"));
    // The design selection goes into the settings before the relaunch at the end.
    defaults.set(setting::selectedDesign, m_session.designArrayController.storedSelectionIndex());
    defaults.set(setting::isNONMASAppSwitchedV2, true);
    // The settings in memory already name the new place. On disk they name the store in use until the store is
    // complete at the new place, so that a start after a kill at any instant of the move opens one of the two,
    // never a missing or half-written file.
    const QVariant useCustomPath = defaults.object(setting::useCustomPath);
    // The new values are kept here because restoreLocationSettings below overwrites the settings
    // with the old place. They go back in only at the end.
    const QVariant customDatabasePath = defaults.object(setting::customDatabasePath);
    // target is computed from the new values before anything reverts them.
    const QString target = storepaths::storeFileFor(defaults.value(setting::useCustomPath),
                                                    defaults.value(setting::customDatabasePath), m_home);
    // With a store open, m_storeURL is still the old place, and the settings on disk name it for
    // the whole move. With none open, openStore below opens at the new place, source equals
    // target, and nothing is copied.
    if (m_context)
        restoreLocationSettings(m_storeURL);
    // The backup hook runs before the store is opened or copied.
    if (m_hooks.backupCompleteKeftData)
        m_hooks.backupCompleteKeftData();
    // The open failed or was declined, and its alert was shown. The new place stays only in the
    // settings in memory.
    if (!managedObjectContext())
        return;
    const QString source = m_storeURL;
    if (target.isEmpty()) {
        restoreLocationSettings(source);
        presentError(localizedString("Error!"),
                     localizedString("The database could not be moved: no folder is chosen for it.\n\nKeft keeps "
                                     "using the database at its previous place."));
        return;
    }
    // The same file, however it is written, needs no copy; only the settings are written.
    if (!storepaths::sameFile(source, target)) {
        if (QFileInfo::exists(target) && !askToReplaceStoreAt(target)) {
            restoreLocationSettings(source);
            return;
        }
        QString error;
        // A missing target folder is not created; it fails the move like a failed save or copy.
        if (!QFileInfo(target).absoluteDir().exists())
            error = localizedString("The folder %1 does not exist.").arg(QFileInfo(target).absolutePath());
        // Pending edits are saved before the copy, so the copy at the target holds them. The chain
        // stops at the first failure, with that step's reason in `error`. The settings on disk
        // then go back to the source, which stays in use.
        if (!error.isEmpty() || !m_context->save(&error)
            || !writeStoreCopy(*m_context, target, FileMode::Private, &error)) {
            restoreLocationSettings(source);
            presentError(localizedString("Error!"),
                         localizedString("The database could not be moved to %1.\n\n%2\n\nKeft keeps using the "
                                         "database at its previous place.")
                             .arg(QFileInfo(target).absolutePath(), error));
            return;
        }
        m_storeURL = target;
    }
    // Only now does the new place reach the disk. A failed synchronize is shown, but the relaunch
    // still follows.
    defaults.setObject(setting::useCustomPath, useCustomPath);
    defaults.setObject(setting::customDatabasePath, customDatabasePath);
    QString error;
    if (!defaults.synchronize(&error))
        presentError(localizedString("The settings could not be saved."), error);
    relaunch();
}

void StoreController::freeCD()
{
    // Offered from the menu: missing free-edition settings give an alert. Otherwise the import
    // runs only for DefaultButton.
    if (!QFileInfo::exists(storepaths::freeEditionSettingsFile(m_home))) {
        m_session.services().alerts.runModal(
            {localizedString("Error!"),
             localizedString("Sorry - but there is no Keft free data available. It looks like you never actually used the free "
                "version of Keft or that you have deleted its data."),
             {localizedString("OK")}});
        return;
    }
    const int answer = m_session.services().alerts.runModal(
        {localizedString("Migration from Keft free"),
         localizedString("You are about to migrate all you invoices and settings from the free Version of Keft into this full "
            "version. This will replace any existing invoices and settings.\n\nDo you really want to do that now?"),
         {localizedString("Migrate invoices and settings from Keft free"), localizedString("Cancel")}});
    if (answer == DefaultButton)
        importFromCD();
}

void StoreController::checkCD()
{
    // The preferences window closes first in every case. The offer stays silent once
    // isMigrationFromFreeDone is set, which delayedRestart does after an import, or when the free
    // edition left no settings file.
    m_application.closePreferencesWindow();
    if (m_session.defaults().value(setting::isMigrationFromFreeDone))
        return;
    if (!QFileInfo::exists(storepaths::freeEditionSettingsFile(m_home)))
        return;
    const int answer = m_session.services().alerts.runModal(
        {localizedString("Migration from Keft free"),
         localizedString("It looks like you have been using the free version of Keft.\n\nIf you like, you can now migrate all your "
            "invoices and all your settings into this full version.\n\nThis will replace any existing invoices and "
            "settings. Do you want to import them now?\n\nYou can do this at any time from within the 'File' menu "
            "as well."),
         {localizedString("Migrate data from Keft free"), localizedString("Cancel")}});
    if (answer == DefaultButton)
        importFromCD();
}

void StoreController::importFromCD()
{
    Services services = m_session.services();
    services.log.line(QStringLiteral("IMPORT FROM FREE!!!"));
    const QString freeStore = storepaths::freeEditionStoreFile(m_home);
    // The callers check the free edition's settings file; its store file can be missing on its
    // own, so it is checked here.
    if (!QFileInfo::exists(freeStore)) {
        services.alerts.runModal(
            {localizedString("Error!"),
             localizedString("Sorry - but there is no Keft free data available. It looks like you never actually used the free "
                "version of Keft or that you have deleted its data."),
             {localizedString("OK")}});
        return;
    }
    services.log.line(QStringLiteral("freeURL1 available"));
    // The live store must be open so its edits can be saved and the store replaced; a failed open
    // has shown its alert.
    if (!managedObjectContext())
        return;
    // All or nothing. The free edition's store is checked on a private copy before anything changes; the user's
    // pending edits are saved next, so the store they are in is the one kept as ".bak" and put back on failure;
    // the settings are merged only once the store is in place.
    QVariantMap settings;
    QString error;
    const QString staged = stagingPathFor(m_storeURL);
    // The chain stops at the first failing step, with its reason in `error`. The free store is
    // checked on the staged copy, not in the live store. `settings` is merged only when every step
    // succeeded.
    const bool imported = readFreeEditionSettings(storepaths::freeEditionSettingsFile(m_home), &settings, &error)
                          && stageDatabase(freeStore, staged, &error) && m_context->save(&error)
                          && replaceLiveStore(liveStore(), staged, &error);
    if (!imported) {
        // A staged copy left by a failed step is removed; the live store and the settings are not
        // changed.
        removeDatabase(staged);
        presentError(localizedString("Error!"),
                     localizedString("The data of Keft free could not be imported. Your data is left as it was.\n\n%1")
                         .arg(error));
        return;
    }
    // The two store-place keys were removed when the settings were read, so the merge keeps this
    // edition's place, where the imported store now lies.
    m_session.defaults().merge(settings);
    m_session.defaults().synchronize();
    m_application.endAssistantSheet();
    // The sheet ends first; the flags and the relaunch follow two seconds later from the
    // scheduler.
    services.scheduler.schedule(2.0, [this] { delayedRestart(); });
}

void StoreController::delayedRestart()
{
    UserDefaults &defaults = m_session.defaults();
    // All three flags are on disk before the relaunch, so checkCD stays silent on the next start.
    for (const Setting<bool> &done :
         {setting::isAssiDone, setting::justMigratedFrommFree, setting::isMigrationFromFreeDone})
        defaults.set(done, true);
    defaults.synchronize();
    relaunch();
}

void StoreController::relaunch()
{
    // The program's path reaches the shell as $0, never as part of the command text.
    m_session.services().desktop.startDetached(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("sleep 1; exec \"$0\""), m_application.applicationPath()});
    // Termination is asked right after the detached shell starts. The shell's one-second sleep
    // lets this process end before the new one starts.
    m_application.terminate();
}

void StoreController::threadedIcloudCheck()
{
    // There is no iCloud container on this platform.
    m_session.defaults().set(setting::isiCloudAvailable, false);
}

void StoreController::iCloudNF()
{
    UserDefaults &defaults = m_session.defaults();
    defaults.set(setting::isICloudAllowed, true);
    defaults.synchronize();
    m_session.services().log.line(defaults.value(setting::isCloudEnabled) ? QStringLiteral("iCloudNF: YES")
                                                                     : QStringLiteral("iCloudNF: NO"));
}

void StoreController::didChangeStoreNF()
{
    m_session.services().log.line(QStringLiteral("\n\n*****didChangeStoreNF******"));
}

LiveStore StoreController::liveStore()
{
    // The callbacks give the current store path, close the store, and reopen it through
    // managedObjectContext; the last member is left default. They capture this, so the LiveStore
    // must not be used after the controller is gone.
    return {[this] { return m_storeURL; }, [this] { closeStore(); }, [this] { return managedObjectContext(); }, {}};
}

void StoreController::closeStore()
{
    // As in the destructor, the session drops its pointer before the context is deleted. The next
    // managedObjectContext call opens the store again from the current settings.
    if (m_session.context() == m_context.get())
        m_session.setContext(nullptr);
    m_context.reset();
}

} // namespace keft
