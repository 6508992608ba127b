/*
 * Creates each small window on its first request and presents the same window on later ones. The
 * QPointer members clear if a window is deleted with its parent, so the next request builds it
 * again. The welcome window opens the screencast through a callback into this object.
 */
#include "app/smallwindows/smallwindows.h"

#include "app/smallwindows/smallwindow.h"

namespace keft {

SmallWindows::SmallWindows(Desktop &desktop, QNetworkAccessManager &network, QWidget *mainWindow,
                           QUrl screencast)
    : m_desktop(desktop)
    , m_network(network)
    , m_mainWindow(mainWindow)
    , m_screencastPage(std::move(screencast))
{
}

// Parented windows go with the main window; those made without one go here.
SmallWindows::~SmallWindows()
{
    // Without a main window, the windows have no parent to delete them.
    if (!m_mainWindow) {
        delete m_about;
        delete m_welcome;
        delete m_tips;
        delete m_screencast;
    }
}

void SmallWindows::showAbout()
{
    if (!m_about)
        m_about = new AboutWindow(m_desktop, m_mainWindow);
    presentSmallWindow(*m_about);
}

void SmallWindows::showWelcome()
{
    if (!m_welcome)
        m_welcome = new WelcomeWindow(m_desktop, [this] { showScreenCast(); }, m_mainWindow);
    presentSmallWindow(*m_welcome);
}

void SmallWindows::doYouKnowAction()
{
    if (!m_tips)
        m_tips = new TipsWindow(m_mainWindow);
    presentSmallWindow(*m_tips);
}

void SmallWindows::showScreenCast()
{
    if (!m_screencast)
        m_screencast = new ScreencastWindow(m_network, m_screencastPage, m_mainWindow);
    m_screencast->present();
}

} // namespace keft
