#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace keft::plist {

// Reads an XML property list. Strict and bounded, for files from outside: a document type with an internal
// subset and entities other than XML's five are refused, nesting is limited to maxDepth. A dict whose only
// entry is an integer "CF$UID" reads as a Uid, as the keyed archiver writes references in XML.
// On failure returns false and sets *error (with the line) when error is not null.
bool readXml(const QByteArray &bytes, QVariant *out, QString *error);

// Writes an XML property list in the layout macOS writes (XML declaration, plist DOCTYPE, tab indent, sorted
// dict keys). Returns an empty array when the value holds something a property list cannot carry.
QByteArray writeXml(const QVariant &value);

} // namespace keft::plist
