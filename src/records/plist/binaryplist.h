#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace keft::plist {

// Reads a binary property list ("bplist00"): every object type including UID, sets read as arrays. Bounded for
// files from outside: offsets, counts and lengths are checked against the file, reference cycles and nesting
// beyond maxDepth are refused, and so is a value whose shared references would expand beyond expansionLimit()
// of the file (texts and data weighed by their size, see expansion.h).
bool readBinary(const QByteArray &bytes, QVariant *out, QString *error);

// Writes a binary property list as macOS does: equal strings, numbers, dates and data stored once, integers in
// the smallest width, references and offsets as narrow as the object count and size allow.
// Returns an empty array when the value holds something a property list cannot carry.
QByteArray writeBinary(const QVariant &value);

} // namespace keft::plist
