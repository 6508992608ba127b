#pragma once

#include "records/helpers/privatefiles.h"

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
// the rollback keeps them). Each dictionary is let go once its record is made.
bool replaceAllRecords(ObjectContext &context, const QString &entityName, QList<QVariantMap> dictionaries,
                       QString *error);

// Reads the backup file at `path` (readBackupFile, then readRecordBackup), holding its bytes no longer than needed.
bool readRecordBackupFile(const QString &path, const QString &entityName, QList<QVariantMap> *dictionaries,
                          QString *error);

// Reads a file the user chose, refusing anything but a regular file (InputFile) and one larger than a restore can
// hold (kMaxRestoreBytes) before reading it.
bool readBackupFile(const QString &path, QByteArray *bytes, QString *error);
// Writes `bytes` to `path` in one atomic step, as a file of the mode `mode` asks for, whatever the file it replaces
// allowed.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, FileMode mode, QString *error);

// A restore holds the file's parsed records and the new records at once, some five to six times the file's size;
// a larger file would take more memory than a desktop can spare, so it is refused before it is read. A backup of
// 10,000 documents with ten lines each and every field filled is some 190 MB.
inline constexpr qint64 kMaxRestoreBytes = qint64(512) << 20;

} // namespace keft
