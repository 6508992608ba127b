#include "records/clients/vcardreader.h"

#include <QHash>
#include <QStringDecoder>

#include <charconv>
#include <climits>
#include <optional>

namespace keft {

namespace {

struct Parameter
{
    QByteArray name;  // upper case; a 2.1 bare value ("WORK", "PREF") counts as TYPE
    QByteArray value; // quotes removed
};

struct ContentLine
{
    QByteArray group; // upper case
    QByteArray name;  // upper case
    QList<Parameter> parameters;
    QByteArray value;
};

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
        parameter.name = equals < 0 ? QByteArrayLiteral("TYPE") : part.left(equals).trimmed().toUpper();
        parameter.value = (equals < 0 ? part : part.mid(equals + 1)).trimmed();
        if (parameter.value.size() >= 2 && parameter.value.startsWith('"') && parameter.value.endsWith('"'))
            parameter.value = parameter.value.mid(1, parameter.value.size() - 2);
        out->parameters.append(parameter);
    }
    return true;
}

// Every value of parameter `name`, comma lists split, in upper case.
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

// The value as text: quoted-printable undone, decoded by its CHARSET (UTF-8 by default). False when the bytes are
// not text in that encoding.
bool decodeValue(const ContentLine &line, QString *out)
{
    const QByteArray bytes = isQuotedPrintable(line) ? decodeQuotedPrintable(line.value) : line.value;
    const QList<QByteArray> charsets = parameterValues(line, "CHARSET");
    QStringDecoder decoder(charsets.isEmpty() ? "UTF-8" : charsets.first().constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    *out = decoder.decode(bytes);
    return !decoder.hasError();
}

// Splits a structured value at unescaped semicolons and undoes the text escapes of each component.
QStringList components(const QString &value)
{
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[++i];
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
    return INT_MAX;
}

struct CandidateAddress
{
    ContactAddress address;
    QByteArray group;
    int rank = INT_MAX;
};

class CardBuilder
{
public:
    void take(const ContentLine &line)
    {
        if (line.name == "VERSION") {
            m_version = QString::fromLatin1(line.value.trimmed());
            return;
        }
        if (line.name != "N" && line.name != "FN" && line.name != "ORG" && line.name != "EMAIL"
            && line.name != "ADR" && line.name != "X-ABADR")
            return;
        QString text;
        if (!decodeValue(line, &text)) {
            m_broken = true;
            return;
        }
        if (line.name == "N") {
            const QStringList parts = components(text);
            m_contact.lastName = parts.value(0).trimmed();
            m_contact.firstName = parts.value(1).trimmed();
        } else if (line.name == "FN") {
            m_contact.displayName = components(text).join(QLatin1Char(';')).trimmed();
        } else if (line.name == "ORG") {
            m_contact.organization = components(text).value(0).trimmed();
        } else if (line.name == "EMAIL") {
            const QString address = components(text).join(QLatin1Char(';')).trimmed();
            if (!address.isEmpty())
                m_contact.emails.append({address, parameterValues(line, "TYPE").contains("WORK")});
        } else if (line.name == "ADR") {
            addAddress(line, components(text));
        } else if (!line.group.isEmpty()) { // X-ABADR: the country code of the address in its group
            m_groupCountryCodes.insert(line.group, text.trimmed());
        }
    }

    void markBroken() { m_broken = true; }

    Contact finish()
    {
        static const QStringList versions = {QStringLiteral("2.1"), QStringLiteral("3.0"), QStringLiteral("4.0")};
        Contact contact;
        if (m_broken || (!m_version.isEmpty() && !versions.contains(m_version))) {
            contact.displayName = m_contact.displayName;
            contact.readable = false;
        } else {
            contact = m_contact;
            choosePrimaryAddress(&contact);
            if (contact.displayName.isEmpty())
                contact.displayName = QStringList{contact.firstName, contact.lastName}.join(QLatin1Char(' ')).trimmed();
            if (contact.displayName.isEmpty())
                contact.displayName = contact.organization;
        }
        return contact;
    }

private:
    void addAddress(const ContentLine &line, const QStringList &parts)
    {
        CandidateAddress candidate;
        const QString extended = parts.value(1).trimmed();
        candidate.address.street = parts.value(2).trimmed();
        if (!extended.isEmpty())
            candidate.address.street += (candidate.address.street.isEmpty() ? QString() : QStringLiteral("\n"))
                                        + extended;
        candidate.address.city = parts.value(3).trimmed();
        candidate.address.state = parts.value(4).trimmed();
        candidate.address.zip = parts.value(5).trimmed();
        candidate.address.country = parts.value(6).trimmed();
        const QList<QByteArray> codes = parameterValues(line, "CC");
        if (!codes.isEmpty())
            candidate.address.countryCode = QString::fromLatin1(codes.first());
        candidate.group = line.group;
        candidate.rank = preferenceRank(line);
        m_addresses.append(candidate);
    }

    void choosePrimaryAddress(Contact *contact) const
    {
        const CandidateAddress *best = nullptr;
        for (const CandidateAddress &candidate : m_addresses)
            if (!best || candidate.rank < best->rank)
                best = &candidate;
        if (!best)
            return;
        contact->hasAddress = true;
        contact->primaryAddress = best->address;
        if (contact->primaryAddress.countryCode.isEmpty() && !best->group.isEmpty())
            contact->primaryAddress.countryCode = m_groupCountryCodes.value(best->group);
        contact->primaryAddress.countryCode = contact->primaryAddress.countryCode.toUpper();
    }

    Contact m_contact;
    QString m_version;
    QList<CandidateAddress> m_addresses;
    QHash<QByteArray, QString> m_groupCountryCodes;
    bool m_broken = false;
};

QList<QByteArray> physicalLines(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

} // namespace

QList<Contact> readVCards(const QByteArray &bytes)
{
    const QList<QByteArray> lines = physicalLines(bytes);
    QList<Contact> contacts;
    std::optional<CardBuilder> card;
    bool anyText = false;
    qsizetype i = 0;
    while (i < lines.size()) {
        QByteArray line = lines[i++];
        while (i < lines.size() && (lines[i].startsWith(' ') || lines[i].startsWith('\t')))
            line += lines[i++].mid(1);
        if (line.trimmed().isEmpty())
            continue;
        anyText = true;
        ContentLine content;
        const qsizetype colon = valueColon(line);
        const bool wellFormed = colon > 0 && parseHead(line.left(colon), &content);
        if (wellFormed) {
            content.value = line.mid(colon + 1);
            // Quoted-printable values of 2.1 continue after a soft line break ("=" at the end).
            if (isQuotedPrintable(content))
                while (content.value.endsWith('=') && i < lines.size()) {
                    content.value.chop(1);
                    content.value += lines[i++];
                }
        }
        const bool begins = wellFormed && content.name == "BEGIN" && content.value.trimmed().toUpper() == "VCARD";
        const bool ends = wellFormed && content.name == "END" && content.value.trimmed().toUpper() == "VCARD";
        if (!card) {
            if (begins)
                card.emplace();
            continue; // text between cards is no card of ours
        }
        if (ends) {
            contacts.append(card->finish());
            card.reset();
        } else if (!wellFormed || begins) {
            card->markBroken(); // a nested card (2.1's AGENT) or a line that is no property
        } else {
            card->take(content);
        }
    }
    if (card) { // the file ends inside a card
        card->markBroken();
        contacts.append(card->finish());
    }
    // Something that is not empty yet holds no card at all is a card that cannot be read.
    if (contacts.isEmpty() && anyText) {
        Contact unreadable;
        unreadable.readable = false;
        contacts.append(unreadable);
    }
    return contacts;
}

} // namespace keft
