#include "records/calc/itempass.h"

namespace keft {

double discountOnNet(const Record &document, double base)
{
    const InvoiceFields &f = invoiceFields();
    if (document.integer(f.discountKind) != 0)
        return base * R4(document.real(f.discountPercent));
    const double fixed = R2(document.real(f.discountAmount));
    if (base == 0)
        return fixed;
    // Kept in exactly this order although it can miss the fixed amount in the last binary digit (59.97 with 5
    // off gives 4.999999999999999): documents computed before show those very cents.
    return (base * ((fixed / base) * 100)) / 100;
}

} // namespace keft
