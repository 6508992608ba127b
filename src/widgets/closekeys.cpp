/*
 * Gives a window a single shortcut it owns, holding both keys and closing the window when
 * activated.
 */
#include "widgets/closekeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace keft {

void closeWithKeys(QWidget &window)
{
    auto *shortcut = new QShortcut(&window);
    shortcut->setKeys({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
    // Window scope keeps the keys to this window while it is active.
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, &QWidget::close);
}

} // namespace keft
