#pragma once

#include "app/mainwindow/actionregistry.h"

#include <QString>

namespace keft {

class Record;

// Whether the menu or toolbar item of `action` is enabled for the current document (none: null), and its title
// when the command retitles it (empty: the title stays).
struct ItemValidation
{
    bool enabled = true;
    QString title;
};

ItemValidation validateUserInterfaceItem(ActionId action, const Record *current);

} // namespace keft
