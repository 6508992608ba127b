/*
 * Entry points for whole property lists: readAny picks the reader from the leading bytes, and
 * writeFileAtomically writes through QSaveFile.
 */
#include "records/plist/plistfile.h"

#include "records/plist/binaryplist.h"
#include "records/plist/xmlplist.h"

#include <QSaveFile>

namespace keft::plist {

bool readAny(const QByteArray &bytes, QVariant *out, QString *error)
{
    if (bytes.startsWith("bplist00"))
        return readBinary(bytes, out, error);
    // Any other "bplist" header is refused, with its first eight bytes in the message, instead of
    // being read as XML; input without a "bplist" prefix goes to the XML reader.
    if (bytes.startsWith("bplist")) {
        if (error)
            *error = QStringLiteral("Unsupported binary property list version \"%1\".")
                         .arg(QString::fromLatin1(bytes.left(8)));
        return false;
    }
    return readXml(bytes, out, error);
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // A short write counts as failure, and QSaveFile replaces the target only when commit
    // succeeds.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("The file \"%1\" could not be written: %2").arg(path, file.errorString());
    return false;
}

} // namespace keft::plist
