/*
 * Turns the bytes of one vCard file into contacts. readVCards unfolds continued lines, parses each
 * one and tracks BEGIN:VCARD and END:VCARD; lines inside a card go to a CardBuilder, which keeps
 * names, organization, e-mails and candidate addresses until finish makes the Contact. A card with
 * an undecodable value, a malformed line, a nested card, a missing END or an unknown VERSION comes
 * back unreadable with at most its display name.
 */
#include "records/clients/vcardreader.h"

#include "records/clients/vcardlines.h"

#include <QHash>

#include <climits>
#include <optional>

namespace keft {

using namespace vcard;

namespace {

struct CandidateAddress
{
    ContactAddress address;
    QByteArray group;
    // The lowest rank wins; INT_MAX means no preference.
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
        // Only these properties are decoded, so an undecodable value of any other property does
        // not make the card unreadable.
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
            // N lists the last name first; a later N, FN or ORG overwrites an earlier one.
            m_contact.lastName = parts.value(0).trimmed();
            m_contact.firstName = parts.value(1).trimmed();
        } else if (line.name == "FN") {
            // Splitting and rejoining at ";" undoes the text escapes but keeps semicolons, so "A\;
            // B" gives "A; B".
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
        // A card without VERSION is accepted; an unreadable one keeps only its FN so the picker
        // can still list it by name.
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
        // Components read: 1 extended, 2 street, 3 city, 4 state, 5 zip, 6 country; component 0 is
        // not read. Example ";Apt 4;Main St 1;Town;;12345;Land" gives street "Main St 1" and "Apt
        // 4" on two lines, city Town, zip 12345.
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
        // The strict comparison keeps the earliest of equal ranks, so without any PREF the first
        // ADR is primary.
        for (const CandidateAddress &candidate : m_addresses)
            if (!best || candidate.rank < best->rank)
                best = &candidate;
        if (!best)
            return;
        contact->hasAddress = true;
        contact->primaryAddress = best->address;
        // A CC parameter wins; otherwise the X-ABADR of the same group supplies the code, so
        // item2.X-ABADR:de gives DE for item2.ADR.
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
        // A line starting with a space or tab continues the previous one, its first character
        // dropped, before anything is parsed.
        while (i < lines.size() && (lines[i].startsWith(' ') || lines[i].startsWith('\t')))
            line += lines[i++].mid(1);
        if (line.trimmed().isEmpty())
            continue;
        anyText = true;
        ContentLine content;
        const qsizetype colon = valueColon(line);
        // A colon at position 0 leaves no name, so such a line counts as malformed, like one
        // without a colon.
        const bool wellFormed = colon > 0 && parseHead(line.left(colon), &content);
        if (wellFormed) {
            content.value = line.mid(colon + 1);
            // Quoted-printable values of 2.1 continue after a soft line break ("=" at the end).
            if (isQuotedPrintable(content))
                while (content.value.endsWith('=') && i < lines.size()) {
                    // Continuation lines after a soft break are appended raw, without the fold
                    // handling above.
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
        // After a nested BEGIN the nested card's END closes the outer card, so the outer card's
        // remaining lines fall outside any card and are skipped until the next BEGIN.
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
