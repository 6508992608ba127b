#pragma once

#include <QWidget>

namespace keft {

class Desktop;

// Name, version and maker of the application, with links to the manuals, the maker, support and the
// acknowledgements.
class AboutWindow : public QWidget
{
    Q_OBJECT
public:
    AboutWindow(Desktop &desktop, QWidget *mainWindow);
};

} // namespace keft
