#pragma once

#include <QWidget>

#include <functional>

namespace keft {

class Desktop;

// The greeting with the first steps: the screencast, the manual and the maker's site.
class WelcomeWindow : public QWidget
{
    Q_OBJECT
public:
    WelcomeWindow(Desktop &desktop, std::function<void()> showScreenCast, QWidget *mainWindow);
};

} // namespace keft
