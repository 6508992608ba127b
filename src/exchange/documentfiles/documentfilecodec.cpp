/*
 * Encodes and decodes records for file exchange. A document file is a keyed archive whose root map
 * holds one record dictionary under kDocumentKey. The dump archives every record of six entities
 * under fixed keys, and record lists go out as XML property lists. Every export turns records into
 * dictionaries with toDictionary, and the import goes back through
 * createManagedObjectFromDictionary.
 */
#include "exchange/documentfiles/documentfilecodec.h"

#include "records/dictionary/recorddictionary.h"
#include "records/plist/keyedarchive.h"
#include "records/plist/xmlplist.h"
#include "records/store/objectcontext.h"
#include "records/store/record.h"
#include "records/store/schema.h"

#include <utility>

namespace keft {

namespace {

// The dictionaries come out in the order of the given records.
QVariantList dictionaries(const QList<Record *> &records)
{
    QVariantList list;
    list.reserve(records.size());
    for (const Record *record : records)
        list.append(toDictionary(*record));
    return list;
}

} // namespace

QByteArray documentFileBytes(const QVariantMap &recordDictionary)
{
    return plist::archive(QVariantMap{{kDocumentKey, recordDictionary}});
}

bool readDocumentFile(const QByteArray &bytes, QVariantMap *recordDictionary, QString *error)
{
    QVariant root;
    if (!plist::unarchive(bytes, &root, error))
        return false;
    // A root that is not a map gives an empty map here, so both kinds of failure meet the single
    // check below.
    const QVariant document = root.toMap().value(kDocumentKey);
    if (root.typeId() != QMetaType::QVariantMap || document.typeId() != QMetaType::QVariantMap) {
        if (error)
            *error = QStringLiteral("The archive holds no \"%1\" dictionary.").arg(kDocumentKey);
        return false;
    }
    *recordDictionary = document.toMap();
    // The class is forced to Invoice, so the import creates an Invoice whatever the file named.
    recordDictionary->insert(QStringLiteral("class"), entity::Invoice);
    return true;
}

Record *importDocumentFile(const QByteArray &bytes, ObjectContext &context, QString *error)
{
    QVariantMap dictionary;
    if (!readDocumentFile(bytes, &dictionary, error))
        return nullptr;
    // Only a dictionary that read cleanly reaches the context, so a bad file inserts nothing.
    return createManagedObjectFromDictionary(dictionary, context, error);
}

QByteArray invoicesDumpBytes(ObjectContext &context)
{
    static const std::pair<QString, QString> arrays[] = {
        {QStringLiteral("invoices"), entity::Invoice},   {QStringLiteral("items"), entity::RecentItem},
        {QStringLiteral("designs"), entity::Design},     {QStringLiteral("addresses"), entity::Address},
        {QStringLiteral("shippings"), entity::RecentShipping}, {QStringLiteral("templates"), entity::Template},
    };
    QVariantMap dump;
    for (const auto &[key, entityName] : arrays)
        dump.insert(key, dictionaries(context.fetchAll(entityName)));
    return plist::archive(dump);
}

QByteArray recordListXml(const QList<Record *> &records)
{
    return plist::writeXml(dictionaries(records));
}

} // namespace keft
