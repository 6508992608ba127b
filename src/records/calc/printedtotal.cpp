#include "records/calc/printedtotal.h"

#include "records/calc/fields.h"
#include "records/calc/rounding.h"
#include "records/store/record.h"

namespace keft {

double printedTotal(const Record &document, double subtotal, double discount, const std::array<double, 3> &taxes)
{
    const InvoiceFields &f = invoiceFields();
    const double shipping = document.flag(f.isShippingEnabled) ? document.real(f.shippingAmount) : 0.0;
    double sum = (roundedAsPrinted(subtotal) + roundedAsPrinted(shipping)) - roundedAsPrinted(discount);
    for (const double tax : taxes)
        sum += roundedAsPrinted(tax);
    // Every term is a whole number of cents; rounding takes off what the binary additions add.
    return R2(sum);
}

} // namespace keft
