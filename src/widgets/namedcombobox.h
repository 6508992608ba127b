#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace keft {

// A combo box reads as what it sets (its accessible name, else the label that is its buddy), with its choice as its
// value. The framework's own reading on this platform gives the choice as the name and drops the name the window
// set, so a screen reader announced "Paid" where the Status control is.
QAccessibleInterface *namedComboBox(const QString &className, QObject *object);

} // namespace keft
