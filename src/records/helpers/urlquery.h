#pragma once

#include <QMap>
#include <QString>
#include <QStringView>

#include <optional>

namespace keft {

using QueryDictionary = QMap<QString, QString>;

// Replaces every "%XX" escape and reads the bytes as UTF-8; "+" stays "+". None when an escape is malformed
// or the bytes are not valid UTF-8.
std::optional<QString> URLDecodedString(QStringView text);

// The request parameters of a URL such as "keft://ledvarimport?key=1.3.2024&id=7". The URL is taken as text:
// QUrl re-encodes every "%" of a URL that holds a single malformed escape, which would turn a value that must
// fail into one that decodes. Keys are taken as written; values are decoded, and a value that fails to decode
// removes its key. None when the URL has no query or the query is shorter than 3 characters.
std::optional<QueryDictionary> queryDictionary(QStringView urlText);

} // namespace keft
