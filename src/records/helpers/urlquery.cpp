/*
 * Decodes percent escapes and splits a URL's query into key and value pairs, working on the raw
 * text. queryDictionary takes the text between the first "?" and the next "#", splits it at "&"
 * and then at "=", and passes each value through URLDecodedString. URLDecodedString gathers the
 * bytes and checks them as UTF-8 only at the end.
 */
#include "records/helpers/urlquery.h"

#include <QStringDecoder>

namespace keft {

namespace {

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

QStringView rawQueryOf(QStringView urlText)
{
    const qsizetype mark = urlText.indexOf(u'?');
    if (mark < 0)
        return {};
    QStringView query = urlText.mid(mark + 1);
    const qsizetype fragment = query.indexOf(u'#');
    return fragment < 0 ? query : query.left(fragment);
}

} // namespace

std::optional<QString> URLDecodedString(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype plainStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%')
            continue;
        // An escape needs two more characters. For "a%4" (size 3), i is 1 and i + 2 is 3, so the
        // escape is malformed.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // Plain runs are converted to UTF-8 and joined with the escaped bytes into one stream, so
        // "%C3%A9" gives two bytes that decode together as é.
        bytes += text.mid(plainStart, i - plainStart).toUtf8();
        bytes += char(high * 16 + low);
        i += 2;
        plainStart = i + 1;
    }
    bytes += text.mid(plainStart).toUtf8();

    // A leading byte-order mark is text the sender escaped, not a marker to drop.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString decoded = decoder.decode(bytes);
    // Bytes that are not valid UTF-8, such as a lone "%FF", make the whole value fail.
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

std::optional<QueryDictionary> queryDictionary(QStringView urlText)
{
    if (!urlText.contains(u'?'))
        return std::nullopt;
    QString query = rawQueryOf(urlText).toString();
    // A query shorter than 3 characters, such as "a=", cannot hold a key, "=" and a value.
    if (query.size() < 3)
        return std::nullopt;
    // Senders that join form-encoded values leave a "+" before the separator.
    query.replace(QStringLiteral("+&"), QStringLiteral("&"));

    QueryDictionary result;
    for (QStringView piece : QStringView(query).split(u'&')) {
        if (piece.size() < 3)
            continue;
        const QList<QStringView> parts = piece.split(u'=');
        // Only the text between the first and second "=" is the value: "a=b=c" gives key "a" and
        // value "b".
        if (parts.size() < 2)
            continue;
        const QString key = parts[0].toString();
        // A repeated key takes its later value, and a later value that fails to decode removes
        // even an earlier valid one.
        if (const auto value = URLDecodedString(parts[1]))
            result.insert(key, *value);
        else
            result.remove(key);
    }
    return result;
}

} // namespace keft
