#pragma once

#include <QString>

namespace keft {

class Record;

// Whether a menu or toolbar item of `command` is enabled for the current document (none: null), and its title
// when the command retitles it (empty: the title stays).
struct ItemValidation
{
    bool enabled = true;
    QString title;
};

ItemValidation validateUserInterfaceItem(const QString &command, const Record *current);

} // namespace keft
