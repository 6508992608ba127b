/*
 * Works out the document discount in three forms: on a net amount, spread over the taxable bases,
 * and on a gross amount. Each form reads the discount kind through isPercentage, where any nonzero
 * discountKind means a percentage. The standard calculation passes the result of discountOnNet
 * into takeDiscountOffBases, and the after-taxes and compound calculations use discountOnGross.
 */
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

void takeDiscountOffBases(const Record &document, const std::vector<TaxedNet> &lines, double discount,
                          std::array<double, 3> &bases)
{
    if (isPercentage(document)) {
        const double rate = R4(document.real(invoiceFields().discountPercent));
        for (double &base : bases)
            base -= base * rate;
        return;
    }
    // Only positive nets are summed. Example: lines of 100 (tax 1), 50 (taxes 1 and 2) and a -30
    // credit with 15 off give a sum of 150, so tax 1 bears 10 + 5 = 15 and tax 2 bears 5.
    double positiveNets = 0;
    for (const TaxedNet &line : lines)
        if (line.net > 0)
            positiveNets += line.net;
    // With no positive line (no items, or only credits), the bases keep their full amounts.
    if (positiveNets <= 0)
        return;
    const double borne = std::min(discount, positiveNets);
    std::array<double, 3> shares{};
    for (const TaxedNet &line : lines)
        if (line.net > 0)
            for (size_t n = 0; n < 3; ++n)
                if (line.taxes[n])
                    shares[n] += borne * line.net / positiveNets;
    // A base that is 0 or negative is left as it is, so a share never pushes it further down.
    for (size_t n = 0; n < 3; ++n)
        if (bases[n] > 0)
            bases[n] = std::max(0.0, bases[n] - shares[n]);
}

double discountOnGross(const Record &document, double gross)
{
    const InvoiceFields &f = invoiceFields();
    // The stored rate is narrowed to float and widened again before it multiplies, so a rate of
    // 0.1 acts as float 0.1 and not double 0.1.
    return isPercentage(document) ? gross * double(float(document.real(f.discountPercent)))
                                  : document.real(f.discountAmount);
}

} // namespace keft
