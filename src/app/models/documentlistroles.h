#pragma once

#include <QVariant>

namespace keft {

class Record;
class ValueFormatter;

// What the document list's cell (ZKSimpleTableViewCell) shows of a document, by role of listroles.h:
// Stamp "StampM0".."StampM5"; Title the client; Subtitle1 the number and the document's title;
// Subtitle2 the date (the user's short format) and the amount with its currency; Qt::AccessibleTextRole the
// three lines and the stamp's word. Empty parts are left out with their separator. Other roles: invalid.
QVariant documentListRoleData(const Record &document, int role, const ValueFormatter &format);

} // namespace keft
