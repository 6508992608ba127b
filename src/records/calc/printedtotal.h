#pragma once

#include <array>

namespace keft {

class Record;

// The sum of the figures a document's totals block prints, each rounded to the cent as it prints: the subtotal,
// the shipping (the document's own amount, when enabled), less the discount of money, plus each tax. The
// document's total is this sum, so that the printed figures add up to the printed total; the total rounded from
// the unrounded taxes missed it by a cent in about one document in six. With no taxes it is the net total.
double printedTotal(const Record &document, double subtotal, double discount, const std::array<double, 3> &taxes = {});

} // namespace keft
