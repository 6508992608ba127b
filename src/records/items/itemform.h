#pragma once

#include <QString>

namespace keft {

// The fields of the item popover as the user left them. The window parses quantity and price; a tax flag is on
// when its check box is in any state other than off.
struct ItemForm
{
    QString title;
    QString subtitle;
    QString unit;
    QString sku;
    QString note;
    float quantity = 1.0f;
    float price = 0.0f;
    bool tax1 = false;
    bool tax2 = false;
    bool tax3 = false;
};

} // namespace keft
