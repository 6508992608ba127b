#pragma once

#include "records/clients/contact.h"

#include <QList>
#include <QString>

namespace keft {

// The user's contacts in place of a system address book: the vCard files of a vdir folder (a folder per address
// book, one or many cards per ".vcf" file), by default ~/.local/share/contacts.
QString defaultContactsFolder();

// Every card of every ".vcf" file below `folder`, files in path order. Bounded for a folder that holds anything:
// at most kMaxContactFiles files, a few folders deep; a file above kMaxContactFileBytes, or a ".vcf" that is no
// regular file (a pipe, a device, a loop of links), is listed as one card that cannot be read.
QList<Contact> readContactsFolder(const QString &folder);

inline constexpr int kMaxContactFiles = 20000;
inline constexpr qint64 kMaxContactFileBytes = 32 * 1024 * 1024;

} // namespace keft
