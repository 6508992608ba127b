#include "records/calc/discount.h"

#include "records/calc/fields.h"
#include "records/calc/rounding.h"
#include "records/store/record.h"

#include <algorithm>

namespace keft {

namespace {

bool isPercentage(const Record &document)
{
    return document.integer(invoiceFields().discountKind) != 0;
}

} // namespace

double discountOnNet(const Record &document, double base)
{
    const InvoiceFields &f = invoiceFields();
    if (isPercentage(document))
        return base * R4(document.real(f.discountPercent));
    const double fixed = R2(document.real(f.discountAmount));
    if (base == 0)
        return fixed;
    // Kept in exactly this order although it can miss the fixed amount in the last binary digit (59.97 with 5
    // off gives 4.999999999999999): documents computed before show those very cents.
    return (base * ((fixed / base) * 100)) / 100;
}

void takeDiscountOffBases(const Record &document, double net, double discount, std::array<double, 3> &bases)
{
    if (isPercentage(document)) {
        const double rate = R4(document.real(invoiceFields().discountPercent));
        for (double &base : bases)
            base -= base * rate;
        return;
    }
    for (double &base : bases)
        if (base > 0)
            base -= discount * (net > 0 ? std::min(1.0, base / net) : 1.0);
}

double discountOnGross(const Record &document, double gross)
{
    const InvoiceFields &f = invoiceFields();
    return isPercentage(document) ? gross * double(float(document.real(f.discountPercent)))
                                  : document.real(f.discountAmount);
}

} // namespace keft
