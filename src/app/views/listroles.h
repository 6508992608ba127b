#pragma once

#include <Qt>

// The model roles the list cells read. A model that answers them (see app/models/documentlistroles.h for the
// document list) gets the cells' look with no other wiring.
namespace keft::listrole {

enum : int {
    // ZKSimpleTableViewCell, the document list's row.
    Stamp = Qt::UserRole + 0x100, // QString: small stamp resource name ("StampM0".."StampM5"), "" for none
    Title,                        // QString: first line (client)
    Subtitle1,                    // QString: second line (number and title)
    Subtitle2,                    // QString: third line (date and amount)

    // ItemCellView: a dated entry with a link and a tag.
    ItemTitle,                    // QString
    ItemDate,                     // QString, already formatted
    ItemUrl,                      // QString
    ItemTag,                      // QString
};

} // namespace keft::listrole
