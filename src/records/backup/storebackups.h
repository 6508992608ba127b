#pragma once

#include "records/backup/livestore.h"

namespace keft {

class Session;

// The backups of the store as a database: the complete backup ("keft2db"), the plain store-file copy, their
// restores and the recovery of a sandboxed installation's store. Every copy of the live store goes through SQLite's
// backup API; every restore checks the chosen file first and keeps the previous store to fall back to.
class StoreBackups
{
public:
    // `home` is the user's home folder, where the sandboxed installation kept its store.
    StoreBackups(Session &session, LiveStore live, QString home);

    void backupCompleteKeftData();
    void restoreCompleteKeftData();
    void backupCDAction();
    void restoreCDAction();
    void restoreAutomaticallyFromSandbox();

    // Commits the edit of the focused field; false when the field refuses (its text is invalid).
    std::function<bool()> commitEditing;

private:
    bool restoreFrom(const QString &chosen, QString *error);

    Session &m_session;
    LiveStore m_live;
    QString m_home;
};

} // namespace keft
