/*
 * Appends one cac:InvoiceLine to the invoice node for each EvoiceLine, in order. Each carries the
 * line's quantity in unit "C62", its amount in the document's currency, the item's name and tax
 * category, and its price for a base quantity of 1.
 */
#include "exchange/einvoice/evoicelinewriter.h"

#include "exchange/einvoice/evoicexmlvalues.h"

namespace keft {

void addInvoiceLines(XmlNode &invoice, const std::vector<EvoiceLine> &lines, const QString &currency)
{
    int number = 0;
    for (const EvoiceLine &line : lines) {
        // Ids run 1, 2, 3… in line order. The same id is repeated as the LineID of the order line
        // reference.
        const QString id = QString::number(++number);
        XmlNode &node = invoice.add(QStringLiteral("cac:InvoiceLine"));
        node.add(QStringLiteral("cbc:ID"), id);
        // At least quantityMinPlaces and at most three decimals: an item's 2 becomes "2.00", the
        // shipping's 1 becomes "1".
        node.add(QStringLiteral("cbc:InvoicedQuantity"), line.quantity.toString(line.quantityMinPlaces, 3))
            .attribute(QStringLiteral("unitCode"), QStringLiteral("C62"));
        addAmount(node, QStringLiteral("cbc:LineExtensionAmount"), line.net, currency);
        node.add(QStringLiteral("cac:OrderLineReference")).add(QStringLiteral("cbc:LineID"), id);

        XmlNode &item = node.add(QStringLiteral("cac:Item"));
        item.add(QStringLiteral("cbc:Name"), line.name);
        addTaxCategory(item, QStringLiteral("cac:ClassifiedTaxCategory"), line.category);

        XmlNode &price = node.add(QStringLiteral("cac:Price"));
        // A price keeps the three places the calculation multiplies with, so quantity × price = line amount.
        price.add(QStringLiteral("cbc:PriceAmount"), line.price.toString(2, 3))
            .attribute(QStringLiteral("currencyID"), currency);
        price.add(QStringLiteral("cbc:BaseQuantity"), QStringLiteral("1"));
    }
}

} // namespace keft
