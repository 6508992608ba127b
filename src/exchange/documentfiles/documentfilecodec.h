#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace keft {

class ObjectContext;
class Record;

// The document file (".keft"): a keyed archive whose root dictionary holds the document's record dictionary
// under "keftDic". Files written by other programs of the format's home platform read the same way.
inline const QString kDocumentKey = QStringLiteral("keftDic");

QByteArray documentFileBytes(const QVariantMap &recordDictionary);

// The record dictionary a document file carries, its "class" set to Invoice whatever it held. False, with the
// reason in `error`, when the bytes are no keyed archive or its root holds no "keftDic" dictionary.
bool readDocumentFile(const QByteArray &bytes, QVariantMap *recordDictionary, QString *error);

// Reads a document file into one new Invoice of `context`, checked by the model's fixed schema first: a file that
// does not read inserts nothing and returns null.
Record *importDocumentFile(const QByteArray &bytes, ObjectContext &context, QString *error);

// The dump (".invdump"): a keyed archive of six arrays of record dictionaries, one per entity, every record of it
// in fetch order.
QByteArray invoicesDumpBytes(ObjectContext &context);

// An XML property list of the records' dictionaries, in the given order.
QByteArray recordListXml(const QList<Record *> &records);

} // namespace keft
