#pragma once

class QKeyEvent;
class QWidget;

namespace keft {

// The keys a popover answers as a dialog does, for a key no field in it took: Escape presses its Cancel button,
// Return or Enter the button that has the focus, else its default button (a search field's Return only
// searches). Answers whether the key pressed a button; a popover without the button leaves the key alone.
bool pressButtonForKey(QWidget &popover, const QKeyEvent &key);

} // namespace keft
