#pragma once

#include <QWidget>

namespace keft {

// The set-up the small windows share: a window of its own that stays above the main window (the desktop keeps a
// transient window over its parent), without minimise and zoom buttons, showing at the centre of the main window.
void makeSmallWindow(QWidget &window, QWidget *mainWindow, const QString &objectName, const QString &title);
// Centres `window` on its main window (or the screen) and brings it to the front as the key window.
void presentSmallWindow(QWidget &window);

} // namespace keft
