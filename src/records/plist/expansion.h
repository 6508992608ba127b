#pragma once

#include <QString>
#include <QVariant>

// Binary property lists and keyed archives may reference one object many times; read, each reference becomes a
// copy as soon as the value is written out again or stored (a 1 MB text referenced by 4,000 keys is 4 GB as XML).
// The readers therefore weigh a value as if every reference were expanded and refuse a file whose value would
// outweigh a small multiple of the file itself.
namespace keft::plist {

// Every value, container or not, weighs this much besides its payload (texts at two bytes a character, data at
// one a byte): enough that millions of shared empty values count too.
inline constexpr quint64 kNodeBytes = 8;

// The weight of one value that holds no other values (a dictionary key included).
quint64 leafWeight(const QVariant &value);

// The most a file of `fileBytes` may expand to: a small multiple of the file with a floor, so that small files
// with legitimately shared values still read.
quint64 expansionLimit(qint64 fileBytes);

// The reason a reader gives when it refuses a file for its expansion.
QString expansionRefusal(quint64 limit);

// The weight of a value with every shared part counted at each place it appears; stops counting once it passes
// `stopAbove`. A reader's accepted value never weighs more than its limit.
quint64 expandedWeight(const QVariant &value, quint64 stopAbove);

} // namespace keft::plist
