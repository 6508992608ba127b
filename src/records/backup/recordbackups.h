#pragma once

#include <QString>

namespace keft {

class Session;

// The automatic backup's file: the user's Documents folder + "/Keft_Backup.zdat" (backupPath).
QString createBackupPath();

// The backups of records as record dictionaries: all documents ("keftinvoices"), the item catalogue
// ("keftitems") and the automatic backup of the documents at the session's backupPath.
class RecordBackups
{
public:
    explicit RecordBackups(Session &session);

    void backupKeftData();
    void restoreKeftData();
    void backupItems();
    void restoreItems();

    // Run once at start-up: writes the automatic backup unless a gate says not to.
    void createBackup();
    // The automatic backup without the gates. A backup that cannot be written is reported once in the life of this
    // object, which the application keeps for its run.
    void doTheNewBackup();
    // Replaces every document with those of the automatic backup.
    void restoreFromBackup();

private:
    Session &m_session;
    bool m_failureShown = false;
};

} // namespace keft
