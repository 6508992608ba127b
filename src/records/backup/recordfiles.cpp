/*
 * Turns records into an XML property-list array of dictionaries and back, and replaces an entity's
 * records from such a list. A backup goes from records through toDictionary and plist::writeXml to
 * writeFileAtomically. A restore goes through readBackupFile, readRecordBackup and
 * replaceAllRecords, each stage returning false with its message in error. Parsed values and
 * dictionaries are cleared or moved as they are used, so the data is released stage by stage.
 */
#include "records/backup/recordfiles.h"
#include "records/helpers/localizedstring.h"

#include "records/dictionary/recorddictionary.h"
#include "records/helpers/inputfile.h"
#include "records/helpers/privatefiles.h"
#include "records/plist/plistfile.h"
#include "records/plist/xmlplist.h"
#include "records/store/objectcontext.h"

#include <QSaveFile>

#include <utility>

namespace keft {

namespace {

// A key beginning with kDatePrefix is matched with the prefix removed: kDatePrefix followed by X
// counts when X is an attribute. One match is enough, so an empty dictionary never passes.
bool holdsAnAttributeOf(const QVariantMap &dictionary, const EntityDef &entity)
{
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it) {
        const QString key = it.key().startsWith(kDatePrefix) ? it.key().mid(kDatePrefix.size()) : it.key();
        if (entity.attributeIndex(key) >= 0)
            return true;
    }
    return false;
}

} // namespace

// Only the first record decides whether every Item is fetched, so the list is expected to hold one
// entity; an empty list skips the fetch.
QByteArray recordBackupBytes(const QList<Record *> &records)
{
    // Documents carry their lines: reading every line in one pass beats one query per document.
    if (!records.isEmpty() && records.first()->entity().relationshipIndex(relation::items) >= 0)
        records.first()->context()->fetchAll(entity::Item);
    QVariantList array;
    array.reserve(records.size());
    for (const Record *record : records)
        array.append(toDictionary(*record));
    // An empty result is what writeFileAtomically reports as records that could not be written as
    // a property list.
    return plist::writeXml(array);
}

bool readRecordBackup(const QByteArray &bytes, const QString &entityName, QList<QVariantMap> *dictionaries,
                      QString *error)
{
    const EntityDef &entity = *entityNamed(entityName);
    QVariant root;
    QString reason;
    // readAny takes either the XML or the binary form.
    if (!plist::readAny(bytes, &root, &reason)) {
        if (error)
            *error = localizedString("The file is not a backup of Keft: %1").arg(reason);
        return false;
    }
    if (root.typeId() != QMetaType::QVariantList) {
        if (error)
            *error = localizedString("The file is not a backup of Keft: it holds no list of records.");
        return false;
    }
    // Each element is let go as it is taken, so the dictionaries are the only holders of their records and
    // setting the class changes them in place rather than copying them.
    QVariantList elements = root.toList();
    root.clear();
    dictionaries->clear();
    dictionaries->reserve(elements.size());
    for (QVariant &element : elements) {
        const bool isDictionary = element.typeId() == QMetaType::QVariantMap;
        QVariantMap dictionary = element.toMap();
        element.clear();
        if (!isDictionary || !holdsAnAttributeOf(dictionary, entity)) {
            if (error)
                *error = localizedString("The file is not a backup of Keft: record %1 is not a record of Keft.")
                             .arg(dictionaries->size() + 1);
            return false;
        }
        // Overwrites whatever "class" the file held, so the record is always made as this entity.
        dictionary.insert(QStringLiteral("class"), entity.className());
        dictionaries->append(std::move(dictionary));
    }
    return true;
}

bool replaceAllRecords(ObjectContext &context, const QString &entityName, QList<QVariantMap> dictionaries,
                       QString *error)
{
    if (!context.save(error))
        return false;
    // Removal and creation stay in the one context until the final save, so a rollback at either
    // failure brings the removed records back.
    for (Record *record : context.fetchAll(entityName))
        context.remove(record);
    for (qsizetype i = 0; i < dictionaries.size(); ++i) {
        QString reason;
        // std::exchange leaves an empty map in the list, releasing each dictionary as its record
        // is made.
        const bool made = createManagedObjectFromDictionary(std::exchange(dictionaries[i], {}), context, &reason);
        if (!made) {
            context.rollback();
            if (error)
                *error = localizedString("Record %1 of the backup cannot be read: %2").arg(i + 1).arg(reason);
            return false;
        }
    }
    if (!context.save(error)) {
        context.rollback();
        return false;
    }
    // The previous records are gone for good; an undo must not bring them back beside the restored ones.
    context.clearUndo();
    return true;
}

bool readBackupFile(const QString &path, QByteArray *bytes, QString *error)
{
    InputFile file;
    if (!file.open(path)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The size is refused before any byte is read. Sizes are shown in MiB, rounded up: one byte
    // over the 536,870,912-byte limit shows as 513 against 512.
    if (file.size() > kMaxRestoreBytes) {
        if (error)
            *error = localizedString("The file is %1 MB large; Keft restores backups of up to %2 MB.")
                         .arg((file.size() + (1 << 20) - 1) >> 20)
                         .arg(kMaxRestoreBytes >> 20);
        return false;
    }
    // The limit is also passed to the read itself, so no more than kMaxRestoreBytes is taken.
    if (!file.readAll(kMaxRestoreBytes, bytes)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool readRecordBackupFile(const QString &path, const QString &entityName, QList<QVariantMap> *dictionaries,
                          QString *error)
{
    QByteArray bytes;
    return readBackupFile(path, &bytes, error) && readRecordBackup(bytes, entityName, dictionaries, error);
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, FileMode mode, QString *error)
{
    QSaveFile file(path);
    // Empty bytes are refused before the file is opened. Nothing reaches path before commit, and a
    // failure at any earlier step leaves the existing file as it was.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || !applyFileMode(file, mode)
        || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = bytes.isEmpty() ? localizedString("The records could not be written as a property list.") : file.errorString();
        return false;
    }
    return true;
}

} // namespace keft
