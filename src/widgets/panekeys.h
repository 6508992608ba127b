#pragma once

class QToolBar;
class QWidget;

namespace keft {

// The pane buttons of `toolbar` (its checkable actions, one checked at a time) as a keyboard reaches them in the
// desktop's own settings windows: the shown pane's button is one stop of the Tab chain, the arrow keys move from
// it to the pane beside it (Home and End to the first and the last), and anywhere in `window` Ctrl+Tab and
// Ctrl+PgDown show the next pane, Ctrl+Shift+Tab and Ctrl+PgUp the previous one, round the ends. A pane reached by
// a key is chosen as a click chooses it, and its button takes the focus.
void switchPanesWithKeys(QWidget &window, QToolBar &toolbar);

} // namespace keft
