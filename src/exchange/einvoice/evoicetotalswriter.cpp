/*
 * Writes the totals part of the e-invoice from a computed EvoiceTotals: the document-level
 * allowances, the tax total with its subtotals, and the monetary total, appended to the invoice
 * node by addTotals in that order. Amounts and tax categories go through the shared formatting
 * helpers, with one currency for every amount.
 */
#include "exchange/einvoice/evoicetotalswriter.h"

#include "exchange/einvoice/evoicexmlvalues.h"

#include <algorithm>

namespace keft {

namespace {

void addAllowances(XmlNode &invoice, const EvoiceTotals &totals, const QString &reason, const QString &currency)
{
    for (const TaxBreakdown &b : totals.breakdown) {
        // A category with no share of the discount gets no AllowanceCharge, so a document without
        // a discount writes none.
        if (b.allowance.isZero())
            continue;
        XmlNode &node = invoice.add(QStringLiteral("cac:AllowanceCharge"));
        node.add(QStringLiteral("cbc:ChargeIndicator"), QStringLiteral("false"));
        node.add(QStringLiteral("cbc:AllowanceChargeReasonCode"), QStringLiteral("95"));
        node.addOptional(QStringLiteral("cbc:AllowanceChargeReason"), reason);
        addAmount(node, QStringLiteral("cbc:Amount"), b.allowance, currency);
        addTaxCategory(node, QStringLiteral("cac:TaxCategory"), b.category);
    }
}

void addTaxTotal(XmlNode &invoice, const EvoiceTotals &totals, const QString &currency)
{
    XmlNode &node = invoice.add(QStringLiteral("cac:TaxTotal"));
    // all_of is true on an empty breakdown, so no categories at all also counts as untaxed, and
    // the total tax is written as the plain "0".
    const bool untaxed = std::all_of(totals.breakdown.begin(), totals.breakdown.end(),
                                     [](const TaxBreakdown &b) { return b.category.isZeroRated(); });
    addTaxAmount(node, totals.taxTotal, untaxed, currency);
    // One subtotal per group, in the sorted order; its tax is the printed tax b.tax, not
    // taxOnTaxable.
    for (const TaxBreakdown &b : totals.breakdown) {
        XmlNode &subtotal = node.add(QStringLiteral("cac:TaxSubtotal"));
        addAmount(subtotal, QStringLiteral("cbc:TaxableAmount"), b.taxable, currency);
        addTaxAmount(subtotal, b.tax, b.category.isZeroRated(), currency);
        addTaxCategory(subtotal, QStringLiteral("cac:TaxCategory"), b.category);
    }
}

void addMonetaryTotal(XmlNode &invoice, const EvoiceTotals &totals, const QString &currency)
{
    XmlNode &node = invoice.add(QStringLiteral("cac:LegalMonetaryTotal"));
    addAmount(node, QStringLiteral("cbc:LineExtensionAmount"), totals.lineExtension, currency);
    addAmount(node, QStringLiteral("cbc:TaxExclusiveAmount"), totals.taxExclusive, currency);
    addAmount(node, QStringLiteral("cbc:TaxInclusiveAmount"), totals.taxInclusive, currency);
    // The allowance and rounding amounts appear only when they are non-zero; the other four
    // amounts are always written.
    if (!totals.allowanceTotal.isZero())
        addAmount(node, QStringLiteral("cbc:AllowanceTotalAmount"), totals.allowanceTotal, currency);
    if (!totals.rounding.isZero())
        addAmount(node, QStringLiteral("cbc:PayableRoundingAmount"), totals.rounding, currency);
    addAmount(node, QStringLiteral("cbc:PayableAmount"), totals.payable, currency);
}

} // namespace

void addTotals(XmlNode &invoice, const EvoiceTotals &totals, const QString &discountReason, const QString &currency)
{
    // The calls follow the order the elements must have in the document; swapping them reorders
    // the output.
    addAllowances(invoice, totals, discountReason, currency);
    addTaxTotal(invoice, totals, currency);
    addMonetaryTotal(invoice, totals, currency);
}

} // namespace keft
