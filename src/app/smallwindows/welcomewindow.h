#pragma once

#include <QWidget>

#include <functional>

namespace keft {

class Desktop;
class GradientBox;

// The greeting with the first steps: the screencast, the manual and the maker's site.
class WelcomeWindow : public QWidget
{
    Q_OBJECT
public:
    WelcomeWindow(Desktop &desktop, std::function<void()> showScreenCast, QWidget *mainWindow);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    GradientBox *m_background;
};

} // namespace keft
