#pragma once

class QWidget;

namespace keft {

// Ctrl+W and Escape close `window`, as they close a small window of any desktop
// program. Dialogs have Escape already; this is for the windows that are no dialogs.
void closeWithKeys(QWidget &window);

} // namespace keft
