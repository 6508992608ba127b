#pragma once

namespace keft {

// The amount rounding of every document: `value` written as decimal text with exactly `fractionDigits` digits
// after the point and read back. The text is the exact binary value correctly rounded, ties to even, so the double
// nearest 2.675 gives 2.67 while 0.125 gives 0.12 and 0.375 gives 0.38. Independent of the locale.
double roundedTo(double value, int fractionDigits);

inline double R2(double value) { return roundedTo(value, 2); }
inline double R3(double value) { return roundedTo(value, 3); }
inline double R4(double value) { return roundedTo(value, 4); }

// An amount as a document prints it with two fraction digits: the locale's number formatter rounds the number's
// shortest decimal text (the fewest digits that read back as the same double) to cents, halves to even. Unlike
// R2, which rounds the exact binary value, the double nearest 2.675 prints as 2.68 and 1.005 as 1.00. The result
// is the double nearest to the printed cents; a value that is not finite comes back as it is.
double roundedAsPrinted(double value);

} // namespace keft
