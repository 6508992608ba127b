#pragma once

#include <QString>

#include <optional>

namespace keft {

class Record;

// The three texts of a design the builder reads. A text without a value (an empty text is a value) makes the
// design broken.
struct DesignTexts
{
    std::optional<QString> page;  // `invoice`
    std::optional<QString> row;   // `item`
    std::optional<QString> css;   // `css`

    static DesignTexts of(const Record *design); // no design: all three missing
    bool isPageBroken() const { return !page || !css; }
};

// What a broken design renders instead of a page, or instead of the item rows.
QString brokenDesignText();

} // namespace keft
