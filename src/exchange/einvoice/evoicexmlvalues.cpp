/*
 * Formats the values that several parts of the e-invoice share: amounts with a currencyID
 * attribute, tax amounts, and tax category elements. For a zero-rated category, both the tax and
 * the percent are written as the plain text "0" instead of a two-decimal figure.
 */
#include "exchange/einvoice/evoicexmlvalues.h"

namespace keft {

namespace {

const QString ZeroRatedText = QStringLiteral("0");

XmlNode &addAmountText(XmlNode &parent, const QString &name, const QString &text, const QString &currency)
{
    return parent.add(name, text).attribute(QStringLiteral("currencyID"), currency);
}

} // namespace

XmlNode &addAmount(XmlNode &parent, const QString &name, Decimal amount, const QString &currency)
{
    return addAmountText(parent, name, amount.toString(2, 2), currency);
}

XmlNode &addTaxAmount(XmlNode &parent, Decimal tax, bool zeroRated, const QString &currency)
{
    // When zeroRated is true the tax value is ignored, whatever it holds.
    return addAmountText(parent, QStringLiteral("cbc:TaxAmount"), zeroRated ? ZeroRatedText : tax.toString(2, 2),
                         currency);
}

void addTaxCategory(XmlNode &parent, const QString &name, const TaxCategory &category)
{
    XmlNode &node = parent.add(name);
    node.add(QStringLiteral("cbc:ID"), category.code);
    // The zero-rated test goes by the category code alone, so a "Z" category prints "0" even if
    // its percent holds another value.
    node.add(QStringLiteral("cbc:Percent"), category.isZeroRated() ? ZeroRatedText : category.percent.toString(2, 2));
    // Validators compute the breakdown only over categories of the VAT scheme.
    node.add(QStringLiteral("cac:TaxScheme")).add(QStringLiteral("cbc:ID"), QStringLiteral("VAT"));
}

} // namespace keft
