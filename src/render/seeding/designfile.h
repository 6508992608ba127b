#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

namespace keft {

// The record dictionary of the design in a design file (a keyed archive whose root dictionary holds it under
// "designDic"), with "class" set to "Design" whatever the file says, ready for the record-dictionary reader.
// Empty, with the reason in `error`, when the bytes are no such archive.
QVariantMap designDictionaryFromFile(const QByteArray &bytes, QString *error);

} // namespace keft
