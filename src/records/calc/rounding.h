#pragma once

namespace keft {

// The amount rounding of every document: `value` written as decimal text with exactly `fractionDigits` digits
// after the point and read back. The text is the exact binary value correctly rounded, ties to even, so the double
// nearest 2.675 gives 2.67 while 0.125 gives 0.12 and 0.375 gives 0.38. Independent of the locale.
double roundedTo(double value, int fractionDigits);

inline double R2(double value) { return roundedTo(value, 2); }
inline double R3(double value) { return roundedTo(value, 3); }
inline double R4(double value) { return roundedTo(value, 4); }

} // namespace keft
