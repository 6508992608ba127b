#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace keft {

class ObjectContext;
class Record;

// The record dictionary: a record as a dictionary with its "class", every attribute that is set and, nested, its
// related records (each written once per call, at the first place the walk reaches it). It is the content of
// backups, document files, design files and exports.
QVariantMap toDictionary(const Record &record);
// With a given visited list the list stays filled; with none the walk uses its own.
QVariantMap toDictionaryWithTraversalHistory(const Record &record, QList<const Record *> *visited);

// Reads a record dictionary into new records of `context` by the model's fixed schema: known attributes with
// values of the attribute's kind, nested records only under a relationship and of its entity, unknown keys
// skipped. The whole tree is checked before anything is inserted, so a bad dictionary inserts nothing; the
// reason is returned in `error`. Dates may come as dates or as numbers under a "dAtEaTtr:" key.
Record *createManagedObjectFromDictionary(const QVariantMap &dictionary, ObjectContext &context, QString *error);
// Sets the record's attributes and relationships from `dictionary`, checked first like the above.
bool populateFromDictionary(Record &record, const QVariantMap &dictionary, QString *error);

// A value under a "dAtEaTtr:" key is seconds since 2001-01-01 UTC; anything else is returned unchanged.
QVariant decodedValueFrom(const QVariant &value, const QString &key);
inline const QString kDatePrefix = QStringLiteral("dAtEaTtr:");

// A new record of the same entity with the source's attributes (the skipped ones left unset) and no relationships.
Record *clone(const Record &source);
Record *cloneBySkippingAttributes(const Record &source, const QStringList &skip);
// "items.clone": clones of an owner's items, in the items' order.
QList<Record *> cloneItems(const Record &owner);

} // namespace keft
