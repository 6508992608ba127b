#include "app/assistant/urlencodevalue.h"

#include <QUrl>

namespace keft {

QString urlEncodeValue(const QString &value)
{
    // The characters a URL may hold beyond the letters, digits and "-._~" that are never encoded.
    static const QByteArray kept = QByteArrayLiteral("!*'();/:@$,");
    return QString::fromLatin1(QUrl::toPercentEncoding(value, kept));
}

} // namespace keft
