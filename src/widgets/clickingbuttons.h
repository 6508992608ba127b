#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace keft {

// A screen reader's action on a push or tool button does what a click does. The framework's own "Toggle" on a
// checkable button only flips its check mark, so the command behind it never runs, and its "ShowMenu" on a button
// whose menu opens at a press shows nothing. Every tool button is taken over, whatever it is when the reader first asks
// about it: the reader keeps that first answer, and a toolbar button turns checkable or gets its menu after it is made.
QAccessibleInterface *clickingButton(const QString &className, QObject *object);

} // namespace keft
