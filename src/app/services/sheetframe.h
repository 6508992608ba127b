#pragma once

class QDialog;
class QWidget;

namespace keft {

// Makes `sheet` look like a sheet whatever the desktop does: the sheet box over an opaque background in the
// window colour and a frame line of its own (without a window manager a dialog has neither border nor shadow, and
// a background left to the system shows the window under it through the text), and, when it belongs to `window`,
// kept centred over the top of that window's contents whenever its size changes.
// Dressing a sheet a second time changes nothing.
void dressAsSheet(QDialog &sheet, QWidget *window);

// Dresses every window-modal dialog of `window` (its sheets) when it first shows.
void dressSheetsOf(QWidget &window);

} // namespace keft
