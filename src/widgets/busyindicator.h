#pragma once

class QProgressBar;
class QString;
class QWidget;

namespace keft {

// A bar without a range is the style's busy indicator: hidden until work starts, without text, at most `maxWidth`
// wide. Its label is what it works on, for screen readers.
QProgressBar *makeBusyIndicator(QWidget *parent, const QString &objectName, const QString &accessibleName, int maxWidth);

} // namespace keft
