#pragma once

#include <QWidget>

namespace keft {

// "Did you know?": a few shortcuts and habits that save time.
class TipsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TipsWindow(QWidget *mainWindow);
};

} // namespace keft
