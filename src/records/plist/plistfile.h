#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace keft::plist {

// Reads a property list in either form: binary ("bplist00") or XML.
bool readAny(const QByteArray &bytes, QVariant *out, QString *error);

// Replaces the file at path with bytes in one step (a temporary file renamed into place), so a failed write
// leaves the previous file as it was.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error);

} // namespace keft::plist
