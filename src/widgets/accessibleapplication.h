#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace keft {

// The application as a screen reader walks it: its windows and, while one is shown, a popup panel such as the list
// filter or the report's dates. The framework leaves every popup out of the application's children, so a reader
// found nothing of such a panel on screen. Menus and the lists of combo boxes stay where the reader meets them,
// under their menu bar, button or box.
QAccessibleInterface *accessibleApplication(const QString &className, QObject *object);

} // namespace keft
