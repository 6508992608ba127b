#pragma once

#include "records/calc/fields.h"
#include "records/calc/rounding.h"
#include "records/store/record.h"

#include <array>

namespace keft {

using ThreeTaxes = std::array<double, 3>;

// What the item pass gathers: the running subtotal, the taxable base of each tax and (compound calculation) the
// sum of each tax over the items.
struct ItemTotals
{
    double subtotal = 0;
    ThreeTaxes bases{};
    ThreeTaxes taxes{};
};

// Visits every item of `document` once and writes its net (`subAmount`), its three taxes and its gross
// (`amount`). `taxesOf(item, net, totals)` gives the item's taxes (0 for a tax not applied) and grows the bases.
// Items are visited in creation order, the order of the relationship, so the running subtotal is rounded the
// same way on every run.
template <typename TaxesOf>
ItemTotals itemPass(Record &document, TaxesOf &&taxesOf)
{
    const ItemFields &f = itemFields();
    ItemTotals totals;
    for (Record *item : document.relatedSet(relation::items)) {
        const double net = R3(item->real(f.baseAmount)) * R3(item->real(f.unitCount));
        item->setValue(f.subAmount, net);
        totals.subtotal = R2(totals.subtotal + net);
        const ThreeTaxes t = taxesOf(std::as_const(*item), net, totals);
        for (size_t n = 0; n < 3; ++n)
            item->setValue(f.taxAmount[n], t[n]);
        item->setValue(f.amount, R2(((net + t[0]) + t[1]) + t[2]));
    }
    return totals;
}

} // namespace keft
