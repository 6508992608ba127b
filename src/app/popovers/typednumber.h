#pragma once

#include <QString>

#include <optional>

class QLabel;
class QLineEdit;

namespace keft {

// A number as the user typed it: in the user's locale ("1.234,56" in German), else in the plain C form ("1.5");
// empty text is 0. Anything else, a number followed by text included, is no number.
std::optional<double> parseTypedNumber(const QString &text);

// The number in the user's locale with `decimals` places, as the fields show it.
QString displayNumber(double value, int decimals = 2);

// Reads `field` as a number. When it holds none, `hint` tells the user which field and why, the field takes the
// focus, and the answer is empty: the caller stores nothing.
std::optional<float> readNumberField(QLineEdit *field, QLabel *hint, const QString &label);

} // namespace keft
