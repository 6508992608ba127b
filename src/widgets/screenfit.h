#pragma once

#include <QMargins>
#include <QRect>

class QApplication;
class QWidget;

namespace keft {

// Where a window may lie: the available area of the screen its parent window is on (its own screen without a
// parent, else the primary screen).
QRect screenAreaFor(const QWidget &window);

// The frame `frame` moved, and first shrunk down to `minimum` where it is larger than `area`, so that it lies inside
// `area` wherever it can; a frame that cannot shrink enough keeps its top left edge in the area.
QRect fittedFrame(const QRect &frame, const QSize &minimum, const QRect &area);

// Shrinks and moves a top-level window so that its frame (title bar included) lies on its screen.
void fitIntoScreen(QWidget &window);
// Shrinks a top-level window to its screen where needed and puts it in the middle of that screen.
void centreOnScreen(QWidget &window);

// From now on every window, dialog and popup of the application is fitted onto its screen as it shows.
void keepWindowsOnScreen(QApplication &application);

} // namespace keft
