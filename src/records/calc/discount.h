#pragma once

#include <array>
#include <vector>

namespace keft {

class Record;

// The discount taken off a net amount `base`: a percentage of it (rate rounded to 4 decimals), or the fixed
// amount (rounded to cents) taken as its share of the base and back, or the fixed amount itself on a base of 0.
double discountOnNet(const Record &document, double base);

// A line of the document (an item or the shipping charge): its net and the taxes whose bases it is in.
struct TaxedNet
{
    double net = 0;
    std::array<bool, 3> taxes{};
};

// Takes a discount before taxes off the taxable `bases`, since taxes are due on what the client pays. A percentage
// takes its rate off every base. A fixed `discount` is borne by the lines with a positive net, each its part of
// their sum, so the parts add up to exactly the discount (to that sum at most): a share of the document's net
// would take a multiple of the discount off the bases once credit lines make the net small, 0 or negative.
// Credit lines bear nothing; a base is reduced by the shares of its lines, never below 0.
void takeDiscountOffBases(const Record &document, const std::vector<TaxedNet> &lines, double discount,
                          std::array<double, 3> &bases);

// The discount taken off a gross amount: a percentage of it (rate as a single-precision number), or the fixed
// amount as stored.
double discountOnGross(const Record &document, double gross);

} // namespace keft
