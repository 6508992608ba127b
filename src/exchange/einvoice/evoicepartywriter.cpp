/*
 * Writes the supplier and customer party blocks into the invoice node, from EvoiceSupplier and
 * EvoiceBuyer respectively. Both build their postal address and tax scheme through the same local
 * helpers. firstOf chooses between a field and its fallback. Children are added in a fixed order,
 * and that order is the one the output carries.
 */
#include "exchange/einvoice/evoicepartywriter.h"

namespace keft {

namespace {

// Falls back only when the preferred value is empty; a value of spaces counts as given.
QString firstOf(const QString &preferred, const QString &fallback)
{
    return preferred.isEmpty() ? fallback : preferred;
}

// Holds references, not copies, so it must not outlive the supplier or buyer it was built from.
// Here each instance is a temporary passed straight to addPostalAddress.
struct PartyAddress
{
    const QString &street, &city, &postalZone, &countryCode;
};

void addPostalAddress(XmlNode &party, const PartyAddress &address)
{
    XmlNode &node = party.add(QStringLiteral("cac:PostalAddress"));
    node.add(QStringLiteral("cbc:StreetName"), address.street);
    node.add(QStringLiteral("cbc:CityName"), address.city);
    node.add(QStringLiteral("cbc:PostalZone"), address.postalZone);
    node.add(QStringLiteral("cac:Country")).add(QStringLiteral("cbc:IdentificationCode"), address.countryCode);
}

void addPartyTaxScheme(XmlNode &party, const QString &companyID, const QString &taxScheme)
{
    XmlNode &node = party.add(QStringLiteral("cac:PartyTaxScheme"));
    node.add(QStringLiteral("cbc:CompanyID"), companyID);
    node.add(QStringLiteral("cac:TaxScheme")).add(QStringLiteral("cbc:ID"), taxScheme);
}

} // namespace

void addSupplierParty(XmlNode &invoice, const EvoiceSupplier &supplier)
{
    XmlNode &party = invoice.add(QStringLiteral("cac:AccountingSupplierParty")).add(QStringLiteral("cac:Party"));
    // The requirement check makes the supplier's mail address mandatory, so the "EM" fallback
    // always has a value to write.
    if (!supplier.endpointID.isEmpty())
        party.add(QStringLiteral("cbc:EndpointID"), supplier.endpointID)
            .attribute(QStringLiteral("schemeID"), QStringLiteral("0088"));
    else
        party.add(QStringLiteral("cbc:EndpointID"), supplier.electronicMail)
            .attribute(QStringLiteral("schemeID"), QStringLiteral("EM"));
    party.add(QStringLiteral("cac:PartyName"))
        .add(QStringLiteral("cbc:Name"), firstOf(supplier.name, supplier.legalName));
    addPostalAddress(party, {supplier.street, supplier.city, supplier.postalZone, supplier.countryCode});
    addPartyTaxScheme(party, supplier.vatID, supplier.taxScheme);

    XmlNode &legal = party.add(QStringLiteral("cac:PartyLegalEntity"));
    legal.add(QStringLiteral("cbc:RegistrationName"), supplier.legalName);
    // The tax number is written first; the VAT id is used only when the tax number is empty. The
    // same VAT id also goes into the party tax scheme above.
    legal.add(QStringLiteral("cbc:CompanyID"), firstOf(supplier.taxID, supplier.vatID));

    XmlNode &contact = party.add(QStringLiteral("cac:Contact"));
    contact.add(QStringLiteral("cbc:Name"), supplier.contact);
    contact.add(QStringLiteral("cbc:Telephone"), supplier.contactPhone);
    contact.add(QStringLiteral("cbc:ElectronicMail"), supplier.electronicMail);
}

void addCustomerParty(XmlNode &invoice, const EvoiceBuyer &buyer)
{
    XmlNode &party = invoice.add(QStringLiteral("cac:AccountingCustomerParty")).add(QStringLiteral("cac:Party"));
    // The customer always uses the e-mail endpoint under scheme "EM"; no other buyer identifier is
    // read here.
    party.add(QStringLiteral("cbc:EndpointID"), buyer.electronicMail)
        .attribute(QStringLiteral("schemeID"), QStringLiteral("EM"));
    party.add(QStringLiteral("cac:PartyName")).add(QStringLiteral("cbc:Name"), buyer.legalName);
    // The buyer's postalCode feeds the same PostalZone element that the supplier's postalZone
    // does.
    addPostalAddress(party, {buyer.street, buyer.city, buyer.postalCode, buyer.countryCode});
    addPartyTaxScheme(party, buyer.vatID, buyer.taxScheme);
    // The customer's legal entity carries only the registration name, with no company id, unlike
    // the supplier's.
    party.add(QStringLiteral("cac:PartyLegalEntity")).add(QStringLiteral("cbc:RegistrationName"), buyer.legalName);

    // The customer's contact has a name and a mail address but no telephone.
    XmlNode &contact = party.add(QStringLiteral("cac:Contact"));
    contact.add(QStringLiteral("cbc:Name"), firstOf(buyer.contact, buyer.legalName));
    contact.add(QStringLiteral("cbc:ElectronicMail"), buyer.electronicMail);
}

} // namespace keft
