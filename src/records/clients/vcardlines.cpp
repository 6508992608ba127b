/*
 * Takes a vCard file apart without building cards: physicalLines splits the bytes, valueColon and
 * parseHead turn one unfolded line into a ContentLine, and parameterValues, decodeValue,
 * components and preferenceRank read that line's parameters and value. Names and parameter values
 * come out upper-cased, so callers compare them with upper-case literals.
 */
#include "records/clients/vcardlines.h"

#include <QStringDecoder>

#include <charconv>
#include <climits>

namespace keft::vcard {

namespace {

bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool isName(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (char c : text)
        if (!isNameCharacter(c))
            return false;
    return true;
}

// Splits at `separator` outside double quotes.
QList<QByteArray> splitOutsideQuotes(const QByteArray &text, char separator)
{
    // A double quote toggles quoting, so `TYPE="a;b";PREF=1` gives two parts. The list is never
    // empty, which parseHead relies on with parts.first().
    QList<QByteArray> parts;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == separator && !quoted) {
            parts.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    parts.append(text.mid(start));
    return parts;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QByteArray decodeQuotedPrintable(const QByteArray &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only "=" followed by two hex digits becomes a byte: "A=3DB" gives "A=B", while "=G1" or
        // a trailing "=" stays as written.
        const int high = text[i] == '=' && i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            bytes.append(char(high * 16 + low));
            i += 2;
        } else {
            bytes.append(text[i]);
        }
    }
    return bytes;
}

} // namespace

QList<QByteArray> physicalLines(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Splitting at LF and chopping one CR handles both CRLF and LF files; a final newline yields
    // an empty last line, which readVCards skips as blank.
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

qsizetype valueColon(const QByteArray &line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    return -1;
}

bool parseHead(const QByteArray &head, ContentLine *out)
{
    const QList<QByteArray> parts = splitOutsideQuotes(head, ';');
    QByteArray name = parts.first().trimmed();
    // Example: "item1.ADR" gives group ITEM1 and name ADR; only the first dot separates, so
    // "a.b.c" leaves the name "b.c", which fails isName.
    if (const qsizetype dot = name.indexOf('.'); dot >= 0) {
        out->group = name.left(dot).toUpper();
        name = name.mid(dot + 1);
        if (!isName(out->group))
            return false;
    }
    if (!isName(name))
        return false;
    out->name = name.toUpper();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray &part = parts[i];
        const qsizetype equals = part.indexOf('=');
        Parameter parameter;
        // A part without "=" is a 2.1 bare value and becomes TYPE, so "ADR;HOME;PREF" yields
        // TYPE=HOME and TYPE=PREF.
        parameter.name = equals < 0 ? QByteArrayLiteral("TYPE") : part.left(equals).trimmed().toUpper();
        parameter.value = (equals < 0 ? part : part.mid(equals + 1)).trimmed();
        if (parameter.value.size() >= 2 && parameter.value.startsWith('"') && parameter.value.endsWith('"'))
            parameter.value = parameter.value.mid(1, parameter.value.size() - 2);
        out->parameters.append(parameter);
    }
    return true;
}

QList<QByteArray> parameterValues(const ContentLine &line, const char *name)
{
    QList<QByteArray> values;
    for (const Parameter &parameter : line.parameters)
        if (parameter.name == name)
            for (const QByteArray &value : parameter.value.split(','))
                values.append(value.trimmed().toUpper());
    return values;
}

bool isQuotedPrintable(const ContentLine &line)
{
    return parameterValues(line, "ENCODING").contains("QUOTED-PRINTABLE")
           || parameterValues(line, "TYPE").contains("QUOTED-PRINTABLE");
}

bool decodeValue(const ContentLine &line, QString *out)
{
    const QByteArray bytes = isQuotedPrintable(line) ? decodeQuotedPrintable(line.value) : line.value;
    const QList<QByteArray> charsets = parameterValues(line, "CHARSET");
    // Only the first CHARSET counts; a name QStringDecoder does not know falls back to UTF-8
    // rather than failing the value.
    QStringDecoder decoder(charsets.isEmpty() ? "UTF-8" : charsets.first().constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    *out = decoder.decode(bytes);
    return !decoder.hasError();
}

QStringList components(const QString &value)
{
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[++i];
            // \n and \N become a newline, any other escaped character is kept as itself, and a
            // lone trailing backslash stays. Example: "Lee;Ann;;Dr." gives Lee, Ann, "" and Dr.;
            // an empty value gives one empty part.
            current += (next == QLatin1Char('n') || next == QLatin1Char('N')) ? QChar(QLatin1Char('\n')) : next;
        } else if (c == QLatin1Char(';')) {
            parts.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.append(current);
    return parts;
}

int preferenceRank(const ContentLine &line)
{
    for (const QByteArray &value : parameterValues(line, "PREF")) {
        int rank = 0;
        // The value must be a whole integer: "2" gives 2, while "2x" or "" is skipped; a lower
        // rank is more preferred.
        const auto [end, error] = std::from_chars(value.constData(), value.constData() + value.size(), rank);
        if (error == std::errc() && end == value.constData() + value.size())
            return rank;
    }
    if (parameterValues(line, "TYPE").contains("PREF"))
        return 1;
    // A bare PREF parameter of 2.1 without a value.
    for (const Parameter &parameter : line.parameters)
        if (parameter.name == "PREF")
            return 1;
    // INT_MAX lets any ranked property win over one without a preference when the smallest rank is
    // chosen.
    return INT_MAX;
}

} // namespace keft::vcard
