#include "exchange/einvoice/evoicexmlvalues.h"

namespace keft {

XmlNode &addAmount(XmlNode &parent, const QString &name, Decimal amount, const QString &currency)
{
    return parent.add(name, amount.toString(2, 2)).attribute(QStringLiteral("currencyID"), currency);
}

void addTaxCategory(XmlNode &parent, const QString &name, const TaxCategory &category)
{
    XmlNode &node = parent.add(name);
    node.add(QStringLiteral("cbc:ID"), category.code);
    node.add(QStringLiteral("cbc:Percent"), category.percent.toString(2, 2));
    // Validators compute the breakdown only over categories of the VAT scheme.
    node.add(QStringLiteral("cac:TaxScheme")).add(QStringLiteral("cbc:ID"), QStringLiteral("VAT"));
}

} // namespace keft
