#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace keft::plist {

// NSKeyedArchiver archives (binary or XML property lists with "$archiver", "$top", "$objects").
// Decoded objects use the plain value model: dictionaries, arrays (sets too), strings, numbers, booleans,
// dates and data; "$null" decodes to an invalid QVariant. Bounded like the plist readers: references are
// checked, cycles and nesting beyond maxDepth refused, and so is a root whose shared objects would expand beyond
// expansionLimit() of the file.

// The root object: $top's "root" entry, or its only entry whatever the key.
bool unarchive(const QByteArray &bytes, QVariant *root, QString *error);

// Every entry of $top, decoded.
bool unarchiveTop(const QByteArray &bytes, QVariantMap *top, QString *error);

// An archive with root under "root" in the form macOS's unarchiver reads: dictionaries and arrays as
// NSMutableDictionary and NSMutableArray, dates as NSDate, strings, numbers and data as plain objects (equal ones
// stored once). Returns an empty array when the value holds something an archive of these classes cannot carry.
QByteArray archive(const QVariant &root, bool binary = true);

} // namespace keft::plist
