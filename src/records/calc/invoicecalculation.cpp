/*
 * Picks one of the three document calculations and runs it; the session form then refreshes the
 * list figures. calculationFor scans the item and shipping tax flags. calculateInvoice writes
 * hasInvoiceTaxableAmounts from that choice before dispatching, while one UndoStep is held for all
 * the writes.
 */
#include "records/calc/invoicecalculation.h"

#include "records/calc/calculations.h"
#include "records/calc/fields.h"
#include "records/calc/listcounts.h"
#include "records/calc/undostep.h"
#include "records/services/log.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"

namespace keft {

Calculation calculationFor(const Record &document, const UserDefaults &defaults)
{
    const ItemFields &item = itemFields();
    const InvoiceFields &f = invoiceFields();
    bool anyTax = false, anyCompound = false;
    // A single compounding flag on an applied tax of any item is enough to choose compound; flags
    // of taxes that are not applied are ignored.
    for (const Record *line : document.relatedSet(relation::items))
        for (size_t n = 0; n < 3; ++n)
            if (line->flag(item.isTaxApplied[n])) {
                anyTax = true;
                anyCompound = anyCompound || line->flag(item.isTaxCompound[n]);
            }
    // Shipping taxes count only while shipping itself is enabled.
    if (document.flag(f.isShippingEnabled)) {
        for (size_t n = 0; n < 3; ++n)
            if (document.flag(f.isShippingTaxEnabled[n])) {
                anyTax = true;
                // Tax 1 on the shipping never makes the calculation compound. Taxes 2 and 3 follow
                // taxIsCompound(2) and taxIsCompound(3); for example, enabled shipping with tax 2
                // and that setting true chooses compound.
                anyCompound = anyCompound || (n > 0 && defaults.value(setting::taxIsCompound(int(n) + 1)));
            }
    }
    if (!anyTax)
        return Calculation::WithoutTaxes;
    return anyCompound ? Calculation::CompoundTaxes : Calculation::StandardTaxes;
}

void calculateInvoice(Record &document, const UserDefaults &defaults, Log &log)
{
    log.line(QStringLiteral("calculateInvoice"));
    // Held until the function returns, so it spans the flag write and every write of the chosen
    // calculation.
    UndoStep step(document.context());
    const Calculation calculation = calculationFor(document, defaults);
    document.setValue(invoiceFields().hasInvoiceTaxableAmounts, calculation != Calculation::WithoutTaxes);
    switch (calculation) {
    case Calculation::WithoutTaxes:
        calculateInvoiceWithoutTaxes(document);
        break;
    case Calculation::StandardTaxes:
        calculateInvoiceTaxesStandard(document, defaults, log);
        break;
    case Calculation::CompoundTaxes:
        calculateInvoiceTaxesCompound(document, defaults);
        break;
    }
}

void calculateInvoice(Session &session, Record &document)
{
    calculateInvoice(document, session.defaults(), session.services().log);
    // Runs after the document's amounts are written, so the list sums read the new total.
    calculateDatabase(session);
}

} // namespace keft
