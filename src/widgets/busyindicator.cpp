/*
 * Creates a hidden, textless, indeterminate progress bar owned by `parent`.
 */
#include "widgets/busyindicator.h"

#include <QProgressBar>

namespace keft {

QProgressBar *makeBusyIndicator(QWidget *parent, const QString &objectName, const QString &accessibleName, int maxWidth)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(objectName);
    bar->setAccessibleName(accessibleName);
    // A 0–0 range is what makes the bar indeterminate, so the style animates it instead of drawing
    // a fill.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setMaximumWidth(maxWidth);
    bar->hide();
    return bar;
}

} // namespace keft
