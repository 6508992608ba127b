#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace keft {

class ObjectContext;
class Record;

// Record-dictionary backups ("keftinvoices", "keftitems", the automatic backup): an XML property list holding an
// array of the records' dictionaries. They are read in the binary form as well, which other tools write.
QByteArray recordBackupBytes(const QList<Record *> &records);

// Reads a backup file's content as records of `entityName`. Every element must be a dictionary holding at least
// one attribute of that entity (a dictionary of another program holds none); each one's "class" is set to the
// entity, whatever it held. The records themselves are checked when they are made (replaceAllRecords).
bool readRecordBackup(const QByteArray &bytes, const QString &entityName, QList<QVariantMap> *dictionaries,
                      QString *error);

// Replaces every record of `entityName` by new records made from `dictionaries`, and saves: all of it or, when any
// dictionary does not read by the model's schema or the save fails, nothing (pending edits are saved first, so
// the rollback keeps them).
bool replaceAllRecords(ObjectContext &context, const QString &entityName, const QList<QVariantMap> &dictionaries,
                       QString *error);

// Reads a file the user chose, refusing one too large to be a backup of ours.
bool readBackupFile(const QString &path, QByteArray *bytes, QString *error);
// Writes `bytes` to `path` in one atomic step, as a file only the user can read.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error);

inline constexpr qint64 kMaxBackupFileBytes = qint64(2) * 1024 * 1024 * 1024;

} // namespace keft
