#pragma once

#include "render/html/substitution.h"

#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <span>

namespace keft {

class UserDefaults;
class ValueFormatter;

// Everything the row steps read for one item line: a document's item or a sample entry of the design preview.
struct ItemRow
{
    const UserDefaults &settings;
    const ValueFormatter &formats;
    std::function<QVariant(const QString &)> field; // the item's value by attribute name, invalid when it has none
    qint64 position;                                 // numbered from 1
    QString currency;
    std::array<bool, 3> taxApplies;                  // taxes 1 to 3
    std::array<QString, 3> taxTitles;
    bool showsTaxAmounts;
};

// A document's rows replace the taxes' label after the other labels; the design preview's sample rows before.
enum class RowStepOrder { Document, Sample };

// The 35 row steps in the order they run.
std::span<const SubstitutionStep<ItemRow>> itemRowSteps(RowStepOrder order);

// One row: a fresh copy of the design's row text with the row steps applied.
QString itemRowText(const QString &rowText, const ItemRow &row, RowStepOrder order);

} // namespace keft
