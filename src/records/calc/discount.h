#pragma once

#include <array>

namespace keft {

class Record;

// The discount taken off a net amount `base`: a percentage of it (rate rounded to 4 decimals), or the fixed
// amount (rounded to cents) taken as its share of the base and back, or the fixed amount itself on a base of 0.
double discountOnNet(const Record &document, double base);

// Takes a discount before taxes off the taxable `bases`, since taxes are due on what the client pays. A percentage
// takes its rate off every base. A fixed `discount` is shared out over the bases in proportion to their part of
// `net`, but a base never bears more than the whole discount: credit lines outside a base can make the net
// smaller than the base, 0 or negative, where the proportion would take a multiple of the discount off the base
// or add to it. A base of 0 or less bears no tax and takes no share of a fixed discount.
void takeDiscountOffBases(const Record &document, double net, double discount, std::array<double, 3> &bases);

// The discount taken off a gross amount: a percentage of it (rate as a single-precision number), or the fixed
// amount as stored.
double discountOnGross(const Record &document, double gross);

} // namespace keft
